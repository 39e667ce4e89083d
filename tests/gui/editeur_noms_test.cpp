// Dragging a dipole's name to the other side of its element, and a junction's name round it, on the
// real window at 100 % and 200 %: the name goes where the release says, as one undo step that gives
// the file back byte for byte, redone, saved and read back; a release on the side the name shows,
// Escape, and a press on the body leave the name alone. A voltage arrow's label takes the offset
// across its line nearest the release, or drawn curved, the place about its bow; a two-port's name
// goes beyond the side of its body nearest it, a tripole's beside the side of its body nearest it.
// A dipole's voltage and current labels cross its axis alike, each on its own.
#include <QAction>
#include <cmath>
#include <numbers>

#include "editeur_fixture.h"
#include "model/noms_tripoles.h"
#include "model/positions_noms.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

class NomsTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        c = ajoute(TDipole::Create(dC));
        c->FPointF = {200, 200};
        c->Fnom = "C_1";
        l = ajoute(TDipole::Create(dL));
        l->FPointF = {400, 240};
        l->Fangle = 2;
        l->Fnom = "L_1";
        fil(c, 2, l, 1);
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(300, 220), QPointF(300, 220));
        peint();
    }
    static TPointF centreNom(const TObjet& d) {
        return {(d.nomDessine.coin1.X + d.nomDessine.coin2.X) / 2,
                (d.nomDessine.coin1.Y + d.nomDessine.coin2.Y) / 2};
    }
    // The point across the element from the name's centre, through the middle of the axis drawn
    // (stretched to a wire's corner, it is not the element's point).
    static TPointF enFace(const TDipole& d) {
        const TPointF n = centreNom(d);
        const TPointF m{(d.nomDessine.axe1.X + d.nomDessine.axe2.X) / 2,
                        (d.nomDessine.axe1.Y + d.nomDessine.axe2.Y) / 2};
        return {2 * m.X - n.X, 2 * m.Y - n.Y};
    }
    void glisse(TPointF de, TPointF vers) {
        appuie(de.X, de.Y);
        bouge((de.X + vers.X) / 2, (de.Y + vers.Y) / 2, Qt::LeftButton);
        bouge(vers.X, vers.Y, Qt::LeftButton);
        relache(vers.X, vers.Y);
    }
    // An arrow named U_1 between two junctions of its own at a and b.
    TTension* fleche(TPointF a, TPointF b) {
        auto* debut = ajoute(TCarrefour::Create());
        debut->FPointF = a;
        auto* fin = ajoute(TCarrefour::Create());
        fin->FPointF = b;
        auto* u = ajoute(TTension::Create());
        u->Debut = debut;
        u->Fin = fin;
        u->BorneDebut = u->BorneFin = 1;
        u->Fnom = "U_1";
        return u;
    }
    TDipole *c = nullptr, *l = nullptr;
};

TEST_P(NomsTest, DraggingANameAcrossItsElementMovesItThereAsOneUndoStep) {
    for (TDipole* d : {c, l}) {
        SCOPED_TRACE(d->Fnom);
        ASSERT_TRUE(d->nomDessine.visible);
        const TPositionNom montre = d->nomDessine.cote;
        ASSERT_NE(montre, pnDefaut);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        const TPointF point = d->Point();
        const TPointF depart = centreNom(*d), arrivee = enFace(*d);

        // Over the name the mouse shows an open hand, over the body the pointing one.
        bouge(point.X, point.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::PointingHandCursor);
        bouge(depart.X, depart.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
        appuie(depart.X, depart.Y);
        bouge(arrivee.X, arrivee.Y, Qt::LeftButton);
        EXPECT_EQ(fenetre->etat, eDeplace);
        EXPECT_EQ(d->Point(), point);  // the name moves, not its element
        relache(arrivee.X, arrivee.Y);

        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_EQ(d->Point(), point);
        EXPECT_EQ(d->positionNom, montre == pnDessus ? pnDessous : pnDessus);
        EXPECT_EQ(d->nomDessine.cote, d->positionNom);  // drawn where it was put
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        const std::string apres = octetsDiagramme();
        EXPECT_NE(apres, avant);

        fenetre->UndoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), avant);
        EXPECT_EQ(d->nomDessine.cote, montre);
        fenetre->RedoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
    }
    // Saved and opened again, both names stay where the drags put them.
    const std::string octets = octetsDiagramme();
    const auto fichier = dossier / "noms.pst";
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    questions->ouvertures = {QString::fromStdString(fichier.string())};
    fenetre->OpenClick();
    peint();
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(octetsDiagramme(), octets);
    EXPECT_NE(static_cast<TDipole*>(listeObjets[0])->positionNom, pnDefaut);
    EXPECT_NE(static_cast<TDipole*>(listeObjets[1])->positionNom, pnDefaut);
}

TEST_P(NomsTest, ANameLeftOnItsSideOrGivenUpStaysAndTheBodyStillDragsTheElement) {
    const std::string avant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    const TPointF nom = centreNom(*c);
    // Released further out on the side it already shows: nothing to undo, the same bytes.
    const TPointF enFaceDuNom = enFace(*c);
    glisse(nom, {2 * nom.X - enFaceDuNom.X, 2 * nom.Y - enFaceDuNom.Y});
    EXPECT_EQ(pileSauvegarde.count(), records);
    EXPECT_EQ(octetsDiagramme(), avant);
    EXPECT_EQ(fenetre->etat, eNone);

    // Escape during the drag gives it up.
    appuie(nom.X, nom.Y);
    bouge(enFace(*c).X, enFace(*c).Y, Qt::LeftButton);
    touche(Qt::Key_Escape);
    relache(enFace(*c).X, enFace(*c).Y);
    EXPECT_EQ(c->positionNom, pnDefaut);
    EXPECT_EQ(pileSauvegarde.count(), records);

    // A press on the body drags the element, its name with it.
    glisse(c->Point(), {200, 320});
    EXPECT_EQ(c->Point(), (TPointF{200, 320}));
    EXPECT_EQ(c->positionNom, pnDefaut);
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
}

TEST_P(NomsTest, AJunctionsNameGoesToTheEighthOfATurnWhereItIsReleased) {
    auto* k = ajoute(TCarrefour::Create());
    k->FPointF = {500, 300};
    k->Fnom = "N_1";
    peint();
    ASSERT_TRUE(k->nomDessine.visible);
    const std::string avant = octetsDiagramme();
    const TPointF nom = centreNom(*k);
    EXPECT_GT(nom.X, 500);  // an angle of 0: on the right
    // Up and to the left of the junction: its name goes above left, one step of undo.
    glisse(nom, {470, 270});
    EXPECT_EQ(k->Fangle, 3);
    EXPECT_EQ(k->Point(), (TPointF{500, 300}));
    const TPointF ailleurs = centreNom(*k);
    EXPECT_LT(ailleurs.X, 500);
    EXPECT_LT(ailleurs.Y, 300);
    const std::string apres = octetsDiagramme();
    fenetre->UndoItemClick();
    peint();
    EXPECT_EQ(octetsDiagramme(), avant);
    fenetre->RedoItemClick();
    peint();
    EXPECT_EQ(octetsDiagramme(), apres);
}

TEST_P(NomsTest, AVoltageArrowsLabelTakesTheOffsetWhereItIsReleased) {
    TTension* u = fleche({200, 340}, {380, 300});
    u->LabelOffset = -1;
    // The offset places the straight arrow's label; the curved arrow's follows its bow.
    straight = true;
    const auto fichier = dossier / "fleche.pst";
    // pst-circ's \tension steps its label across the line; circuitikz only tells below from above.
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "tikz" : "pstricks");
        modeTikz = tikz;
        peint();
        ASSERT_TRUE(u->nomDessine.visible);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        const int depart = u->LabelOffset;
        const TPointF nom = centreNom(*u);
        // pst-circ: three steps of 8 pixels to the right of the line; circuitikz: from below it
        // (right of a line going up to the right) to above.
        const float pas = tikz ? -40.0f : 24.0f;
        const TPointF vers{nom.X + (u->nomDessine.axe2.X - u->nomDessine.axe1.X) * pas,
                           nom.Y + (u->nomDessine.axe2.Y - u->nomDessine.axe1.Y) * pas};
        bouge(nom.X, nom.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
        glisse(nom, vers);
        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_EQ(u->LabelOffset, tikz ? -1 : depart + 3);
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        const std::string apres = octetsDiagramme();
        EXPECT_NE(apres, avant);
        EXPECT_EQ(u->Debut->Point(), (TPointF{200, 340}));
        EXPECT_EQ(u->Fin->Point(), (TPointF{380, 300}));
        fenetre->UndoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), avant);
        fenetre->RedoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
        // Released again on the label where it now shows: nothing to undo.
        const TPointF ici = centreNom(*u);
        glisse(ici, {ici.X + 1, ici.Y});
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        EXPECT_EQ(octetsDiagramme(), apres);
    }
    const std::string octets = octetsDiagramme();
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    questions->ouvertures = {QString::fromStdString(fichier.string())};
    fenetre->OpenClick();
    peint();
    EXPECT_EQ(octetsDiagramme(), octets);
    int decalage = 0;
    for (const TObjet* o : listeObjets)
        if (o->genreObjet() == Une_tension) decalage = o->LabelOffset;
    EXPECT_EQ(decalage, -1);
}

TEST_P(NomsTest, AVoltageOrCurrentLabelDraggedAcrossItsElementMovesAloneAsOneUndoStep) {
    c->tension = "U_1";
    c->courant = "I_1";
    l->tension = "U_2";
    l->courant = "I_2";
    const auto centre = [](const TNomDessine& n) {
        return TPointF{(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    };
    // Across the axis drawn from the label's centre, through the axis' middle.
    const auto enFaceDe = [&](const TNomDessine& n) {
        const TPointF a = centre(n), m{(n.axe1.X + n.axe2.X) / 2, (n.axe1.Y + n.axe2.Y) / 2};
        return TPointF{2 * m.X - a.X, 2 * m.Y - a.Y};
    };
    struct Cas {
        TDipole* d;
        TValeur v;
    };
    for (const bool tikz : {false, true}) {
        modeTikz = tikz;
        for (const Cas cas : {Cas{c, vTension}, Cas{c, vCourant}, Cas{l, vTension}, Cas{l, vCourant}}) {
            SCOPED_TRACE(cas.d->Fnom + (cas.v == vTension ? " tension " : " courant ") +
                         (tikz ? "tikz" : "pst"));
            TDipole& d = *cas.d;
            const TValeur autre = cas.v == vTension ? vCourant : vTension;
            peint();
            const TNomDessine& n = d.valeursDessinees[cas.v];
            ASSERT_TRUE(n.visible);
            const TPositionNom montre = n.cote, autreAvant = positionValeur(d, autre);
            const bool boutAvant = d.courantAutreBout;
            ASSERT_NE(montre, pnDefaut);
            const std::string avant = octetsDiagramme();
            const int records = pileSauvegarde.count();
            const TPointF point = d.Point(), depart = centre(n), arrivee = enFaceDe(n);

            bouge(depart.X, depart.Y);
            EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
            appuie(depart.X, depart.Y);
            bouge(arrivee.X, arrivee.Y, Qt::LeftButton);
            EXPECT_EQ(fenetre->etat, eDeplace);
            relache(arrivee.X, arrivee.Y);
            peint();

            EXPECT_EQ(fenetre->etat, eNone);
            EXPECT_EQ(d.Point(), point);
            EXPECT_EQ(positionValeur(d, cas.v), montre == pnDessus ? pnDessous : pnDessus);
            EXPECT_EQ(n.cote, positionValeur(d, cas.v));  // drawn where it was put
            EXPECT_EQ(positionValeur(d, autre), autreAvant);
            EXPECT_EQ(d.positionNom, pnDefaut);
            // Released past the middle, circuitikz's current arrow goes to the other lead too.
            EXPECT_EQ(d.courantAutreBout, boutAvant != (tikz && cas.v == vCourant));
            EXPECT_EQ(pileSauvegarde.count(), records + 1);
            const std::string apres = octetsDiagramme();
            EXPECT_NE(apres.find(cas.v == vTension ? "PositionTension=" : "PositionCourant="),
                      std::string::npos);

            // Released again on the side it now shows: nothing more to undo.
            const TPointF ici = centre(n);
            glisse(ici, {ici.X + 1, ici.Y + 1});
            EXPECT_EQ(pileSauvegarde.count(), records + 1);
            EXPECT_EQ(octetsDiagramme(), apres);

            fenetre->UndoItemClick();
            peint();
            EXPECT_EQ(octetsDiagramme(), avant);
            EXPECT_EQ(n.cote, montre);
            fenetre->RedoItemClick();
            peint();
            EXPECT_EQ(octetsDiagramme(), apres);
        }
    }
    modeTikz = false;
    // Saved and opened again, the labels stay on the sides the drags put them.
    const std::string octets = octetsDiagramme();
    const auto fichier = dossier / "valeurs.pst";
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    questions->ouvertures = {QString::fromStdString(fichier.string())};
    fenetre->OpenClick();
    peint();
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(octetsDiagramme(), octets);
    for (const int i : {0, 1}) {
        const auto* d = static_cast<TDipole*>(listeObjets[i]);
        EXPECT_NE(d->positionTension, pnDefaut);
        EXPECT_NE(d->positionCourant, pnDefaut);
    }
}

struct CasTripole {
    const char* nom;
    gTripole modele;
    int angle;
    bool tikz;
    TCoteNom cote;  // the side dragged to
};

TEST_P(NomsTest, ATripolesNameGoesBesideTheSideOfItsBodyWhereItIsReleased) {
    // Turned elements keep their own sides: a quarter-turned mixer's right faces up.
    const CasTripole cas[] = {
        {"mixer, pstricks", tMixer, 0, false, cnDroite},
        {"mixer turned, tikz", tMixer, 2, true, cnDroite},
        {"mirrored circulator, tikz", tCirculator, 0, true, cnDessus},
        {"switch, pstricks", tSwitch, 0, false, cnGauche},
        {"gate, tikz", tNAND, 0, true, cnDessous},
        {"gate turned, pstricks", tOR, 2, false, cnDessus},
    };
    auto* t = ajoute(TTripole::Create(tMixer));
    t->FPointF = {560, 300};
    t->Fnom = "X_1";
    for (const CasTripole& k : cas) {
        SCOPED_TRACE(k.nom);
        modeTikz = k.tikz;
        t->Modele = k.modele;
        t->Fangle = k.angle;
        t->SortieEnHaut = k.modele == tCirculator;
        t->coteNom = cnDefaut;
        peint();
        ASSERT_TRUE(t->nomDessine.visible);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        const TPointF nom = centreNom(*t);
        // Released a little beyond the side's place, the way it faces.
        const TPlaceNom place = placeNomTripole(*t, k.cote, k.tikz);
        const double a = place.huitieme * std::numbers::pi / 4;
        const TPointF vers{place.point.X + static_cast<float>(12 * std::cos(a)),
                           place.point.Y - static_cast<float>(12 * std::sin(a))};
        bouge(nom.X, nom.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
        glisse(nom, vers);
        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_EQ(t->coteNom, k.cote);
        EXPECT_EQ(t->Point(), (TPointF{560, 300}));
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        // Drawn there: the grey copy's release point is inside the name's new box, or next to it.
        const TPointF ici = centreNom(*t);
        EXPECT_LT(std::hypot(ici.X - vers.X, ici.Y - vers.Y), 30);
        const std::string apres = octetsDiagramme();
        EXPECT_NE(apres.find("PositionNom=" + std::to_string(k.cote)), std::string::npos);
        fenetre->UndoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), avant);
        fenetre->RedoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
        // Released again on the name where it now shows: nothing to undo.
        glisse(ici, {ici.X + 1, ici.Y});
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
    }
    const std::string octets = octetsDiagramme();
    const auto fichier = dossier / "tripole.pst";
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    questions->ouvertures = {QString::fromStdString(fichier.string())};
    fenetre->OpenClick();
    peint();
    EXPECT_EQ(octetsDiagramme(), octets);
    EXPECT_NE(octets.find("PositionNom=1"), std::string::npos);

    // A level gate's short name lies in its box in pst-circ's picture: it is the gate's body there,
    // and a drag from it leaves the name alone.
    modeTikz = false;
    auto* p = ajoute(TTripole::Create(tAND));
    p->FPointF = {200, 420};
    p->Fnom = "P";
    peint();
    ASSERT_TRUE(p->nomDessine.visible);
    const int records = pileSauvegarde.count();
    bouge(centreNom(*p).X, centreNom(*p).Y);
    EXPECT_NE(surface()->cursor().shape(), Qt::OpenHandCursor);
    glisse(centreNom(*p), {centreNom(*p).X, centreNom(*p).Y + 60});
    EXPECT_EQ(p->coteNom, cnDefaut);
    EXPECT_EQ(pileSauvegarde.count(), records);
}

struct CasQuadripole {
    gQuadripole modele;
    int angle;
    bool tikz;
    TPointF vers;  // the release, from the element's point
    TCoteNom attendu;
};

TEST_P(NomsTest, ATwoPortsNameGoesBeyondTheSideOfItsBodyWhereItIsReleased) {
    // Its sides turn with it: a quarter turn brings its left side to the bottom of the page.
    const CasQuadripole cas[] = {
        {qTransfo, 0, true, {90, 10}, cnDroite},
        {qOptoC, 2, false, {10, 100}, cnGauche},
        {qGenerique, 0, false, {-10, -100}, cnDessus},
    };
    const auto fichier = dossier / "quadripole.pst";
    const TPointF centre{600, 500};  // clear of the dipoles, in the middle of the view
    for (const CasQuadripole& k : cas) {
        SCOPED_TRACE(std::to_string(k.modele) + (k.tikz ? " tikz" : " pst"));
        modeTikz = k.tikz;
        auto* q = ajoute(TQuadripole::Create(k.modele));
        q->FPointF = centre;
        q->Fangle = k.angle;
        q->Fnom = "T_1";
        fenetre->Vue->amene(QPointF(centre.X, centre.Y), QPointF(500, 400));
        peint();
        ASSERT_TRUE(q->nomDessine.visible);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        const TPointF nom = centreNom(*q);
        bouge(nom.X, nom.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
        const TPointF vers{centre.X + k.vers.X, centre.Y + k.vers.Y};
        glisse(nom, vers);
        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_EQ(q->Point(), centre);
        EXPECT_EQ(q->coteNom, k.attendu);
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        // Drawn beyond that side, where the release was.
        const TPointF ici = centreNom(*q);
        EXPECT_GT((ici.X - centre.X) * k.vers.X + (ici.Y - centre.Y) * k.vers.Y, 0);
        const std::string apres = octetsDiagramme();
        EXPECT_NE(apres.find("PositionNom=" + std::to_string(k.attendu)), std::string::npos);
        fenetre->UndoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), avant);
        fenetre->RedoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
        // Released again where it now shows: nothing to undo.
        glisse(ici, {ici.X + 1, ici.Y + 1});
        EXPECT_EQ(pileSauvegarde.count(), records + 1);

        questions->sauvegardes = {QString::fromStdString(fichier.string())};
        ASSERT_TRUE(fenetre->SaveAsItemClick());
        questions->ouvertures = {QString::fromStdString(fichier.string())};
        fenetre->OpenClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
        TQuadripole* relu = nullptr;
        for (TObjet* o : listeObjets)
            if (o->genreObjet() == Un_quadripole) relu = static_cast<TQuadripole*>(o);
        ASSERT_NE(relu, nullptr);
        EXPECT_EQ(relu->coteNom, k.attendu);
        // The next case starts from the diagram read back, with a two-port of its own. The list
        // owns what the file read into it, and the journal, emptied by the opening, holds nothing
        // of it.
        listeObjets.Delete(indexObjet(relu));
        delete relu;
    }
}

// Where a release puts a curved arrow's label, for a level arrow from (200, 340) to (380, 340)
// bowed below its line over x from 227 to 353.
struct CasArc {
    bool tikz;
    TPointF vers;
    TPlaceArc attendu;
};

TEST_P(NomsTest, ACurvedArrowsLabelGoesAboutItsBowWhereItIsReleased) {
    TTension* u = fleche({200, 340}, {380, 340});
    straight = false;
    const CasArc cas[] = {
        {false, {290, 347}, paDedans},  // between the line and the bow
        {false, {214, 352}, paDebut},   // out below the bow's start
        {true, {368, 354}, paFin},      // out below its end
        {true, {292, 347}, paDedans},
        {true, {290, 385}, paDehors},  // well below the bow's middle, where it started
    };
    for (const CasArc& c : cas) {
        SCOPED_TRACE(::testing::Message() << (c.tikz ? "tikz" : "pstricks") << " to " << +c.attendu);
        modeTikz = c.tikz;
        peint();
        ASSERT_TRUE(u->nomDessine.visible);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        const TPlaceArc depart = u->placeArc;
        const TPointF nom = centreNom(*u);
        bouge(nom.X, nom.Y);
        EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
        glisse(nom, c.vers);
        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_EQ(u->placeArc, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), records + (c.attendu != depart ? 1 : 0));
        EXPECT_EQ(u->Debut->Point(), (TPointF{200, 340}));
        EXPECT_EQ(u->Fin->Point(), (TPointF{380, 340}));
        const std::string apres = octetsDiagramme();
        EXPECT_EQ(apres.find("PlaceArc=") != std::string::npos, c.attendu != paDehors);
        if (c.attendu == depart) {
            EXPECT_EQ(apres, avant);
            continue;
        }
        fenetre->UndoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), avant);
        EXPECT_EQ(u->placeArc, depart);
        fenetre->RedoItemClick();
        peint();
        EXPECT_EQ(octetsDiagramme(), apres);
        // Released again on the label where it now shows: nothing to undo.
        const TPointF ici = centreNom(*u);
        glisse(ici, {ici.X + 1, ici.Y});
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        EXPECT_EQ(octetsDiagramme(), apres);
    }
    // Saved beside its bow's end and opened again, the label stays there.
    modeTikz = false;
    peint();
    glisse(centreNom(*u), {368, 354});
    ASSERT_EQ(u->placeArc, paFin);
    const std::string octets = octetsDiagramme();
    const auto fichier = dossier / "arc.pst";
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    questions->ouvertures = {QString::fromStdString(fichier.string())};
    fenetre->OpenClick();
    peint();
    EXPECT_EQ(octetsDiagramme(), octets);
    TPlaceArc place = paDehors;
    for (const TObjet* o : listeObjets)
        if (o->genreObjet() == Une_tension) place = static_cast<const TTension*>(o)->placeArc;
    EXPECT_EQ(place, paFin);
}

INSTANTIATE_TEST_SUITE_P(Zooms, NomsTest, ::testing::Values(1.0, 2.0));

}  // namespace
