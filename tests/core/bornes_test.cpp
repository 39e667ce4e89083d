// Terminal positions and wire directions of every kind, model, rotation and dialect.
#include <cmath>
#include <functional>

#include "fixture.h"
#include "latex/latex.h"

namespace {

// One row of the terminal table: how to build an element, where to put it, and where one of its
// terminals must then be. Coordinates are document pixels with y growing downward, so a terminal
// above Point has the smaller Y.
struct CasBorne {
    const char* nom;
    // A factory rather than a ready object: googletest copies its parameters, which a unique_ptr
    // field would forbid, and the element is built only in the test body, after the dialect
    // globals are set.
    std::function<std::unique_ptr<TObjet>()> fabrique;
    TPointF position;
    // Counted in eighths of a turn, counter-clockwise on the screen. At 2 an offset (x, y) from
    // Point becomes (y, -x): the gyrator's terminal 1 goes from (-60,-60) to (-60,60), which from
    // (200,200) gives (140,260).
    int angle;
    bool tikz;
    // Counted from 1. A number the element does not have is a valid case too: terminal 3 of a
    // dipole and terminal 4 of a tripole must give (0,0), whatever the position.
    int borne;
    TPointF attendu;
};

// Returns the base type, as the two helpers below do, so that the lambdas of both tables fit the
// same std::function signature.
std::unique_ptr<TObjet> dipole(gDipole m) {
    return TDipole::Create(m);
}
std::unique_ptr<TObjet> tripole(gTripole m, bool enHaut = false) {
    auto t = TTripole::Create(m);
    // Set while the pointer still has its concrete type. The flag moves the third terminal to the
    // other side of Point: at (100,100) the mixer without it answers (100,120), the circulator
    // with it (100,80).
    t->SortieEnHaut = enHaut;
    return t;
}
std::unique_ptr<TObjet> quadripole(gQuadripole m) {
    return TQuadripole::Create(m);
}

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasBorne; otherwise a failure dumps the bytes of the row. The terminal is printed because
// several rows share a name, such as the first two "dR".
void PrintTo(const CasBorne& c, std::ostream* os) {
    *os << c.nom << " borne " << c.borne;
}

class Bornes : public DocumentTest, public ::testing::WithParamInterface<CasBorne> {};

TEST_P(Bornes, PositionDeLaBorne) {
    const CasBorne& c = GetParam();
    // The dialect matters beyond the sizes set below: terminal 3 of the switch at (100,100) is at
    // (120,90) in TikZ but at (100,140) in PSTricks. These globals are set for every row, so no
    // row depends on the one run before it.
    modeTikz = c.tikz;
    // The gate and quadripole sizes follow the dialect as node discovery sets them.
    largeurPorte = c.tikz ? 80 : 60;
    // The inputs lie at one quarter and three quarters of this height above Point and the output
    // at half of it: with 80, at -20, -60 and -40. The output's X is the gate width, plus 10 for
    // the NAND: 60 + 10 = 70 in PSTricks, 80 + 10 = 90 in TikZ.
    hauteurPorte = c.tikz ? 40 : 80;
    // Half sizes, measured from Point at the centre: the transformer at (200,200) has terminal 1
    // at 200 - 60 = 140 on both axes in PSTricks, and terminal 4 at 200 + 40 = 240 in TikZ. The
    // optocoupler and the generic model use a smaller vertical offset.
    demiLargeurQuadripole = demiHauteurQuadripole = c.tikz ? 40 : 60;
    auto o = c.fabrique();
    o->FPointF = c.position;
    o->Fangle = c.angle;
    const TPointF p = o->getBorne(c.borne);
    // The tolerance is there for the 45 degree row, where 20 pixels along the diagonal give
    // 14.142136 on each axis and the last digits depend on float rounding.
    EXPECT_NEAR(p.X, c.attendu.X, 1e-4) << c.nom;
    EXPECT_NEAR(p.Y, c.attendu.Y, 1e-4) << c.nom;
}

// No name generator is given, so the cases are numbered by their place in the table, and a row
// inserted in the middle renumbers those after it. The row names could not serve as test names,
// since they repeat and contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, Bornes,
    ::testing::Values(
        // A standard dipole is 40 pixels long; a quarter turn puts terminal 1 below.
        CasBorne{"dR", [] { return dipole(dR); }, {100, 200}, 0, false, 1, {80, 200}},
        CasBorne{"dR", [] { return dipole(dR); }, {100, 200}, 0, false, 2, {120, 200}},
        CasBorne{"dR quart", [] { return dipole(dR); }, {100, 200}, 2, false, 1, {100, 220}},
        CasBorne{"dR quart", [] { return dipole(dR); }, {100, 200}, 2, false, 2, {100, 180}},
        CasBorne{"dR demi-tour", [] { return dipole(dR); }, {100, 200}, 4, false, 1, {120, 200}},
        CasBorne{"dR trois quarts", [] { return dipole(dR); }, {100, 200}, 6, false, 1, {100, 180}},
        // 45 degrees: the lead lies on the diagonal, rounded to Single.
        CasBorne{"dR 45", [] { return dipole(dR); }, {0, 0}, 1, false, 2, {14.142136f, -14.142136f}},
        // The short semiconductor dipoles are 20 pixels long.
        CasBorne{"dDiode", [] { return dipole(dDiode); }, {100, 100}, 0, false, 1, {90, 100}},
        CasBorne{"dVaricap", [] { return dipole(dVaricap); }, {100, 100}, 0, true, 2, {110, 100}},
        CasBorne{"dLed quart", [] { return dipole(dLed); }, {100, 100}, 2, false, 2, {100, 90}},
        CasBorne{"dNot entree", [] { return dipole(dNot); }, {100, 100}, 0, false, 1, {30, 100}},
        CasBorne{"dNot sortie", [] { return dipole(dNot); }, {100, 100}, 0, false, 2, {110, 100}},
        CasBorne{"dipole borne 3", [] { return dipole(dR); }, {100, 100}, 0, false, 3, {0, 0}},
        CasBorne{"AO", [] { return tripole(AO); }, {100, 100}, 0, false, 1, {60, 80}},
        CasBorne{"AO", [] { return tripole(AO); }, {100, 100}, 0, false, 2, {60, 120}},
        CasBorne{"AO demi-tour sortie", [] { return tripole(AO); }, {100, 100}, 4, false, 3, {60, 100}},
        CasBorne{"npn base", [] { return tripole(tnpn); }, {100, 100}, 0, false, 1, {60, 100}},
        CasBorne{"npn 2", [] { return tripole(tnpn); }, {100, 100}, 0, false, 2, {140, 140}},
        CasBorne{"pnp 3", [] { return tripole(tpnp); }, {100, 100}, 0, true, 3, {140, 60}},
        CasBorne{"potar curseur", [] { return tripole(tpotar); }, {100, 100}, 0, false, 3, {100, 130}},
        CasBorne{"switch tikz 2", [] { return tripole(tSwitch); }, {100, 100}, 0, true, 2, {120, 110}},
        CasBorne{"switch tikz 3", [] { return tripole(tSwitch); }, {100, 100}, 0, true, 3, {120, 90}},
        CasBorne{"switch pst 2", [] { return tripole(tSwitch); }, {100, 100}, 0, false, 2, {120, 100}},
        CasBorne{"switch pst 3", [] { return tripole(tSwitch); }, {100, 100}, 0, false, 3, {100, 140}},
        CasBorne{"mixer en bas", [] { return tripole(tMixer); }, {100, 100}, 0, false, 3, {100, 120}},
        CasBorne{"circulateur en haut",
                 [] { return tripole(tCirculator, true); },
                 {100, 100},
                 0,
                 false,
                 3,
                 {100, 80}},
        // Gates: Point is the lower end of the input side.
        CasBorne{"NAND pst 1", [] { return tripole(tNAND); }, {0, 0}, 0, false, 1, {0, -20}},
        CasBorne{"NAND pst 2", [] { return tripole(tNAND); }, {0, 0}, 0, false, 2, {0, -60}},
        CasBorne{"NAND pst sortie", [] { return tripole(tNAND); }, {0, 0}, 0, false, 3, {70, -40}},
        CasBorne{"NAND tikz sortie", [] { return tripole(tNAND); }, {0, 0}, 0, true, 3, {90, -20}},
        CasBorne{"AND tikz sortie", [] { return tripole(tAND); }, {0, 0}, 0, true, 3, {80, -20}},
        CasBorne{"XOR pst sortie", [] { return tripole(tXOR); }, {0, 0}, 0, false, 3, {60, -40}},
        CasBorne{"tripole borne 4", [] { return tripole(AO); }, {100, 100}, 0, false, 4, {0, 0}},
        CasBorne{
            "generique pst 1", [] { return quadripole(qGenerique); }, {200, 200}, 0, false, 1, {140, 160}},
        CasBorne{
            "generique pst 2", [] { return quadripole(qGenerique); }, {200, 200}, 0, false, 2, {140, 240}},
        CasBorne{
            "generique pst 3", [] { return quadripole(qGenerique); }, {200, 200}, 0, false, 3, {260, 160}},
        CasBorne{
            "generique pst 4", [] { return quadripole(qGenerique); }, {200, 200}, 0, false, 4, {260, 240}},
        CasBorne{"transfo pst 1", [] { return quadripole(qTransfo); }, {200, 200}, 0, false, 1, {140, 140}},
        CasBorne{"transfo tikz 4", [] { return quadripole(qTransfo); }, {200, 200}, 0, true, 4, {240, 240}},
        CasBorne{"opto tikz 1", [] { return quadripole(qOptoC); }, {200, 200}, 0, true, 1, {160, 180}},
        CasBorne{
            "generique tikz 4", [] { return quadripole(qGenerique); }, {200, 200}, 0, true, 4, {240, 220}},
        CasBorne{
            "gyrateur pst quart 1", [] { return quadripole(qGyrator); }, {200, 200}, 2, false, 1, {140, 260}},
        // Kinds with a single point answer it for every terminal.
        CasBorne{"masse",
                 [] { return std::unique_ptr<TObjet>(TMonopole::Create()); },
                 {40, 60},
                 0,
                 false,
                 1,
                 {40, 60}},
        CasBorne{"carrefour",
                 [] { return std::unique_ptr<TObjet>(TCarrefour::Create()); },
                 {30, 50},
                 2,
                 false,
                 3,
                 {30, 50}}));

// One row of the wire direction table. It holds no position, since the expected direction follows
// from the kind, the rotation, the terminal and whether that terminal already has a node.
struct CasOrientation {
    const char* nom;
    std::function<std::unique_ptr<TObjet>()> fabrique;
    int angle;
    int borne;
    // When true, the terminal is given a node index before the question is asked, and the expected
    // answer becomes oNone whatever the rotation.
    bool dejaNoeud;
    // Leads along the axis give oHoriz at angle 0 and oVert at 2 or 6; the odd angle 1 counts as
    // horizontal. The potentiometer's wiper is perpendicular to its body, so it answers the
    // opposite: oVert at 0, oHoriz at 2. The ground and the junction impose no direction and
    // answer oNone.
    Torientation attendue;
};

void PrintTo(const CasOrientation& c, std::ostream* os) {
    *os << c.nom;
}

class Orientations : public DocumentTest, public ::testing::WithParamInterface<CasOrientation> {};

TEST_P(Orientations, DirectionDuFil) {
    const CasOrientation& c = GetParam();
    auto o = c.fabrique();
    o->Fangle = c.angle;
    // The node list is empty here, so index 3 designates no real node: having an index is enough
    // to change the answer.
    if (c.dejaNoeud) o->setIndexBorne(c.borne, 3);
    EXPECT_EQ(o->getOrientation(c.borne), c.attendue) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Orientations,
    ::testing::Values(
        CasOrientation{"dipole horizontal", [] { return dipole(dR); }, 0, 1, false, oHoriz},
        CasOrientation{"dipole vertical", [] { return dipole(dR); }, 2, 2, false, oVert},
        CasOrientation{"dipole 6", [] { return dipole(dR); }, 6, 1, false, oVert},
        CasOrientation{"dipole 45", [] { return dipole(dR); }, 1, 1, false, oHoriz},
        CasOrientation{"dipole deja relie", [] { return dipole(dR); }, 2, 1, true, oNone},
        CasOrientation{"tripole vertical 1", [] { return tripole(AO); }, 2, 1, false, oVert},
        CasOrientation{"tripole vertical 2", [] { return tripole(AO); }, 2, 2, false, oVert},
        CasOrientation{"AO sortie suit l'axe", [] { return tripole(AO); }, 0, 3, false, oHoriz},
        CasOrientation{"potar curseur vertical", [] { return tripole(tpotar); }, 2, 3, false, oHoriz},
        CasOrientation{"potar curseur horizontal", [] { return tripole(tpotar); }, 0, 3, false, oVert},
        CasOrientation{"mixer sortie", [] { return tripole(tMixer); }, 0, 3, false, oVert},
        CasOrientation{"circulateur sortie relie", [] { return tripole(tCirculator); }, 0, 3, true, oNone},
        CasOrientation{"quadripole", [] { return quadripole(qTransfo); }, 0, 4, false, oHoriz},
        CasOrientation{"masse", [] { return std::unique_ptr<TObjet>(TMonopole::Create()); }, 2, 1, false,
                       oNone},
        CasOrientation{"carrefour", [] { return std::unique_ptr<TObjet>(TCarrefour::Create()); }, 0, 1, false,
                       oNone}));

// Adds nothing to DocumentTest but a suite name. The tests rely on starting with an empty node
// list, because they address nodes by their place in it.
class Noeuds : public DocumentTest {};

// Node 0 is the fallback: a terminal with no index, or with one past the end of the list, resolves
// to the first entry instead of failing.
TEST_F(Noeuds, BorneSansNoeudOuHorsListeDonneLOrigine) {
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 0}, "O"));
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{40, 40}, "Ra"));
    auto d = TDipole::Create(dR);
    // Terminals count from 1 but node indices from 0, so index 1 designates the second node added,
    // "Ra".
    d->setIndexBorne(1, 1);
    d->setIndexBorne(2, 7);  // larger than the node list
    EXPECT_EQ(d->getNoeud(1).Fnom, "Ra");
    EXPECT_EQ(d->getNoeud(2).Fnom, "O");
    // Terminal 3 was never given an index, so it falls back to node 0.
    EXPECT_EQ(d->getNoeud(3).Fnom, "O");
    EXPECT_EQ(d->getNoeud(99).Fnom, "O");  // a terminal number from a hand-edited file
}

// The fallback to node 0 needs a node 0. With an empty list the lookup throws std::out_of_range,
// so code that resolves terminals must have the list filled first.
TEST_F(Noeuds, ListeVideLeveUneErreurDePlage) {
    auto d = TDipole::Create(dR);
    EXPECT_THROW(d->getNoeud(1), std::out_of_range);
}

// A wire's terminal takes its position from the node its index designates, not from an offset
// around Point as a dipole's does; the nodes must therefore be in the list before getBorne is
// called.
TEST_F(Noeuds, LienRendLesNoeudsDeSonTrace) {
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 0}, "O"));
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{40, 80}, "Na"));
    auto l = Tlien::Create();
    l->Nbornes = 1;
    l->setIndexBorne(1, 1);
    // Index 1 leads to "Na" at (40,80). Exact comparison works because whole coordinates come back
    // without any rotation or rounding.
    EXPECT_EQ(l->getBorne(1), (TPointF{40, 80}));
    // Terminal 2 was given no index, so the answer is (0,0), which is also where node 0 lies.
    EXPECT_EQ(l->getBorne(2), (TPointF{0, 0}));
}

}  // namespace
