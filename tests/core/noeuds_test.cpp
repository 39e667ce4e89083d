// Node discovery: the reset, node lookup by point, the single-point kinds, voltage-arrow angles, the
// ten routing cases of wires, and the names of terminal nodes.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "fixture.h"
#include "latex/latex.h"

namespace {

TDipole* resistance(const std::string& nom, TPointF p, int angle = 0) {
    auto d = TDipole::CreateSimple();
    d->Fnom = nom;
    d->FPointF = p;
    d->Fangle = angle;
    return ajoute(std::move(d));
}

TCarrefour* jonction(TPointF p) {
    auto c = TCarrefour::Create();
    c->FPointF = p;
    return ajoute(std::move(c));
}

// Every node of index 1 or more as name(x,y), in list order.
std::string noeuds() {
    std::ostringstream s;
    for (int k = 1; k < listeNoeuds.Count(); ++k) {
        const TNoeud& n = listeNoeuds[k];
        s << (k > 1 ? " " : "") << n.Fnom << "(" << n.FPointF.X << "," << n.FPointF.Y << ")";
    }
    return s.str();
}

// The wire's route as node names, start to finish.
std::string route(const Tlien& l) {
    std::string r;
    for (int k = 1; k <= l.Nbornes; ++k) r += (k > 1 ? "-" : "") + l.getNoeud(k).Fnom;
    return r;
}

void decouvre() {
    preparerNoeuds();
    for (TObjet* o : listeObjets) o->ChercheNoeuds();
}

using NoeudTest = DocumentTest;

TEST_F(NoeudTest, UnSchemaVideNeGardeQueLOrigine) {
    auto r = TDipole::CreateSimple();
    r->FIndexNoeud = {0, 3, 4, 5, 6};
    TDipole* brut = ajoute(std::move(r));
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{5, 5}, "vieux"));
    compteurGenre.fill(7);
    preparerNoeuds();
    ASSERT_EQ(listeNoeuds.Count(), 1);
    EXPECT_EQ(listeNoeuds[0].Fnom, "O");
    EXPECT_EQ(listeNoeuds[0].FPointF, (TPointF{0, 0}));
    EXPECT_EQ(brut->FIndexNoeud, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(compteurGenre, (std::array<int, nombreGenres>{}));

    listeObjets.Remove(brut);
    delete brut;
    decouvre();
    EXPECT_EQ(listeNoeuds.Count(), 1);
    EXPECT_EQ(compteurGenre, (std::array<int, nombreGenres>{}));
}

TEST_F(NoeudTest, LesDimensionsSuiventLeDialecte) {
    struct Cas {
        bool tikz;
        float largeur, hauteur, demiLargeur, demiHauteur;
    };
    for (const Cas& c : {Cas{true, 80, 40, 40, 40}, Cas{false, 60, 80, 60, 60}}) {
        modeTikz = c.tikz;
        preparerNoeuds();
        EXPECT_EQ(largeurPorte, c.largeur) << c.tikz;
        EXPECT_EQ(hauteurPorte, c.hauteur) << c.tikz;
        EXPECT_EQ(demiLargeurQuadripole, c.demiLargeur) << c.tikz;
        EXPECT_EQ(demiHauteurQuadripole, c.demiHauteur) << c.tikz;
    }
    // The gate's output follows: PSTricks body 60 wide, CircuiTikZ 80 wide and 40 high.
    auto porte = TTripole::Create(tNAND);
    modeTikz = false;
    preparerNoeuds();
    EXPECT_EQ(porte->getBorne(3), (TPointF{70, -40}));
    modeTikz = true;
    preparerNoeuds();
    EXPECT_EQ(porte->getBorne(3), (TPointF{90, -20}));
}

TEST_F(NoeudTest, IndexNoeudRetrouveUnPointDansLaTolerance) {
    preparerNoeuds();
    EXPECT_EQ(indexNoeud({100, 200}, "A"), 1);
    EXPECT_EQ(indexNoeud({100, 200}, "B"), 1);              // same point keeps the first name
    EXPECT_EQ(indexNoeud({100.0001f, 199.9999f}, "C"), 1);  // within 1.25e-6 relative
    EXPECT_EQ(indexNoeud({100.01f, 200}, "D"), 2);          // beyond it
    EXPECT_EQ(indexNoeud({0, 0}, "E"), 3);                  // the origin node is never answered
    EXPECT_EQ(indexNoeud({1e-30f, 0}, "F"), 4);             // near zero the tolerance shrinks
    EXPECT_EQ(noeuds(), "A(100,200) D(100.01,200) E(0,0) F(1e-30,0)");
}

// The Single of rank r in the order of Singles (0 for both zeros, negatives below).
float deRang(std::int64_t r) {
    const float v = std::bit_cast<float>(static_cast<std::uint32_t>(r < 0 ? -r : r));
    return r < 0 ? -v : v;
}

std::int64_t rang(float v) {
    const auto bits = std::bit_cast<std::int32_t>(v);
    return bits >= 0 ? bits : -static_cast<std::int64_t>(bits & 0x7FFFFFFF);
}

// What the lookup must answer for finite points: the first node after the origin that is the same point.
int chercheLineaire(TPointF p) {
    for (int k = 1; k < listeNoeuds.Count(); ++k)
        if (memePoint(listeNoeuds[k].FPointF, p)) return k;
    return 0;
}

// The index looks only a few Singles either side of a coordinate: no two finite Singles 22 or more
// apart may count as the same. Every binade's edges and a spread of values inside it (the farther
// apart two Singles are, the less they match, and the test is symmetric and the same for negatives).
TEST(ToleranceNoeud, DeuxSinglesAVingtDeuxPasNeSontJamaisLeMeme) {
    constexpr std::int64_t fini = 0x7F7FFFFF;
    for (std::int64_t binade = 0; binade < fini; binade += 0x800000) {
        for (std::int64_t pas = 0; pas <= 0x800000; pas += 0x800) {
            for (std::int64_t r : {binade + pas - 1, binade + pas, binade + pas + 1}) {
                if (r >= 0 && r + 22 <= fini) {
                    ASSERT_FALSE(memeCoordonnee(deRang(r), deRang(r + 22))) << deRang(r);
                }
            }
        }
    }
    // The widest match over every Single: where the tolerance is subnormal, its rounding reaches 21.
    EXPECT_TRUE(memeCoordonnee(0x1.f47cd8p-126f, deRang(rang(0x1.f47cd8p-126f) + 21)));
}

// Clouds of nodes a few Singles apart around coordinates where the index has edges (the index's cells,
// both zeros, subnormals, the largest Singles), added in random order so that several nodes may match
// one point: every lookup, also after deleting nodes, answers what a walk over the whole list does.
TEST_F(NoeudTest, ChercheRepondCommeUnParcoursDeToutLaListe) {
    struct Centre {
        float x, y;
    };
    const Centre centres[] = {
        {1.0f, 100.0f},                             // 1.0 and 100 start a run of 256 Singles
        {0.0f, -0.0f},                              // zeros of both signs, then subnormals
        {0x1.f47cd8p-126f, 3.0f},                   // the widest tolerance
        {-7.5f, 0x1p-125f},                         // binade edges, just below and above
        {-3.4e38f, deRang(0x7F7FFFFF - 30)},        // largest finite Singles, never past them
        {deRang(0x3F800000 + 128), 1.0e-30f},       // the middle of such a run
        {deRang(0x02FFFF00), -deRang(0x02FFFF00)},  // 21 Singles still match here, across cells
    };
    std::mt19937 aleas(16);
    std::uniform_int_distribution<int> decalage(-45, 45);
    const auto proche = [&](float v) {
        const std::int64_t r = std::clamp<std::int64_t>(rang(v) + decalage(aleas), -0x7F7FFFFF, 0x7F7FFFFF);
        return r == 0 && aleas() % 2 == 0 ? -0.0f : deRang(r);
    };
    for (const Centre& c : centres) {
        preparerNoeuds();
        for (int k = 0; k < 80; ++k)
            listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{proche(c.x), proche(c.y)}, "N"));
        for (int tour = 0; tour < 3; ++tour) {
            for (int k = 0; k < 400; ++k) {
                const TPointF p{proche(c.x), proche(c.y)};
                ASSERT_EQ(listeNoeuds.Cherche(p), chercheLineaire(p)) << c.x << " " << p.X << "," << p.Y;
            }
            for (int k = 0; k < 20; ++k)
                listeNoeuds.Delete(std::uniform_int_distribution<int>(0, listeNoeuds.Count() - 1)(aleas));
        }
    }
}

// At the ends of the tolerance. Two Singles 21 apart can still match where the tolerance is
// subnormal, also across a multiple of 256 of them. An infinity counts as the same as any finite
// value by the tolerance's arithmetic, but not as itself (NaN is the same as nothing); the lookup
// looks only next to the point's coordinates, so such a point meets only the nodes nearest the end of
// the Singles, up to the neighbouring run of 32.
TEST_F(NoeudTest, ChercheAuxBoutsDeLaTolerance) {
    constexpr float infini = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float plusGrand = std::numeric_limits<float>::max();
    preparerNoeuds();
    for (const TPointF p : {TPointF{1e30f, 5}, TPointF{deRang(0x7F800000 - 64), 5}, TPointF{plusGrand, 5},
                            TPointF{-infini, 5}, TPointF{nan, 5}, TPointF{infini, 7},
                            TPointF{deRang(0x02FFFF00), 9}, TPointF{11, -deRang(0x02FFFEEC)}})
        listeNoeuds.Add(std::make_unique<TNoeud>(p, "N"));
    struct Cas {
        TPointF p;
        int attendu;
    };
    for (const Cas& c : {
             Cas{{deRang(0x02FFFEEB), 9}, 7},        // 21 Singles below node 7
             Cas{{deRang(0x02FFFEEA), 9}, 0},        // 22
             Cas{{11, -deRang(0x02FFFF01)}, 8},      // 21 beyond node 8, on the negative side
             Cas{{11, -deRang(0x02FFFF02)}, 0},      // 22
             Cas{{infini, 5}, 3},                    // the largest Single, not 1e30 nor 64 Singles below
             Cas{{deRang(0x7F800000 - 54), 5}, 2},   // finite, 10 Singles from node 2
             Cas{{plusGrand, 7}, 6},                 // the infinite node from the largest Single
             Cas{{deRang(0x7F800000 - 30), 7}, 6},   // and from 30 Singles below it
             Cas{{infini, 7}, 0},                    // but not from itself
             Cas{{-deRang(0x7F800000 - 40), 5}, 4},  // -inf from 40 Singles away, its neighbour run
             Cas{{-deRang(0x7F800000 - 64), 5}, 0},  // not from the run beyond
             Cas{{nan, 5}, 0},                       // NaN matches nothing, not even a NaN node
             Cas{{1e30f, infini}, 0},                // an infinite Y meets no finite Y far from it
         })
        EXPECT_EQ(listeNoeuds.Cherche(c.p), c.attendu) << c.p.X << "," << c.p.Y;
}

// Many corners asking for one name: each takes the first free suffix, a name taken meanwhile by
// another node or a reservation is passed over, and a name answered but never used is answered again.
TEST_F(NoeudTest, NomLibreDonneLePremierSuffixeLibre) {
    preparerNoeuds();
    for (int k = 0; k < 3; ++k) indexNoeud({100.0f * static_cast<float>(k + 1), 0}, "N");
    EXPECT_EQ(noeuds(), "N(100,0) N_1(200,0) N_2(300,0)");
    EXPECT_EQ(nomLibre("N"), "N_3");
    EXPECT_EQ(nomLibre("N"), "N_3");  // not used: still free
    indexNoeud({400, 0}, "N_3");
    listeNoeuds.ReserveNom("N_4");
    indexNoeud({500, 0}, "N_6");
    EXPECT_EQ(nomLibre("N"), "N_5");
    indexNoeud({600, 0}, "N");
    EXPECT_EQ(nomLibre("N"), "N_7");
    EXPECT_EQ(nomLibre("N_1"), "N_1_1");  // a suffixed name is a base of its own
    // A new pass starts again from the plain name.
    preparerNoeuds();
    EXPECT_EQ(nomLibre("N"), "N");
    indexNoeud({100, 0}, "N");
    EXPECT_EQ(nomLibre("N"), "N_1");
}

TEST_F(NoeudTest, NomImprimableGardeCeQuiPeutNommerUnNoeud) {
    EXPECT_EQ(nomImprimable("R \xc3\xa9"), "R");  // space and an accented e dropped
    EXPECT_EQ(nomImprimable("a\tb\x7f"
                            "c!"),
              "abc!");
    EXPECT_EQ(nomImprimable("\xe2\x82\xac"), "");  // the euro sign, all three bytes
    EXPECT_EQ(nomImprimable(""), "");
    // Characters that end a PSTricks node name or read as a coordinate go too.
    EXPECT_EQ(nomImprimable("R_{12}"), "R_12");
    EXPECT_EQ(nomImprimable("\\alpha(1),[2]<3>~#%/"), "alpha123");
    EXPECT_EQ(nomImprimable("R|1"), "R1");  // (x|y) is a PSTricks coordinate
    EXPECT_EQ(nomImprimable("a.b-c+d'e:f;g=h*i@j\"k?l`n&o$p^q_r"), "a.b-c+d'e:f;g=h*i@j\"k?l`n&o$p^q_r");
}

TEST_F(NoeudTest, LesJonctionsTextesEtMassesNommentLeurNoeud) {
    jonction({100, 100});
    ajoute(TTexte::Create("t"))->FPointF = {300, 300};
    jonction({100, 200});
    ajoute(TMonopole::Create())->FPointF = {100, 100};  // on the first junction: takes its node
    resistance("R", {400, 400});
    jonction({100, 300});
    ajoute(TMonopole::Create())->FPointF = {500, 500};
    decouvre();
    EXPECT_EQ(noeuds(), "N0(100,100) T0(300,300) N1(100,200) N2(100,300) M1(500,500)");
    EXPECT_EQ(listeObjets[3]->FIndexNoeud[1], 1);
    EXPECT_EQ(compteurGenre[Un_Carrefour], 3);
    EXPECT_EQ(compteurGenre[Un_monopole], 2);  // counted even where a node already existed
    EXPECT_EQ(compteurGenre[Un_texte], 1);
    EXPECT_TRUE(listeObjets[4]->FaTracer);  // default discovery of a dipole
}

TEST_F(NoeudTest, UneJonctionSurUnCoinDeFilPrendSonNom) {
    // The wire's corner at (100,160) is made before the junction placed there runs.
    TCarrefour* a = jonction({100, 100});
    TCarrefour* b = jonction({200, 160});
    fil(a, 1, b, 1);
    jonction({100, 160});
    decouvre();
    EXPECT_EQ(noeuds(), "N0(100,100) N1(200,160) N(100,160)");
    EXPECT_EQ(listeObjets[3]->FIndexNoeud[1], 3);
}

struct CasAngle {
    TPointF debut, fin;
    int attendu;
};

class AngleTension : public DocumentTest, public ::testing::WithParamInterface<CasAngle> {};

TEST_P(AngleTension, SuitLaDirectionDeLaFleche) {
    TCarrefour* a = jonction(GetParam().debut);
    TCarrefour* b = jonction(GetParam().fin);
    auto t = TTension::Create();
    t->Debut = a;
    t->BorneDebut = 1;
    t->Fin = b;
    t->BorneFin = 1;
    TTension* v = ajoute(std::move(t));
    decouvre();
    EXPECT_EQ(v->FIndexNoeud[1], 1);
    EXPECT_EQ(v->FIndexNoeud[2], 2);
    EXPECT_EQ(v->Fangle, GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, AngleTension,
    ::testing::Values(CasAngle{{100, 100}, {200, 100}, 4},    // to the right
                      CasAngle{{100, 100}, {100, 50}, 6},     // up the screen
                      CasAngle{{100, 100}, {10, 100}, 8},     // exactly left
                      CasAngle{{100, 100}, {100, 150}, 2},    // down
                      CasAngle{{100, 100}, {150, 50}, 5},     // up and right
                      CasAngle{{100, 100}, {50, 150}, 1},     // down and left
                      CasAngle{{100, 100}, {160, 200}, 3},    // 59 degrees down: step -1.31
                      CasAngle{{100, 100}, {200, 140}, 4}));  // 21.8 degrees down: step -0.48

TEST_F(NoeudTest, UneFlecheSansNoeudCopieZeroEtPointeVersLOrigine) {
    auto r = TDipole::CreateSimple();
    TDipole* d = ajoute(std::move(r));
    auto t = TTension::Create();
    t->Debut = d;
    t->BorneDebut = 1;
    t->Fin = d;
    t->BorneFin = 99;  // a number no terminal has
    TTension* v = ajoute(std::move(t));
    decouvre();
    EXPECT_EQ(v->FIndexNoeud[1], 0);
    EXPECT_EQ(v->FIndexNoeud[2], 0);
    EXPECT_EQ(v->Fangle, 4);
}

// One wire between two elements; the table gives the diagram, the nodes it must create and where the
// wire and both ends end up.
struct CasRoutage {
    const char* nom;
    std::function<Tlien*()> schema;
    const char* noeuds;
    const char* route;  // the wire's route nodes
    const char* debut;  // node of the start terminal after the pass
    const char* fin;    // node of the end terminal after the pass
};

void PrintTo(const CasRoutage& c, std::ostream* os) {
    *os << c.nom;
}

class Routage : public DocumentTest, public ::testing::WithParamInterface<CasRoutage> {};

TEST_P(Routage, CreeLesNoeudsEtLieLesBornes) {
    const CasRoutage& c = GetParam();
    Tlien* l = c.schema();
    decouvre();
    EXPECT_EQ(noeuds(), c.noeuds);
    EXPECT_EQ(route(*l), c.route);
    EXPECT_EQ(l->Debut->getNoeud(l->BorneDebut).Fnom, c.debut);
    EXPECT_EQ(l->Fin->getNoeud(l->BorneFin).Fnom, c.fin);
}

INSTANTIATE_TEST_SUITE_P(
    DixCas, Routage,
    ::testing::Values(
        // 1: both ends have nodes; off-axis ends get a corner below the start, named after it.
        CasRoutage{"deuxNoeudsCoin",
                   [] {
                       auto* d = jonction({100, 100});
                       auto* f = jonction({200, 160});
                       return fil(d, 1, f, 1);
                   },
                   "N0(100,100) N1(200,160) N(100,160)", "N0-N-N1", "N0", "N1"},
        CasRoutage{"deuxNoeudsAlignes",
                   [] {
                       auto* d = jonction({100, 100});
                       auto* f = jonction({200, 100});
                       return fil(d, 1, f, 1);
                   },
                   "N0(100,100) N1(200,100)", "N0-N1", "N0", "N1"},
        // 2: the free end's vertical lead points at the start node: the resistor is stretched to it.
        CasRoutage{"finAbsorbee",
                   [] {
                       auto* d = jonction({100, 100});
                       auto* f = resistance("R", {100, 200}, 2);
                       return fil(d, 1, f, 2);
                   },
                   "N0(100,100)", "", "N0", "N0"},
        // 3: the same seen from the other end.
        CasRoutage{"debutAbsorbe",
                   [] {
                       TDipole* r = resistance("R", {100, 200}, 2);
                       return fil(r, 2, jonction({100, 100}), 1);
                   },
                   "N0(100,100)", "", "N0", "N0"},
        // 4: two vertical leads on one line meet on the grid line nearest their midpoint, 340/40 =
        // 8.5 rounding to even, so at y = 160.
        CasRoutage{"verticauxAlignes",
                   [] {
                       auto* d = resistance("A", {100, 100}, 2);
                       auto* f = resistance("B", {100, 240}, 2);
                       return fil(d, 1, f, 2);
                   },
                   "Aa(100,160)", "Aa", "Aa", "Aa"},
        CasRoutage{"verticauxVersLeBas",
                   [] {
                       auto* d = resistance("A", {100, 100}, 2);
                       auto* f = resistance("B", {300, 200}, 2);
                       return fil(d, 1, f, 1);
                   },
                   "Aa(100,260) Ba(300,260)", "Aa-Ba", "Aa", "Ba"},
        // Both leads upward, 200 pixels apart: the run lies 40 pixels above the higher terminal.
        CasRoutage{"verticauxVersLeHaut",
                   [] {
                       auto* d = resistance("A", {100, 100}, 2);
                       auto* f = resistance("B", {300, 200}, 2);
                       return fil(d, 2, f, 2);
                   },
                   "Ab(100,40) Bb(300,40)", "Ab-Bb", "Ab", "Bb"},
        CasRoutage{"verticauxOpposes",
                   [] {
                       auto* d = resistance("A", {100, 100}, 2);
                       auto* f = resistance("B", {300, 200}, 2);
                       return fil(d, 1, f, 2);
                   },
                   "Aa(100,150) Bb(300,150)", "Aa-Bb", "Aa", "Bb"},
        // 5: two resistors side by side on one row meet at x = 20 * round(320 / 40) = 160.
        CasRoutage{"horizontauxAlignes",
                   [] {
                       auto* d = resistance("A", {100, 100});
                       auto* f = resistance("B", {220, 100});
                       return fil(d, 2, f, 1);
                   },
                   "Ab(160,100)", "Ab", "Ab", "Ab"},
        CasRoutage{"horizontauxDecales",
                   [] {
                       auto* d = resistance("A", {100, 100});
                       auto* f = resistance("B", {220, 180});
                       return fil(d, 2, f, 1);
                   },
                   "Ab(160,100) Ba(160,180)", "Ab-Ba", "Ab", "Ba"},
        CasRoutage{"horizontauxVersLaDroite",
                   [] {
                       auto* d = resistance("A", {100, 100});
                       auto* f = resistance("B", {220, 180});
                       return fil(d, 2, f, 2);
                   },
                   "Ab(280,100) Bb(280,180)", "Ab-Bb", "Ab", "Bb"},
        CasRoutage{"horizontauxVersLaGauche",
                   [] {
                       auto* d = resistance("A", {100, 100});
                       auto* f = resistance("B", {220, 180});
                       return fil(d, 1, f, 1);
                   },
                   "Aa(40,100) Ba(40,180)", "Aa-Ba", "Aa", "Ba"},
        // 6: start node, free end. A vertical lead is stretched to the start's height...
        CasRoutage{"debutNoeudFinVerticale",
                   [] {
                       auto* d = jonction({100, 100});
                       auto* f = resistance("R", {300, 200}, 2);
                       return fil(d, 1, f, 2);
                   },
                   "N0(100,100) Rb(300,100)", "N0-Rb", "N0", "Rb"},
        // ... a horizontal one meets a corner under the junction at its own height.
        CasRoutage{"debutNoeudFinHorizontale",
                   [] {
                       auto* d = jonction({100, 100});
                       auto* f = resistance("R", {300, 200});
                       return fil(d, 1, f, 1);
                   },
                   "N0(100,100) Ra(100,200)", "N0-Ra", "N0", "Ra"},
        // ... a free end without direction (a junction later in the list) gets a run 20 pixels before
        // it; the junction then takes its own node.
        CasRoutage{"debutNoeudFinLibre",
                   [] {
                       TCarrefour* a = jonction({100, 100});
                       Tlien* l = fil(a, 1, nullptr, 1);
                       l->Fin = jonction({300, 200});
                       return l;
                   },
                   "N0(100,100) N(280,100) N_1(280,200) N1(300,200)", "N0-N-N_1", "N0", "N1"},
        // A short run stays at the midpoint.
        CasRoutage{"debutNoeudFinLibreProche",
                   [] {
                       Tlien* l = fil(jonction({100, 100}), 1, nullptr, 1);
                       l->Fin = jonction({130, 200});
                       return l;
                   },
                   "N0(100,100) N(115,100) N_1(115,200) N1(130,200)", "N0-N-N_1", "N0", "N1"},
        // 7: free start, end node.
        CasRoutage{"finNoeudDebutVertical",
                   [] {
                       TCarrefour* j = jonction({300, 100});
                       return fil(resistance("R", {100, 200}, 2), 2, j, 1);
                   },
                   "N0(300,100) Rb(100,100)", "Rb-N0", "Rb", "N0"},
        CasRoutage{"finNoeudDebutHorizontal",
                   [] {
                       TCarrefour* j = jonction({300, 100});
                       return fil(resistance("R", {100, 200}), 2, j, 1);
                   },
                   "N0(300,100) Rb(300,200)", "Rb-N0", "Rb", "N0"},
        CasRoutage{"finNoeudDebutLibre",
                   [] {
                       TCarrefour* j = jonction({300, 200});
                       Tlien* l = fil(nullptr, 1, j, 1);
                       l->Debut = jonction({100, 100});
                       return l;
                   },
                   "N0(300,200) N(120,100) N_1(120,200) N1(100,100)", "N-N_1-N0", "N1", "N0"},
        CasRoutage{"finNoeudDebutLibreProche",
                   [] {
                       TCarrefour* j = jonction({130, 200});
                       Tlien* l = fil(nullptr, 1, j, 1);
                       l->Debut = jonction({100, 100});
                       return l;
                   },
                   "N0(130,200) N(115,100) N_1(115,200) N1(100,100)", "N-N_1-N0", "N1", "N0"},
        // 8: a vertical and a horizontal lead meet at one corner, named after the end.
        CasRoutage{"coinVerticalHorizontal",
                   [] {
                       auto* d = resistance("A", {100, 100}, 2);
                       auto* f = resistance("B", {300, 300});
                       return fil(d, 1, f, 1);
                   },
                   "Ba(100,300)", "Ba", "Ba", "Ba"},
        CasRoutage{"coinHorizontalVertical",
                   [] {
                       auto* d = resistance("A", {100, 100});
                       auto* f = resistance("B", {300, 300}, 2);
                       return fil(d, 2, f, 2);
                   },
                   "Bb(300,100)", "Bb", "Bb", "Bb"}));

TEST_F(NoeudTest, NumerosDeBorneImpossibles) {
    // Wire ends that a file names with impossible terminal numbers read as free terminals at the
    // origin; nothing is written past the four terminal slots.
    TDipole* a = resistance("A", {100, 100});
    TDipole* b = resistance("B", {300, 100});
    Tlien* l = fil(a, 7, b, -3);
    decouvre();
    EXPECT_EQ(l->Nbornes, 1);
    EXPECT_EQ(noeuds(), "Ag(0,0)");  // both ends at (0,0), aligned: one node named after terminal 7
}

TEST_F(NoeudTest, GetNomBorneAjouteUnCompteurAuxDoublons) {
    TDipole* premier = resistance("R_1", {100, 100});
    TDipole* second = resistance("R_1", {300, 100});
    preparerNoeuds();
    EXPECT_EQ(premier->getCodeBorne(1), "R_1a");
    EXPECT_EQ(second->getCodeBorne(2), "R_10b");
    EXPECT_EQ(premier->getNomBorne(), "R_1");  // the earlier one keeps the plain name
    EXPECT_EQ(compteurGenre[Un_dipole], 1);
    EXPECT_EQ(second->getNomBorne(), "R_10");  // once unique, it stays
    EXPECT_EQ(compteurGenre[Un_dipole], 1);
}

TEST_F(NoeudTest, GetNomBorneDonneUneBaseQuAucunAutreNAPas) {
    // Resistors X4, X, X: the third X becomes X4 against the second, which the first already has;
    // it goes on to a name of its own, and both its terminals keep it.
    TDipole* x4 = resistance("X4", {100, 100});
    resistance("X", {200, 100});
    TDipole* x = resistance("X", {300, 100});
    preparerNoeuds();
    compteurGenre[Un_dipole] = 4;
    EXPECT_EQ(x4->getCodeBorne(1), "X4a");
    listeObjets[1]->getNomBorne();
    EXPECT_EQ(x->getCodeBorne(1), "X45a");
    EXPECT_EQ(x->getCodeBorne(2), "X45b");
    EXPECT_EQ(x4->getCodeBorne(2), "X4b");
    // Names of other kinds count with their own counter.
    auto t = TTripole::CreateSimple();
    t->Fnom = "X";
    TTripole* tri = ajoute(std::move(t));
    compteurGenre[Un_tripole] = 5;
    EXPECT_EQ(tri->getNomBorne(), "X5");
    EXPECT_EQ(compteurGenre[Un_tripole], 6);
}

TEST_F(NoeudTest, GetNomBorneDesNomsVidesOuIllisibles) {
    TDipole* sansNom = resistance("", {0, 0});
    TDipole* accent = resistance("R \xc3\xa9", {0, 0});
    TDipole* illisible = resistance("\xc3\xa9", {0, 0});
    TDipole* chiffre = resistance("10k", {0, 0});
    EXPECT_EQ(sansNom->getNomBorne(), "N");
    EXPECT_EQ(accent->getNomBorne(), "R");
    // Empty after filtering: a node name needs a first letter, and N is taken.
    EXPECT_EQ(illisible->getNomBorne(), "N0");
    // A name starting with a digit would read as a coordinate.
    EXPECT_EQ(chiffre->getNomBorne(), "N10k");
    // The base is kept when the name changes later.
    accent->Fnom = "Z";
    EXPECT_EQ(accent->getCodeBorne(1), "Ra");
}

// A label that calls LaTeX commands names its nodes by the symbol written before the first one;
// every other label keeps the name it always gave.
struct CasLibelle {
    const char* libelle;
    const char* base;
};

class BaseDuLibelle : public DocumentTest, public ::testing::WithParamInterface<CasLibelle> {};

TEST_P(BaseDuLibelle, CourteEtLisible) {
    EXPECT_EQ(resistance(GetParam().libelle, {100, 100})->getNomBorne(), GetParam().base)
        << GetParam().libelle;
}

INSTANTIATE_TEST_SUITE_P(Libelles, BaseDuLibelle,
                         ::testing::Values(CasLibelle{"V_1=\\SI{10}{\\volt}", "V_1"},  // was V_1=SI10volt
                                           CasLibelle{"R_{\\mathrm{th}}", "R"},        // was R_mathrmth
                                           CasLibelle{"C_1 = \\SI{3}{\\micro\\farad}",
                                                      "C_1"},               // the blanks go too
                                           CasLibelle{"\\alpha", "alpha"},  // nothing before the command
                                           CasLibelle{"$\\alpha_1$", "N$alpha_1$"},  // no letter before it
                                           CasLibelle{"1\\,k", "N1k"},  // no letter before it either
                                           CasLibelle{"I=2", "I=2"},    // no command: as it always was
                                           CasLibelle{"V_{cc}", "V_cc"}));

TEST_F(NoeudTest, LaBaseDUnePorteSImprimeEnTexte) {
    // The gate macro prints its connection names in the figure: no math marks in them.
    auto t = TTripole::Create(tNAND);
    t->Fnom = "U_{1}^$&.-!:'\xc3\xa9";
    TTripole* porte = ajoute(std::move(t));
    EXPECT_EQ(porte->getCodeBorne(3), "U1Q");
    TDipole* inverseur = resistance("N_1", {0, 0});
    inverseur->Modele = dNot;
    EXPECT_EQ(inverseur->getCodeBorne(2), "N1b");
    // A gate whose name holds no letter or digit has the base of an unnamed one.
    auto sansLettre = TTripole::Create(tAND);
    sansLettre->Fnom = "\xc3\xa9_";
    EXPECT_EQ(ajoute(std::move(sansLettre))->getCodeBorne(1), "N1");
    // Other tripoles keep them: their names are never printed.
    auto m = TTripole::Create(tMixer);
    m->Fnom = "M_1";
    EXPECT_EQ(ajoute(std::move(m))->getCodeBorne(3), "M_1Q");
}

struct CasCode {
    const char* nom;
    std::function<std::unique_ptr<TObjet>()> fabrique;
    std::array<const char*, 6> attendus;  // terminals 0 to 5
};

void PrintTo(const CasCode& c, std::ostream* os) {
    *os << c.nom;
}

class CodeBorne : public DocumentTest, public ::testing::WithParamInterface<CasCode> {};

TEST_P(CodeBorne, NommeLesNoeudsDesBornes) {
    auto o = GetParam().fabrique();
    TObjet* brut = ajoute(std::move(o));
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(brut->getCodeBorne(i), GetParam().attendus[static_cast<std::size_t>(i)]) << i;
}

std::unique_ptr<TObjet> tripole(gTripole m) {
    auto t = TTripole::Create(m);
    t->Fnom = "T";
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodeBorne,
    ::testing::Values(
        // A dipole's terminals are letters from "a"; 0 gives the backquote before it.
        CasCode{"dipole", [] { return TDipole::Create(dC); }, {"C`", "Ca", "Cb", "Cc", "Cd", "Ce"}},
        CasCode{"AO", [] { return tripole(AO); }, {"N", "TE", "TEi", "TS", "N", "N"}},
        CasCode{"npn", [] { return tripole(tnpn); }, {"N", "TB", "TC", "TE", "N", "N"}},
        CasCode{"pnp", [] { return tripole(tpnp); }, {"N", "TB", "TC", "TE", "N", "N"}},
        CasCode{"potar", [] { return tripole(tpotar); }, {"N", "TEa", "TEb", "TS", "N", "N"}},
        CasCode{"switch", [] { return tripole(tSwitch); }, {"N", "TEa", "TEb", "TS", "N", "N"}},
        CasCode{"mixer", [] { return tripole(tMixer); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"circulator", [] { return tripole(tCirculator); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"and", [] { return tripole(tAND); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"or", [] { return tripole(tOR); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"nand", [] { return tripole(tNAND); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"nor", [] { return tripole(tNOR); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{"xor", [] { return tripole(tXOR); }, {"N", "T1", "T2", "TQ", "N", "N"}},
        CasCode{
            "quadripole", [] { return TQuadripole::Create(qOptoC); }, {"N", "NEa", "NEb", "NSa", "NSb", "N"}},
        CasCode{"monopole", [] { return TMonopole::Create(); }, {"M", "M", "M", "M", "M", "M"}},
        CasCode{"jonction", [] { return TCarrefour::Create(); }, {"N", "N", "N", "N", "N", "N"}},
        CasCode{"texte", [] { return TTexte::Create("x"); }, {"T", "T", "T", "T", "T", "T"}},
        CasCode{"tension", [] { return TTension::Create(); }, {"U", "U", "U", "U", "U", "U"}},
        CasCode{"fil", [] { return Tlien::Create(); }, {"N", "N", "N", "N", "N", "N"}},
        CasCode{"cadre", [] { return TFrame::Create(); }, {"N", "N", "N", "N", "N", "N"}}));

TEST_F(NoeudTest, CodeDeBorneDUnNumeroQuelconque) {
    TDipole* d = resistance("R", {0, 0});
    EXPECT_EQ(d->getCodeBorne(-96), std::string("R") + '\0');
    EXPECT_EQ(d->getCodeBorne(137), "R\xc3\xa9");              // code 233, e acute, in UTF-8
    EXPECT_EQ(d->getCodeBorne(0xD800 - 96), "R\xef\xbf\xbd");  // a lone surrogate half
    EXPECT_EQ(d->getCodeBorne(0x10000), "R`");                 // wraps to 16 bits
}

TEST_F(NoeudTest, DecouvertePuisPeintureRecommenceDeZero) {
    // Two discoveries in a row give the same nodes: nothing of the first survives the reset.
    TDipole* a = resistance("A", {100, 100});
    TDipole* b = resistance("B", {220, 180});
    fil(a, 2, b, 1);
    decouvre();
    const std::string premier = noeuds();
    decouvre();
    EXPECT_EQ(noeuds(), premier);
    EXPECT_EQ(a->FIndexNoeud[2], 1);
    EXPECT_EQ(b->FIndexNoeud[1], 2);
}

}  // namespace
