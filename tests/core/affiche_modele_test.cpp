// What drawing does beyond the symbol: the pen state one drawing leaves to the next, terminal dots
// that follow node discovery, wire routes, the voltage arrow's midpoint and label side, and the
// re-centring of elements hung between junction nodes.
#include <algorithm>

#include "affiche_fixture.h"
#include "display/scene.h"

namespace {

// A text takes no prologue: it is drawn level, in the colour and size the previous drawing left.
TEST_F(AfficheTest, TexteHeriteDuPinceauPrecedent) {
    auto ao = tripole(AO);
    auto t = TTexte::CreateSimple();
    t->Fnom = "Bonjour";
    t->FPointF = {400, 100};
    t->Fangle = 3;
    ao->Affiche(couleurRouge);
    EXPECT_EQ(dessine(*t, couleurNoire), "texte@16 \"Bonjour\" (0,0)\n");
    EXPECT_EQ(t->Fangle, 0);
    const Appel& texte = canvas.appels.back();
    EXPECT_EQ(texte.etat.couleurRemplissage, couleurRouge);
    EXPECT_TRUE(texte.etat.gras);
    // The next prologue resets colour and size, but not the bold style.
    auto r = dipole(dR);
    dessine(*r, couleurNoire);
    EXPECT_EQ(canvas.appels.back().etat.taillePolice, 12);
    EXPECT_EQ(canvas.appels.back().etat.couleurRemplissage, couleurNoire);
    EXPECT_TRUE(canvas.appels.back().etat.gras);
    // The text box is centred on the point and as wide as the measured text.
    dessine(*t);
    const TRectF b = canvas.appels.back().boite;
    EXPECT_FLOAT_EQ(b.Right - b.Left, 7 * CanvasEnregistreur::largeurCaractere);
    EXPECT_FLOAT_EQ(b.Bottom - b.Top, CanvasEnregistreur::hauteurTexte);
}

// A symbol's rectangles never show a fill, even after a text left the fill kind solid.
TEST_F(AfficheTest, RectanglesDesSymbolesSansRemplissage) {
    for (gTripole m : {AO, tnpn, tpotar, tAND}) {
        auto t = tripole(m);
        const std::string d = dessine(*t);
        EXPECT_EQ(lignes(d, "plein rect"), "") << m;
        EXPECT_NE(lignes(d, "rect"), "") << m;
    }
}

// A terminal shows its dot once a wire has given it a node, and only then.
TEST_F(AfficheTest, PointDeBorneSeulementUneFoisRelieeAUnNoeud) {
    TDipole* r = ajoute(dipole(dR, 2));
    r->FPointF = {100, 100};
    decouvreNoeuds();
    EXPECT_EQ(lignes(dessine(*r), "disque"), "");

    auto m = TMonopole::Create();
    m->FPointF = {100, 200};
    TMonopole* masse = ajoute(std::move(m));
    Tlien* w = fil(r, 1, masse, 1);
    decouvreNoeuds();
    // Terminal 1 is 20 pixels below the upright resistor; terminal 2 above it stays free.
    EXPECT_EQ(lignes(dessine(*r), "disque"), "disque (0,20) 3\n");
    // The wire joins the terminal to the ground's node: no corner, so no route point of its own.
    EXPECT_EQ(dessine(*w), "chemin (100,120) (100,200)\n");
    EXPECT_EQ(canvas.appels.back().etat.epaisseur, 2);
    // A node index past the node list counts as no node.
    r->FIndexNoeud[1] = 99;
    EXPECT_EQ(lignes(dessine(*r), "disque"), "");
}

// The route of a wire goes through the corners that discovery made, and so do its dots.
TEST_F(AfficheTest, FilPasseParSaRoute) {
    TDipole* a = ajoute(dipole(dR));
    a->FPointF = {100, 100};
    TDipole* b = ajoute(dipole(dR, 2));
    b->FPointF = {300, 200};
    Tlien* w = fil(a, 2, b, 1);
    decouvreNoeuds();
    ASSERT_GE(w->Nbornes, 1);
    std::string attendu = "chemin (120,100)";
    for (int i = 1; i <= w->Nbornes; ++i) attendu += " " + point(w->getNoeud(i).FPointF, {0, 0});
    attendu += " (300,220)\n";
    EXPECT_EQ(lignes(trace((dessine(*w), canvas.appels), {0, 0}), "chemin"), attendu);
    // Every route point carries a node, hence a dot.
    EXPECT_EQ(std::ranges::count(lignes(trace(canvas.appels, {0, 0}), "disque"), '\n'), w->Nbornes);
}

// A voltage arrow from (100, 100) to (200, 100) moves to the middle and labels its right-hand side;
// its rotate command swaps the ends and so the side.
TEST_F(AfficheTest, FlecheDeTensionEtiquetteEtInversion) {
    auto j1 = TCarrefour::Create();
    j1->FPointF = {100, 100};
    auto j2 = TCarrefour::Create();
    j2->FPointF = {200, 100};
    auto t = TTension::Create();
    t->Debut = ajoute(std::move(j1));
    t->Fin = ajoute(std::move(j2));
    t->BorneDebut = t->BorneFin = 1;
    t->Fnom = "u";
    t->LabelOffset = 5;
    TTension* u = ajoute(std::move(t));
    decouvreNoeuds();
    canvas.appels.clear();
    u->Affiche(couleurNoire);
    EXPECT_EQ(trace(canvas.appels, {0, 0}),
              "ligne (100,100) (200,100)\nligne (200,100) (185,95)\nligne (200,100) (185,105)\n"
              "texte \"u\" (150,120)\n");
    EXPECT_EQ(u->Point(), (TPointF{150, 100}));

    u->Rotate();
    decouvreNoeuds();
    canvas.appels.clear();
    u->Affiche(couleurNoire);
    EXPECT_EQ(trace(canvas.appels, {0, 0}),
              "ligne (200,100) (100,100)\nligne (100,100) (115,105)\nligne (100,100) (115,95)\n"
              "texte \"u\" (150,80)\n");

    // A negative offset puts the label on the other side.
    u->LabelOffset = -5;
    EXPECT_EQ(lignes(dessine(*u), "texte"), "texte \"u\" (0,20)\n");
}

// A dipole or potentiometer wired from a junction node on each side is drawn, and stays, centred
// between them; with a junction on one side only it stays where it was placed.
TEST_F(AfficheTest, RecentrageEntreDeuxCarrefours) {
    for (bool potar : {false, true}) {
        SCOPED_TRACE(potar ? "potentiometre" : "dipole");
        reinitialiseDocument();
        auto j1 = TCarrefour::Create();
        j1->FPointF = {100, 100};
        auto j2 = TCarrefour::Create();
        j2->FPointF = {400, 100};
        TCarrefour* a = ajoute(std::move(j1));
        TCarrefour* b = ajoute(std::move(j2));
        TObjet* e = potar ? static_cast<TObjet*>(ajoute(tripole(tpotar))) : ajoute(dipole(dR));
        e->FPointF = {240, 100};
        fil(a, 1, e, 1);
        Tlien* droite = fil(e, 2, b, 1);
        decouvreNoeuds();
        ASSERT_EQ(e->indexBorne(1), a->indexBorne(1));
        ASSERT_EQ(e->indexBorne(2), b->indexBorne(1));
        const std::string t = dessine(*e);
        EXPECT_EQ(e->Point(), (TPointF{250, 100}));
        EXPECT_EQ(
            lignes(trace(canvas.appels, {0, 0}), potar ? "rect" : "chemin"),
            potar ? "rect (230,90) (270,110)\n" : "chemin (230,90) (230,110) (270,110) (270,90) (230,90)\n");
        // Kept for what follows the paint.
        decouvreNoeuds();
        EXPECT_EQ(e->Point(), (TPointF{250, 100}));

        listeObjets.Remove(droite);
        delete droite;
        e->FPointF = {240, 100};
        decouvreNoeuds();
        dessine(*e);
        EXPECT_EQ(e->Point(), (TPointF{240, 100}));
    }
}

// Before any discovery every index is 0; a junction without its node must not pull an unwired
// dipole onto the origin node.
TEST_F(AfficheTest, PasDeRecentrageSansNoeuds) {
    auto j = TCarrefour::Create();
    j->FPointF = {100, 100};
    ajoute(std::move(j));
    TDipole* r = ajoute(dipole(dR));
    dessine(*r);
    EXPECT_EQ(r->Point(), O);
}

}  // namespace
