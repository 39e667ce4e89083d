// A dipole's voltage and current labels moved to one side of its axis: the move (one undo record,
// nothing when the label stays on the side it shows), the file keys, picking each label where the
// paint drew it, the side each picture draws it on, and both exports of a diagram whose labels were
// moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas_enregistreur.h"
#include "display/canvas.h"
#include "display/noms_dessines.h"
#include "display/scene.h"
#include "fixture.h"
#include "model/affichage.h"
#include "model/positions_noms.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

const std::string fixture = VOLTARO_TEST_DATA "/valeurs_deplacees.pst";

class PositionsValeurs : public SchemaTest {
protected:
    void peint() {
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
    }
    TDipole* dipoleA(TPointF p, int angle, gDipole modele = dR) {
        auto* d = ajoute(TDipole::Create(modele));
        d->FPointF = p;
        d->Fangle = angle;
        d->Fnom = "R_1";
        d->tension = "U_1";
        d->courant = "I_1";
        return d;
    }
    static TPointF milieu(const TNomDessine& n) {
        return {(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    }
};

struct CasValeur {
    TValeur valeur;
    int angle;
    TPointF vers;  // relative to the element
    TPositionNom attendu;
};

TEST_F(PositionsValeurs, LaValeurVaDuCoteDuPointEtUnSeulPasAnnule) {
    // Before any paint the side is reckoned from the terminals: the top is the left of 1 to 2.
    const CasValeur cas[] = {
        {vTension, 0, {0, -30}, pnDessus},  {vTension, 0, {5, 30}, pnDessous},
        {vCourant, 4, {0, -30}, pnDessous},  // a half turn brings its top below
        {vCourant, 2, {-30, 0}, pnDessus},  {vTension, 1, {30, 30}, pnDessous},
    };
    for (const CasValeur& c : cas) {
        SCOPED_TRACE(std::to_string(c.valeur) + " " + std::to_string(c.angle) + " " +
                     std::to_string(c.vers.X) + "," + std::to_string(c.vers.Y));
        reinitialiseDocument();
        TDipole* d = dipoleA({200, 200}, c.angle);
        const TValeur autre = c.valeur == vTension ? vCourant : vTension;
        ASSERT_TRUE(deplaceValeur(*d, c.valeur, {200 + c.vers.X, 200 + c.vers.Y}));
        EXPECT_EQ(positionValeur(*d, c.valeur), c.attendu);
        // The other label and the name stay where the packages put them.
        EXPECT_EQ(positionValeur(*d, autre), pnDefaut);
        EXPECT_EQ(d->positionNom, pnDefaut);
        EXPECT_EQ(pileSauvegarde.count(), 1);
        EXPECT_FALSE(deplaceValeur(*d, c.valeur, {200 + 2 * c.vers.X, 200 + 2 * c.vers.Y}));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(positionValeur(*d, c.valeur), pnDefaut);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(positionValeur(*d, c.valeur), c.attendu);
    }
}

TEST_F(PositionsValeurs, RienNeChangeSurLeCoteQueLaValeurMontreDeja) {
    // pst-circ sets both labels on the left of the line from the first node to the second, above a
    // level element; circuitikz sets a receptor's voltage below it and its current above.
    struct Cas {
        bool tikz;
        TValeur valeur;
        float montre;  // y of a point on the side the label shows
    };
    for (const Cas c : {Cas{false, vTension, 150}, Cas{false, vCourant, 150}, Cas{true, vTension, 250},
                        Cas{true, vCourant, 150}}) {
        SCOPED_TRACE(std::to_string(c.tikz) + " " + std::to_string(c.valeur));
        reinitialiseDocument();
        modeTikz = c.tikz;
        TDipole* d = dipoleA({200, 200}, 0);
        peint();
        const TNomDessine& n = d->valeursDessinees[c.valeur];
        ASSERT_TRUE(n.visible);
        EXPECT_EQ(n.cote, c.montre < 200 ? pnDessus : pnDessous);
        EXPECT_EQ(milieu(n).Y < 200, c.montre < 200);
        EXPECT_FALSE(deplaceValeur(*d, c.valeur, {200, c.montre}));
        EXPECT_EQ(pileSauvegarde.count(), 0);
        ASSERT_TRUE(deplaceValeur(*d, c.valeur, {200, 400 - c.montre}));
        peint();
        EXPECT_EQ(n.cote, c.montre < 200 ? pnDessous : pnDessus);
        EXPECT_EQ(milieu(n).Y<200, c.montre> 200);
    }
    // Labels that do not move: an empty one, the inverter's; a point on the axis.
    reinitialiseDocument();
    TDipole* vide = dipoleA({200, 200}, 0);
    vide->tension.clear();
    TDipole* inverseur = dipoleA({200, 400}, 0, dNot);
    for (TDipole* d : {vide, inverseur}) EXPECT_FALSE(deplaceValeur(*d, vTension, {200, d->Point().Y + 40}));
    EXPECT_FALSE(deplaceValeur(*vide, vCourant, {230, 200}));
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_EQ(vide->positionTension, pnDefaut);
    EXPECT_EQ(inverseur->positionTension, pnDefaut);
    modeTikz = false;
}

TEST_F(PositionsValeurs, ChaqueLibelleSePrendOuLaPeintureLaMis) {
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz);
        reinitialiseDocument();
        modeTikz = tikz;
        TDipole* c = dipoleA({200, 200}, 0, dC);
        TDipole* l = dipoleA({500, 300}, 2, dL);
        peint();
        for (TDipole* d : {c, l}) {
            ASSERT_TRUE(d->nomDessine.visible);
            const TLibellePris nom = libelleSousLePoint(milieu(d->nomDessine), 2);
            EXPECT_EQ(nom.objet, d);
            EXPECT_FALSE(nom.valeur.has_value());
            for (const TValeur v : {vTension, vCourant}) {
                ASSERT_TRUE(d->valeursDessinees[v].visible) << v;
                const TLibellePris pris = libelleSousLePoint(milieu(d->valeursDessinees[v]), 2);
                EXPECT_EQ(pris.objet, d) << v;
                EXPECT_EQ(pris.valeur, v) << v;
            }
        }
        // The name's own test still sees names only.
        EXPECT_EQ(nomSousLePoint(milieu(c->valeursDessinees[vCourant]), 2),
                  libelleSousLePoint(milieu(c->valeursDessinees[vCourant]), 2).valeur ? nullptr : c);
        EXPECT_EQ(libelleSousLePoint({200, 200}, 2).objet, nullptr);  // the body is no label
        // Moved, the label is picked on its new side and no longer on the old one.
        const TPointF avant = milieu(c->valeursDessinees[vTension]);
        ASSERT_TRUE(deplaceValeur(*c, vTension, {200, avant.Y < 200 ? 260.0f : 140.0f}));
        peint();
        const TPointF apres = milieu(c->valeursDessinees[vTension]);
        EXPECT_NE(avant.Y < 200, apres.Y < 200);
        EXPECT_EQ(libelleSousLePoint(apres, 2).valeur, vTension);
        EXPECT_NE(libelleSousLePoint(avant, 2).valeur, vTension);
        // An empty label is not drawn, so not picked.
        c->courant.clear();
        peint();
        EXPECT_FALSE(c->valeursDessinees[vCourant].visible);
    }
    modeTikz = false;
}

TEST_F(PositionsValeurs, ChaqueImageDessineLaValeurDuCoteQueLeFichierDonne) {
    // Every label of the moved-values diagram on its chosen side, in both dialects' paint: the side
    // the exports put it on.
    for (const bool tikz : {false, true}) {
        reinitialiseDocument();
        modeTikz = tikz;
        OuvreFichier(fixture);
        peint();
        int vus = 0;
        for (TObjet* o : listeObjets) {
            auto* d = dynamic_cast<TDipole*>(o);
            if (d == nullptr) continue;
            for (const TValeur v : {vTension, vCourant}) {
                if (!valeurDeplacable(*d, v) || positionValeur(*d, v) == pnDefaut) continue;
                SCOPED_TRACE(d->Fnom + " " + std::to_string(v) + " " + std::to_string(tikz));
                const TNomDessine& n = d->valeursDessinees[v];
                ASSERT_TRUE(n.visible);
                EXPECT_EQ(n.cote, positionValeur(*d, v));
                EXPECT_EQ(coteDuPoint(*d, v, milieu(n)), positionValeur(*d, v));
                ++vus;
            }
        }
        EXPECT_EQ(vus, 15);
    }
    modeTikz = false;
}

TEST_F(PositionsValeurs, LeCourantPasseALAutreBoutDansCircuitikzSeulement) {
    // Released on the other half of the axis, past the middle: circuitikz's arrow changes lead and
    // keeps its side; pst-circ's stays, its lead tied to its direction. Released across, on the
    // same half, only the side changes.
    struct Cas {
        bool tikz;
        bool audela;   // the release on the other half of the axis
        bool dessous;  // and below it
        bool autreBout;
        TPositionNom cote;
    };
    const Cas cas[] = {
        {true, true, false, true, pnDefaut},    // above, where it shows: the lead alone
        {true, true, true, true, pnDessous},    // both
        {true, false, true, false, pnDessous},  // the side alone
        {false, true, true, false, pnDessous},  // pst-circ: the side alone
        {false, true, false, false, pnDefaut},  // pst-circ: nothing
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.tikz) + std::to_string(c.audela) + std::to_string(c.dessous));
        reinitialiseDocument();
        modeTikz = c.tikz;
        TDipole* d = dipoleA({200, 200}, 0);
        peint();
        const TPointF libelle = milieu(d->valeursDessinees[vCourant]);
        ASSERT_LT(libelle.Y, 200);  // above in both pictures
        const TPointF souris{c.audela ? 400 - libelle.X : libelle.X, c.dessous ? 400 - libelle.Y : libelle.Y};
        const bool bouge = c.autreBout || c.cote != pnDefaut;
        EXPECT_EQ(deplaceValeur(*d, vCourant, souris), bouge);
        EXPECT_EQ(d->courantAutreBout, c.autreBout);
        EXPECT_EQ(d->positionCourant, c.cote);
        EXPECT_EQ(pileSauvegarde.count(), bouge ? 1 : 0);
        if (!bouge) continue;
        // Drawn where the release was, and released there again, nothing more.
        peint();
        const TPointF apres = milieu(d->valeursDessinees[vCourant]);
        EXPECT_EQ(apres.X < 200, c.audela && c.tikz ? libelle.X > 200 : libelle.X < 200);
        EXPECT_EQ(apres.Y > 200, c.dessous);
        EXPECT_FALSE(deplaceValeur(*d, vCourant, souris));
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_FALSE(d->courantAutreBout);
        EXPECT_EQ(d->positionCourant, pnDefaut);
    }
    modeTikz = false;
}

TEST_F(PositionsValeurs, LesLibellesNonDeplacesSontOuCircuitikzLesMet) {
    // Where the compiled picture shows each untouched label: a voltage source's current keys start
    // from its voltage's direction, and every label stands on its side of circuitikz's path, which
    // the pairs run from terminal 2 (W, R, J). Lead: -1 the first terminal's, 1 the second's.
    struct Cas {
        const char* nom;
        TValeur valeur;
        int bout;
        TPositionNom cote;
    };
    const Cas cas[] = {
        {"V_1", vCourant, -1, pnDessus},  {"V_2", vCourant, -1, pnDessous}, {"V_3", vCourant, -1, pnDessus},
        {"V_4", vCourant, -1, pnDessus},  {"V_5", vCourant, -1, pnDessus},  {"V_6", vCourant, 1, pnDessous},
        {"B_2", vCourant, -1, pnDessous}, {"B_3", vCourant, -1, pnDessus},  {"S_2", vCourant, -1, pnDessous},
        {"S_3", vCourant, -1, pnDessus},  {"V_7", vCourant, -1, pnDessous}, {"V_8", vCourant, -1, pnDessous},
        {"V_9", vCourant, -1, pnDessous}, {"B_5", vCourant, 1, pnDessous},  {"W_1", vCourant, 1, pnDessous},
        {"W_2", vCourant, 1, pnDessous},  {"W_3", vCourant, 1, pnDessous},  {"W_4", vCourant, -1, pnDessus},
        {"R_1", vCourant, -1, pnDessous}, {"R_2", vCourant, -1, pnDessous}, {"R_2", vTension, 0, pnDessus},
        {"J_1", vCourant, -1, pnDessous},
    };
    reinitialiseDocument();
    modeTikz = true;
    OuvreFichier(VOLTARO_TEST_DATA "/courants_sources.pst");
    peint();
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.valeur));
        TDipole* d = nullptr;
        for (TObjet* o : listeObjets)
            if (o->Fnom == c.nom) d = dynamic_cast<TDipole*>(o);
        ASSERT_NE(d, nullptr);
        const TNomDessine& n = d->valeursDessinees[c.valeur];
        ASSERT_TRUE(n.visible);
        EXPECT_EQ(n.cote, c.cote);
        EXPECT_EQ(coteDuPoint(*d, c.valeur, milieu(n)), c.cote);
        if (c.bout == 0) continue;
        const TPointF m = milieu(n);
        const float leLong = (m.X - (n.axe1.X + n.axe2.X) / 2) * (n.axe2.X - n.axe1.X) +
                             (m.Y - (n.axe1.Y + n.axe2.Y) / 2) * (n.axe2.Y - n.axe1.Y);
        EXPECT_EQ(leLong > 0 ? 1 : -1, c.bout);
    }
    modeTikz = false;
}

TEST_F(PositionsValeurs, UnCourantDeSourceVaOuOnLeLache) {
    // A voltage source's untouched current may show on another lead or side than the keys of a
    // moved one start from: dropped on a lead and a side, it is drawn there, and dropped there
    // again, nothing more. Lead and side as in the drawing: -1 terminal 1's, -1 below.
    struct Cas {
        const char* nom;
        int bout, cote;
    };
    const Cas cas[] = {
        {"V_3", 1, 1},   {"V_3", -1, -1}, {"V_3", 1, -1},  // shown on terminal 1's lead, above
        {"V_2", 1, -1},  {"V_2", -1, 1},  {"V_2", 1, 1},   // on terminal 1's, below
        {"V_6", -1, -1}, {"W_1", -1, -1}, {"R_1", 1, -1},  // on terminal 2's, below; a receptor below
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.bout) + " " + std::to_string(c.cote));
        reinitialiseDocument();
        modeTikz = true;
        OuvreFichier(VOLTARO_TEST_DATA "/courants_sources.pst");
        peint();
        TDipole* d = nullptr;
        for (TObjet* o : listeObjets)
            if (o->Fnom == c.nom) d = dynamic_cast<TDipole*>(o);
        ASSERT_NE(d, nullptr);
        const TNomDessine& n = d->valeursDessinees[vCourant];
        // The drop: along the axis a third of the way from the middle to the end, across it 20 px.
        const TPointF a = n.axe1, b = n.axe2;
        const float l = static_cast<float>(std::hypot(b.X - a.X, b.Y - a.Y));
        const float ux = (b.X - a.X) / l, uy = (b.Y - a.Y) / l;
        const float nx = uy, ny = -ux;  // the top of the drawing, left of terminal 1 to 2
        const float t = c.bout * l / 3, h = c.cote * 20.0f;
        const TPointF souris{(a.X + b.X) / 2 + t * ux + h * nx, (a.Y + b.Y) / 2 + t * uy + h * ny};
        ASSERT_TRUE(deplaceValeur(*d, vCourant, souris));
        peint();
        const TPointF m = milieu(n);
        const float leLong = (m.X - (a.X + b.X) / 2) * ux + (m.Y - (a.Y + b.Y) / 2) * uy;
        EXPECT_EQ(leLong > 0 ? 1 : -1, c.bout);
        EXPECT_EQ(n.cote, c.cote > 0 ? pnDessus : pnDessous);
        EXPECT_FALSE(deplaceValeur(*d, vCourant, souris));
        EXPECT_EQ(pileSauvegarde.count(), 1);
    }
    modeTikz = false;
}

// The arrow heads a paint of the diagram fills, as their tip and their centre.
struct Pointe {
    TPointF pointe, centre;
};
std::vector<Pointe> pointesDessinees() {
    CanvasEnregistreur enregistreur;
    DessineSchema(enregistreur, nullptr);
    canvasCourant = nullptr;
    std::vector<Pointe> r;
    for (const Appel& a : enregistreur.appels) {
        if (a.genre != Appel::remplitPolygone || a.points.size() != 3) continue;
        r.push_back({a.points[0],
                     {(a.points[0].X + a.points[1].X + a.points[2].X) / 3,
                      (a.points[0].Y + a.points[1].Y + a.points[2].Y) / 3}});
    }
    return r;
}

TEST_F(PositionsValeurs, LesFlechesSuiventLeursLibellesEtGardentLeurSens) {
    // A level capacitor's voltage arrow crosses to the side its label was put on, its head where it
    // was along the axis, in each picture; circuitikz's current arrow goes to the other lead,
    // pointing the same way.
    enum class Image { croquis, pstricks, tikz };
    struct Cas {
        Image image;
        TValeur valeur;
        bool autreBout;
    };
    for (const Cas c : {Cas{Image::croquis, vTension, false}, Cas{Image::pstricks, vTension, false},
                        Cas{Image::tikz, vTension, false}, Cas{Image::tikz, vCourant, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.image)) + " " + std::to_string(c.valeur));
        reinitialiseDocument();
        symbolesSimples = c.image == Image::croquis;
        modeTikz = c.image == Image::tikz;
        TDipole* d = dipoleA({200, 200}, 0, dC);
        (c.valeur == vTension ? d->courant : d->tension).clear();
        const std::vector<Pointe> avant = pointesDessinees();
        ASSERT_EQ(avant.size(), 1u);
        const bool dessus = avant[0].centre.Y < 200;
        if (c.autreBout)
            d->courantAutreBout = true;
        else
            positionValeur(*d, c.valeur) = dessus ? pnDessous : pnDessus;
        const std::vector<Pointe> apres = pointesDessinees();
        ASSERT_EQ(apres.size(), 1u);
        const Pointe &a = avant[0], &b = apres[0];
        if (c.autreBout) {
            EXPECT_NE(b.pointe.X < 200, a.pointe.X < 200);
            EXPECT_NEAR(b.pointe.Y, a.pointe.Y, 1e-3);
        } else {
            EXPECT_NE(b.centre.Y < 200, dessus);
            EXPECT_NEAR(b.pointe.X, a.pointe.X, 1e-3);
        }
        // The same way along the axis.
        EXPECT_NEAR(b.pointe.X - b.centre.X, a.pointe.X - a.centre.X, 1e-3);
    }
    symbolesSimples = false;
    modeTikz = false;
}

TEST_F(PositionsValeurs, LesClesNApparaissentQueQuandLaValeurABouge) {
    TDipole* d = dipoleA({200, 200}, 0);
    EXPECT_EQ(octetsDiagramme().find("Position"), std::string::npos);
    d->positionTension = pnDessous;
    d->positionCourant = pnDessus;
    const std::string octets = octetsDiagramme();
    EXPECT_NE(octets.find("\r\nPositionTension=2\r\n"), std::string::npos);
    EXPECT_NE(octets.find("\r\nPositionCourant=1\r\n"), std::string::npos);
    EXPECT_EQ(octets.find("PositionNom"), std::string::npos);
    EXPECT_EQ(octets.find("CourantAutreBout"), std::string::npos);
    d->courantAutreBout = true;
    EXPECT_NE(octetsDiagramme().find("\r\nCourantAutreBout=1\r\n"), std::string::npos);
    for (const auto& [texte, attendu] :
         {std::pair{"1", true}, std::pair{"0", false}, std::pair{"7", false}}) {
        const std::string chemin = (dossier / "b.pst").string();
        ecritFichier(chemin,
                     crlf(std::string("[D0]\nX=80\nY=80\nA=0\nnom=R\nM=0\nCourant=I\nCourantAutreBout=") +
                          texte + "\n"));
        OuvreFichier(chemin);
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(static_cast<TDipole*>(listeObjets[0])->courantAutreBout, attendu) << texte;
    }
    for (const auto& [texte, attendu] : {std::pair{"2", pnDessous}, std::pair{"1", pnDessus},
                                         std::pair{"3", pnDefaut}, std::pair{"-1", pnDefaut}}) {
        const std::string chemin = (dossier / "v.pst").string();
        ecritFichier(chemin, crlf(std::string("[D0]\nX=80\nY=80\nA=0\nnom=R\nM=0\nTension=U\nCourant=I\n"
                                              "PositionTension=") +
                                  texte + "\nPositionCourant=" + texte + "\n"));
        OuvreFichier(chemin);
        ASSERT_EQ(listeObjets.Count(), 1);
        const auto* lu = static_cast<TDipole*>(listeObjets[0]);
        EXPECT_EQ(lu->positionTension, attendu) << texte;
        EXPECT_EQ(lu->positionCourant, attendu) << texte;
    }
    // A copy keeps the sides.
    auto copie = TDipole::CreateSimple();
    copie->Assign(*static_cast<TDipole*>(listeObjets[0]));
    EXPECT_EQ(copie->positionTension, pnDefaut);
    reinitialiseDocument();
    OuvreFichier(fixture);
    copie->Assign(*listeObjets[0]);
    EXPECT_EQ(copie->positionTension, pnDessus);
    EXPECT_EQ(copie->positionCourant, pnDessous);
    EXPECT_TRUE(copie->courantAutreBout);
}

TEST_F(PositionsValeurs, LeSchemaAuxValeursDeplaceesSeRelitOctetPourOctet) {
    OuvreFichier(fixture);
    ASSERT_EQ(listeObjets.Count(), 10);
    EXPECT_EQ(octetsDiagramme(), litFichier(fixture));
}

TEST_F(PositionsValeurs, ExportsDesValeursDeplacees) {
    // circuitikz: "^" puts a label on the left of the path, "_" on its right, the path running from
    // terminal 1 but for C_6, which it enters by terminal 2; the arrows keep their ">" or "<" (U_2
    // inverted), and a current set apart names its lead as the plain key did: "i<" before the body,
    // "i>" after it. pst-circ: a label moved to the right of the line takes its offsets negated, one
    // moved to the left (U_1, I_4) is where the package puts it anyway. The current source and the
    // battery take the same keys as the receptors. R_1's, C_6's and the battery's current arrows are
    // on their other lead in circuitikz, pointing the same way ("i_<" after the body where "i<_"
    // was before it); pst-circ keeps them where its convention sets them.
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw  (0.5,13) to [R,l=$R_1$,v^<=$U_1$,i_<=$I_1$]  (1.5,13)  ;
\draw  (7.5,13) to [C,l=$C_1$,v_>=$U_2$]  (8.5,13)  ;
\draw  (14,12.5) to [L,l=$L_1$,i_>=$I_3$]  (14,13.5)  ;
\draw  (0.5,7) to [V,v_<=$E_4$,i<^=$I_4$]  (1.5,7)  ;
\draw  (4.5,2) to [R,l=$R_5$,v^<=$U_5$]  (7,2) to [C,l=$C_6$,v^>=$U_6$,i>_=$I_6$]  (9.5,2)  ;
\draw  (11.65,5.65) to [R,l=$R_7$,label/align=straight,v_<=$U_7$,i<_=$I_7$]  (12.35,6.35)  ;
\draw  (0.5,1) to [I,v_<=$U_8$,i<_=$I_8$]  (1.5,1)  ;
\draw  (14,0.5) to [battery,v_>=$U_9$,i>_=$I_9$]  (14,1.5)  ;
\end{tikzpicture})");
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(16,15)
%\psset{intensitywidth=3\pslinewidth}
\pnode (7,2) {R_5b}
\pnode (0.5,13) {R_1a}
\pnode (1.5,13) {R_1b}
\resistor[labeloffset=0,tensionlabel=$U_1$,intensitylabel=$I_1$,directconvention=false,intensitylabeloffset=-0.5](0,13)(2,13){$R_1$}
\pnode (7.5,13) {C_1a}
\pnode (8.5,13) {C_1b}
\capacitor[tensionlabel=$U_2$,dipoleconvention=generator,tensionoffset=-1,tensionlabeloffset=-1.2,directconvention=false](7,13)(9,13){$C_1$}
\pnode (14,12.5) {L_1a}
\pnode (14,13.5) {L_1b}
\coil[dipolestyle=curved,intensitylabel=$I_3$,intensitylabeloffset=-0.5](14,12)(14,14){$L_1$}
\pnode (0.5,7) {Ea}
\pnode (1.5,7) {Eb}
\Ucc[dipoleconvention=generator,labelInside=1,tensionlabel=$E_4$,dipoleconvention=receptor,tensionoffset=-1,tensionlabeloffset=-1.2,intensitylabel=$I_4$,directconvention=false](0,7)(2,7){$E$}
\pnode (4.5,2) {R_5a}
\resistor[labeloffset=0,tensionlabel=$U_5$,directconvention=false](4,2)(R_5b){$R_5$}
\pnode (9.5,2) {C_6a}
\capacitor[tensionlabel=$U_6$,tensionoffset=-1,tensionlabeloffset=-1.2,intensitylabel=$I_6$,directconvention=false](10,2)(R_5b){$C_6$}
\pnode (11.65,5.65) {R_7a}
\pnode (12.35,6.35) {R_7b}
\resistor[labeloffset=0,tensionlabel=$U_7$,tensionoffset=-1,tensionlabeloffset=-1.2,intensitylabel=$I_7$,directconvention=false,intensitylabeloffset=-0.5](11.29,5.29)(12.71,6.71){$R_7$}
\pnode (0.5,1) {Ja}
\pnode (1.5,1) {Jb}
\Icc[dipoleconvention=generator,tensionlabel=$U_8$,dipoleconvention=receptor,tensionoffset=-1,tensionlabeloffset=-1.2,intensitylabel=$I_8$,directconvention=false,intensitylabeloffset=-0.5](0,1)(2,1){$J$}
\pnode (14,0.5) {Ba}
\pnode (14,1.5) {Bb}
\battery[tensionlabel=$U_9$,tensionoffset=-1,tensionlabeloffset=-1.2,intensitylabel=$I_9$,intensitylabeloffset=-0.5](14,0)(14,2){$B$}
\end{pspicture}
%\normalsize)");
}

}  // namespace
