// A two-port's name put beyond one side of its body: the side a point calls for in the element's
// turned frame, one undo record, nothing recorded where the name already shows, the file key,
// picking the name where the paint drew it, and both exports of a diagram of moved names.
#include "model/noms_quadripoles.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas_enregistreur.h"
#include "display/noms_dessines.h"
#include "model/affichage.h"
#include "model/positions_noms.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

// The diagram that the round-trip test and the export test both load. It holds twelve two-ports;
// in the expected exports eleven have a moved name and the last coupler keeps its default place,
// so files with and without the position key are both exercised.
const std::string fixture = VOLTARO_TEST_DATA "/noms_quadripoles.pst";

// The name boxes these tests read are those the last paint left in nomDessine. A test therefore
// has to paint again after moving a name, switching dialect or switching to the sketch before it
// looks at a box.
class NomsQuadripoles : public SchemaTest {
protected:
    // Runs the real drawing code on a mute canvas, for what it leaves behind in each element's
    // nomDessine rather than for any picture.
    void peint() {
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        // The canvas is a local destroyed on return, so the global must not be left pointing at
        // it.
        canvasCourant = nullptr;
    }
    // The angle counts eighths of a turn, counterclockwise on screen: 1 is slanted, 2 a quarter
    // turn, 4 upside down. The name has to be non-empty, since an element without a name refuses
    // to have it moved.
    TQuadripole* quadripole(gQuadripole modele, TPointF p, int angle) {
        auto* q = ajoute(TQuadripole::Create(modele));
        q->FPointF = p;
        q->Fangle = angle;
        q->Fnom = "T_1";
        return q;
    }
    // The centre of a name's box from its two opposite corners. The tests use it as the point of a
    // press or a release, because it lies inside the box whatever the size of the name.
    static TPointF milieu(const TNomDessine& n) {
        return {(n.coin1.X + n.coin2.X) / 2, (n.coin1.Y + n.coin2.Y) / 2};
    }
};

// The offset is in screen pixels with Y growing downwards, while the expected side belongs to the
// element's own frame. The same offset {0, -90} thus gives cnDessus at angle 0, cnDroite at angle
// 2 and cnDessous at angle 4.
struct CasCote {
    int angle;
    TPointF vers;  // from the element's point
    TCoteNom attendu;
};

TEST_F(NomsQuadripoles, LeNomVaAuCoteDuCorpsLePlusProcheUnSeulPasAnnule) {
    // The sides are the frame's: turned a quarter turn, the top faces left and the right faces up.
    const CasCote cas[] = {
        {0, {0, -90}, cnDessus},  {0, {10, 90}, cnDessous}, {0, {-90, 20}, cnGauche},
        {0, {90, -20}, cnDroite}, {2, {-90, 0}, cnDessus},  {2, {0, -90}, cnDroite},
        {2, {0, 90}, cnGauche},   {4, {0, -90}, cnDessous}, {1, {-60, -60}, cnDessus},  // slanted
        {1, {60, -60}, cnDroite}, {-2, {90, 0}, cnDessus},  // a file may hold a negative angle
    };
    // Traced for angle 2 and offset {-90, 0}: the release falls at (210, 300), left of the point.
    // Turning that direction back by a quarter turn puts it above the level body, so the side is
    // cnDessus.
    for (const CasCote& c : cas) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.vers.X) + "," +
                     std::to_string(c.vers.Y));
        // Each case starts from an empty document, so the counts of undo records below are that
        // case's own.
        reinitialiseDocument();
        TQuadripole* q = quadripole(qTransfo, {300, 300}, c.angle);
        ASSERT_TRUE(deplaceNom(*q, {300 + c.vers.X, 300 + c.vers.Y}));
        EXPECT_EQ(q->coteNom, c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), 1);
        // Twice the offset keeps the direction and changes only the distance: for {0, -90} the
        // release is at (300, 120) instead of (300, 210). The side is the same, so the call
        // returns false and adds no second record.
        EXPECT_FALSE(deplaceNom(*q, {300 + 2 * c.vers.X, 300 + 2 * c.vers.Y}));
        EXPECT_EQ(pileSauvegarde.count(), 1);
        // The same pointer is read after the undo and after the redo, so the record has to change
        // the field of the existing element and not put another object in its place.
        ASSERT_TRUE(pileSauvegarde.annule());
        EXPECT_EQ(q->coteNom, cnDefaut);
        ASSERT_TRUE(pileSauvegarde.refait());
        EXPECT_EQ(q->coteNom, c.attendu);
    }
    // A new document, so that the count of zero at the end covers all the refusals that follow.
    reinitialiseDocument();
    TQuadripole* q = quadripole(qTransfo, {300, 300}, 0);
    EXPECT_FALSE(deplaceNom(*q, {300, 300}));  // on the point: no side
    // The point (300, 200) is straight above the element and would call for cnDessus if there were
    // a name. The refusal therefore comes from the empty name, and deplaceNom makes it itself,
    // without relying on its caller to ask nomDeplacable first.
    q->Fnom.clear();
    EXPECT_FALSE(nomDeplacable(*q));
    EXPECT_FALSE(deplaceNom(*q, {300, 200}));
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

TEST_F(NomsQuadripoles, LeNomSePrendOuLaPeintureLaMisDansLesDeuxDialectes) {
    // The dialect is a global that both the paint and the picking depend on. Taking TikZ first
    // leaves it at false when the loop ends.
    for (const bool tikz : {true, false}) {
        SCOPED_TRACE(tikz ? "tikz" : "pst");
        reinitialiseDocument();
        modeTikz = tikz;
        TQuadripole* t = quadripole(qTransfo, {200, 200}, 0);
        TQuadripole* c = quadripole(qOptoC, {500, 200}, 2);
        peint();
        // By default both names stand clear of the body in either dialect, so a press on the name
        // is not also a press on the element.
        for (TQuadripole* q : {t, c}) {
            ASSERT_TRUE(q->nomDessine.visible);
            EXPECT_EQ(nomSousLePoint(milieu(q->nomDessine), 2), q);
            EXPECT_FALSE(nomSurLeCorps(*q));
        }
        // Moved to the right of the level transformer, the name is drawn there and picked there.
        const TPointF avant = milieu(t->nomDessine);
        // The release is at {90, 10} from the point, mostly to the right, so the right side wins
        // over the bottom. The old centre was saved beforehand to check that the name can no
        // longer be picked there.
        ASSERT_TRUE(deplaceNom(*t, {290, 210}));
        peint();
        const TPointF apres = milieu(t->nomDessine);
        EXPECT_GT(apres.X, 200 + 10);
        EXPECT_NEAR(apres.Y, 200, 2);  // circuitikz's coils hang from the top terminals
        EXPECT_EQ(nomSousLePoint(apres, 2), t);
        EXPECT_EQ(nomSousLePoint(avant, 2), nullptr);
        // The coupler's bottom, turned to the page's right, takes it beyond its right side.
        ASSERT_TRUE(deplaceNom(*c, {600, 190}));
        EXPECT_EQ(c->coteNom, cnDessous);
        peint();
        // The left edge of the box is tested, not its centre, so the whole name has to be to the
        // right of x = 530.
        EXPECT_GT(c->nomDessine.coin1.X, 500 + 30);
        EXPECT_NEAR(milieu(c->nomDessine).Y, 200, 2);
        // The sketch draws no name: nothing to pick.
        symbolesSimples = true;
        // The paint is what withdraws the box: it clears visible, and the point that found the
        // name a moment ago then finds nothing.
        peint();
        EXPECT_FALSE(t->nomDessine.visible);
        EXPECT_EQ(nomSousLePoint(apres, 2), nullptr);
        // Put back before the next pass, which needs the names drawn again.
        symbolesSimples = false;
    }
}

TEST_F(NomsQuadripoles, LaBoiteGardeeEstCelleOuLeNomEstEcrit) {
    // Every model, level and turned, its name at each place: the box the drag picks from holds the
    // name's glyphs as drawn, and nothing of it lies on the far side of the element's point.
    for (const bool tikz : {true, false})
        for (int m = 0; m < nombreQuadripoles; ++m)
            for (const int angle : {0, 1, 2})
                for (int k = 0; k < nombreCotesNom; ++k) {
                    SCOPED_TRACE(std::string(tikz ? "tikz " : "pst ") + std::to_string(m) + " " +
                                 std::to_string(angle) + " " + std::to_string(k));
                    reinitialiseDocument();
                    modeTikz = tikz;
                    TQuadripole* q = quadripole(static_cast<gQuadripole>(m), {300, 300}, angle);
                    // A single letter comes out as one text call, so the drawn name can be
                    // recognised by its content and counted.
                    q->Fnom = "W";
                    q->coteNom = static_cast<TCoteNom>(k);
                    // Unlike the mute canvas, this one keeps the list of drawing calls, which lets
                    // the stored box be compared with where the text was really put.
                    CanvasEnregistreur canvas(840, 1160);
                    DessineSchema(canvas, nullptr);
                    canvasCourant = nullptr;
                    ASSERT_TRUE(q->nomDessine.visible);
                    const TNomDessine& n = q->nomDessine;
                    int glyphes = 0;
                    for (const Appel& a : canvas.appels) {
                        if (a.genre != Appel::texte || a.contenu != "W") continue;
                        ++glyphes;
                        // Only the first point of the text call is compared with the box, with
                        // half a pixel of tolerance on each edge.
                        EXPECT_GE(a.points[0].X, n.coin1.X - 0.5f);
                        EXPECT_LE(a.points[0].X, n.coin2.X + 0.5f);
                        EXPECT_GE(a.points[0].Y, n.coin1.Y - 0.5f);
                        EXPECT_LE(a.points[0].Y, n.coin2.Y + 0.5f);
                    }
                    // Exactly one: zero would mean the loop above had checked nothing, and two
                    // that the name was written both at its default place and at the chosen side.
                    EXPECT_EQ(glyphes, 1);
                    // cnDefaut stands for the package's own place and not for a side, so there is
                    // no side for the release to give back.
                    if (k == cnDefaut) continue;
                    // Beyond the side: the release at the box calls for the side it shows on.
                    EXPECT_EQ(coteQuadripoleVers(*q, milieu(n)), q->coteNom);
                }
}

TEST_F(NomsQuadripoles, RienNeChangeAuDessusDuCoupleurQueCircuitikzNommeDejaLa) {
    modeTikz = true;
    TQuadripole* c = quadripole(qGenerique, {200, 200}, 0);
    // Painted before the move, so that nomDessine holds the side where circuitikz puts the name.
    peint();
    EXPECT_EQ(c->nomDessine.cote, pnDessus);
    // The stored field is cnDefaut and the release calls for cnDessus, yet nothing is recorded:
    // what counts is the side where the name shows, not whether the field would change.
    EXPECT_FALSE(deplaceNom(*c, {200, 100}));
    EXPECT_EQ(c->coteNom, cnDefaut);
    EXPECT_EQ(pileSauvegarde.count(), 0);
    // pst-circ writes it in the middle of its box: above is a move.
    modeTikz = false;
    // The box still described circuitikz's picture. Once repainted for pst-circ, the very same
    // release becomes a real move.
    peint();
    EXPECT_TRUE(deplaceNom(*c, {200, 100}));
    EXPECT_EQ(c->coteNom, cnDessus);
}

TEST_F(NomsQuadripoles, LaCleNApparaitQueQuandLeNomABouge) {
    TQuadripole* q = quadripole(qGyrator, {200, 200}, 0);
    EXPECT_EQ(octetsDiagramme().find("PositionNom"), std::string::npos);
    // The line ends on both sides of the searched text make it match a whole line, so a longer
    // number beginning with the same digit would not pass.
    for (const auto& [cote, ligne] :
         {std::pair{cnDessus, "\r\nPositionNom=1\r\n"}, std::pair{cnDessous, "\r\nPositionNom=2\r\n"},
          std::pair{cnGauche, "\r\nPositionNom=3\r\n"}, std::pair{cnDroite, "\r\nPositionNom=4\r\n"}}) {
        q->coteNom = cote;
        EXPECT_NE(octetsDiagramme().find(ligne), std::string::npos);
    }
    // The reading side of the key: 3 and 4 give their sides, while 5, just past the last one, and
    // a text that is no number both fall back to cnDefaut without the element being lost.
    for (const auto& [texte, attendu] : {std::pair{"3", cnGauche}, std::pair{"4", cnDroite},
                                         std::pair{"5", cnDefaut}, std::pair{"x", cnDefaut}}) {
        const std::string chemin = (dossier / "q.pst").string();
        ecritFichier(chemin,
                     crlf(std::string("[Q0]\nX=200\nY=200\nA=0\nnom=T\nM=0\nPositionNom=") + texte + "\n"));
        OuvreFichier(chemin);
        // The count stops the test before the next line takes the first object, which is a
        // two-port because the file has no other section.
        ASSERT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(static_cast<TQuadripole*>(listeObjets[0])->coteNom, attendu) << texte;
    }
}

// Loading and writing back must give the very bytes of the file, so the unmoved coupler must not
// gain a key and the moved names must keep theirs.
TEST_F(NomsQuadripoles, LeSchemaSeRelitOctetPourOctet) {
    OuvreFichier(fixture);
    ASSERT_EQ(listeObjets.Count(), 12);
    EXPECT_EQ(octetsDiagramme(), litFichier(fixture));
}

// The anchor is named in the shape's frame but the placement word in the page's: T_2, turned by 90
// degrees with its name on top, is written at T1.north with node[left]. A moved name leaves the
// shape's own label empty, so that it is not printed twice.
TEST_F(NomsQuadripoles, ExportsDesNomsDeplaces) {
    // Each name level beyond the side its key gives, in the element's turned frame: at the shape's
    // anchor of that side in circuitikz, off the middle of what pst-circ draws by \uput; the last
    // coupler, untouched, keeps each package's own place.
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw (2,14) node[transformer,yscale=0.952] (T) {} (T.west) node[left]{$T_1$} ;
\draw (7,14) node[gyrator,yscale=0.952] (G) {} (G.south) node[below]{$G_1$} ;
\draw (12,14) node[coupler,yscale=1.1] (C) {} (C.east) node[right]{$K_1$} ;
\draw (17,14) node[coupler2,yscale=1.1] (C0) {} (C0.north) node[above]{$Q_1$} ;
\draw (2,8) node[transformer,rotate=90,yscale=0.952,transform shape] (T1) {} (T1.north) node[left]{$T_2$} ;
\draw (7,8) node[gyrator,rotate=90,yscale=0.952] (G2) {} (G2.east) node[above]{$G_2$} ;
\draw (12,8) node[coupler,rotate=90,yscale=1.1] (C3) {} (C3.south) node[right]{$K_2$} ;
\draw (17,8) node[coupler2,rotate=90,yscale=1.1] (C4) {} (C4.west) node[below]{$Q_2$} ;
\draw (2,2) node[transformer core,rotate=45,yscale=0.952,transform shape] (T5) {} (T5.east) node[above right]{$T_3$} ;
\draw (7,2) node[coupler,rotate=45,yscale=1.1] (C6) {} (C6.north) node[above left]{$K_3$} ;
\draw (12,2) node[transformer core,yscale=0.952] (T7) {} (T7.south) node[below]{$T_4$} ;
\draw (17,2) node[coupler2,yscale=1.1] (C8) {$Q_3$} ;
\draw  (1,15) -| (T.A1) (T.A2) |- (1,13)  ;
\draw  (3,15) -| (T.B1) (T.B2) |- (3,13)  ;
\draw  (6,15) -| (G.A1) (G.A2) |- (6,13)  ;
\draw  (8,15) -| (G.B1) (G.B2) |- (8,13)  ;
\draw  (11,14.5) -| (C.4) (C.1) |- (11,13.5)  ;
\draw  (13,14.5) -| (C.3) (C.2) |- (13,13.5)  ;
\draw  (16,14.5) -| (C0.4) (C0.1) |- (16,13.5)  ;
\draw  (18,14.5) -| (C0.3) (C0.2) |- (18,13.5)  ;
\draw  (1,7) |- (T1.A1) (T1.A2) -| (3,7)  ;
\draw  (1,9) |- (T1.B1) (T1.B2) -| (3,9)  ;
\draw  (6,7) |- (G2.A1) (G2.A2) -| (8,7)  ;
\draw  (6,9) |- (G2.B1) (G2.B2) -| (8,9)  ;
\draw  (11.5,7) |- (C3.4) (C3.1) -| (12.5,7)  ;
\draw  (11.5,9) |- (C3.3) (C3.2) -| (12.5,9)  ;
\draw  (16.5,7) |- (C4.4) (C4.1) -| (17.5,7)  ;
\draw  (16.5,9) |- (C4.3) (C4.2) -| (17.5,9)  ;
\draw  (0.59,2) -- (T5.A1) (T5.A2) -- (2,0.59)  ;
\draw  (2,3.41) -- (T5.B1) (T5.B2) -- (3.41,2)  ;
\draw  (5.94,1.65) -- (C6.4) (C6.1) -- (6.65,0.94)  ;
\draw  (7.35,3.06) -- (C6.3) (C6.2) -- (8.06,2.35)  ;
\draw  (11,3) -| (T7.A1) (T7.A2) |- (11,1)  ;
\draw  (13,3) -| (T7.B1) (T7.B2) |- (13,1)  ;
\draw  (16,2.5) -| (C8.4) (C8.1) |- (16,1.5)  ;
\draw  (18,2.5) -| (C8.3) (C8.2) |- (18,1.5)  ;
\end{tikzpicture})");
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(21,18)
%\psset{intensitywidth=3\pslinewidth}
\pnode (1.5,16.5) {T_1Ea}
\pnode (1.5,13.5) {T_1Eb}
\pnode (4.5,16.5) {T_1Sa}
\pnode (4.5,13.5) {T_1Sb}
\transformer(T_1Ea)(T_1Eb)(T_1Sa)(T_1Sb){}
\uput[l](1.5,15){$T_1$}
\pnode (6.5,16.5) {G_1Ea}
\pnode (6.5,13.5) {G_1Eb}
\pnode (9.5,16.5) {G_1Sa}
\pnode (9.5,13.5) {G_1Sb}
\quadripole(G_1Ea)(G_1Eb)(G_1Sa)(G_1Sb){}
\uput[d](8,13.8){$G_1$}
\pnode (11.5,16.5) {K_1Ea}
\pnode (11.5,13.5) {K_1Eb}
\pnode (14.5,16.5) {K_1Sa}
\pnode (14.5,13.5) {K_1Sb}
\optoCoupler(K_1Ea)(K_1Eb)(K_1Sa)(K_1Sb){}
\uput[r](14.5,15){$K_1$}
\pnode (16.5,16) {Q_1Ea}
\pnode (16.5,14) {Q_1Eb}
\pnode (19.5,16) {Q_1Sa}
\pnode (19.5,14) {Q_1Sb}
\quadripole(Q_1Ea)(Q_1Eb)(Q_1Sa)(Q_1Sb){}
\uput[u](18,16.2){$Q_1$}
\pnode (1.5,7.5) {T_2Ea}
\pnode (4.5,7.5) {T_2Eb}
\pnode (1.5,10.5) {T_2Sa}
\pnode (4.5,10.5) {T_2Sb}
\rput{90}(3,9){\pnode(-1.5,1.5){T_2a}\pnode(-1.5,-1.5){T_2b}\pnode(1.5,1.5){T_2c}\pnode(1.5,-1.5){T_2d}\transformer(T_2a)(T_2b)(T_2c)(T_2d){}}
\uput[l](1.5,9){$T_2$}
\pnode (6.5,7.5) {G_2Ea}
\pnode (9.5,7.5) {G_2Eb}
\pnode (6.5,10.5) {G_2Sa}
\pnode (9.5,10.5) {G_2Sb}
\rput{90}(8,9){\pnode(-1.5,1.5){G_2a}\pnode(-1.5,-1.5){G_2b}\pnode(1.5,1.5){G_2c}\pnode(1.5,-1.5){G_2d}\quadripole(G_2a)(G_2b)(G_2c)(G_2d){}}
\uput[u](8,10.5){$G_2$}
\pnode (11.5,7.5) {K_2Ea}
\pnode (14.5,7.5) {K_2Eb}
\pnode (11.5,10.5) {K_2Sa}
\pnode (14.5,10.5) {K_2Sb}
\rput{90}(13,9){\pnode(-1.5,1.5){K_2a}\pnode(-1.5,-1.5){K_2b}\pnode(1.5,1.5){K_2c}\pnode(1.5,-1.5){K_2d}\optoCoupler(K_2a)(K_2b)(K_2c)(K_2d){}}
\uput[r](14.5,9){$K_2$}
\pnode (17,7.5) {Q_2Ea}
\pnode (19,7.5) {Q_2Eb}
\pnode (17,10.5) {Q_2Sa}
\pnode (19,10.5) {Q_2Sb}
\rput{90}(18,9){\pnode(-1.5,1){Q_2a}\pnode(-1.5,-1){Q_2b}\pnode(1.5,1){Q_2c}\pnode(1.5,-1){Q_2d}\quadripole(Q_2a)(Q_2b)(Q_2c)(Q_2d){}}
\uput[d](18,7.5){$Q_2$}
\pnode (0.88,3) {T_3Ea}
\pnode (3,0.88) {T_3Eb}
\pnode (3,5.12) {T_3Sa}
\pnode (5.12,3) {T_3Sb}
\rput{45}(3,3){\pnode(-1.5,1.5){T_3a}\pnode(-1.5,-1.5){T_3b}\pnode(1.5,1.5){T_3c}\pnode(1.5,-1.5){T_3d}\transformer(T_3a)(T_3b)(T_3c)(T_3d){}}
\uput[ur](4.06,4.06){$T_3$}
\pnode (5.88,3) {K_3Ea}
\pnode (8,0.88) {K_3Eb}
\pnode (8,5.12) {K_3Sa}
\pnode (10.12,3) {K_3Sb}
\rput{45}(8,3){\pnode(-1.5,1.5){K_3a}\pnode(-1.5,-1.5){K_3b}\pnode(1.5,1.5){K_3c}\pnode(1.5,-1.5){K_3d}\optoCoupler(K_3a)(K_3b)(K_3c)(K_3d){}}
\uput[ul](6.94,4.06){$K_3$}
\pnode (11.5,4.5) {T_4Ea}
\pnode (11.5,1.5) {T_4Eb}
\pnode (14.5,4.5) {T_4Sa}
\pnode (14.5,1.5) {T_4Sb}
\transformer(T_4Ea)(T_4Eb)(T_4Sa)(T_4Sb){}
\uput[d](13,1.5){$T_4$}
\pnode (16.5,4) {Q_3Ea}
\pnode (16.5,2) {Q_3Eb}
\pnode (19.5,4) {Q_3Sa}
\pnode (19.5,2) {Q_3Sb}
\quadripole(Q_3Ea)(Q_3Eb)(Q_3Sa)(Q_3Sb){$Q_3$}
\end{pspicture}
%\normalsize)");
}

}  // namespace
