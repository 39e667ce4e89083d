// The wire tool shows, before its second click, where that click will make the layout move elements
// already placed: through the real window at 100 % and 200 %, the ghosts the tool holds must be the
// points the elements take after the click, none when nothing moves, and they must be drawn.
#include <QImage>

#include "editeur_fixture.h"
#include "editor/noyau_edition.h"

namespace {

struct Deplace {
    int indice;  // in listeObjets
    TPointF point;
};

struct CasFantome {
    const char* nom;
    TPointF depart;   // the terminal the wire starts on
    TPointF arrivee;  // where the second click goes
    std::vector<Deplace> attendus;
};

void PrintTo(const CasFantome& c, std::ostream* os) {
    *os << c.nom;
}

// A source wired to a junction on its left, a second junction in line on its right, and a resistor
// below that nothing is wired to.
class FantomeTest : public EditeurTest {
protected:
    virtual double zoom() const = 0;
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1100, 850);
        j1 = ajoute(TCarrefour::Create());
        j1->FPointF = {200, 200};
        v = ajoute(TDipole::Create(dGT));
        v->FPointF = {260, 200};
        j2 = ajoute(TCarrefour::Create());
        j2->FPointF = {400, 200};
        r = ajoute(TDipole::Create(dR));
        r->FPointF = {260, 320};
        fil(j1, 1, v, 1);
        fenetre->Vue->changeZoom(zoom());
        fenetre->Vue->amene(QPointF(150, 150), QPointF(10, 10));
        peint();
    }
    const std::vector<TPlacementPrevu>& fantomes() { return fenetre->edition().fil.fantomes(); }
    // Pixels of the ghost colour on the surface, within 30 model pixels of p.
    int pixelsFantome(TPointF p) {
        peint();
        const QImage im = surface()->grab().toImage();
        const QPoint a = ecran(p.X - 30, p.Y - 30).toPoint(), b = ecran(p.X + 30, p.Y + 30).toPoint();
        int n = 0;
        for (int y = std::max(0, a.y()); y < std::min(im.height(), b.y()); ++y)
            for (int x = std::max(0, a.x()); x < std::min(im.width(), b.x()); ++x)
                if (im.pixel(x, y) == couleurFantome) ++n;
        return n;
    }

    TCarrefour *j1 = nullptr, *j2 = nullptr;
    TDipole *v = nullptr, *r = nullptr;
};

class FantomeCasTest : public FantomeTest,
                       public ::testing::WithParamInterface<std::tuple<double, CasFantome>> {
protected:
    double zoom() const override { return std::get<0>(GetParam()); }
};

class FantomeZoomTest : public FantomeTest, public ::testing::WithParamInterface<double> {
protected:
    double zoom() const override { return GetParam(); }
};

TEST_P(FantomeCasTest, TheGhostsAreWhereTheClickPutsTheElements) {
    const CasFantome& c = std::get<1>(GetParam());
    std::vector<TPointF> avant;
    for (const TObjet* o : listeObjets) avant.push_back(o->Point());
    outil("LienBtn");
    vise(c.depart);
    ASSERT_EQ(fenetre->etat, eLienFin);
    bouge(c.arrivee.X, c.arrivee.Y);

    ASSERT_EQ(fantomes().size(), c.attendus.size());
    for (std::size_t i = 0; i < c.attendus.size(); ++i) {
        EXPECT_EQ(fantomes()[i].objet, listeObjets[c.attendus[i].indice]);
        EXPECT_EQ(fantomes()[i].point, c.attendus[i].point);
        EXPECT_GT(pixelsFantome(c.attendus[i].point), 0) << "no ghost drawn at its place";
    }
    for (std::size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(listeObjets[static_cast<int>(i)]->Point(), avant[i]) << "moved before the click";
    const std::vector<TPlacementPrevu> vus = fantomes();

    clique(c.arrivee.X, c.arrivee.Y);
    peint();
    EXPECT_TRUE(fantomes().empty());
    for (std::size_t i = 0; i < avant.size(); ++i) {
        const TObjet* o = listeObjets[static_cast<int>(i)];
        if (o->genreObjet() == Un_lien) continue;
        TPointF voulu = avant[i];
        for (const TPlacementPrevu& p : vus)
            if (p.objet == o) voulu = p.point;
        EXPECT_EQ(o->Point(), voulu) << "element " << i;
    }
}

// Moving on takes the ghost away, and Escape too; coming back shows it again.
TEST_P(FantomeZoomTest, TheGhostFollowsTheMouseAndGoesWithEscape) {
    const TPointF place{300, 200};  // the source's, between the junctions
    outil("LienBtn");
    vise({280, 200});
    bouge(400, 200);
    ASSERT_EQ(fantomes().size(), 1u);
    EXPECT_EQ(fantomes()[0].point, place);
    bouge(480, 420);
    EXPECT_TRUE(fantomes().empty());
    EXPECT_EQ(pixelsFantome(place), 0);
    bouge(480, 200);  // in line again, on empty space: the junction the click would make
    ASSERT_EQ(fantomes().size(), 1u);
    EXPECT_EQ(fantomes()[0].point, (TPointF{340, 200}));
    bouge(400, 200);
    ASSERT_EQ(fantomes().size(), 1u);
    EXPECT_EQ(fantomes()[0].point, place);
    touche(Qt::Key_Escape);
    EXPECT_TRUE(fantomes().empty());
    EXPECT_EQ(pixelsFantome(place), 0);
}

const CasFantome cas[] = {
    // Onto the junction in line: the source goes halfway between the junctions.
    {"jonctionEnLigne", {280, 200}, {400, 200}, {{1, {300, 200}}}},
    // Onto empty space in line: the click makes the junction there, and the source goes between.
    {"vide", {280, 200}, {480, 200}, {{1, {340, 200}}}},
    // Onto empty space off the line, the wire's corner on nothing: the source stays.
    {"videHorsLigne", {280, 200}, {480, 300}, {}},
    // Off the line again, but the wire's corner falls on the junction in line: that is where the
    // source's node then lies, and the source goes between the junctions as before.
    {"coinSurJonction", {280, 200}, {400, 300}, {{1, {300, 200}}}},
    // From the lone resistor to the junction: only one of its ends on a junction, it stays.
    {"resistance", {280, 320}, {400, 200}, {}},
};

INSTANTIATE_TEST_SUITE_P(Zooms, FantomeZoomTest, ::testing::Values(1.0, 2.0));
INSTANTIATE_TEST_SUITE_P(Zooms, FantomeCasTest,
                         ::testing::Combine(::testing::Values(1.0, 2.0), ::testing::ValuesIn(cas)),
                         [](const ::testing::TestParamInfo<std::tuple<double, CasFantome>>& i) {
                             return std::string(std::get<1>(i.param).nom) +
                                    (std::get<0>(i.param) == 1.0 ? "_zoom100" : "_zoom200");
                         });

}  // namespace
