// A three-terminal element's name moved beside a side of its body: which tripoles let it move, the
// side a point calls for in each picture, one undo record, the file key, picking the name where the
// paint drew it, and both exports of a diagram whose tripole names were moved.
#include "model/noms_tripoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <tuple>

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

const std::string fixture = VOLTARO_TEST_DATA "/noms_tripoles.pst";

class NomsTripoles : public SchemaTest {
protected:
    void peint() {
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
    }
    TTripole* tripole(gTripole modele, TPointF p, int angle) {
        auto* t = ajoute(TTripole::Create(modele));
        t->FPointF = p;
        t->Fangle = angle;
        t->Fnom = "X_1";
        return t;
    }
    static TPointF milieu(const TNomDessine& n) {
        return {(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    }
};

struct CasCote {
    const char* nom;
    gTripole modele;
    int angle;
    bool tikz;
    TPointF vers;  // from the element's point, on screen
    TCoteNom attendu;
};

TEST_F(NomsTripoles, LeNomVaDuCoteLePlusProcheEnUnSeulPasAnnule) {
    // The sides are the element's own, turned with it: a quarter turn brings its top to the left.
    const CasCote cas[] = {
        {"mélangeur à droite", tMixer, 0, true, {40, 3}, cnDroite},
        {"mélangeur dessous", tMixer, 0, false, {-3, 40}, cnDessous},
        {"mélangeur tourné d'un quart, son haut à gauche", tMixer, 2, true, {-40, 0}, cnDessus},
        {"mélangeur tourné d'un quart, sa droite en haut", tMixer, 2, false, {0, -40}, cnDroite},
        {"mélangeur penché, sa gauche en haut à gauche", tMixer, 1, true, {-30, -30}, cnDessus},
        {"circulateur à gauche", tCirculator, 0, true, {-40, 0}, cnGauche},
        {"interrupteur dessous", tSwitch, 0, true, {0, 30}, cnDessous},
        {"interrupteur retourné, son haut en bas", tSwitch, 4, false, {0, 30}, cnDessus},
        // A gate stands on its corner: its box lies right of and above its point.
        {"porte, sous la boîte", tAND, 0, true, {40, 10}, cnDessous},
        {"porte, à droite de la sortie", tNAND, 0, false, {100, -40}, cnDroite},
        {"porte, à gauche des entrées", tOR, 0, true, {-40, -40}, cnGauche},
        {"porte tournée d'un quart, sa gauche en bas", tXOR, 2, false, {-40, 10}, cnGauche},
    };
    for (const CasCote& c : cas) {
        SCOPED_TRACE(c.nom);
        reinitialiseDocument();
        modeTikz = c.tikz;
        TTripole* t = tripole(c.modele, {200, 200}, c.angle);
        const TPointF souris{200 + c.vers.X, 200 + c.vers.Y};
        EXPECT_EQ(coteTripoleVers(*t, souris, c.tikz), c.attendu);
        ASSERT_TRUE(deplaceNom(*t, souris));
        EXPECT_EQ(t->coteNom, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), 1);
        // Let go on the same side again: nothing more is recorded.
        EXPECT_FALSE(deplaceNom(*t, souris));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        // Drawn there: the name's box lies beyond the side's place, the way it faces.
        peint();
        ASSERT_TRUE(t->nomDessine.visible);
        const TPlaceNom place = placeNomTripole(*t, c.attendu, c.tikz);
        const double a = place.huitieme * std::numbers::pi / 4;
        const TPointF m = milieu(t->nomDessine);
        EXPECT_GT((m.X - place.point.X) * std::cos(a) - (m.Y - place.point.Y) * std::sin(a), 2.5);
        EXPECT_EQ(nomSousLePoint(m, 2), t);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(t->coteNom, cnDefaut);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(t->coteNom, c.attendu);
    }
    modeTikz = false;
}

TEST_F(NomsTripoles, RienNeChangeLaOuLeNomEstDejaNiPourLesNomsQuUneImageNeMontrePas) {
    modeTikz = false;
    // pst-circ writes a mixer's name above it: a drag that ends above leaves the file as it was.
    TTripole* m = tripole(tMixer, {200, 200}, 0);
    peint();
    ASSERT_TRUE(m->nomDessine.visible);
    EXPECT_EQ(nomSousLePoint(milieu(m->nomDessine), 2), m);
    EXPECT_FALSE(nomSurLeCorps(*m));
    EXPECT_FALSE(deplaceNom(*m, {200, 160}));
    EXPECT_EQ(m->coteNom, cnDefaut);
    // circuitikz hangs a mirrored circulator's own name below it, and the editor shows it there: the
    // drag to the top is recorded, for both pictures to follow.
    modeTikz = true;
    TTripole* c = tripole(tCirculator, {200, 400}, 0);
    c->SortieEnHaut = true;
    peint();
    ASSERT_EQ(c->nomDessine.cote, pnDessous);
    EXPECT_TRUE(deplaceNom(*c, {200, 360}));
    EXPECT_EQ(c->coteNom, cnDessus);
    EXPECT_NE(octetsDiagramme().find("PositionNom=1"), std::string::npos);
    pileSauvegarde.annule();
    c->SortieEnHaut = false;
    peint();
    EXPECT_FALSE(deplaceNom(*c, {200, 360}));
    modeTikz = false;
    peint();

    // The sketch draws no tripole's name: none is there to pick.
    const TPointF nom = milieu(m->nomDessine);
    symbolesSimples = true;
    peint();
    symbolesSimples = false;
    EXPECT_FALSE(m->nomDessine.visible);
    EXPECT_EQ(nomSousLePoint(nom, 2), nullptr);
    // A level gate's short name stands in its box: a press there is on the gate.
    TTripole* p = tripole(tAND, {400, 200}, 0);
    peint();
    ASSERT_TRUE(p->nomDessine.visible);
    EXPECT_TRUE(nomSurLeCorps(*p));

    // The op-amp and the transistors have no name in pst-circ's picture, the potentiometer none in
    // circuitikz's; nor does a nameless mixer.
    const int avant = pileSauvegarde.count();
    for (const gTripole modele : {AO, tnpn, tpnp, tpotar, tMixer}) {
        SCOPED_TRACE(static_cast<int>(modele));
        TTripole* t = tripole(modele, {600, 400}, 0);
        if (modele == tMixer) t->Fnom.clear();
        EXPECT_FALSE(nomDeplacable(*t));
        EXPECT_FALSE(deplaceNom(*t, {600, 460}));
        EXPECT_EQ(t->coteNom, cnDefaut);
    }
    EXPECT_EQ(pileSauvegarde.count(), avant);
}

TEST_F(NomsTripoles, LaCleNApparaitQueQuandLeNomABouge) {
    TTripole* t = tripole(tCirculator, {200, 200}, 0);
    EXPECT_EQ(octetsDiagramme().find("PositionNom"), std::string::npos);
    for (const auto& [cote, ligne] :
         {std::pair{cnDessus, "\r\nPositionNom=1\r\n"}, std::pair{cnDessous, "\r\nPositionNom=2\r\n"},
          std::pair{cnGauche, "\r\nPositionNom=3\r\n"}, std::pair{cnDroite, "\r\nPositionNom=4\r\n"}}) {
        t->coteNom = cote;
        EXPECT_NE(octetsDiagramme().find(ligne), std::string::npos) << ligne;
    }
    // A value no version writes falls back on the packages' own place.
    for (const auto& [texte, attendu] : {std::pair{"3", cnGauche}, std::pair{"4", cnDroite},
                                         std::pair{"5", cnDefaut}, std::pair{"x", cnDefaut}}) {
        const std::string chemin = (dossier / "t.pst").string();
        ecritFichier(chemin,
                     crlf(std::string("[T0]\nX=80\nY=80\nA=0\nnom=M\nM=5\nPositionNom=") + texte + "\n"));
        OuvreFichier(chemin);
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(static_cast<TTripole*>(listeObjets[0])->coteNom, attendu) << texte;
    }
}

TEST_F(NomsTripoles, LeSchemaSeRelitOctetPourOctet) {
    OuvreFichier(fixture);
    ASSERT_EQ(listeObjets.Count(), 10);
    EXPECT_EQ(octetsDiagramme(), litFichier(fixture));
}

struct TCadre {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

TEST_F(NomsTripoles, LeCadreDuDessinPstPrendLeNomDeplace) {
    // A long name moved beside a mixer reaches past the centimetre kept around its points: the
    // pspicture grows on that side to take it in.
    const auto cadre = [&](TCoteNom cote) {
        reinitialiseDocument();
        TTripole* m = tripole(tMixer, {400, 400}, 0);
        m->Fnom = "M_{\\mathrm{un\\ nom\\ bien\\ plus\\ long\\ que\\ le\\ cercle}}";
        m->coteNom = cote;
        const std::string chemin = (dossier / "cadre.pst").string();
        ecritFichier(chemin, octetsDiagramme());
        const std::string texte = exporte(chemin, false);
        TCadre c;
        const std::size_t debut = texte.find("\\begin{pspicture}");
        EXPECT_NE(debut, std::string::npos);
        if (debut != std::string::npos) {
            EXPECT_EQ(std::sscanf(texte.c_str() + debut, "\\begin{pspicture}(%lf,%lf)(%lf,%lf)", &c.x1, &c.y1,
                                  &c.x2, &c.y2),
                      4);
        }
        return c;
    };
    const TCadre seul = cadre(cnDefaut);
    // Below, the output's terminal and its margin already reach further than the name.
    const TCadre gauche = cadre(cnGauche), droite = cadre(cnDroite), dessus = cadre(cnDessus);
    EXPECT_LT(gauche.x1, seul.x1);
    EXPECT_EQ(gauche.x2, seul.x2);
    EXPECT_GT(droite.x2, seul.x2);
    EXPECT_EQ(droite.x1, seul.x1);
    EXPECT_GT(dessus.y2, seul.y2);
    EXPECT_EQ(dessus.y1, seul.y1);
}

TEST_F(NomsTripoles, LeNomDUnCirculateurTourneOuRetourneEstOuLeMontrentLesDeuxImagesTikz) {
    // circuitikz hangs the separate name of a turned or mirrored circulator below the shape's text
    // anchor: clear of the ring only where the anchor is at the bottom (the half turn, the mirror);
    // elsewhere it would cross the ring, and the name is written beside the side the editor shows.
    const std::string circulateurs = VOLTARO_TEST_DATA "/circulateurs_noms_tournes.pst";
    std::string lignes;
    const std::string texte = exporte(circulateurs, true);
    for (std::size_t d = 0, f; (f = texte.find('\n', d)) != std::string::npos; d = f + 1)
        if (texte.find("node[circulator", d) < f) lignes += texte.substr(d, f + 1 - d);
    EXPECT_EQ(lignes, R"(\draw (0.5,4.5) node[circulator,rotate=90] (C) {} (C.north) node[left] {$C_1$};
\draw (4.5,4.5) node[circulator,rotate=180] (C0) {} (C0.text) node[anchor=north] {$C_2$};
\draw (8.5,4.5) node[circulator,rotate=45] (C1) {} (C1.north) node[above left] {$C_3$};
\draw (0.5,0.5) node[circulator,yscale=-1] (C2) {} (C2.text) node[anchor=north] {$C_4$};
\draw (4.5,0.5) node[circulator,rotate=180,yscale=-1] (C3) {} (C3.south) node[below] {$C_5$};
\draw (8.5,0.5) node[circulator,rotate=270,yscale=-1] (C4) {} (C4.south) node[right] {$C_6$};
)");

    // The editor, as circuitikz sets them: each name wholly off the ring (radius 19.6 pixels, and
    // circuitikz's inner sep beyond it), on the side of its centre the compiled picture shows.
    struct CasCirculateur {
        TPointF cote;  // on screen, from the ring's centre
        TPositionNom dessine;
    };
    const float r = 0.70710678f;
    const CasCirculateur attendus[] = {
        {{-1, 0}, pnDessus}, {{0, 1}, pnDessus}, {{-r, -r}, pnDessus},
        {{0, 1}, pnDessous}, {{0, 1}, pnDessus}, {{1, 0}, pnDessus},
    };
    ASSERT_EQ(listeObjets.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto* t = static_cast<const TTripole*>(listeObjets[i]);
        const TNomDessine& n = t->nomDessine;
        ASSERT_TRUE(n.visible);
        EXPECT_EQ(n.cote, attendus[i].dessine);
        const TPointF m = milieu(n), c = t->Point();
        const TPointF u = attendus[i].cote;
        EXPECT_GT((m.X - c.X) * u.X + (m.Y - c.Y) * u.Y, 19.6f);
        // The box's nearest point to the centre.
        const float px = std::clamp(c.X, n.coin1.X, n.coin2.X), py = std::clamp(c.Y, n.coin1.Y, n.coin2.Y);
        EXPECT_GT(std::hypot(px - c.X, py - c.Y), 19.6f + 3);
    }

    // A drag to where the name already stands in both pictures records nothing; to the other side it
    // does.
    auto* miroir = static_cast<TTripole*>(listeObjets[3]);
    auto* quart = static_cast<TTripole*>(listeObjets[0]);
    const TPointF sous = {miroir->Point().X, miroir->Point().Y + 40},
                  dessus = {miroir->Point().X, miroir->Point().Y - 40},
                  gauche = {quart->Point().X - 40, quart->Point().Y};
    EXPECT_FALSE(deplaceNom(*miroir, sous));
    EXPECT_FALSE(deplaceNom(*quart, gauche));
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_TRUE(deplaceNom(*miroir, dessus));
    EXPECT_EQ(miroir->coteNom, cnDessus);
    modeTikz = false;
}

TEST_F(NomsTripoles, LeNomDUnePortePstALaTailleEtLaFonteQueLuiDonneLExport) {
    // pst-circ's gates get their names \small (9 points to the labels' 10), where the package puts
    // them and where the user moved them; circuitikz's and the other tripoles' are at full size.
    struct CasTaille {
        const char* nom;
        gTripole modele;
        int angle;
        bool tikz;
        TCoteNom cote;
        float rapport;  // to the size of the same name beside a mixer, in the same dialect
    };
    const CasTaille cas[] = {
        {"porte pst, dans sa boîte", tAND, 0, false, cnDefaut, 0.9f},
        {"porte pst tournée, hors de sa boîte", tNOR, 2, false, cnDefaut, 0.9f},
        {"porte pst, nom déplacé", tXOR, 0, false, cnDroite, 0.9f},
        {"porte tikz", tNAND, 0, true, cnDefaut, 1},
        {"interrupteur pst", tSwitch, 0, false, cnDefaut, 1},
    };
    const auto taille = [&](gTripole modele, int angle, bool tikz, TCoteNom cote) {
        reinitialiseDocument();
        modeTikz = tikz;
        TTripole* t = tripole(modele, {400, 400}, angle);
        t->Fnom = "Q";
        t->coteNom = cote;
        CanvasEnregistreur canvas(840, 1160);
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
        std::vector<float> tailles;
        for (const Appel& a : canvas.appels)
            if (a.genre == Appel::texte && a.contenu == "Q") tailles.push_back(a.etat.taillePolice);
        EXPECT_EQ(tailles.size(), 1u);
        // The box kept for the drag is the one drawn.
        EXPECT_TRUE(t->nomDessine.visible);
        return tailles.empty() ? 0.0f : tailles.front();
    };
    for (const CasTaille& c : cas) {
        SCOPED_TRACE(c.nom);
        const float plein = taille(tMixer, 0, c.tikz, cnDefaut);
        EXPECT_NEAR(taille(c.modele, c.angle, c.tikz, c.cote), c.rapport * plein, 0.01f);
    }
    // The export writes a name of letters and digits as it stands, any other in math: the editor
    // sets the one upright, the other's letters in italics, as TeX does.
    for (const auto& [nom, lettre, italique] :
         {std::tuple{"Q1", "Q1", false}, std::tuple{"Q_1", "Q", true}, std::tuple{"Q'", "Q", true}}) {
        SCOPED_TRACE(nom);
        reinitialiseDocument();
        modeTikz = false;
        tripole(tAND, {400, 400}, 0)->Fnom = nom;
        CanvasEnregistreur canvas(840, 1160);
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
        const auto a = std::find_if(canvas.appels.begin(), canvas.appels.end(), [&](const Appel& x) {
            return x.genre == Appel::texte && x.contenu == lettre;
        });
        ASSERT_NE(a, canvas.appels.end());
        EXPECT_EQ(a->etat.italique, italique);
    }
    modeTikz = false;
}

TEST_F(NomsTripoles, ExportsDesNomsDeplaces) {
    // circuitikz: a node at the anchor of the side chosen, laid the way it faces once turned (the
    // mirrored circulator's north is below); pst-circ: the macro's own label left empty and an \uput
    // at the matching point, the gates' names \small as the macro writes them.
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw (1.5,10.5) node[spdt,scale=0.8] (Sw) {} (Sw.west) node[left] {$S_1$};
\draw (6.5,10.5) node[spdt,scale=0.8,rotate=90] (Sw0) {} (Sw0.south) node[right] {$S_2$};
\draw (11.5,10.5) node[mixer] (M) {} (M.east) node[right] {$M_1$};
\draw (16.5,10.5) node[mixer,rotate=45] (M1) {} (M1.south) node[below right] {$M_2$};
\draw (1.5,5.5) node[circulator,yscale=-1] (C) {} (C.north) node[below] {$C_1$};
\draw (6.5,5.5) node[circulator,rotate=90] (C2) {} (C2.east) node[above] {$C_2$};
\draw (12,5.5) node[and port,yscale=0.9] (porte) {} (porte.south) node[below] {$P_1$};
\draw (17,5.5) node[nand port,yscale=0.9] (porte3) {} (porte3.east) node[right] {$P_2$};
\draw (1,2) node[nor port,rotate=90,yscale=0.9] (porte4) {} (porte4.west) node[below] {$P_3$};
\draw (8.5,0.5) node[xor port,yscale=0.9] (porte5) {} (porte5.north) node[above] {$P_4$};
\draw  (1,10.5) -| (Sw.in) ;
\draw  (2,10.25) -| (Sw.out 2) ;
\draw  (2,10.75) -| (Sw.out 1) ;
\draw  (6.5,10) |- (Sw0.in) ;
\draw  (6.75,11) |- (Sw0.out 2) ;
\draw  (6.25,11) |- (Sw0.out 1) ;
\draw  (11,10.5) -| (M.1) ;
\draw  (12,10.5) -| (M.3) ;
\draw  (11.5,10) -| (M.2) ;
\draw  (16.15,10.15) -- (M1.1) ;
\draw  (16.85,10.85) -- (M1.3) ;
\draw  (16.85,10.15) -- (M1.2) ;
\draw  (1,5.5) -| (C.1) ;
\draw  (2,5.5) -| (C.3) ;
\draw  (1.5,6) -| (C.2) ;
\draw  (6.5,5) |- (C2.1) ;
\draw  (6.5,6) |- (C2.3) ;
\draw  (7,5.5) |- (C2.2) ;
\draw  (10,5.25) -| (porte.in 2) ;
\draw  (10,5.75) -| (porte.in 1) ;
\draw  (12,5.5) -| (porte.out) ;
\draw  (15,5.25) -| (porte3.in 2) ;
\draw  (15,5.75) -| (porte3.in 1) ;
\draw  (17.25,5.5) -| (porte3.out) ;
\draw  (1.25,0) |- (porte4.in 2) ;
\draw  (0.75,0) |- (porte4.in 1) ;
\draw  (1,2.25) |- (porte4.out) ($(porte4.north)!0.5!(porte4.south)$) node[circle,fill=white,inner sep=0pt,minimum size=0.64cm] {$\ge 1$} ;
\draw  (6.5,0.25) -| (porte5.in 2) ;
\draw  (6.5,0.75) -| (porte5.in 1) ;
\draw  (8.5,0.5) -| (porte5.out) ;
\end{tikzpicture})");
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\psset{logicHeight=2}
\psset{logicWireLength=0}
\begin{pspicture}(-2,-1)(18,12)
%\psset{intensitywidth=3\pslinewidth}
\pnode (1,10.5) {S_1Ea}
\pnode (2,10.5) {S_1Eb}
\pnode (1.5,9.5) {S_1S}
\rput{0}(1.5,10.5){\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\Tswitch[tripolestyle=right](A)(B)(C){}}
\uput{2pt}[180](0.5,10.5){$S_1$}
\pnode (6.5,10) {S_2Ea}
\pnode (6.5,11) {S_2Eb}
\pnode (7.5,10.5) {S_2S}
\rput{90}(6.5,10.5){\pnodes(-0.5,0){A}(0.5,0){B}(0,-1){C}\Tswitch[tripolestyle=right](A)(B)(C){}}
\uput{2pt}[0](8.05,10.5){$S_2$}
\pnode (11,10.5) {M_11}
\pnode (12,10.5) {M_12}
\pnode (11.5,10) {M_1Q}
\mixer[tripolestyle=bottom](M_11)(M_12)(M_1Q){}{}
\uput{2pt}[0](12.5,10.5){$M_1$}
\pnode (16.15,10.15) {M_21}
\pnode (16.85,10.85) {M_22}
\pnode (16.85,10.15) {M_2Q}
\rput{45}{\mixer[tripolestyle=bottom](M_21)(M_22)(M_2Q){}{}}
\uput{2pt}[315](17.21,9.79){$M_2$}
\pnode (1,5.5) {C_11}
\pnode (2,5.5) {C_12}
\pnode (1.5,6) {C_1Q}
\circulator[tripolestyle=top]{0}(C_11)(C_12)(C_1Q){}{}
\uput{2pt}[270](1.5,5){$C_1$}
\pnode (6.5,5) {C_21}
\pnode (6.5,6) {C_22}
\pnode (7,5.5) {C_2Q}
\rput{90}{\circulator[tripolestyle=bottom]{0}(C_21)(C_22)(C_2Q){}{}}
\uput{2pt}[90](6.5,6){$C_2$}
\pnode (10,5.5) {P11}
\pnode (10,6.5) {P12}
\pnode (11.5,6) {P1Q}
\logic[logicType=and,logicLabelstyle=](10,5){P1}
\uput{2pt}[270](10.75,5){\small $P_1$}
\pnode (15,5.5) {P21}
\pnode (15,6.5) {P22}
\pnode (16.75,6) {P2Q}
\logic[logicType=nand,invertoutput=true,logicLabelstyle=](15,5){P2}
\uput{2pt}[0](16.7,6){\small $P_2$}
\pnode (1,0) {P31}
\pnode (0,0) {P32}
\pnode (0.5,1.75) {P3Q}
\rput{90}(1.5,0){\logic[logicType=nor,invertoutput=true,logicSymbolstyle=,logicLabelstyle=](0,0){P3}}
\rput(-0.2,0.75){\large\textbf{$\ge\kern-5pt 1$}}
\uput{2pt}[270](0.5,0){\small $P_3$}
\pnode (6.5,0.5) {P41}
\pnode (6.5,1.5) {P42}
\pnode (8,1) {P4Q}
\logic[logicType=exor,logicLabelstyle=](6.5,0){P4}
\uput{2pt}[90](7.25,2){\small $P_4$}
\end{pspicture}
%\normalsize)");
}

}  // namespace
