// The painting of the whole scene: surface, page, grid, discovery before drawing, the elements in
// list order and the current one in red; and the menu items a paint enables.
#include "display/scene.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "canvas_enregistreur.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "schema_realiste.h"

namespace {

class SceneTest : public DocumentTest {
protected:
    void TearDown() override {
        canvasCourant = nullptr;
        DocumentTest::TearDown();
    }
};

TDipole* resistance(const std::string& nom, TPointF p) {
    auto d = TDipole::CreateSimple();
    d->Fnom = nom;
    d->FPointF = p;
    return ajoute(std::move(d));
}

// The texts drawn, as name:colour, in order.
std::string textes(const CanvasEnregistreur& c) {
    std::string r;
    for (const Appel& a : c.appels)
        if (a.genre == Appel::texte)
            r += a.contenu + (a.etat.couleurRemplissage == couleurRouge   ? ":rouge "
                              : a.etat.couleurRemplissage == couleurNoire ? ":noir "
                                                                          : ":autre ");
    return r;
}

TEST_F(SceneTest, FondPuisPageBlancheBorneeParLaSurface) {
    struct Cas {
        float largeur, hauteur;
        const char* attendu;
    };
    const Cas cas[] = {
        {1000, 1300, "plein rect (0,0) (1000,1300)\nplein rect (0,0) (840,1160)\n"},
        // Narrower than the page: white over the whole width, no grey strip on the right.
        {600, 500, "plein rect (0,0) (600,500)\nplein rect (0,0) (600,500)\n"},
    };
    for (const Cas& c : cas) {
        CanvasEnregistreur canvas(c.largeur, c.hauteur);
        DessineSchema(canvas, nullptr);
        EXPECT_EQ(canvasCourant, &canvas);
        ASSERT_GE(canvas.appels.size(), 2u);
        const std::vector<Appel> fonds(canvas.appels.begin(), canvas.appels.begin() + 2);
        EXPECT_EQ(trace(fonds, {0, 0}), c.attendu);
        EXPECT_EQ(fonds[0].etat.couleurRemplissage, 0xFFD3D3D3u);
        EXPECT_EQ(fonds[1].etat.couleurRemplissage, 0xFFFFFFFFu);
    }
}

// Solid grey lines every centimetre and dashed light grey ones between, all at opacity 0.3; the
// rows go on until they cover the whole height.
TEST_F(SceneTest, GrilleDuCentimetre) {
    CanvasEnregistreur canvas(1010, 1290);
    DessineSchema(canvas, nullptr);
    std::set<float> xPleins, yPleins, xTirets, yTirets;
    for (const Appel& a : canvas.appels) {
        if (a.genre != Appel::ligne) continue;
        EXPECT_FLOAT_EQ(a.opacite, 0.3f);
        const bool tirets = a.etat.tiret == TTiret::tirets;
        EXPECT_EQ(a.etat.couleurTrait, tirets ? 0xFFD3D3D3u : 0xFF808080u);
        EXPECT_EQ(a.etat.epaisseur, 1);
        const bool verticale = a.points[0].X == a.points[1].X;
        if (verticale) {
            EXPECT_EQ(a.points[0].Y, 0);
            EXPECT_EQ(a.points[1].Y, 1290);
            (tirets ? xTirets : xPleins).insert(a.points[0].X);
        } else {
            EXPECT_EQ(a.points[0].X, 0);
            EXPECT_EQ(a.points[1].X, 1010);
            (tirets ? yTirets : yPleins).insert(a.points[0].Y);
        }
    }
    const auto pas = [](float debut, float fin) {
        std::set<float> r;
        for (float v = debut; v <= fin; v += 40) r.insert(v);
        return r;
    };
    EXPECT_EQ(xPleins, pas(0, 1000));  // 1010 / 40 rounds to 25 columns
    EXPECT_EQ(xTirets, pas(20, 1020));
    EXPECT_EQ(yPleins, pas(0, 1320));  // past 1290: the whole height is covered
    EXPECT_EQ(yTirets, pas(20, 1340));
}

// Discovery runs before any symbol, wires last: a wire listed before its ends still binds the
// resistor's terminal to the ground's node, so the terminal shows its dot in the same paint. The
// resistor is stretched down to that node, where its lead meets the ground: its dot is there, beside
// the ground's own, not at its terminal on the edge of its box.
TEST_F(SceneTest, DecouverteAvantLeDessinFilsEnDernier) {
    auto r = TDipole::CreateSimple();
    r->FPointF = {100, 100};
    r->Fangle = 2;
    auto m = TMonopole::Create();
    m->FPointF = {100, 200};
    TDipole* rb = r.get();
    TMonopole* mb = m.get();
    fil(rb, 1, mb, 1);
    ajoute(std::move(r));
    ajoute(std::move(m));
    CanvasEnregistreur canvas;
    DessineSchema(canvas, nullptr);
    EXPECT_EQ(rb->indexBorne(1), mb->indexBorne(1));
    int points = 0;
    for (const Appel& a : canvas.appels) {
        if (a.genre != Appel::remplitEllipse) continue;
        if (a.boite == TRectF{97, 197, 103, 203}) ++points;
        EXPECT_NE(a.boite, (TRectF{97, 117, 103, 123})) << "a dot at the end of the box";
    }
    EXPECT_EQ(points, 2);
}

// An arrow across a resistor reads the nodes that the wires gave the resistor's terminals, even when
// it comes first in the list: it is drawn between them, not at the origin.
TEST_F(SceneTest, FlecheSurUneResistanceRelieeEntreSesNoeuds) {
    auto u = TTension::Create();
    u->Fnom = "u";
    TTension* fleche = ajoute(std::move(u));
    auto j1 = TCarrefour::Create();
    j1->FPointF = {100, 100};
    TCarrefour* a = ajoute(std::move(j1));
    TDipole* r = resistance("R", {200, 100});
    auto m = TMonopole::Create();
    m->FPointF = {300, 100};
    m->Fangle = 2;
    TMonopole* masse = ajoute(std::move(m));
    fil(a, 1, r, 1);
    fil(r, 2, masse, 1);
    fleche->Debut = fleche->Fin = r;
    fleche->BorneDebut = 1;
    fleche->BorneFin = 2;
    CanvasEnregistreur canvas;
    DessineSchema(canvas, nullptr);
    ASSERT_NE(r->indexBorne(1), 0);
    EXPECT_EQ(fleche->indexBorne(1), r->indexBorne(1));
    EXPECT_EQ(fleche->indexBorne(2), r->indexBorne(2));
    EXPECT_EQ(fleche->Point(), (TPointF{200, 100}));
    // The bowed arrow over the middle 70 % of the line between the nodes, beside it.
    bool arc = false;
    for (const Appel& c : canvas.appels)
        if (c.genre == Appel::chemin && c.points.size() > 2 && c.points.front() == TPointF{130, 100} &&
            c.points.back() == TPointF{270, 100})
            arc = c.points[c.points.size() / 2].Y > 110;
    EXPECT_TRUE(arc);
}

TEST_F(SceneTest, ElementsDansLOrdreDeLaListePuisLeCourantEnRouge) {
    TDipole* a = resistance("A", {100, 100});
    resistance("B", {200, 100});
    resistance("C", {300, 100});
    CanvasEnregistreur canvas;
    DessineSchema(canvas, a);
    EXPECT_EQ(textes(canvas), "A:noir B:noir C:noir A:rouge ");
    // The red drawing also strokes in red.
    EXPECT_EQ(canvas.appels.back().etat.couleurTrait, couleurRouge);
    // Cleared, the next paint draws it black only.
    CanvasEnregistreur apres;
    DessineSchema(apres, nullptr);
    EXPECT_EQ(textes(apres), "A:noir B:noir C:noir ");
}

// A text takes the colour left by the previous drawing, so as the current element it stays black.
TEST_F(SceneTest, TexteCourantResteNoir) {
    resistance("A", {100, 100});
    auto t = TTexte::CreateSimple();
    t->Fnom = "note";
    t->FPointF = {200, 200};
    TTexte* texte = ajoute(std::move(t));
    CanvasEnregistreur canvas;
    DessineSchema(canvas, texte);
    EXPECT_EQ(textes(canvas), "A:noir note:noir note:noir ");
}

TEST_F(SceneTest, SchemaVideFondPageGrilleSeulement) {
    CanvasEnregistreur canvas;
    DessineSchema(canvas, nullptr);
    for (const Appel& a : canvas.appels)
        EXPECT_TRUE(a.genre == Appel::remplitRect || (a.genre == Appel::ligne && a.opacite == 0.3f));
    EXPECT_EQ(listeNoeuds.Count(), 1);  // only the origin
}

// ---------------------------------------------------------------------------------------------

struct CasMenus {
    const char* nom;
    int elements;
    int annulations;
    Tetat etat;
    bool copie, courant;
    TEtatMenus attendu;  // Save, SaveAs, Print, Undo, Paste, Copy, Edition
};

class EtatMenus : public SceneTest, public ::testing::WithParamInterface<CasMenus> {};

TEST_P(EtatMenus, SelonLeSchemaLEtatLeJournalEtLaCopie) {
    const CasMenus& c = GetParam();
    for (int i = 0; i < c.elements; ++i) resistance("R", {40.0f * static_cast<float>(i), 100});
    for (int i = 0; i < c.annulations; ++i) {
        pileSauvegarde.push(std::make_unique<Tsauvegarde>(nullptr, uAdd));
    }
    const TEtatMenus m = etatMenus(c.etat, c.copie, c.courant);
    const TEtatMenus& e = c.attendu;
    EXPECT_EQ(m.SaveMenu, e.SaveMenu);
    EXPECT_EQ(m.SaveAsMenu, e.SaveAsMenu);
    EXPECT_EQ(m.PrintMenu, e.PrintMenu);
    EXPECT_EQ(m.UndoItem, e.UndoItem);
    EXPECT_EQ(m.PasteItem, e.PasteItem);
    EXPECT_EQ(m.CopyItem, e.CopyItem);
    EXPECT_EQ(m.EditionItem, e.EditionItem);
}

// Redo follows the same rule as Undo: offered in the idle state only, once something was undone.
TEST_F(SceneTest, RefaireOffertApresUneAnnulationEtAuReposSeulement) {
    resistance("R", {40, 100});
    pileSauvegarde.push(std::make_unique<Tsauvegarde>(listeObjets[0], uAdd));
    EXPECT_FALSE(etatMenus(eNone, false, false).RedoItem);
    ASSERT_TRUE(pileSauvegarde.annule());
    const TEtatMenus m = etatMenus(eNone, false, false);
    EXPECT_TRUE(m.RedoItem);
    EXPECT_FALSE(m.UndoItem);
    EXPECT_TRUE(m.EditionItem);
    EXPECT_FALSE(etatMenus(eAjoute, false, false).RedoItem);
}

INSTANTIATE_TEST_SUITE_P(
    Regles, EtatMenus,
    ::testing::Values(
        // A diagram of any size can be saved, even empty; printing waits for two elements.
        CasMenus{"Vide", 0, 0, eNone, false, false, {true, true, false, false, false, false, false}},
        CasMenus{"UnElement", 1, 0, eNone, false, false, {true, true, false, false, false, false, false}},
        CasMenus{"DeuxElements", 2, 0, eNone, false, false, {true, true, true, false, false, false, false}},
        CasMenus{"Annulable", 2, 1, eNone, false, false, {true, true, true, true, false, false, true}},
        CasMenus{"CopieTenue", 0, 0, eNone, true, false, {true, true, false, false, true, false, true}},
        CasMenus{"Courant", 0, 0, eNone, false, true, {true, true, false, false, false, true, true}},
        // Any edit in progress disables the whole Edit menu.
        CasMenus{"EnDeplacement", 3, 2, eDeplace, true, true, {true, true, true, false, false, false, false}},
        CasMenus{"EnAjout", 3, 2, eAjoute, true, true, {true, true, true, false, false, false, false}},
        CasMenus{"FilCommence", 3, 2, eLienFin, true, true, {true, true, true, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.nom); });

// ---- Painting the visible part only ----

// A call with the pen it was made in, as text; the bounding box of its points.
std::string cleAppel(const Appel& a) {
    const TEtatPinceau& e = a.etat;
    std::ostringstream s;
    s << trace({a}, {0, 0}) << e.couleurRemplissage << ' ' << e.couleurTrait << ' ' << int(e.remplissage)
      << int(e.trait) << int(e.tiret) << ' ' << e.epaisseur << ' ' << e.taillePolice << e.gras;
    return s.str();
}

bool touche(const Appel& a, const TRectF& v) {
    if (a.points.empty()) return true;
    float x0 = a.points[0].X, x1 = x0, y0 = a.points[0].Y, y1 = y0;
    for (const TPointF p : a.points) {
        x0 = std::min(x0, p.X - a.rayons.X);
        x1 = std::max(x1, p.X + a.rayons.X);
        y0 = std::min(y0, p.Y - a.rayons.Y);
        y1 = std::max(y1, p.Y + a.rayons.Y);
    }
    return !(x1 < v.Left || x0 > v.Right || y1 < v.Top || y0 > v.Bottom);
}

// Painted in the dialect given, with its own symbols or the simple ones.
std::string exporteApres(const std::string& octets, const TRectF& vue, std::vector<Appel>& appels, bool tikz,
                         bool simples) {
    modeTikz = tikz;
    symbolesSimples = simples;
    OuvreOctets(octets);
    CanvasEnregistreur canvas(1920, 1080);
    DessineSchema(canvas, nullptr, vue);
    appels = canvas.appels;
    canvasCourant = nullptr;
    std::string texte;
    puitsPressePapier = [&texte](const std::string& t) { texte += t; };
    schemaPST();
    schemaTikz();
    puitsPressePapier = nullptr;
    return texte;
}

// Elements that cannot reach the visible rectangle are not drawn; whatever reaches it is drawn as a
// whole paint draws it, in the same pen (texts take the pen the element before them left, even when
// that one was not drawn); and what the paint does to the model is the same, so exports after it
// are too.
TEST_F(SceneTest, NeDessineQueCeQuiToucheLaPartieVisible) {
    for (unsigned graine : {0u, 1u, 2u}) {
        reinitialiseDocument();
        if (graine == 0)
            schema_realiste::construit(2000);
        else
            schema_realiste::construitAuHasard(600, graine);
        const std::string octets = octetsDiagramme();
        const TRectF vue{150, 130, 520, 410};
        for (const auto& [tikz, simples] : {std::pair{false, false}, {true, false}, {false, true}}) {
            SCOPED_TRACE("graine " + std::to_string(graine) + (tikz ? ", TikZ" : ", PSTricks") +
                         (simples ? ", simple symbols" : ""));
            std::vector<Appel> tout, partie;
            const std::string exportTout = exporteApres(octets, toutLeSchema, tout, tikz, simples);
            const std::string exportPartie = exporteApres(octets, vue, partie, tikz, simples);
            EXPECT_EQ(exportPartie, exportTout);
            std::map<std::string, int> dessines, touchants, attendus;
            for (const Appel& a : partie) ++dessines[cleAppel(a)];
            for (const Appel& a : tout) {
                const std::string cle = cleAppel(a);
                ++attendus[cle];
                if (touche(a, vue)) ++touchants[cle];
            }
            for (const auto& [cle, n] : touchants)
                EXPECT_GE(dessines[cle], n) << "missing in the view: " << cle;
            // Nothing drawn that the whole paint does not draw; on the wide regular diagram, far less
            // of it (the random ones are crowded into the view).
            for (const auto& [cle, n] : dessines) EXPECT_GE(attendus[cle], n) << cle;
            if (graine == 0) {
                EXPECT_LT(partie.size() * 8, tout.size());
            }
        }
    }
    symbolesSimples = false;
}

// ---- Discovery kept from one paint to the next ----

// What a paint leaves in the model for the next one: positions, node indices, wire routes, arrow
// directions, the names terminals were given (an export starts from them) and the nodes.
std::string etatModele() {
    std::ostringstream s;
    for (const TObjet* o : listeObjets) {
        s << o->FPointF.X << ',' << o->FPointF.Y << ' ' << o->Nbornes << ' ' << o->Fangle << ' '
          << o->FaTracer << " [" << o->FnomBorne << ']';
        for (int i = 1; i <= maxBornes; ++i) s << ' ' << o->FIndexNoeud[static_cast<std::size_t>(i)];
        s << '\n';
    }
    for (int k = 0; k < listeNoeuds.Count(); ++k)
        s << listeNoeuds[k].FPointF.X << ',' << listeNoeuds[k].FPointF.Y << ' ';
    return s.str();
}

TObjet* premierDuGenre(TgenreObjet genre) {
    for (TObjet* o : listeObjets)
        if (o->genreObjet() == genre) return o;
    return nullptr;
}

// A window keeps its discovery between paints and skips it when nothing it depends on changed. Every
// paint of a run of edits must then draw, and leave in the model, exactly what a paint that discovers
// afresh does after the same edits: a discovery kept too long would draw a wire to where its end was.
TEST_F(SceneTest, UnePeintureQuiGardeSaDecouverteDessineCommeUnePeintureQuiDecouvre) {
    using Edition = std::pair<const char*, void (*)()>;
    const std::vector<Edition> editions{
        {"nothing", [] {}},
        // Shorter leads: the terminals move, the element's point and angle do not.
        {"a resistor becomes a diode",
         [] {
             for (TObjet* o : listeObjets)
                 if (auto* d = dynamic_cast<TDipole*>(o); d != nullptr && d->Modele == dR) {
                     d->Modele = dDiode;
                     return;
                 }
         }},
        {"a dipole moves a grid step",
         [] {
             if (TObjet* o = premierDuGenre(Un_dipole)) o->Offset(20, 0);
         }},
        {"a dipole turns",
         [] {
             if (TObjet* o = premierDuGenre(Un_dipole)) o->Rotate();
         }},
        {"a junction moves",
         [] {
             if (TObjet* o = premierDuGenre(Un_Carrefour)) o->Offset(0, 40);
         }},
        {"a wire takes the other terminal",
         [] {
             if (auto* l = static_cast<Tlien*>(premierDuGenre(Un_lien)); l != nullptr && l->Fin != nullptr)
                 l->BorneFin = l->BorneFin == 1 ? 2 : 1;
         }},
        {"an export discovers in its own order",
         [] {
             puitsPressePapier = [](const std::string&) {};
             schemaPST();
             puitsPressePapier = nullptr;
         }},
        {"the dialect changes", [] { modeTikz = !modeTikz; }},
        {"the first element goes to the end of the list",
         [] {
             if (listeObjets.Count() < 2) return;
             TObjet* o = listeObjets[0];
             listeObjets.Delete(0);
             listeObjets.Add(o);
         }},
        {"a resistor is added on a node",
         [] {
             ajoute(TDipole::CreateSimple())->FPointF = {400, 400};
         }},
        {"nothing at the end", [] {}},
    };
    std::vector<std::string> diagrammes;
    for (const auto& f : std::filesystem::directory_iterator(VOLTARO_TEST_DATA))
        if (f.path().extension() == ".pst") diagrammes.push_back(f.path().string());
    std::sort(diagrammes.begin(), diagrammes.end());
    diagrammes.push_back("generated");
    // Two upright resistors wired below (or above) both: the wire runs a grid step past the lower
    // end, so that end's terminal places the wire's corners.
    diagrammes.push_back("upright pair");
    for (const std::string& fichier : diagrammes) {
        for (bool tikz : {false, true}) {
            // Each run starts from the same file; the second keeps its discovery.
            std::vector<std::string> dessins[2], etats[2];
            for (int garde = 0; garde < 2; ++garde) {
                reinitialiseDocument();
                modeTikz = tikz;
                if (fichier == "generated") {
                    schema_realiste::construitAuHasard(300, 7);
                } else if (fichier == "upright pair") {
                    TDipole* a = resistance("A", {200, 200});
                    TDipole* b = resistance("B", {400, 200});
                    a->Rotate();
                    b->Rotate();
                    b->FPointF.Y = a->getBorne(2).Y > a->Point().Y ? 120 : 280;
                    schema_realiste::relie(a, 2, b, 2);
                } else {
                    OuvreFichier(fichier);
                }
                TDecouverteGardee decouverte;
                TDecouverteGardee* gardee = garde == 1 ? &decouverte : nullptr;
                for (const auto& [nom, edite] : editions) {
                    edite();
                    CanvasEnregistreur canvas(1920, 1080);
                    DessineSchema(canvas, nullptr, toutLeSchema, {}, gardee);
                    // A paint that re-centres an element changes what the next discovery reads; from
                    // the paint after it on, the kept discovery is skipped until the next edit.
                    for (int repos = 0; repos < 2; ++repos) {
                        TCanvasMuet muet(1920, 1080);
                        DessineSchema(muet, nullptr, toutLeSchema, {}, gardee);
                    }
                    canvasCourant = nullptr;
                    std::string dessin;
                    for (const Appel& a : canvas.appels) dessin += cleAppel(a) + "\n";
                    dessins[garde].push_back(dessin);
                    etats[garde].push_back(etatModele());
                }
            }
            for (std::size_t k = 0; k < editions.size(); ++k) {
                SCOPED_TRACE((fichier.empty() ? std::string("generated") : fichier) +
                             (tikz ? ", TikZ" : ", PSTricks") + ", after: " + editions[k].first);
                EXPECT_EQ(dessins[1][k], dessins[0][k]);
                EXPECT_EQ(etats[1][k], etats[0][k]);
            }
        }
    }
    modeTikz = false;
}

}  // namespace
