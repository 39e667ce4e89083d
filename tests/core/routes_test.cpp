// Wire routes: the path edits a drag makes, the corners lined up again when an end moves, the keys of
// a routed wire in its file, what the exports write for it, and the undo of an edit.
#include "model/routes.h"

#include <string>
#include <vector>

#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string texte(const TChemin2D& c) {
    std::string r;
    for (const TPointF p : c)
        r += (r.empty() ? "" : " ") + std::to_string(static_cast<int>(p.X)) + "," +
             std::to_string(static_cast<int>(p.Y));
    return r;
}

// Every segment horizontal or vertical and of some length.
bool droitEtPlein(const TChemin2D& c) {
    for (std::size_t k = 0; k + 1 < c.size(); ++k) {
        const TPointF a = c[k], b = c[k + 1];
        if (a == b || (a.X != b.X && a.Y != b.Y)) return false;
    }
    return true;
}

struct CasEdition {
    const char* nom;
    TChemin2D chemin;
    std::function<TChemin2D(const TChemin2D&)> edition;
    const char* attendu;
};

class EditionChemin : public ::testing::TestWithParam<CasEdition> {};

TEST_P(EditionChemin, DonneLeCheminAttendu) {
    const CasEdition& c = GetParam();
    const TChemin2D r = c.edition(c.chemin);
    EXPECT_EQ(texte(r), c.attendu);
    EXPECT_TRUE(droitEtPlein(r)) << texte(r);
    // The ends never move.
    EXPECT_EQ(r.front(), c.chemin.front());
    EXPECT_EQ(r.back(), c.chemin.back());
}

const TChemin2D U{{0, 0}, {0, -40}, {80, -40}, {80, 0}};
const TChemin2D L{{0, 0}, {0, 40}, {100, 40}};
const TChemin2D Z{{0, 0}, {40, 0}, {40, 40}, {100, 40}};
const TChemin2D droite{{0, 0}, {100, 0}};
const TChemin2D droiteCoupee{{0, 0}, {40, 0}, {100, 0}};

INSTANTIATE_TEST_SUITE_P(
    Routes, EditionChemin,
    ::testing::Values(
        // The top of a U goes up: its two sides stretch, no corner is added.
        CasEdition{"U_monte", U, [](const TChemin2D& c) { return cheminSegmentDeplace(c, 1, -20); },
                   "0,0 0,-60 80,-60 80,0"},
        // A segment at an end cannot take the end along: a new segment joins the end to it.
        CasEdition{"bout_decale", droite, [](const TChemin2D& c) { return cheminSegmentDeplace(c, 0, 40); },
                   "0,0 0,40 100,40 100,0"},
        // The middle of a Z brought onto the start's column: the Z becomes an L.
        CasEdition{"Z_vers_L", Z, [](const TChemin2D& c) { return cheminSegmentDeplace(c, 1, -40); },
                   "0,0 0,40 100,40"},
        // Beyond a corner the user put on a straight run, the rest of the run stays: a jog.
        CasEdition{"coin_ajoute_puis_decale", droiteCoupee,
                   [](const TChemin2D& c) { return cheminSegmentDeplace(c, 1, 20); },
                   "0,0 40,0 40,20 100,20 100,0"},
        CasEdition{"sans_decalage", U, [](const TChemin2D& c) { return cheminSegmentDeplace(c, 1, 0); },
                   "0,0 0,-40 80,-40 80,0"},
        // A corner goes on the segment at the grid point nearest the click.
        CasEdition{"coin_sur_le_segment", droite,
                   [](const TChemin2D& c) {
                       return cheminCoinAjoute(c, 0, {47, 13});
                   },
                   "0,0 40,0 100,0"},
        // None where the grid point is an end.
        CasEdition{"coin_sur_un_bout", droite,
                   [](const TChemin2D& c) {
                       return cheminCoinAjoute(c, 0, {6, -8});
                   },
                   "0,0 100,0"},
        // A corner that turns nothing goes without a trace.
        CasEdition{"coin_droit_retire", droiteCoupee,
                   [](const TChemin2D& c) { return cheminCoinRetire(c, 1); }, "0,0 100,0"},
        // A corner of a U goes: the corner across from it joins the rest, and the U is straight.
        CasEdition{"coin_du_U_retire", U, [](const TChemin2D& c) { return cheminCoinRetire(c, 1); },
                   "0,0 80,0"},
        // A corner dragged: both its segments follow, the route stays square.
        CasEdition{"coin_deplace", L,
                   [](const TChemin2D& c) {
                       return cheminCoinDeplace(c, 1, {43, 78});
                   },
                   "0,0 40,0 40,80 100,80 100,40"},
        // A corner dragged onto its neighbour goes; the L turns the other way.
        CasEdition{"coin_sur_son_voisin", L,
                   [](const TChemin2D& c) {
                       return cheminCoinDeplace(c, 1, {3, -4});
                   },
                   "0,0 100,0 100,40"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasAjuste {
    const char* nom;
    TPointF debut, fin;
    std::vector<TPointF> coins;
    Torientation orientation;
    const char* attendu;
};

class CoinsAjustes : public ::testing::TestWithParam<CasAjuste> {};

TEST_P(CoinsAjustes, SuiventLesBouts) {
    const CasAjuste& c = GetParam();
    TChemin2D chemin{c.debut};
    for (const TPointF p : coinsAjustes(c.debut, c.fin, c.coins, c.orientation)) chemin.push_back(p);
    chemin.push_back(c.fin);
    EXPECT_EQ(texte(chemin), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, CoinsAjustes,
    ::testing::Values(
        CasAjuste{"droit_sans_coin", {0, 0}, {100, 0}, {}, oHoriz, "0,0 100,0"},
        // Ends out of line with no corner: one turn, the way the first lead leaves.
        CasAjuste{"sans_coin_horizontal", {0, 0}, {100, 40}, {}, oHoriz, "0,0 100,0 100,40"},
        CasAjuste{"sans_coin_vertical", {0, 0}, {100, 40}, {}, oVert, "0,0 0,40 100,40"},
        CasAjuste{"un_coin_en_place", {0, 0}, {100, 40}, {{0, 40}}, oHoriz, "0,0 0,40 100,40"},
        // The first end moved right: the corner above it goes along, the last segment stretches.
        CasAjuste{"un_coin_suit_le_debut", {20, 0}, {100, 40}, {{0, 40}}, oHoriz, "20,0 20,40 100,40"},
        // The last end moved down: the corner beside it follows.
        CasAjuste{"un_coin_suit_la_fin", {0, 0}, {100, 60}, {{0, 40}}, oHoriz, "0,0 0,60 100,60"},
        // Two corners: the first end moved down, its corner follows along the shared row.
        CasAjuste{
            "deux_coins_debut", {0, 20}, {100, 60}, {{40, 0}, {40, 60}}, oHoriz, "0,20 40,20 40,60 100,60"},
        CasAjuste{"deux_coins_fin", {0, 0}, {100, 80}, {{40, 0}, {40, 60}}, oHoriz, "0,0 40,0 40,80 100,80"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A diagram with routed wires: a detour over the top between two resistors, a wire that routes itself
// from a capacitor to a junction, a route whose first corner is out of line with its end, and one
// corner between a resistor and the junction.
const fs::path fixture = VOLTARO_TEST_DATA "/fils_routes.pst";

class RoutesFichier : public SchemaTest {};

TEST_F(RoutesFichier, RelitEtRecritOctetPourOctet) {
    OuvreFichier(fixture.string());
    ASSERT_EQ(listeObjets.Count(), 8);
    const auto* detour = dynamic_cast<Tlien*>(listeObjets[4]);
    const auto* libre = dynamic_cast<Tlien*>(listeObjets[5]);
    ASSERT_TRUE(detour && libre);
    ASSERT_TRUE(detour->route);
    EXPECT_EQ(texte(*detour->route), "280,120 360,120 360,320");
    EXPECT_FALSE(libre->route);
    const fs::path copie = dossier / "copie.pst";
    SauveFichier(copie.string());
    EXPECT_EQ(litFichier(copie), litFichier(fixture));
}

TEST_F(RoutesFichier, UneRouteAnnuleeRendLesOctets) {
    // A file without routes: an edit undone writes none of the new keys.
    const fs::path source = VOLTARO_TEST_DATA "/exemple_resistance_masse.pst";
    OuvreFichier(source.string());
    decouvreNoeuds();
    auto* l = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(l, nullptr);
    // The resistor is drawn stretched up to the ground's column: the wire is seen to start there.
    const TChemin2D avant = cheminLien(*l);
    ASSERT_EQ(texte(avant), "240,100 240,160");
    ASSERT_TRUE(modifieRoute(*l, cheminSegmentDeplace(avant, 0, 40)));
    const std::string modifie = octetsDiagramme();
    // The new keys in the wire's section only: the wire went right two steps between its ends, which
    // are kept where it was seen to start and end.
    EXPECT_EQ(modifie.substr(modifie.find("[L2]")),
              crlf("[L2]\nX=0\nY=0\nA=0\nnom=\nOD=0\nOF=1\nD=2\nF=1\n"
                   "Coins=2\nCoinX1=280\nCoinY1=100\nCoinX2=280\nCoinY2=160\n"
                   "DepartX=240\nDepartY=100\nArriveeX=240\nArriveeY=160\n\n"));
    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_FALSE(l->route);
    EXPECT_EQ(octetsDiagramme(), litFichier(source));
    ASSERT_TRUE(pileSauvegarde.refait());
    EXPECT_EQ(octetsDiagramme(), modifie);
    // Read back, the kept ends write the same bytes.
    const fs::path copie = dossier / "route.pst";
    SauveFichier(copie.string());
    OuvreFichier(copie.string());
    EXPECT_EQ(octetsDiagramme(), modifie);
}

// The resistor of that file is drawn stretched right up to the ground's column. Once the wire is
// routed, the resistor moves: the wire keeps meeting it where it was drawn stretched to while that
// place is still ahead of its terminal along its lead.
struct CasBoutGarde {
    const char* nom;
    float dx, dy;
    const char* noeud;       // where the resistor's right-hand terminal is drawn to
    const char* chemin;      // the wire, from there
    bool avecLeFil = false;  // the wire moves with the resistor, as in a group drag
};

class BoutGarde : public SchemaTest, public ::testing::WithParamInterface<CasBoutGarde> {};

TEST_P(BoutGarde, LElementEtireLeResteTantQuIlLePeut) {
    OuvreFichier(VOLTARO_TEST_DATA "/exemple_resistance_masse.pst");
    decouvreNoeuds();
    auto* l = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(l, nullptr);
    TObjet* r = listeObjets[0];
    const auto noeud = [r] { return texte({r->getNoeud(2).FPointF}); };
    EXPECT_EQ(noeud(), "240,100");
    ASSERT_TRUE(modifieRoute(*l, cheminSegmentDeplace(cheminLien(*l), 0, 40)));
    decouvreNoeuds();
    // The edit itself changes nothing but the wire.
    EXPECT_EQ(noeud(), "240,100");
    EXPECT_EQ(texte(cheminLien(*l)), "240,100 280,100 280,160 240,160");
    r->Offset(GetParam().dx, GetParam().dy);
    if (GetParam().avecLeFil) l->Offset(GetParam().dx, GetParam().dy);
    decouvreNoeuds();
    EXPECT_EQ(noeud(), GetParam().noeud);
    EXPECT_EQ(texte(cheminLien(*l)), GetParam().chemin);
    EXPECT_TRUE(droitEtPlein(cheminLien(*l))) << texte(cheminLien(*l));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, BoutGarde,
    ::testing::Values(
        // Back along its lead: drawn longer, to the same place.
        CasBoutGarde{"recule", -40, 0, "240,100", "240,100 280,100 280,160 240,160"},
        // Closer along its lead, still short of the place.
        CasBoutGarde{"avance", 20, 0, "240,100", "240,100 280,100 280,160 240,160"},
        // Down off the line: the end comes down with it, the first corner with the end.
        CasBoutGarde{"descend", 0, 20, "240,120", "240,120 280,120 280,160 240,160"},
        CasBoutGarde{"en_biais", -20, -20, "240,80", "240,80 280,80 280,160 240,160"},
        // Past the place: the resistor is not folded back, the wire meets its terminal.
        CasBoutGarde{"depasse", 40, 0, "260,100", "260,100 280,100 280,160 240,160"},
        // Moved together, the kept end goes along and the resistor is still drawn stretched up to it.
        CasBoutGarde{"avec_le_fil", 40, -20, "280,80", "280,80 320,80 320,160 240,160", true}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasCles {
    const char* nom;
    const char* cles;  // after the wire's ends
    bool routee;
    const char* coins;
    const char* bouts = "- -";  // where the route keeps its start and its end, "-" for none
};

class RoutesLues : public DocumentTest, public ::testing::WithParamInterface<CasCles> {};

TEST_P(RoutesLues, CommeLeFichierLesDonne) {
    const std::string s = std::string(
                              "[N0]\nX=100\nY=100\nA=0\nnom=\nC=1\n\n[N1]\nX=300\nY=200\nA=0\nnom=\nC=1\n\n"
                              "[L2]\nX=0\nY=0\nA=0\nnom=\nOD=0\nOF=1\nD=1\nF=1\n") +
                          GetParam().cles + "\n";
    const fs::path chemin = dossier / "r.pst";
    ecritFichier(chemin, crlf(s));
    OuvreFichier(chemin.string());
    const auto* l = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->route.has_value(), GetParam().routee);
    if (l->route) {
        EXPECT_EQ(texte(*l->route), GetParam().coins);
    }
    const auto bout = [](const std::optional<TPointF>& p) { return p ? texte({*p}) : std::string("-"); };
    EXPECT_EQ(bout(l->routeDebut) + " " + bout(l->routeFin), GetParam().bouts);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RoutesLues,
    ::testing::Values(
        CasCles{"sans_cle", "", false, ""},
        // A route the user kept straight.
        CasCles{"zero_coin", "Coins=0\n", true, ""},
        CasCles{"deux_coins", "Coins=2\nCoinX1=200\nCoinY1=100\nCoinX2=200\nCoinY2=200\n", true,
                "200,100 200,200"},
        // A count larger than the corners given stops at the first one missing.
        CasCles{"compte_trop_grand", "Coins=9\nCoinX1=200\nCoinY1=100\nCoinX2=200\n", true, "200,100"},
        CasCles{"compte_negatif", "Coins=-4\nCoinX1=200\nCoinY1=100\n", true, ""},
        CasCles{"bouts_gardes", "Coins=0\nDepartX=100\nDepartY=120\nArriveeX=280\nArriveeY=200\n", true, "",
                "100,120 280,200"},
        // An end with a coordinate missing is not kept.
        CasCles{"bout_incomplet", "Coins=0\nDepartX=100\nArriveeX=280\nArriveeY=200\n", true, "",
                "- 280,200"},
        // Ends mean nothing to a wire that routes itself.
        CasCles{"bouts_sans_route", "DepartX=100\nDepartY=120\n", false, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(RoutesFichier, ExporteLaRouteDessinee) {
    EXPECT_EQ(exporte(fixture, false), R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(10,9)
%\psset{intensitywidth=3\pslinewidth}
\pnode (8,0) {N0}
\pnode (2.5,6) {R_1b}
\pnode (2.5,8) {R_1b_1}
\pnode (6,8) {R_1b_2}
\pnode (6,3) {R_1b_3}
\pnode (7.5,3) {R_2a}
\pnode (2,0) {C_1b}
\pnode (1.5,6) {R_1a}
\pnode (0,6) {R_1a_1}
\pnode (0,1.5) {R_1a_2}
\pnode (2,1.5) {C_1a}
\pnode (8.5,3) {R_2b}
\pnode (8.5,0) {R_2b_1}
\resistor[labeloffset=0](R_1a)(R_1b){$R_1$}
\resistor[labeloffset=0](R_2a)(R_2b){$R_2$}
\capacitor(C_1a)(C_1b){$C_1$}
\uput[r](N0){$A$}
\pscircle*(N0){2\pslinewidth}
\wire(R_1b)(R_1b_1)
\wire(R_1b_1)(R_1b_2)
\wire(R_1b_2)(R_1b_3)
\wire(R_1b_3)(R_2a)
\wire(C_1b)(N0)
\wire(R_1a)(R_1a_1)
\wire(R_1a_1)(R_1a_2)
\wire(R_1a_2)(C_1a)
\wire(R_2b)(R_2b_1)
\wire(R_2b_1)(N0)
\end{pspicture}
%\normalsize)");
    EXPECT_EQ(exporte(fixture, true), R"(\begin{tikzpicture}
\draw (8,0) node[circ]{} node[right]{$A$} ;
\draw  (1.5,6) to [R,l=$R_1$]  (2.5,6) -- (2.5,8) -- (6,8) -- (6,3) -- (7.5,3) to [R,l=$R_2$]  (8.5,3) -- (8.5,0) -- (8,0) -- (2,0) to [C,l=$C_1$]  (2,1.5) -- (0,1.5) -- (0,6) -- (1.5,6)  ;
\end{tikzpicture})");
}

TEST_F(RoutesFichier, LesCoinsSuiventUnElementDeplace) {
    OuvreFichier(fixture.string());
    auto* detour = dynamic_cast<Tlien*>(listeObjets[4]);
    ASSERT_NE(detour, nullptr);
    decouvreNoeuds();
    const TChemin2D avant = cheminLien(*detour);
    // The second resistor goes down two steps and right one.
    listeObjets[1]->Offset(20, 40);
    decouvreNoeuds();
    const TChemin2D apres = cheminLien(*detour);
    EXPECT_TRUE(droitEtPlein(apres)) << texte(apres);
    ASSERT_EQ(apres.size(), avant.size()) << texte(avant) << " / " << texte(apres);
    // Only the last corner moved, down with the resistor's row; the last segment got longer.
    for (std::size_t k = 0; k + 2 < avant.size(); ++k) EXPECT_EQ(avant[k], apres[k]) << k;
    EXPECT_EQ(apres[apres.size() - 2], (TPointF{avant[avant.size() - 2].X, avant.back().Y + 40}));
    EXPECT_EQ(apres.back(), (TPointF{avant.back().X + 20, avant.back().Y + 40}));
}

TEST_F(RoutesFichier, UnGroupeDeplaceEmporteSesCoins) {
    OuvreFichier(fixture.string());
    auto* detour = dynamic_cast<Tlien*>(listeObjets[4]);
    ASSERT_NE(detour, nullptr);
    decouvreNoeuds();
    const TChemin2D avant = cheminLien(*detour);
    // The two resistors and the wire between them, as a group drag moves them.
    for (const int i : {0, 1, 4}) listeObjets[i]->Offset(40, -20);
    decouvreNoeuds();
    TChemin2D decale;
    for (const TPointF p : avant) decale.push_back({p.X + 40, p.Y - 20});
    EXPECT_EQ(texte(cheminLien(*detour)), texte(decale));
}

TEST_F(RoutesFichier, UneEditionPartDeLaRouteAutomatique) {
    // Two junctions out of line: the wire turns once by itself.
    auto* a = ajoute(TCarrefour::Create());
    a->FPointF = {100, 100};
    auto* b = ajoute(TCarrefour::Create());
    b->FPointF = {300, 200};
    Tlien* l = fil(a, 1, b, 1);
    decouvreNoeuds();
    const TChemin2D automatique = cheminLien(*l);
    EXPECT_EQ(texte(automatique), "100,100 100,200 300,200");
    TEditionRoute e;
    e.commence(*l);
    EXPECT_EQ(texte(e.depart()), texte(automatique));
    // Live: the wire shows each step of the drag, and only the last counts.
    e.montre(cheminSegmentDeplace(e.depart(), 1, 20));
    e.montre(cheminSegmentDeplace(e.depart(), 1, 60));
    EXPECT_EQ(pileSauvegarde.count(), 0);
    ASSERT_TRUE(e.finit());
    EXPECT_EQ(pileSauvegarde.count(), 1);
    decouvreNoeuds();
    EXPECT_EQ(texte(cheminLien(*l)), "100,100 100,260 300,260 300,200");
    ASSERT_TRUE(pileSauvegarde.annule());
    EXPECT_FALSE(l->route);
    decouvreNoeuds();
    EXPECT_EQ(texte(cheminLien(*l)), texte(automatique));
    // A drag that comes back to where it started leaves no record; one given up puts the wire back.
    e.commence(*l);
    e.montre(cheminSegmentDeplace(e.depart(), 1, 20));
    e.montre(e.depart());
    EXPECT_FALSE(e.finit());
    EXPECT_FALSE(l->route);
    e.commence(*l);
    e.montre(cheminSegmentDeplace(e.depart(), 1, 20));
    e.annule();
    EXPECT_FALSE(l->route);
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_EQ(pileSauvegarde.countRefaire(), 1);
}

}  // namespace
