// The dialect symbols: every model of every kind, in both dialects, drawn through the recording
// canvas. No two models may draw the same thing (a user could not tell them apart), and nothing a
// symbol draws may stray from the element: its drawing stays within the box of its point and
// terminals grown by a margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <set>

#include "affiche_fixture.h"
#include "display/libelle.h"
#include "display/scene.h"

namespace {

struct Cas {
    std::string nom;
    std::function<std::unique_ptr<TObjet>()> cree;
};

std::unique_ptr<TObjet> avecDipole(gDipole m, const std::function<void(TDipole&)>& regle = {}) {
    auto d = dipole(m);
    if (regle) regle(*d);
    return d;
}

constexpr const char* nomsDipoles[nombreDipoles] = {
    "dR",       "dC",     "dL",      "dGT",    "dGC",    "dAm",    "dVm",     "dQuartz",
    "dSwitch",  "dBat",   "dDiode",  "dZener", "dGTO",   "dLed",   "dinterC", "dPhotoDiode",
    "dVaricap", "dLampe", "dFilter", "dVCO",   "dAmpli", "dMotor", "dNot",    "dGTac"};

std::vector<Cas> modeles() {
    std::vector<Cas> cas;
    for (int m = 0; m < nombreDipoles; ++m)
        cas.push_back(
            {std::string("dipole ") + nomsDipoles[m], [m] { return avecDipole(static_cast<gDipole>(m)); }});
    for (int f = 1; f < nombreFiltres; ++f)
        cas.push_back(
            {"filtre " + std::to_string(f),
             [f] { return avecDipole(dFilter, [f](TDipole& d) { d.filtre = static_cast<gFiltre>(f); }); }});
    for (int m = 0; m < nombreTripoles; ++m)
        cas.push_back({"tripole " + std::to_string(m), [m] { return tripole(static_cast<gTripole>(m)); }});
    for (const gTripole m : {tnpn, tpnp})
        for (int t = 1; t < nombreTransistors; ++t)
            cas.push_back({"transistor " + std::to_string(m) + "/" + std::to_string(t), [m, t] {
                               auto tr = tripole(m);
                               tr->ModeleTransistor = static_cast<gTransistor>(t);
                               return tr;
                           }});
    for (int m = 0; m < nombreQuadripoles; ++m)
        cas.push_back({"quadripole " + std::to_string(m), [m] {
                           auto q = TQuadripole::CreateSimple();
                           q->Modele = static_cast<gQuadripole>(m);
                           q->Fnom = "X";
                           q->FPointF = O;
                           return q;
                       }});
    for (int m = 0; m < nombreMasses; ++m)
        cas.push_back({"masse " + std::to_string(m), [m] {
                           auto g = TMonopole::Create();
                           g->ModeleM = static_cast<gMasse>(m);
                           g->FPointF = O;
                           return g;
                       }});
    return cas;
}

// Models the export itself writes alike in a dialect, so TeX draws them alike too.
bool memeDessinDansLeDialecte(const std::string& a, const std::string& b) {
    const auto paire = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
    if (modeTikz) return paire("dipole dGTO", "dipole dinterC");  // "Tyo" and "Ty", both empty
    return paire("dipole dDiode", "dipole dVaricap") ||           // both \newdiode
           paire("dipole dVCO", "dipole dGTac") ||  // pst-circ's vco and vac: a circle and a wave
           paire("dipole dAm", "dipole dVm") ||     // both \circledipole, named inside
           // No transistor type for the IGBT and the photo transistor: a bipolar one.
           paire("tripole 1", "transistor 1/3") || paire("tripole 1", "transistor 1/4") ||
           paire("tripole 2", "transistor 2/3") || paire("tripole 2", "transistor 2/4") ||
           // A PNP FET is written with transistortype=PNP then FET: the later type wins, and pst-circ
           // draws its one FET.
           paire("transistor 1/1", "transistor 2/1");
}

// The drawn extent of a trace, texts included.
TRectF etendue(const std::vector<Appel>& appels) {
    TRectF r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Appel& a : appels) {
        if (!visible(a)) continue;
        std::vector<TPointF> pts = a.points;
        if (a.genre == Appel::arc) {
            pts = {{a.points[0].X - a.rayons.X, a.points[0].Y - a.rayons.Y},
                   {a.points[0].X + a.rayons.X, a.points[0].Y + a.rayons.Y}};
        }
        if (a.genre == Appel::texte) pts = {{a.boite.Left, a.boite.Top}, {a.boite.Right, a.boite.Bottom}};
        for (const TPointF p : pts) {
            r.Left = std::min(r.Left, p.X);
            r.Top = std::min(r.Top, p.Y);
            r.Right = std::max(r.Right, p.X);
            r.Bottom = std::max(r.Bottom, p.Y);
        }
    }
    return r;
}

class SymbolesDialecte : public AfficheTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        AfficheTest::SetUp();
        symbolesSimples = false;
        modeTikz = GetParam();
        preparerNoeuds();
    }
};

TEST_P(SymbolesDialecte, ChaqueModeleSeDistingueEtResteDansSesBornes) {
    std::map<std::string, std::string> dessins;  // trace -> model
    for (const Cas& c : modeles()) {
        SCOPED_TRACE(c.nom);
        auto o = c.cree();
        const std::string t = dessine(*o);
        ASSERT_FALSE(t.empty());
        const auto [it, nouveau] = dessins.emplace(t, c.nom);
        if (!nouveau) {
            EXPECT_TRUE(memeDessinDansLeDialecte(it->second, c.nom)) << it->second << " draws as " << c.nom;
        }

        // The element's bounds: its point and terminals, grown by 1.5 cm (a label of one letter
        // beside the widest symbols fits in it).
        TRectF bornes{o->Point().X, o->Point().Y, o->Point().X, o->Point().Y};
        for (int i = 1; i <= o->Nbornes; ++i) {
            const TPointF b = o->getBorne(i);
            bornes = {std::min(bornes.Left, b.X), std::min(bornes.Top, b.Y), std::max(bornes.Right, b.X),
                      std::max(bornes.Bottom, b.Y)};
        }
        constexpr float marge = 60;
        const TRectF e = etendue(canvas.appels);
        EXPECT_GE(e.Left, bornes.Left - marge);
        EXPECT_GE(e.Top, bornes.Top - marge);
        EXPECT_LE(e.Right, bornes.Right + marge);
        EXPECT_LE(e.Bottom, bornes.Bottom + marge);
    }
}

// The symbol turns with the element (pst-circ, circuitikz's two-terminal paths) and is stretched
// between the nodes the export joins.
TEST_P(SymbolesDialecte, LeDipoleSuitSesNoeudsExportes) {
    auto r = dipole(dR, 2);
    const std::string debout = dessine(*r);
    r->Fangle = 0;
    EXPECT_NE(dessine(*r), debout);
    // Terminals bound to nodes 2 cm apart: the leads reach both nodes.
    const int a = listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{O.X - 40, O.Y}, "A"));
    const int b = listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{O.X + 40, O.Y}, "B"));
    r->setIndexBorne(1, a);
    r->setIndexBorne(2, b);
    const std::string t = lignes(dessine(*r), "ligne");
    EXPECT_NE(t.find("(-40,0)"), std::string::npos) << t;
    EXPECT_NE(t.find("(40,0)"), std::string::npos) << t;
}

// A voltage arrow points at its end node in both dialects, as the export writes it (\tension from
// the first node to the second, circuitikz's "v>="), and circuitikz's curved arrow spans the middle
// 70 % of the path at every length, bowed at most a third of a centimetre.
TEST_P(SymbolesDialecte, LaFlecheDeTensionPointeVersSaFin) {
    for (const bool droite : {false, true}) {
        for (const float longueur : {40.0f, 200.0f, 400.0f}) {
            SCOPED_TRACE(std::to_string(longueur) + (droite ? " straight" : " curved"));
            reinitialiseDocument();
            straight = droite;
            auto j1 = TCarrefour::Create();
            j1->FPointF = {100, 300};
            auto j2 = TCarrefour::Create();
            j2->FPointF = {100 + longueur, 300};
            auto t = TTension::Create();
            t->Debut = ajoute(std::move(j1));
            t->Fin = ajoute(std::move(j2));
            t->BorneDebut = t->BorneFin = 1;
            t->Fnom = "u";
            TTension* u = ajoute(std::move(t));
            decouvreNoeuds();
            dessine(*u);
            const auto pointe = std::find_if(canvas.appels.begin(), canvas.appels.end(), [](const Appel& a) {
                return a.genre == Appel::remplitPolygone;
            });
            ASSERT_NE(pointe, canvas.appels.end());
            EXPECT_GT(pointe->points[0].X, 100 + longueur / 2) << "the tip is on the end's side";
            if (modeTikz && !droite) {
                EXPECT_NEAR(pointe->points[0].X, 100 + 0.85f * longueur, 1.5f);
                const TRectF e = etendue({*pointe});
                float creux = 300;
                for (const Appel& a : canvas.appels)
                    if (a.genre == Appel::chemin)
                        for (const TPointF q : a.points) creux = std::max(creux, q.Y);
                EXPECT_GT(creux, 300 + std::min(8.0f, longueur / 8)) << "bowed below a left-to-right path";
                EXPECT_LE(creux, 300 + 14.5f);
                EXPECT_GE(e.Left, 100 + 0.5f * longueur);
            }
        }
    }
}

// A dipole's own arrows sit where each package puts them, pointing the same way in both: pst-circ
// draws the current at the middle of the second lead and the voltage a centimetre to the left of the
// line between the nodes, reaching the middles of both leads; circuitikz draws the current on the
// lead it points to, and the voltage below the path or, for a voltage source, beside it on the
// label's side. Nodes 2 cm on each side; every arrow here points at terminal 1.
TEST_P(SymbolesDialecte, LesFlechesDuDipoleSontOuLeDialecteLesDessine) {
    struct Cas {
        gDipole modele;
        float hauteurTension;  // where the voltage arrow's head is, below the path when positive
    };
    for (const auto& [modele, hauteur] : {Cas{dR, modeTikz ? 1.0f : -40}, Cas{dGT, modeTikz ? -24.0f : -40}}) {
        SCOPED_TRACE(nomsDipoles[modele]);
        reinitialiseDocument();
        preparerNoeuds();
        auto d = dipole(modele);
        d->tension = "u";
        d->courant = "i";
        d->setIndexBorne(1, listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{O.X - 80, O.Y}, "A")));
        d->setIndexBorne(2, listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{O.X + 80, O.Y}, "B")));
        dessine(*d);
        const Appel* courant = nullptr;
        const Appel* tension = nullptr;
        for (const Appel& a : canvas.appels) {
            if (a.genre != Appel::remplitPolygone) continue;
            const TPointF pointe = a.points[0];
            if (std::fabs(pointe.Y - O.Y) < 5 && std::fabs(pointe.X - O.X) > 25) courant = &a;
            if (std::fabs(pointe.Y - O.Y) > 5) tension = &a;
        }
        ASSERT_NE(courant, nullptr);
        ASSERT_NE(tension, nullptr);
        for (const Appel* a : {courant, tension})
            EXPECT_LT(a->points[0].X, std::min(a->points[1].X, a->points[2].X)) << "points at terminal 1";
        if (modeTikz)
            EXPECT_LT(courant->points[0].X, O.X - 25) << "on the first lead";
        else
            EXPECT_GT(courant->points[0].X, O.X + 25) << "on the second lead";
        const float y = (tension->points[1].Y + tension->points[2].Y) / 2 - O.Y;
        if (hauteur > 0)
            EXPECT_GT(y, 5) << "below the path";
        else
            EXPECT_NEAR(y, hauteur, 3);
        if (!modeTikz) {
            float gauche = O.X, droite = O.X;
            for (const Appel& a : canvas.appels)
                if (a.genre == Appel::ligne && std::fabs(a.points[0].Y - O.Y + 40) < 1)
                    for (const TPointF q : a.points) gauche = std::min(gauche, q.X), droite = std::max(droite, q.X);
            EXPECT_LT(gauche, O.X - 40) << "from the middle of the first lead";
            EXPECT_GT(droite, O.X + 40) << "to the middle of the second";
        }
    }
}

// circuitikz prints a node's text over a European gate's symbol: the name stands above the box, on
// screen as in the export, and the symbol keeps the middle.
TEST_F(AfficheTest, LeNomDUnePorteTikzEstAuDessusDeLaBoite) {
    symbolesSimples = false;
    modeTikz = true;
    TTripole* p = ajoute(tripole(tAND));
    p->Fnom = "U";
    dessine(*p);
    const float milieu = O.Y - hauteurPorte / 2;
    const Appel* nom = nullptr;
    const Appel* symbole = nullptr;
    for (const Appel& a : canvas.appels) {
        if (a.genre != Appel::texte) continue;
        if (a.contenu == "U") nom = &a;
        if (a.contenu == "&") symbole = &a;
    }
    ASSERT_NE(nom, nullptr);
    ASSERT_NE(symbole, nullptr);
    EXPECT_LT(nom->boite.Bottom, milieu - 16) << "above the box";
    EXPECT_NEAR((symbole->boite.Top + symbole->boite.Bottom) / 2, milieu, 1);
    std::string tikz;
    puitsPressePapier = [&tikz](const std::string& t) { tikz = t; };
    schemaTikz();
    puitsPressePapier = nullptr;
    EXPECT_NE(tikz.find("{} (porte.north) node[above] {$U$}"), std::string::npos) << tikz;
}

// Turned, the gate's top side faces another way, and the export writes the name at the shape's north
// anchor on that side (node[left], [below], [right]): beside the box, clear of it, not across its edge.
TEST_F(AfficheTest, LeNomDUnePorteTikzTourneeEstACoteDeLaBoite) {
    symbolesSimples = false;
    modeTikz = true;
    enum Cote { gauche, dessous, droite };
    for (const auto& [angle, cote] : {std::pair{2, gauche}, std::pair{4, dessous}, std::pair{6, droite}}) {
        SCOPED_TRACE(angle);
        auto p = tripole(tAND, angle);
        p->Fnom = "U";
        dessine(*p);
        const Appel* nom = nullptr;
        TRectF boite{};
        for (const Appel& a : canvas.appels) {
            if (a.genre == Appel::texte && a.contenu == "U") nom = &a;
            if (a.genre == Appel::polygone && a.etat.epaisseur == 1.5f) {
                const auto [x0, x1] = std::minmax({a.points[0].X, a.points[1].X, a.points[2].X});
                const auto [y0, y1] = std::minmax({a.points[0].Y, a.points[1].Y, a.points[2].Y});
                boite = {x0, y0, x1, y1};
            }
        }
        ASSERT_NE(nom, nullptr);
        const float cx = (nom->boite.Left + nom->boite.Right) / 2;
        const float cy = (nom->boite.Top + nom->boite.Bottom) / 2;
        switch (cote) {
            case gauche:
                EXPECT_LT(nom->boite.Right, boite.Left);
                EXPECT_NEAR(cy, (boite.Top + boite.Bottom) / 2, 1);
                break;
            case dessous:
                EXPECT_GT(nom->boite.Top, boite.Bottom);
                EXPECT_NEAR(cx, (boite.Left + boite.Right) / 2, 1);
                break;
            case droite:
                EXPECT_GT(nom->boite.Left, boite.Right);
                EXPECT_NEAR(cy, (boite.Top + boite.Bottom) / 2, 1);
                break;
        }
    }
}

// pst-circ's three-node transistor puts its bar basesep right of the base node, which the export
// writes as half a centimetre before the emitter's column, and its body around that bar: with the
// base wired far to the left, the body stays on the collector-emitter column, not past it.
TEST_F(AfficheTest, LeTransistorPstTricksSePlaceDApresSesNoeuds) {
    symbolesSimples = false;
    modeTikz = false;
    for (const gTripole m : {tnpn, tpnp}) {
        SCOPED_TRACE(m);
        listeNoeuds.Clear();
        listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{}, ""));  // index 0 stands for "no node"
        auto t = tripole(m);
        const TPointF e = t->getBorne(2);
        t->setIndexBorne(1, listeNoeuds.Add(std::make_unique<TNoeud>(TPointF{O.X - 140, O.Y}, "B")));
        t->setIndexBorne(2, listeNoeuds.Add(std::make_unique<TNoeud>(e, "E")));
        t->setIndexBorne(3, listeNoeuds.Add(std::make_unique<TNoeud>(t->getBorne(3), "C")));
        dessine(*t);
        const auto barre = std::find_if(canvas.appels.begin(), canvas.appels.end(), [](const Appel& a) {
            return a.genre == Appel::ligne && a.etat.epaisseur > 2;
        });
        ASSERT_NE(barre, canvas.appels.end());
        EXPECT_FLOAT_EQ(barre->points[0].X, e.X - 20);
        EXPECT_FLOAT_EQ(barre->points[1].X, e.X - 20);
        EXPECT_FLOAT_EQ((barre->points[0].Y + barre->points[1].Y) / 2, O.Y);
        const auto corps = std::find_if(canvas.appels.begin(), canvas.appels.end(),
                                        [](const Appel& a) { return a.genre == Appel::ellipse; });
        ASSERT_NE(corps, canvas.appels.end());
        EXPECT_LT(std::fabs((corps->boite.Left + corps->boite.Right) / 2 - e.X), 28)
            << "the body takes in the emitter's column";
    }
}

// pst-circ's \Tswitch (pst-circ.tex, \pst@draw@Tswitch): the blade at twice the line width from the
// pivot a centimetre below the point to the contact the style names, or upright to 0.1 cm above the
// point; the arc of radius 0.75 cm about the pivot from 135 to 45 degrees, arrowed at its 135 degree
// end for the right-hand style, at its 45 degree end for the left-hand one, at both in the middle.
TEST_F(AfficheTest, LInterrupteurPstTricksEstCeluiDePstCirc) {
    symbolesSimples = false;
    modeTikz = false;
    const float cote = 30 / std::numbers::sqrt2_v<float>;  // the arc's ends, off the pivot
    const TPointF a135{O.X - cote, O.Y + 40 - cote}, a45{O.X + cote, O.Y + 40 - cote};
    struct Cas {
        gDroiteGauche style;
        TPointF boutLame;
        std::vector<TPointF> pointes;
    };
    const Cas cas[] = {
        {aDroite, {O.X + 20, O.Y}, {a135}},
        {aGauche, {O.X - 20, O.Y}, {a45}},
        {aCentre, {O.X, O.Y - 4}, {a135, a45}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto t = tripole(tSwitch);
        t->DroiteGauche = c.style;
        dessine(*t);
        std::vector<const Appel*> lames;
        std::vector<TPointF> pointes;
        for (const Appel& a : canvas.appels) {
            if (a.genre == Appel::ligne && a.etat.epaisseur == 2) lames.push_back(&a);
            if (a.genre == Appel::remplitPolygone) pointes.push_back(a.points.front());
        }
        ASSERT_EQ(lames.size(), 1u);
        EXPECT_EQ(lames[0]->points.front(), (TPointF{O.X, O.Y + 40}));
        EXPECT_NEAR(lames[0]->points.back().X, c.boutLame.X, 0.01);
        EXPECT_NEAR(lames[0]->points.back().Y, c.boutLame.Y, 0.01);
        ASSERT_EQ(pointes.size(), c.pointes.size());
        for (std::size_t i = 0; i < pointes.size(); ++i) {
            EXPECT_NEAR(pointes[i].X, c.pointes[i].X, 0.01);
            EXPECT_NEAR(pointes[i].Y, c.pointes[i].Y, 0.01);
        }
    }
}

// With the zigzag option the export writes the potentiometer's \resistor with dipolestyle=zigzag:
// three teeth over 1.5 cm, half a centimetre high, in place of the box; its own terminals lie half a
// centimetre out, so the leads run back under the end teeth to the zigzag's ends.
TEST_F(AfficheTest, LePotentiometrePstTricksEnZigzagNAPasDeBoite) {
    symbolesSimples = false;
    modeTikz = false;
    auto t = tripole(tpotar);
    t->zigzag = true;
    dessine(*t);
    const Appel* zigzag = nullptr;
    bool boite = false, pisteGauche = false;
    for (const Appel& a : canvas.appels) {
        if (a.genre == Appel::rect || (a.genre == Appel::polygone && a.points.size() == 4)) boite = true;
        if (a.genre == Appel::chemin && a.points.size() == 10) zigzag = &a;
        if (a.genre == Appel::ligne && a.points.front() == TPointF{O.X - 20, O.Y} &&
            a.points.back() == TPointF{O.X - 30, O.Y})
            pisteGauche = true;
    }
    EXPECT_FALSE(boite);
    ASSERT_NE(zigzag, nullptr);
    EXPECT_EQ(zigzag->points.front(), (TPointF{O.X - 30, O.Y}));
    EXPECT_EQ(zigzag->points.back(), (TPointF{O.X + 30, O.Y}));
    float haut = 0, bas = 0;
    for (const TPointF p : zigzag->points) {
        haut = std::min(haut, p.Y - O.Y);
        bas = std::max(bas, p.Y - O.Y);
    }
    EXPECT_FLOAT_EQ(haut, -10);
    EXPECT_FLOAT_EQ(bas, 10);
    EXPECT_TRUE(pisteGauche);
}

// pst-circ's open \newSwitch: a blade at twice the line width from the left contact to half a
// centimetre above the right one, and contacts of 0.1 cm radius filled over its ends.
TEST_F(AfficheTest, LInterrupteurDipolePstTricksEstCeluiDePstCirc) {
    symbolesSimples = false;
    modeTikz = false;
    auto d = dipole(dSwitch);
    dessine(*d);
    std::vector<TPointF> lame;
    std::vector<TRectF> anneaux, disques;
    for (const Appel& a : canvas.appels) {
        if (a.genre == Appel::ligne && a.etat.epaisseur == 2) lame = a.points;
        if (a.genre == Appel::ellipse) anneaux.push_back(a.boite);
        if (a.genre == Appel::remplitEllipse) disques.push_back(a.boite);
    }
    EXPECT_EQ(lame, (std::vector<TPointF>{{O.X - 20, O.Y}, {O.X + 20, O.Y - 20}}));
    const std::vector<TRectF> contacts{{O.X - 24, O.Y - 4, O.X - 16, O.Y + 4},
                                       {O.X + 16, O.Y - 4, O.X + 24, O.Y + 4}};
    EXPECT_EQ(anneaux, contacts);
    EXPECT_EQ(disques, contacts) << "the blade's ends are hidden under the contacts";
}

// Labels are typeset and never on the symbol: above a left-to-right resistor in circuitikz,
// inside its box in pst-circ (written with a zero label offset).
TEST_P(SymbolesDialecte, LeLibelleEstComposeALaPlaceDuDialecte) {
    auto r = dipole(dR);
    r->Fnom = "R_1";
    dessine(*r);
    std::vector<const Appel*> textes;
    for (const Appel& a : canvas.appels)
        if (a.genre == Appel::texte) textes.push_back(&a);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0]->contenu, "R");
    EXPECT_TRUE(textes[0]->etat.italique);
    EXPECT_EQ(textes[1]->contenu, "1");
    EXPECT_LT(textes[1]->etat.taillePolice, textes[0]->etat.taillePolice);
    if (modeTikz)
        EXPECT_LT(textes[0]->boite.Bottom, O.Y - 8) << "above the box";
    else
        EXPECT_NEAR((textes[0]->boite.Top + textes[0]->boite.Bottom) / 2, O.Y, 8) << "inside the box";
}

// circuitikz writes a label on the left of its path, and the path may enter an element by its
// terminal 2: a resistor turned back and reached through a wire from the left has its path running
// left to right, so its label is above it, not below as its own terminal order would put it.
TEST_F(AfficheTest, LeLibelleSuitLeSensDuCheminTikz) {
    symbolesSimples = false;
    modeTikz = true;
    TDipole* r1 = ajoute(dipole(dR));
    r1->FPointF = {100, 100};
    TDipole* r2 = ajoute(dipole(dR, 4));
    r2->FPointF = {200, 100};
    r2->Fnom = "Y";
    fil(r1, 2, r2, 2);
    DessineSchema(canvas, nullptr);
    EXPECT_FALSE(entresParLaBorne2.contains(r1));
    EXPECT_TRUE(entresParLaBorne2.contains(r2));
    const Appel* y = nullptr;
    for (const Appel& a : canvas.appels)
        if (a.genre == Appel::texte && a.contenu == "Y") y = &a;
    ASSERT_NE(y, nullptr);
    EXPECT_LT(y->boite.Bottom, 100 - 8) << "above the resistor";
    // The export agrees: one path from R1's terminal 1 through the wire into R2 by its terminal 2.
    std::string tikz;
    puitsPressePapier = [&tikz](const std::string& t) { tikz = t; };
    schemaTikz();
    puitsPressePapier = nullptr;
    const std::size_t y2 = tikz.find("l=$Y$");
    ASSERT_NE(y2, std::string::npos);
    const std::size_t ligne = tikz.rfind('\n', y2);
    EXPECT_NE(tikz.find("l=$X$", ligne), std::string::npos) << tikz;
    EXPECT_LT(tikz.find("l=$X$", ligne), y2) << tikz;
}

INSTANTIATE_TEST_SUITE_P(Dialectes, SymbolesDialecte, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "TikZ" : "PSTricks"; });

}  // namespace
