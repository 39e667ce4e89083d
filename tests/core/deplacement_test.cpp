// Grid snapping, picking distances, the editor's search rules, shifting and turning.
#include <cmath>

#include "fixture.h"

namespace {

class Deplacement : public DocumentTest {};

// One row of the snapping table: carrefour picks the element type, and with it the grid step (10
// for a TCarrefour, 20 for the dipole). nom only labels a failed check.
struct CasSnap {
    const char* nom;
    bool carrefour;
    TPointF souris;
    TPointF attendu;
};

class Snap : public DocumentTest, public ::testing::WithParamInterface<CasSnap> {};

// SetPosition rounds each coordinate to a multiple of the step, and a half goes to the even
// multiple. With step 20, 30 is 1.5 steps and 50 is 2.5, so both land on 40; rounding halves up
// would send 50 to 60.
TEST_P(Snap, RondAuPasLePlusProcheMoitiesVersLePair) {
    const CasSnap& c = GetParam();
    std::unique_ptr<TObjet> o;
    if (c.carrefour)
        o = TCarrefour::Create();
    else
        o = TDipole::Create(dR);
    o->SavePosition(1000, 1000);  // grabbed far away, so the threshold never holds it back
    o->SetPosition(c.souris.X, c.souris.Y);
    EXPECT_EQ(o->Point(), c.attendu) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Table, Snap,
                         ::testing::Values(CasSnap{"1.5 et 2.5 vont a 2", false, {30, 50}, {40, 40}},
                                           CasSnap{"3.5 va a 4, 0.5 a 0", false, {70, 10}, {80, 0}},
                                           CasSnap{"dipole", false, {133, 47}, {140, 40}},
                                           CasSnap{"carrefour au pas de 10", true, {133, 47}, {130, 50}},
                                           CasSnap{"carrefour 2.5 va a 2", true, {25, -15}, {20, -20}},
                                           CasSnap{"negatif -1.5 va a -2", false, {-30, 0}, {-40, 0}}));

// An element at (100, 100) grabbed at a point of its own, then the mouse moved: within 2 pixels of
// the grab point nothing moves, although the grid point nearest the mouse is another one.
struct CasSeuil {
    const char* nom;
    bool carrefour;
    // Where the mouse takes hold, which need not be the element's own point: the 2 pixel threshold
    // is measured from here.
    TPointF saisie;
    TPointF souris;
    TPointF attendu;
};

class SeuilDeDeplacement : public DocumentTest, public ::testing::WithParamInterface<CasSeuil> {};

TEST_P(SeuilDeDeplacement, DeuxPixelsAuPlusNeBougentRien) {
    const CasSeuil& c = GetParam();
    std::unique_ptr<TObjet> o;
    if (c.carrefour)
        o = TCarrefour::Create();
    else
        o = TDipole::Create(dR);
    // Written straight into the field, so the start position depends on neither the snapping nor
    // the threshold under test.
    o->FPointF = {100, 100};
    o->SavePosition(c.saisie.X, c.saisie.Y);
    o->SetPosition(c.souris.X, c.souris.Y);
    EXPECT_EQ(o->Point(), c.attendu) << c.nom;
    // SavePosition records the element's position apart from the grab point, and SetPosition
    // leaves that record alone, even in the rows where the element moves.
    EXPECT_EQ(o->oldPoint(), (TPointF{100, 100})) << c.nom;
}

// Past the threshold, the mouse position itself is snapped, not the distance travelled. In "loin"
// the mouse goes from 103 to 131: 131 / 20 = 6.55 gives 140, whereas adding the 28 pixels to 100
// would give 128 and snap to 120.
INSTANTIATE_TEST_SUITE_P(
    Table, SeuilDeDeplacement,
    ::testing::Values(
        CasSeuil{"1.5 px, la grille dirait 120", false, {109, 100}, {110.5f, 100}, {100, 100}},
        CasSeuil{"1.4 px en biais", false, {109, 100}, {110, 101}, {100, 100}},
        CasSeuil{"2 px tout juste", false, {109, 100}, {111, 100}, {100, 100}},
        CasSeuil{"2.5 px bouge", false, {109, 100}, {111.5f, 100}, {120, 100}},
        CasSeuil{"loin", false, {103, 97}, {131, 97}, {140, 100}},
        CasSeuil{"carrefour 1.5 px, la grille dirait 110", true, {104, 100}, {105.5f, 100}, {100, 100}},
        CasSeuil{"carrefour 3 px bouge", true, {104, 100}, {107, 100}, {110, 100}}));

TEST_F(Deplacement, CadreLeCoinLePlusProcheSuitLaSouris) {
    struct Cas {
        TPointF souris;
        TPointF debut, fin;
    };
    const Cas cas[] = {
        {{40, 40}, {40, 40}, {100, 100}},  // nearer Debut
        {{60, 60}, {0, 0}, {60, 60}},      // nearer Fin
        {{50, 50}, {50, 50}, {100, 100}},  // a tie moves Debut
        {{63, 67}, {0, 0}, {60, 70}},      // snapped to 10, no threshold
    };
    for (const Cas& c : cas) {
        // A new frame for each row, since SetPosition changes a corner and would skew the
        // nearest-corner choice of the next row.
        auto f = TFrame::Create();
        f->Debut = {0, 0};
        f->Fin = {100, 100};
        f->SetPosition(c.souris.X, c.souris.Y);
        EXPECT_EQ(f->Debut, c.debut) << c.souris.X;
        EXPECT_EQ(f->Fin, c.fin) << c.souris.X;
        // A frame lives in Debut and Fin; moving a corner leaves its FPointF at the origin.
        EXPECT_EQ(f->Point(), (TPointF{0, 0}));
    }
}

TEST_F(Deplacement, DistancesDePrise) {
    auto d = TDipole::Create(dR);
    d->FPointF = {100, 100};
    EXPECT_FLOAT_EQ(d->Proche(103, 104), 5);

    // Switches and gates are picked at a reference point, offset without turning.
    auto sw = TTripole::Create(tSwitch);
    sw->FPointF = {100, 100};
    // Turned on purpose: the pick point stays 10 above the centre. If it turned with the symbol,
    // (100, 90) would no longer be at distance 0.
    sw->Fangle = 2;
    EXPECT_FLOAT_EQ(sw->Proche(100, 90), 0);
    auto porte = TTripole::Create(tAND);
    porte->FPointF = {0, 0};
    EXPECT_FLOAT_EQ(porte->Proche(40, -20), 0);  // W 80, H 40 before any discovery

    auto f = TFrame::Create();
    f->Debut = {0, 0};
    f->Fin = {100, 100};
    EXPECT_FLOAT_EQ(f->Proche(97, 96), 5);
    EXPECT_NEAR(f->Proche(50, 50), 70.7107, 1e-3);
    // The screen width caps the result: the corners are 70.71 away, so 60 comes back instead.
    largeurEcran = 60;  // both corners farther than the screen width
    EXPECT_FLOAT_EQ(f->Proche(50, 50), 60);
}

// Two junctions joined by a link. Each test places the junctions itself, since the link's route is
// read from their positions when Proche is called.
class PriseDeLien : public DocumentTest {
protected:
    void SetUp() override {
        // The base fixture must be set up first; an override does not call it by itself.
        DocumentTest::SetUp();
        // Takes the first place in the node list, so the corner node added later gets a different
        // index from this one.
        listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 0}, "O"));
        a = ajoute(TCarrefour::Create());
        b = ajoute(TCarrefour::Create());
        lien = ajoute(Tlien::Create());
        lien->Debut = a;
        lien->Fin = b;
        lien->BorneDebut = lien->BorneFin = 1;
    }
    TCarrefour* a = nullptr;
    TCarrefour* b = nullptr;
    Tlien* lien = nullptr;
};

// The distance runs to the middle of the segment, (50, 0), not to the line: a mouse at (10, 0)
// lies on the link and still gets 40.
TEST_F(PriseDeLien, UnSegmentDroitAttrapeSeulementPresDeSonMilieu) {
    a->FPointF = {0, 0};
    b->FPointF = {100, 0};
    EXPECT_FLOAT_EQ(lien->Proche(10, 0), 40);
    EXPECT_NEAR(lien->Proche(45, 3), std::hypot(5.0, 3.0), 1e-5);
}

// Even exactly on the midpoint (50, 15), a slanting segment yields largeurEcran, the value that
// stands for out of reach.
TEST_F(PriseDeLien, UnSegmentEnBiaisNAttrapeJamais) {
    a->FPointF = {0, 0};
    b->FPointF = {100, 30};
    EXPECT_FLOAT_EQ(lien->Proche(50, 15), largeurEcran);
}

TEST_F(PriseDeLien, LePlusProcheDesSegmentsDuTrace) {
    // Route: (0,0) -> corner (0,100) -> (200,100).
    a->FPointF = {0, 0};
    b->FPointF = {200, 100};
    // One intermediate point splits the link into two legs. Its position comes from the node whose
    // index Add returns, so the node has to be in the list before Proche is called.
    lien->Nbornes = 1;
    lien->setIndexBorne(1, listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 100}, "N")));
    EXPECT_FLOAT_EQ(lien->Proche(0, 52), 2);     // first leg, midpoint (0, 50)
    EXPECT_FLOAT_EQ(lien->Proche(100, 103), 3);  // last leg, midpoint (100, 100)
}

// dMin goes in as the distance to beat and comes out lowered only when a terminal is strictly
// closer; otherwise the result is 0 and dMin keeps its value. Here terminal 2 is at (120, 100), so
// a mouse at 118 gives 2. This lets one dMin be carried from element to element.
TEST_F(Deplacement, BorneProcheStrictementPlusPres) {
    auto d = TDipole::Create(dR);
    d->FPointF = {100, 100};
    float dMin = 20;
    EXPECT_EQ(d->BorneProche(118, 100, dMin), 2);
    EXPECT_FLOAT_EQ(dMin, 2);
    dMin = 2;  // equal distance is not closer
    EXPECT_EQ(d->BorneProche(118, 100, dMin), 0);
    dMin = 0;
    EXPECT_EQ(d->BorneProche(120, 100, dMin), 0);
    EXPECT_FLOAT_EQ(dMin, 0);
    auto t = TTexte::Create("x");
    dMin = 20;
    EXPECT_EQ(t->BorneProche(0, 0, dMin), 0);
}

// The dipole is at (400, 400), yet its terminal 1 is found 5 away from (3, 4): NoeudProche takes
// the position from the node, and an unset terminal counts as being at the origin.
TEST_F(Deplacement, UneBorneSansNoeudEstUnCandidatPresDeLOrigine) {
    listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{0, 0}, "O"));
    auto d = TDipole::Create(dR);
    d->FPointF = {400, 400};
    float dMin = 20;
    EXPECT_EQ(d->NoeudProche(3, 4, dMin), 1);
    EXPECT_FLOAT_EQ(dMin, 5);
    auto l = Tlien::Create();
    dMin = 20;
    // A link offers no candidate here, even with the mouse right on the origin, and dMin stays
    // untouched.
    EXPECT_EQ(l->NoeudProche(0, 0, dMin), 0);
    EXPECT_FLOAT_EQ(dMin, 20);
    auto c = TCarrefour::Create();
    c->FPointF = {400, 400};
    dMin = 20;
    EXPECT_EQ(c->NoeudProche(400, 410, dMin), 1);  // its own point, node or not
}

TEST_F(Deplacement, RotationParQuartsDeTour) {
    auto d = TDipole::Create(dR);
    // The same dipole goes through all four turns: each adds 2 to Fangle, and the fourth brings it
    // back to 0.
    for (int attendu : {2, 4, 6, 0}) {
        d->Rotate();
        EXPECT_EQ(d->Fangle, attendu);
    }
    d->Fangle = 1;
    for (int attendu : {3, 5, 7, 9}) {
        d->Rotate();
        EXPECT_EQ(d->Fangle, attendu);
    }
}

// Turning a tension swaps its two ends, each element together with its terminal number, and leaves
// Fangle at 0. A second turn restores the first order.
TEST_F(Deplacement, RotationDUneTensionInverseSesBouts) {
    auto* a = ajoute(TCarrefour::Create());
    auto* b = ajoute(TDipole::Create(dR));
    auto t = TTension::Create();
    t->Debut = a;
    t->BorneDebut = 1;
    t->Fin = b;
    t->BorneFin = 2;
    t->Rotate();
    EXPECT_EQ(t->Debut, b);
    EXPECT_EQ(t->BorneDebut, 2);
    EXPECT_EQ(t->Fin, a);
    EXPECT_EQ(t->BorneFin, 1);
    EXPECT_EQ(t->Fangle, 0);
    t->Rotate();
    EXPECT_EQ(t->Debut, a);
    EXPECT_EQ(t->BorneFin, 2);
}

// Offset adds the shift as it is, without snapping: 70 is no multiple of the dipole's step of 20,
// and the frame corner keeps its half pixel (10.5 + 10 = 20.5).
TEST_F(Deplacement, DecalageEtEtendue) {
    auto d = TDipole::Create(dR);
    d->FPointF = {100, 60};
    d->Offset(-30, 10);
    EXPECT_EQ(d->Point(), (TPointF{70, 70}));
    auto f = TFrame::Create();
    f->Debut = {10.5f, 0};
    f->Fin = {50, 50};
    f->Offset(10, 20);
    EXPECT_EQ(f->Debut, (TPointF{20.5f, 20}));
    EXPECT_EQ(f->Fin, (TPointF{60, 70}));
    EXPECT_EQ(f->Point(), (TPointF{0, 0}));

    // Starting bounds turned inside out, so the first element replaces both.
    float mini = 1000, maxi = -1000;
    d->VerifMinMaxX(mini, maxi);
    EXPECT_EQ(mini, 70);
    EXPECT_EQ(maxi, 70);
    // Below the range 0 to 10: only the minimum widens, and the maximum keeps what earlier
    // elements would have left there.
    d->FPointF.Y = -5;
    mini = 0;
    maxi = 10;
    d->VerifMinMaxY(mini, maxi);
    EXPECT_EQ(mini, -5);
    EXPECT_EQ(maxi, 10);
}

}  // namespace
