// A dipole's name moved to one side of its axis: the move (which side a point is on, one undo record,
// nothing recorded when the name stays where it shows), the file key, picking the name where the
// paint drew it, and both exports of a diagram whose names were moved. A voltage arrow's label: the
// offset a point calls for in each picture, and where pst-circ's picture draws it.
#include "model/positions_noms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/canvas.h"
#include "display/noms_dessines.h"
#include "display/scene.h"
#include "fixture.h"
#include "model/affichage.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

const std::string fixture = VOLTARO_TEST_DATA "/noms_deplaces.pst";

class PositionsNoms : public SchemaTest {
protected:
    // Paints the diagram as the editor does, so that every name's box is known.
    void peint() {
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
    }
    TDipole* dipoleA(TPointF p, int angle, gDipole modele = dC) {
        auto* d = ajoute(TDipole::Create(modele));
        d->FPointF = p;
        d->Fangle = angle;
        d->Fnom = "C_1";
        return d;
    }
    static TPointF milieu(const TNomDessine& n) {
        return {(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    }
};

struct CasCote {
    int angle;
    TPointF vers;  // relative to the element
    TPositionNom attendu;
};

TEST_F(PositionsNoms, LeNomVaDuCoteDuPointEtUnSeulPasAnnule) {
    // The top of the element is the left of the line from terminal 1 to terminal 2, turned with it.
    const CasCote cas[] = {
        {0, {0, -30}, pnDessus},   // level, terminal 1 on the left: above is its top
        {0, {5, 30}, pnDessous},   // below, a little off the middle
        {4, {0, -30}, pnDessous},  // a half turn brings its top below
        {2, {-30, 0}, pnDessus},   // a quarter turn: terminal 1 below, the top faces left
        {2, {30, 0}, pnDessous},  {1, {-30, -30}, pnDessus},  // slanted up to the right
        {1, {30, 30}, pnDessous},
    };
    for (const CasCote& c : cas) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.vers.X) + "," +
                     std::to_string(c.vers.Y));
        reinitialiseDocument();
        TDipole* d = dipoleA({200, 200}, c.angle);
        ASSERT_TRUE(deplaceNom(*d, {200 + c.vers.X, 200 + c.vers.Y}));
        EXPECT_EQ(d->positionNom, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), 1);
        // Moving it again to the same side records nothing.
        EXPECT_FALSE(deplaceNom(*d, {200 + 2 * c.vers.X, 200 + 2 * c.vers.Y}));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(d->positionNom, pnDefaut);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(d->positionNom, c.attendu);
    }
}

TEST_F(PositionsNoms, RienNeChangeSurLeCoteQueLeNomMontreDejaNiPourUnNomFixe) {
    modeTikz = false;
    TDipole* c = dipoleA({200, 200}, 0);
    peint();
    // pst-circ sets a capacitor's name above it: a drag that ends above leaves the file as it was.
    ASSERT_TRUE(c->nomDessine.visible);
    EXPECT_EQ(c->nomDessine.cote, pnDessus);
    EXPECT_FALSE(deplaceNom(*c, {200, 150}));
    EXPECT_EQ(c->positionNom, pnDefaut);
    EXPECT_TRUE(deplaceNom(*c, {200, 250}));

    // Names that do not move: none, the inverter's, the motor's, another kind's, a point on the axis.
    TDipole* sansNom = dipoleA({400, 200}, 0);
    sansNom->Fnom.clear();
    TDipole* inverseur = dipoleA({400, 300}, 0, dNot);
    TDipole* moteur = dipoleA({400, 400}, 0, dMotor);
    TTripole* ao = ajoute(TTripole::Create(AO));
    ao->Fnom = "A";
    TDipole* r = dipoleA({600, 200}, 0, dR);
    const int avant = pileSauvegarde.count();
    for (TObjet* o : std::initializer_list<TObjet*>{sansNom, inverseur, moteur, ao}) {
        EXPECT_FALSE(nomDeplacable(*o));
        EXPECT_FALSE(deplaceNom(*o, {o->Point().X, o->Point().Y + 40}));
    }
    EXPECT_FALSE(deplaceNom(*r, {630, 200}));
    EXPECT_EQ(pileSauvegarde.count(), avant);
    EXPECT_EQ(r->positionNom, pnDefaut);
}

TEST_F(PositionsNoms, LeNomSePrendOuLaPeintureLaMis) {
    modeTikz = true;
    TDipole* c = dipoleA({200, 200}, 0);
    TDipole* l = dipoleA({200, 400}, 2, dL);
    peint();
    ASSERT_TRUE(c->nomDessine.visible && l->nomDessine.visible);
    const TPointF avant = milieu(c->nomDessine);
    EXPECT_LT(avant.Y, 200);  // circuitikz's label: above the level capacitor
    EXPECT_EQ(nomSousLePoint(avant, 2), c);
    EXPECT_EQ(nomSousLePoint(milieu(l->nomDessine), 2), l);
    EXPECT_EQ(nomSousLePoint({200, 200}, 2), nullptr);  // the body is not the name
    // Picked within the margin, not beyond it.
    EXPECT_EQ(nomSousLePoint({c->nomDessine.coin2.X + 3, avant.Y}, 4), c);
    EXPECT_EQ(nomSousLePoint({c->nomDessine.coin2.X + 6, avant.Y}, 4), nullptr);

    // A junction's name, drawn on the side its angle holds.
    auto* k = ajoute(TCarrefour::Create());
    k->FPointF = {600, 200};
    k->Fnom = "N_1";
    k->Fangle = 2;
    peint();
    ASSERT_TRUE(k->nomDessine.visible);
    EXPECT_LT(milieu(k->nomDessine).Y, 200);
    EXPECT_EQ(nomSousLePoint(milieu(k->nomDessine), 2), k);
    EXPECT_FALSE(nomSurLeCorps(*k));

    ASSERT_TRUE(deplaceNom(*c, {200, 240}));
    peint();
    const TPointF apres = milieu(c->nomDessine);
    EXPECT_GT(apres.Y, 200);
    EXPECT_EQ(c->nomDessine.cote, pnDessous);
    EXPECT_EQ(nomSousLePoint(avant, 2), nullptr);
    EXPECT_EQ(nomSousLePoint(apres, 2), c);
    // A name the picture no longer shows is not there to pick: circuitikz shows a source's voltage
    // instead of its name.
    TDipole* e = dipoleA({400, 200}, 0, dGT);
    peint();
    const TPointF nomSource = milieu(e->nomDessine);
    ASSERT_EQ(nomSousLePoint(nomSource, 2), e);
    e->tension = "U";
    peint();
    EXPECT_EQ(nomSousLePoint(nomSource, 2), nullptr);
}

struct CasCarrefour {
    TPointF vers;  // relative to the junction
    int attendu;   // its angle, in eighths of a turn counter-clockwise from the right
};

TEST_F(PositionsNoms, LeNomDUnCarrefourPrendLHuitiemeLePlusProche) {
    const CasCarrefour cas[] = {
        {{30, 0}, 0},    // right
        {{30, -28}, 1},  // above right, a little short of the diagonal
        {{-2, -30}, 2},  // above, a little left
        {{-30, 0}, 4},   // left
        {{-30, 30}, 5},  // below left
        {{10, 30}, 6},   // below: 18 degrees off the vertical still rounds to it
        {{30, 30}, 7},   // below right
        {{30, 10}, 0},   // 18 degrees under the horizontal
    };
    for (const CasCarrefour& c : cas) {
        SCOPED_TRACE(std::to_string(c.vers.X) + "," + std::to_string(c.vers.Y));
        reinitialiseDocument();
        auto* k = ajoute(TCarrefour::Create());
        k->FPointF = {200, 200};
        k->Fnom = "N";
        k->Fangle = 3;  // above left, where none of the cases goes
        ASSERT_TRUE(deplaceNom(*k, {200 + c.vers.X, 200 + c.vers.Y}));
        EXPECT_EQ(k->Fangle, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), 1);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(k->Fangle, 3);
    }
    // An angle of more than a turn already points there: nothing changes; nor for a junction with no
    // name, nor on the junction's own point.
    reinitialiseDocument();
    auto* k = ajoute(TCarrefour::Create());
    k->FPointF = {200, 200};
    k->Fnom = "N";
    k->Fangle = 10;
    EXPECT_FALSE(deplaceNom(*k, {200, 170}));
    EXPECT_FALSE(deplaceNom(*k, {200, 200}));
    k->Fnom.clear();
    EXPECT_FALSE(deplaceNom(*k, {230, 200}));
    EXPECT_EQ(k->Fangle, 10);
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

// The three pictures of a voltage arrow's label: the sketch, pst-circ's \tension, circuitikz's node.
enum class Image { croquis, pstricks, tikz };

struct CasFleche {
    const char* nom;
    Image image;
    int depart;   // the offset before the drag
    int cible;    // the release goes where the picture draws this offset's label...
    float ecart;  // ...and that many pixels further across the line (+: to its right)
    int attendu;  // the offset after it; depart when nothing is recorded
};

TEST_F(PositionsNoms, LEtiquetteDUneFlechePrendLeDecalageDessineLePlusPres) {
    const CasFleche cas[] = {
        {"croquis, trois pas plus bas", Image::croquis, 0, -3, 1.5f, -3},
        {"croquis, de l'autre côté de la ligne", Image::croquis, -1, 3, -1.5f, 3},
        {"croquis, plus loin que le dialogue", Image::croquis, 0, 6, -200, 6},
        {"croquis, lâché presque sur place", Image::croquis, 2, 2, 1.5f, 2},
        {"pstricks, du même côté", Image::pstricks, -1, -3, -1.5f, -3},
        {"pstricks, de l'autre côté", Image::pstricks, 0, 1, 1.5f, 1},
        {"pstricks, depuis l'autre côté", Image::pstricks, 2, -1, -1.5f, -1},
        {"pstricks, plus loin que le dialogue", Image::pstricks, -2, -6, -300, -6},
        {"pstricks, lâché presque sur place", Image::pstricks, -4, -4, -1.5f, -4},
        {"tikz, du dessus au dessous", Image::tikz, -3, 1, 3, 1},
        {"tikz, du milieu au dessus", Image::tikz, 0, -1, -3, -1},
        {"tikz, du dessous au milieu", Image::tikz, 2, 0, -1, 0},
        // circuitikz draws -5 as -1: the offset the file holds stays.
        {"tikz, plus loin du même côté", Image::tikz, -5, -1, -40, -5},
    };
    for (const CasFleche& c : cas) {
        SCOPED_TRACE(c.nom);
        reinitialiseDocument();
        symbolesSimples = c.image == Image::croquis;
        modeTikz = c.image == Image::tikz;
        straight = true;
        // A slanted arrow, so that across the line is no axis of the screen.
        auto* a = ajoute(TCarrefour::Create());
        a->FPointF = {100, 300};
        auto* b = ajoute(TCarrefour::Create());
        b->FPointF = {300, 140};
        auto* u = ajoute(TTension::Create());
        u->Debut = a;
        u->Fin = b;
        u->BorneDebut = u->BorneFin = 1;
        u->Fnom = "U_1";
        u->LabelOffset = c.cible;
        peint();
        const TPointF visee = milieu(u->nomDessine);
        u->LabelOffset = c.depart;
        peint();
        ASSERT_TRUE(nomDeplacable(*u));
        ASSERT_TRUE(u->nomDessine.visible);
        EXPECT_EQ(nomSousLePoint(milieu(u->nomDessine), 2), u);
        const TNomDessine& n = u->nomDessine;
        const float nx = n.axe2.X - n.axe1.X, ny = n.axe2.Y - n.axe1.Y;
        ASSERT_NEAR(std::hypot(nx, ny), 1, 1e-4);
        // The sketch turns by eighths of a turn; the packages go square to the line itself.
        if (c.image != Image::croquis) {
            EXPECT_NEAR(nx * (b->FPointF.X - a->FPointF.X) + ny * (b->FPointF.Y - a->FPointF.Y), 0, 1e-3);
        }
        const TPointF souris{visee.X + c.ecart * nx, visee.Y + c.ecart * ny};

        EXPECT_EQ(decalageVers(*u, souris), c.attendu);
        const bool bouge = c.attendu != c.depart;
        EXPECT_EQ(deplaceNom(*u, souris), bouge);
        EXPECT_EQ(u->LabelOffset, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), bouge ? 1 : 0);
        if (!bouge) continue;
        // Drawn where the release aimed.
        peint();
        EXPECT_NEAR(milieu(u->nomDessine).X, visee.X, 1e-3);
        EXPECT_NEAR(milieu(u->nomDessine).Y, visee.Y, 1e-3);
        // A second release at the same place records nothing more.
        EXPECT_FALSE(deplaceNom(*u, souris));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(u->LabelOffset, c.depart);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(u->LabelOffset, c.attendu);
    }
    symbolesSimples = false;
    modeTikz = false;
}

TEST_F(PositionsNoms, LEtiquetteDeTensionSeDessineOuPstCircLaMet) {
    // labeloffset = -0.2 cm a step, positive on the left of the line from the first node to the
    // second: above a level arrow drawn left to right, its label centred there.
    modeTikz = false;
    straight = true;
    auto* a = ajoute(TCarrefour::Create());
    a->FPointF = {100, 200};
    auto* b = ajoute(TCarrefour::Create());
    b->FPointF = {300, 200};
    auto* u = ajoute(TTension::Create());
    u->Debut = a;
    u->Fin = b;
    u->BorneDebut = u->BorneFin = 1;
    u->Fnom = "U";
    for (const auto& [decalage, y] : {std::pair{-4, 168.0f}, std::pair{0, 200.0f}, std::pair{3, 224.0f}}) {
        u->LabelOffset = decalage;
        peint();
        ASSERT_TRUE(u->nomDessine.visible) << decalage;
        EXPECT_NEAR(milieu(u->nomDessine).X, 200, 1e-3) << decalage;
        EXPECT_NEAR(milieu(u->nomDessine).Y, y, 1e-3) << decalage;
    }
}

TEST_F(PositionsNoms, UneFlecheSansNomNOffreRienAPrendre) {
    modeTikz = false;
    auto* a = ajoute(TCarrefour::Create());
    a->FPointF = {100, 200};
    auto* b = ajoute(TCarrefour::Create());
    b->FPointF = {300, 200};
    auto* u = ajoute(TTension::Create());
    u->Debut = a;
    u->Fin = b;
    u->BorneDebut = u->BorneFin = 1;
    // Before any paint nothing tells where the label is.
    u->Fnom = "U";
    EXPECT_EQ(decalageVers(*u, {200, 240}), std::nullopt);
    EXPECT_FALSE(deplaceNom(*u, {200, 240}));
    // The curved arrow sets its label about its bow, whatever the offset: a release beyond the bow,
    // where the label shows, changes nothing.
    for (const bool tikz : {false, true}) {
        modeTikz = tikz;
        straight = false;
        peint();
        EXPECT_TRUE(u->nomDessine.visible) << tikz;
        EXPECT_FALSE(deplaceNom(*u, {200, 240})) << tikz;
        EXPECT_EQ(u->LabelOffset, 0) << tikz;
    }
    straight = true;
    u->Fnom.clear();
    peint();
    EXPECT_FALSE(nomDeplacable(*u));
    EXPECT_FALSE(u->nomDessine.visible);
    EXPECT_FALSE(deplaceNom(*u, {200, 240}));
    EXPECT_EQ(u->LabelOffset, 0);
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

TEST_F(PositionsNoms, LaCleNApparaitQueQuandLeNomABouge) {
    TDipole* d = dipoleA({200, 200}, 0);
    EXPECT_EQ(octetsDiagramme().find("PositionNom"), std::string::npos);
    for (const auto& [position, ligne] :
         {std::pair{pnDessus, "\r\nPositionNom=1\r\n"}, std::pair{pnDessous, "\r\nPositionNom=2\r\n"}}) {
        d->positionNom = position;
        EXPECT_NE(octetsDiagramme().find(ligne), std::string::npos);
    }
    // Read back, and a value no version writes falls back on the packages' own place.
    for (const auto& [texte, attendu] : {std::pair{"2", pnDessous}, std::pair{"1", pnDessus},
                                         std::pair{"7", pnDefaut}, std::pair{"x", pnDefaut}}) {
        const std::string chemin = (dossier / "n.pst").string();
        ecritFichier(chemin,
                     crlf(std::string("[D0]\nX=80\nY=80\nA=0\nnom=R\nM=0\nPositionNom=") + texte + "\n"));
        OuvreFichier(chemin);
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(static_cast<TDipole*>(listeObjets[0])->positionNom, attendu) << texte;
    }
}

TEST_F(PositionsNoms, LeSchemaAuxNomsDeplacesSeRelitOctetPourOctet) {
    OuvreFichier(fixture);
    ASSERT_EQ(listeObjets.Count(), 15);
    EXPECT_EQ(octetsDiagramme(), litFichier(fixture));
}

TEST_F(PositionsNoms, ExportsDesNomsDeplaces) {
    // Each name on the side the file gives it, in both pictures: "l_" on the right of the path, a
    // negative offset on the right of the line in pst-circ; a resistor's and a meter's name out of
    // the body; the LED's below it at a plain diode's offset, clear of the light arrows; the source's
    // long name beside its circle on the right; the capacitor that the path enters by terminal 2
    // takes "l_" for its top, which faces down; the junction's name above left, where its angle says;
    // slanted names, level in both, a resistor's taken out of its box as far out as any other's.
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw (11,5) node[circ]{} node[above left]{$N_1$} ;
\draw  (0.5,13) to [R,l_=$R_1$]  (1.5,13)  ;
\draw  (4.5,13) to [C,l_=$C_1$]  (5.5,13)  ;
\draw  (8.5,13) to [L,l_=$L_1$]  (9.5,13)  ;
\draw  (12.75,13) to [Do,l_=$D_1$]  (13.25,13)  ;
\draw  (0.75,9) to [leDo,l_=$D_{\mathrm{led}}$]  (1.25,9)  ;
\draw  (4.5,9) to [ammeter,l=$A_1$]  (5.5,9)  ;
\draw  (9,8.5) to [R,l_=$R_z$]  (9,9.5)  ;
\draw  (13,8.5) to [V,l_=$E_{\mathrm{alim}}$]  (13,9.5)  ;
\draw  (1.5,5) to [R,l=$R_2$]  (4,5) to [C,l_=$C_2$]  (6.5,5)  ;
\draw  (0.82,0.82) to [leDo,l_=$D_2$,label/align=straight]  (1.18,1.18)  ;
\draw  (5.85,0.65) to [C,l_=$C_3$,label/align=straight]  (5.15,1.35)  ;
\draw  (9.65,0.65) to [R,l=$R_3$,label/align=straight]  (10.35,1.35)  ;
\end{tikzpicture})");
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(16,14)
%\psset{intensitywidth=3\pslinewidth}
\pnode (4,5) {R_2b}
\pnode (11,5) {N0}
\pnode (0.5,13) {R_1a}
\pnode (1.5,13) {R_1b}
\resistor[labeloffset=-0.7](R_1a)(R_1b){$R_1$}
\pnode (4.5,13) {C_1a}
\pnode (5.5,13) {C_1b}
\capacitor[labeloffset=-0.7](C_1a)(C_1b){$C_1$}
\pnode (8.5,13) {L_1a}
\pnode (9.5,13) {L_1b}
\coil[dipolestyle=curved,labeloffset=-0.7](L_1a)(L_1b){$L_1$}
\pnode (12.75,13) {D_1a}
\pnode (13.25,13) {D_1b}
\newdiode[ison=false,labeloffset=-0.7](D_1a)(D_1b){$D_1$}
\pnode (0.75,9) {Da}
\pnode (1.25,9) {Db}
\newLED[ison=false,labeloffset=-0.7](Da)(Db){$D_{\mathrm{led}}$}
\pnode (4.5,9) {A_1a}
\pnode (5.5,9) {A_1b}
\circledipole[labeloffset=0.7](A_1a)(A_1b){$A_1$}
\pnode (9,8.5) {R_za}
\pnode (9,9.5) {R_zb}
\resistor[dipolestyle=zigzag,labeloffset=-0.7](R_za)(R_zb){$R_z$}
\pnode (13,8.5) {Ea}
\pnode (13,9.5) {Eb}
\Ucc[dipoleconvention=generator,labelInside=1](Ea)(Eb){}
\uput{0.58}[0](13,9){$E_{\mathrm{alim}}$}
\pnode (1.5,5) {R_2a}
\resistor[labeloffset=0.7](R_2a)(R_2b){$R_2$}
\pnode (6.5,5) {C_2a}
\capacitor(C_2a)(R_2b){$C_2$}
\uput[ul](N0){$N_1$}
\pscircle*(N0){2\pslinewidth}
\pnode (0.82,0.82) {D_2a}
\pnode (1.18,1.18) {D_2b}
\newLED[ison=false,labeloffset=-0.86](D_2a)(D_2b){$D_2$}
\pnode (5.85,0.65) {C_3a}
\pnode (5.15,1.35) {C_3b}
\capacitor[labeloffset=-0.86](C_3a)(C_3b){$C_3$}
\pnode (9.65,0.65) {R_3a}
\pnode (10.35,1.35) {R_3b}
\resistor[labeloffset=0.86](R_3a)(R_3b){$R_3$}
\end{pspicture}
%\normalsize)");
}

}  // namespace
