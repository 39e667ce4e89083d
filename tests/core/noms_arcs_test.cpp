// A curved voltage arrow's label moved about its bow: the place a release calls for, as one undo
// record and none when the label stays where it shows; where the paint draws each place; the file
// key, and both exports of a diagram whose labels were moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

const std::string fixture = VOLTARO_TEST_DATA "/arcs_deplaces.pst";

class NomsArcs : public SchemaTest {
protected:
    void peint() {
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
    }
    TTension* fleche(TPointF de, TPointF vers, const char* nom = "u_1") {
        auto* a = ajoute(TCarrefour::Create());
        a->FPointF = de;
        auto* b = ajoute(TCarrefour::Create());
        b->FPointF = vers;
        auto* u = ajoute(TTension::Create());
        u->Debut = a;
        u->Fin = b;
        u->BorneDebut = u->BorneFin = 1;
        u->Fnom = nom;
        return u;
    }
    static TPointF milieu(const TNomDessine& n) {
        return {(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    }
};

struct CasPlace {
    TPointF de, vers;  // the arrow's nodes
    bool tikz;
    TPlaceArc depart;
    TPlaceArc cible;  // the release is on the label as this place draws it, a little off
};

TEST_F(NomsArcs, LaPlaceLaPlusProcheDuLacherEtUnSeulPasAnnule) {
    const CasPlace cas[] = {
        {{100, 200}, {300, 200}, false, paDehors, paDedans},
        {{100, 200}, {300, 200}, true, paDehors, paDebut},
        {{100, 200}, {300, 200}, false, paDedans, paFin},
        {{100, 200}, {300, 200}, true, paFin, paDehors},
        {{400, 100}, {400, 340}, false, paDebut, paFin},
        {{400, 100}, {400, 340}, true, paDehors, paDebut},
        // Slanted up to the right, and right to left: across the line is no axis of the screen.
        {{100, 400}, {300, 260}, true, paDehors, paDedans},
        {{100, 400}, {300, 260}, false, paDedans, paDebut},
        {{300, 500}, {100, 540}, false, paDebut, paDehors},
        {{300, 500}, {100, 540}, true, paDehors, paFin},
        // Released on the label where it shows: nothing moves.
        {{100, 200}, {300, 200}, false, paDebut, paDebut},
    };
    for (const CasPlace& c : cas) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.de.X << "," << c.de.Y << ") to (" << c.vers.X << "," << c.vers.Y << ") "
                     << (c.tikz ? "tikz" : "pstricks") << ", from " << +c.depart << " to " << +c.cible);
        reinitialiseDocument();
        modeTikz = c.tikz;
        straight = false;
        TTension* u = fleche(c.de, c.vers);
        u->placeArc = c.cible;
        peint();
        const TPointF visee = milieu(u->nomDessine);
        u->placeArc = c.depart;
        peint();
        ASSERT_TRUE(u->nomDessine.visible);
        EXPECT_EQ(nomSousLePoint(milieu(u->nomDessine), 2), u);
        const TPointF souris{visee.X + 2, visee.Y - 1};

        EXPECT_EQ(placeArcVers(*u, souris), c.cible);
        const bool bouge = c.cible != c.depart;
        EXPECT_EQ(deplaceNom(*u, souris), bouge);
        EXPECT_EQ(u->placeArc, c.cible);
        EXPECT_EQ(u->LabelOffset, 0);  // the straight arrow's offset stays
        EXPECT_EQ(pileSauvegarde.count(), bouge ? 1 : 0);
        if (!bouge) continue;
        peint();
        EXPECT_NEAR(milieu(u->nomDessine).X, visee.X, 1e-3);
        EXPECT_NEAR(milieu(u->nomDessine).Y, visee.Y, 1e-3);
        EXPECT_FALSE(deplaceNom(*u, souris));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(u->placeArc, c.depart);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(u->placeArc, c.cible);
    }
    modeTikz = false;
}

TEST_F(NomsArcs, UneFlecheDroiteOuEsquisseeGardeSaPlaceDArc) {
    // Drawn straight, the label moves across the line by its offset; the curved place stays.
    TTension* u = fleche({100, 200}, {300, 200});
    u->placeArc = paFin;
    for (const bool esquisse : {false, true}) {
        SCOPED_TRACE(esquisse ? "sketch" : "straight");
        symbolesSimples = esquisse;
        straight = !esquisse;
        peint();
        ASSERT_TRUE(u->nomDessine.visible);
        const TPointF nom = milieu(u->nomDessine);
        EXPECT_TRUE(deplaceNom(*u, {nom.X, nom.Y + 30}));
        EXPECT_NE(u->LabelOffset, 0);
        EXPECT_EQ(u->placeArc, paFin);
        u->LabelOffset = 0;
    }
    symbolesSimples = false;
    straight = false;
}

TEST_F(NomsArcs, ChaquePlaceSeDessineOuLesImagesLaMettent) {
    // Level, left to right: the bow over x from 130 to 270 hangs below the line, 14 pixels deep at
    // x = 200.
    TTension* u = fleche({100, 200}, {300, 200});
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "tikz" : "pstricks");
        modeTikz = tikz;
        u->placeArc = paDehors;
        peint();
        const TNomDessine& n = u->nomDessine;
        ASSERT_TRUE(n.visible);
        const float w = (n.coin2.X - n.coin1.X) / 2, h = (n.coin2.Y - n.coin1.Y) / 2;
        // Beyond the top of the bow, 3 pixels past it.
        EXPECT_NEAR(milieu(n).X, 200, 1e-3);
        EXPECT_NEAR(n.coin1.Y, 217, 1e-3);
        // Between the line and the bow, halfway.
        u->placeArc = paDedans;
        peint();
        EXPECT_NEAR(milieu(n).X, 200, 1e-3);
        EXPECT_NEAR(milieu(n).Y, 207, 1e-3);
        // Below the line, its corner 2 pixels out from either end of the bow, away from it.
        u->placeArc = paDebut;
        peint();
        EXPECT_NEAR(n.coin2.X, 128, 1e-3);
        EXPECT_NEAR(n.coin1.Y, 202, 1e-3);
        u->placeArc = paFin;
        peint();
        EXPECT_NEAR(n.coin1.X, 272, 1e-3);
        EXPECT_NEAR(n.coin1.Y, 202, 1e-3);
        // The box is the label's, wherever it goes.
        EXPECT_NEAR((n.coin2.X - n.coin1.X) / 2, w, 1e-3);
        EXPECT_NEAR((n.coin2.Y - n.coin1.Y) / 2, h, 1e-3);
    }
    modeTikz = false;
}

TEST_F(NomsArcs, LaCleNApparaitQuePourUnePlaceChoisie) {
    TTension* u = fleche({100, 200}, {300, 200});
    EXPECT_EQ(octetsDiagramme().find("PlaceArc"), std::string::npos);
    const std::string dehors = octetsDiagramme();
    for (const auto& [place, ligne] :
         {std::pair{paDedans, "\r\nPlaceArc=1\r\n"}, std::pair{paDebut, "\r\nPlaceArc=2\r\n"},
          std::pair{paFin, "\r\nPlaceArc=3\r\n"}}) {
        u->placeArc = place;
        const std::string octets = octetsDiagramme();
        EXPECT_NE(octets.find(ligne), std::string::npos) << +place;
        OuvreOctets(octets);
        ASSERT_EQ(listeObjets.Count(), 3);
        u = static_cast<TTension*>(listeObjets[2]);
        EXPECT_EQ(u->placeArc, place);
        EXPECT_EQ(octetsDiagramme(), octets);
    }
    // A value no version writes is the place the label always had.
    for (const char* texte : {"4", "-1", "257", "x"}) {
        std::string octets = dehors;
        octets.insert(octets.find("F=1\r\n", octets.find("[V2]")) + 5,
                      std::string("PlaceArc=") + texte + "\r\n");
        OuvreOctets(octets);
        ASSERT_EQ(listeObjets.Count(), 3) << texte;
        EXPECT_EQ(static_cast<TTension*>(listeObjets[2])->placeArc, paDehors) << texte;
        EXPECT_EQ(octetsDiagramme(), dehors) << texte;
    }
}

TEST_F(NomsArcs, LaPlaceNeChangeQueLExportDeLArc) {
    // The offset was never read for a curved arrow, and the place is not for a straight one: files
    // holding either export as they did.
    const auto exporteAvec = [this](bool tikz, int decalage, TPlaceArc place) {
        reinitialiseDocument();
        TTension* u = fleche({100, 200}, {300, 200});
        u->LabelOffset = decalage;
        u->placeArc = place;
        const std::string octets = octetsDiagramme();
        const auto chemin = dossier / "fleche.pst";
        ecritFichier(chemin, octets);
        return exporte(chemin, tikz);
    };
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "tikz" : "pstricks");
        straight = false;
        const std::string courbe = exporteAvec(tikz, 0, paDehors);
        EXPECT_EQ(exporteAvec(tikz, 3, paDehors), courbe);
        EXPECT_EQ(exporteAvec(tikz, -5, paDehors), courbe);
        EXPECT_NE(exporteAvec(tikz, 0, paDedans), courbe);
        straight = true;
        const std::string droite = exporteAvec(tikz, 2, paDehors);
        for (const TPlaceArc place : {paDedans, paDebut, paFin})
            EXPECT_EQ(exporteAvec(tikz, 2, place), droite);
    }
    straight = false;
}

TEST_F(NomsArcs, LeSchemaAuxArcsDeplacesSeRelitOctetPourOctet) {
    OuvreFichier(fixture);
    ASSERT_EQ(listeObjets.Count(), 23);
    EXPECT_EQ(octetsDiagramme(), litFichier(fixture));
}

TEST_F(NomsArcs, ExportsDesArcsDeplaces) {
    // Each label where its place says, in both pictures: between the bow and the line, centred
    // there; beside the bow's start or end, out from it and along the line away from it, its corner
    // against the end on a level or upright line; one at the default place, as circuitikz and the
    // \uput beyond the bow always set it. A moved label in TikZ is a node of its own beside the bow
    // that an empty voltage label leaves.
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw node (A) at  (0,10) {} node (B) at  (5,10) {} (A) to[open,v>=\mbox{},*-*] (B) node at (2.5,9.82) {$u_1$};
\draw node (A) at  (7,10) {} node (B) at  (12,10) {} (A) to[open,v>=\mbox{},*-*] (B) node[anchor=north east,inner sep=2pt] at (7.75,10) {$u_2$};
\draw node (A) at  (0,7) {} node (B) at  (5,7) {} (A) to[open,v>=\mbox{},*-*] (B) node[anchor=north west,inner sep=2pt] at (4.25,7) {$u_3$};
\draw node (A) at  (8,8) {} node (B) at  (8,4) {} (A) to[open,v>=\mbox{},*-*] (B) node[anchor=south east,inner sep=2pt] at (8,7.4) {$u_4$};
\draw node (A) at  (12,8) {} node (B) at  (12,4) {} (A) to[open,v>=$u_5$,*-*] (B);
\draw node (A) at  (0,5) {} node (B) at  (4,2) {} (A) to[open,v>=\mbox{},*-*] (B) node[anchor=90,inner sep=2pt] at (3.4,2.45) {$u_6$};
\draw node (A) at  (5,1) {} node (B) at  (0,0) {} (A) to[open,v>=\mbox{},*-*] (B) node at (2.47,0.67) {$u_7$};
\draw node (A) at  (8.5,1) {} node (B) at  (9.5,1) {} (A) to[open,v>=\mbox{},o-o] (B) node[anchor=north west,inner sep=2pt] at (9.35,1) {$u_R$};
\draw  (8.5,1) to [R,l=$R_1$]  (9.5,1)  ;
\end{tikzpicture})");
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(13,11)
%\psset{intensitywidth=3\pslinewidth}
\pnode (0,10) {N0}
\pnode (5,10) {N1}
\pnode (7,10) {N2}
\pnode (12,10) {N3}
\pnode (0,7) {N4}
\pnode (5,7) {N5}
\pnode (8,8) {N6}
\pnode (8,4) {N7}
\pnode (12,8) {N8}
\pnode (12,4) {N9}
\pnode (0,5) {N10}
\pnode (4,2) {N11}
\pnode (0,0) {N12}
\pnode (5,1) {N13}
\psbezier[arrowinset=0]{->}(0.75,10)(1.53,9.53)(3.47,9.53)(4.25,10)
\rput(2.5,9.82){$u_1$}
\psbezier[arrowinset=0]{->}(7.75,10)(8.53,9.53)(10.47,9.53)(11.25,10)
\uput{2pt}[225](7.75,10){$u_2$}
\psbezier[arrowinset=0]{->}(0.75,7)(1.53,6.53)(3.47,6.53)(4.25,7)
\uput{2pt}[315](4.25,7){$u_3$}
\psbezier[arrowinset=0]{->}(8,7.4)(7.53,6.78)(7.53,5.22)(8,4.6)
\uput{2pt}[135](8,7.4){$u_4$}
\psbezier[arrowinset=0]{->}(12,7.4)(11.53,6.78)(11.53,5.22)(12,4.6)
\uput{2pt}[180](11.65,6){$u_5$}
\psbezier[arrowinset=0]{->}(0.6,4.55)(0.94,3.71)(2.5,2.54)(3.4,2.45)
\uput{2pt}[270](3.4,2.45){$u_6$}
\psbezier[arrowinset=0]{->}(4.25,0.85)(3.38,1.15)(1.44,0.76)(0.75,0.15)
\rput(2.47,0.67){$u_7$}
\pnode (8.5,1) {R_1a}
\pnode (9.5,1) {R_1b}
\resistor[labeloffset=0](R_1a)(R_1b){$R_1$}
\psbezier[arrowinset=0]{->}(8.65,1)(8.81,0.6)(9.19,0.6)(9.35,1)
\uput{2pt}[315](9.35,1){$u_R$}
\end{pspicture}
%\normalsize)");
}

}  // namespace
