// Dialect symbols whose sizes the editor takes from the packages' own sources: pst-circ's
// \quadripole (also written for the gyrator), \newground, \circulator and the FET and MOS of
// \transistor, circuitikz's grounds, circulator, transformer coils, coupler box and European NOT
// port. Each is drawn through the
// recording canvas, unturned, at the element's own terminals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "affiche_fixture.h"

namespace {

class TaillesPaquets : public AfficheTest {
protected:
    void SetUp() override {
        AfficheTest::SetUp();
        symbolesSimples = false;
    }
    // The calls of one kind, relative to the element's point.
    std::vector<std::vector<TPointF>> traits(TObjet& o, Appel::Genre genre, float epaisseur) {
        canvas.appels.clear();
        o.Affiche(couleurNoire);
        std::vector<std::vector<TPointF>> r;
        for (const Appel& a : canvas.appels) {
            if (a.genre != genre || a.etat.epaisseur != epaisseur) continue;
            std::vector<TPointF> p;
            for (const TPointF q : a.points) p.push_back({q.X - o.Point().X, q.Y - o.Point().Y});
            r.push_back(p);
        }
        return r;
    }
};

// The same traces to a hundredth of a pixel: points relative to the element are differences of
// floats.
bool memesTraces(const std::vector<std::vector<TPointF>>& a, const std::vector<std::vector<TPointF>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (std::hypot(a[i][k].X - b[i][k].X, a[i][k].Y - b[i][k].Y) > 0.01f) return false;
    }
    return true;
}

bool contient(const std::vector<std::vector<TPointF>>& traces, const std::vector<TPointF>& attendu) {
    return std::find(traces.begin(), traces.end(), attendu) != traces.end();
}

// \quadripole: a box 3 cm by 2.4 cm at one and a half line widths, pins 1 cm above and below its
// middle, each joined to its terminal by a half centimetre \ncangle. The generic two-port's
// terminals are at the pins: a stub. The gyrator's, 1.5 cm out, get a bracket (which pst-circ draws
// for it: the export has no other macro for the gyrator).
TEST_F(TaillesPaquets, LeQuadripolePstTricksEstLaBoiteDePstCirc) {
    modeTikz = false;
    preparerNoeuds();
    for (const gQuadripole m : {qGyrator, qGenerique}) {
        SCOPED_TRACE(static_cast<int>(m));
        auto q = TQuadripole::CreateSimple();
        q->Modele = m;
        q->FPointF = O;
        const auto boites = traits(*q, Appel::polygone, 1.5f);
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0], (std::vector<TPointF>{{-60, -48}, {60, -48}, {60, 48}, {-60, 48}}));
        const TPointF b1 = q->getBorne(1);
        const std::vector<TPointF> premier =
            m == qGenerique
                ? std::vector<TPointF>{{-60, -40}, {-80, -40}}
                : std::vector<TPointF>{{-60, b1.Y - O.Y}, {-80, b1.Y - O.Y}, {-80, -40}, {-60, -40}};
        const auto lignes = traits(*q, m == qGenerique ? Appel::ligne : Appel::chemin, 1);
        EXPECT_TRUE(contient(lignes, premier)) << "terminal 1 joined to its pin";
        EXPECT_EQ(lignes.size(), 4u);
    }
}

// \newground: a half centimetre stem for every style, then the style's mark at one and a half line
// widths: ads' three bars, old's 1 cm bar, the triangle 0.4 cm wide and high; the chassis is the old
// bar with the export's five slanted strokes under it.
TEST_F(TaillesPaquets, LaMassePstTricksEstCelleDePstCirc) {
    modeTikz = false;
    preparerNoeuds();
    struct Cas {
        gMasse modele;
        Appel::Genre genre;
        std::vector<std::vector<TPointF>> marque;
    };
    const Cas cas[] = {
        {mTerre, Appel::ligne, {{{-12, 20}, {12, 20}}, {{-8, 24}, {8, 24}}, {{-4, 28}, {4, 28}}}},
        {mTrait, Appel::ligne, {{{-20, 20}, {20, 20}}}},
        {mTriangle, Appel::polygone, {{{-8, 20}, {8, 20}, {0, 36}}}},
        {mChassis,
         Appel::ligne,
         {{{-20, 20}, {20, 20}},
          {{-20, 20}, {-10, 30}},
          {{-10, 20}, {0, 30}},
          {{0, 20}, {10, 30}},
          {{10, 20}, {20, 30}},
          {{20, 20}, {30, 30}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.modele));
        auto g = TMonopole::Create();
        g->ModeleM = c.modele;
        g->FPointF = O;
        EXPECT_TRUE(contient(traits(*g, Appel::ligne, 1), {{0, 0}, {0, 20}})) << "the stem";
        EXPECT_EQ(traits(*g, c.genre, 1.5f), c.marque);
    }
}

// pst-circ's circulator in its default configuration: a 0.5 cm ring and an arc of 0.35 cm from 155
// down to 15 degrees, both at one and a half line widths, the arrow at the 15 degree end.
TEST_F(TaillesPaquets, LeCirculateurPstTricksEstCeluiDePstCirc) {
    modeTikz = false;
    preparerNoeuds();
    auto c = tripole(tCirculator);
    canvas.appels.clear();
    c->Affiche(couleurNoire);
    const Appel* anneau = nullptr;
    const Appel* arc = nullptr;
    const Appel* pointe = nullptr;
    for (const Appel& a : canvas.appels) {
        if (a.genre == Appel::ellipse) anneau = &a;
        if (a.genre == Appel::chemin && a.etat.epaisseur == 1.5f) arc = &a;
        if (a.genre == Appel::remplitPolygone) pointe = &a;
    }
    ASSERT_NE(anneau, nullptr);
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(pointe, nullptr);
    EXPECT_EQ(anneau->boite, (TRectF{O.X - 20, O.Y - 20, O.X + 20, O.Y + 20}));
    EXPECT_EQ(anneau->etat.epaisseur, 1.5f);
    // pst-circ's angles count counter-clockwise with y up.
    const auto aAngle = [](float degres) {
        const float a = degres * std::numbers::pi_v<float> / 180;
        return TPointF{O.X + 14 * std::cos(a), O.Y - 14 * std::sin(a)};
    };
    const auto proche = [](TPointF p, TPointF q) { return std::hypot(p.X - q.X, p.Y - q.Y) < 0.01f; };
    EXPECT_TRUE(proche(arc->points.front(), aAngle(155)));
    EXPECT_TRUE(proche(arc->points.back(), aAngle(15)));
    EXPECT_TRUE(proche(pointe->points.front(), aAngle(15))) << "the arrow at the 15 degree end";
}

// pst-circ's FET and NMOS: the gate line where the bipolar's bar stands (0.5 cm before the emitter's
// column), the channel 0.15 cm past it, dashed for the FET and three line widths thick for the MOS,
// drain and source 0.65 cm past the gate line, 0.5 cm (0.4) above and below, joined to the
// collector's and emitter's terminals by the macro's angles.
TEST_F(TaillesPaquets, LeTransistorAEffetDeChampPstTricksEstCeluiDePstCirc) {
    modeTikz = false;
    preparerNoeuds();
    struct Cas {
        gTransistor techno;
        float y;  // drain and source above and below the axis
    };
    for (const Cas& c : {Cas{tFet, 20}, Cas{tMos, 16}}) {
        SCOPED_TRACE(static_cast<int>(c.techno));
        auto t = tripole(tnpn);
        t->ModeleTransistor = c.techno;
        const float canal = 20 + 6;  // the gate line 20 right of the point, the channel 0.15 cm on
        const auto canaux = traits(*t, Appel::ligne, c.techno == tMos ? 3.4f : 1);
        bool vuCanal = false;
        for (const Appel& a : canvas.appels)
            if (a.genre == Appel::ligne && a.points.front() == TPointF{O.X + canal, O.Y - 24} &&
                a.points.back() == TPointF{O.X + canal, O.Y + 24})
                vuCanal = a.etat.tiret == (c.techno == tFet ? TTiret::tirets : TTiret::continu);
        EXPECT_TRUE(vuCanal) << "the channel";
        EXPECT_TRUE(contient(canaux, {{canal, -24}, {canal, 24}}));
        const auto chemins = traits(*t, Appel::chemin, 1);
        EXPECT_TRUE(contient(chemins, {{40, -40}, {46, -40}, {46, -c.y}})) << "the collector to the drain";
        EXPECT_TRUE(contient(chemins, {{40, 40}, {46, 40}, {46, c.y}})) << "the emitter to the source";
    }
}

// pst-circ draws each lead from the node to the body's own end (its dipole@ node), back across the
// body when the body is longer than the terminals are apart: at the element's own terminals, half a
// centimetre out, the zigzag's leads reach 0.75 cm, the switch's 0.6 cm, the motor's 1 cm.
TEST_F(TaillesPaquets, LesPistesPstTricksVontJusquAuBoutDuCorps) {
    modeTikz = false;
    preparerNoeuds();
    struct Cas {
        gDipole modele;
        bool zigzag;
        float bout;
    };
    for (const Cas& c : {Cas{dR, true, 30}, Cas{dSwitch, false, 24}, Cas{dMotor, false, 40}}) {
        SCOPED_TRACE(static_cast<int>(c.modele));
        auto d = dipole(c.modele);
        d->zigzag = c.zigzag;
        const auto lignes = traits(*d, Appel::ligne, 1);
        EXPECT_TRUE(contient(lignes, {{-20, 0}, {-c.bout, 0}}));
        EXPECT_TRUE(contient(lignes, {{c.bout, 0}, {20, 0}}));
    }
}

// circuitikz's transformer draws each coil as its cute inductor (0.6 bipole lengths long) centred on
// its side, along the path from top to bottom on the left and bottom to top on the right, so that
// both coils arch inwards.
TEST_F(TaillesPaquets, LesBobinesDuTransformateurTikzSontCellesDeCircuitikz) {
    modeTikz = true;
    preparerNoeuds();
    auto q = TQuadripole::CreateSimple();
    q->Modele = qTransfo;
    q->FPointF = O;
    // The export centres the shape on the element's point, halfway between the terminals.
    const float milieu = (q->getBorne(1).Y + q->getBorne(2).Y) / 2 - q->Point().Y;
    ASSERT_NEAR(milieu, 0, 0.01f);
    int bobines = 0;
    for (const auto& p : traits(*q, Appel::chemin, 1)) {
        if (p.size() < 50) continue;
        ++bobines;
        const auto [bas, sommet] =
            std::minmax_element(p.begin(), p.end(), [](TPointF a, TPointF b) { return a.Y < b.Y; });
        EXPECT_NEAR((bas->Y + sommet->Y) / 2, milieu, 0.5f) << "centred on its side";
        EXPECT_NEAR(sommet->Y - bas->Y, 0.6f * 56, 7) << "the inductor's length";
        const float cote = p.front().X;  // the coil starts on its side's line
        for (const TPointF v : p) EXPECT_GE(v.X * (cote < 0 ? 1 : -1), cote * (cote < 0 ? 1 : -1) - 3.5f);
        const auto [gauche, droite] =
            std::minmax_element(p.begin(), p.end(), [](TPointF a, TPointF b) { return a.X < b.X; });
        EXPECT_GT(cote < 0 ? droite->X - cote : cote - gauche->X, 6) << "arches inwards";
    }
    EXPECT_EQ(bobines, 2);
    // The core, half the shape's height, and the gyrator's half circles are centred there too.
    q->noyau = true;
    int barres = 0;
    for (const auto& l : traits(*q, Appel::ligne, 1)) {
        if (l.size() != 2 || std::fabs(l[0].X) > 4 || l[0].X != l[1].X) continue;
        ++barres;
        EXPECT_NEAR((l[0].Y + l[1].Y) / 2, milieu, 0.5f);
        EXPECT_NEAR(std::fabs(l[1].Y - l[0].Y), 40, 0.5f);
    }
    EXPECT_EQ(barres, 2);
    q->Modele = qGyrator;
    int arcs = 0;
    for (const auto& p : traits(*q, Appel::chemin, 1)) {
        if (p.size() < 8) continue;  // the joins to the terminals
        ++arcs;
        const auto [bas, sommet] =
            std::minmax_element(p.begin(), p.end(), [](TPointF a, TPointF b) { return a.Y < b.Y; });
        EXPECT_NEAR((bas->Y + sommet->Y) / 2, milieu, 0.5f);
    }
    EXPECT_EQ(arcs, 2);
}

// circuitikz's circulator: its inner arrow starts at the left, a quarter of the 0.7 bipole lengths
// shape width out, runs clockwise over the top round to the bottom, and ends in a stroke up towards
// the left, where its head is.
TEST_F(TaillesPaquets, LeCirculateurTikzEstCeluiDeCircuitikz) {
    modeTikz = true;
    preparerNoeuds();
    auto c = tripole(tCirculator);
    const auto fleches = traits(*c, Appel::chemin, 1);
    ASSERT_EQ(fleches.size(), 1u);
    const std::vector<TPointF>& p = fleches[0];
    const auto proche = [](TPointF a, TPointF b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 0.01f; };
    EXPECT_TRUE(proche(p.front(), {-9.8f, 0}));
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](TPointF q) {
        return proche(q, {0, -9.8f});
    })) << "over the top";
    EXPECT_TRUE(proche(p.back(), {-7, 7.84f}));
    const auto pointes = traits(*c, Appel::remplitPolygone, 1);
    ASSERT_EQ(pointes.size(), 1u);
    EXPECT_TRUE(proche(pointes[0].front(), {-7, 7.84f})) << "the head at the end of the stroke";
}

// circuitikz's ground and chassis ground, in steps of a quarter bipole length: the ground's stem
// 1.2 steps long over bars 1.2, 0.8 and 0.5 steps wide; the chassis' stem 1.5 steps over a 1.5 step
// bar whose ends and middle slant back down 0.6 steps.
TEST_F(TaillesPaquets, LaMasseTikzEstCelleDeCircuitikz) {
    modeTikz = true;
    preparerNoeuds();
    auto g = TMonopole::Create();
    g->FPointF = O;
    g->ModeleM = mTerre;
    EXPECT_TRUE(memesTraces(traits(*g, Appel::ligne, 1),
                            (std::vector<std::vector<TPointF>>{{{0, 0}, {0, 16.8f}},
                                                               {{-8.4f, 16.8f}, {8.4f, 16.8f}},
                                                               {{-5.6f, 19.6f}, {5.6f, 19.6f}},
                                                               {{-3.5f, 22.4f}, {3.5f, 22.4f}}})));
    g->ModeleM = mChassis;
    EXPECT_TRUE(memesTraces(traits(*g, Appel::ligne, 1), (std::vector<std::vector<TPointF>>{
                                                             {{0, 0}, {0, 21}}, {{0, 21}, {-3.5f, 29.4f}}})));
    EXPECT_TRUE(memesTraces(
        traits(*g, Appel::chemin, 1),
        (std::vector<std::vector<TPointF>>{{{-14, 29.4f}, {-10.5f, 21}, {10.5f, 21}, {7, 29.4f}}})));
}

// circuitikz's couplers draw their box at the bipoles' thickness on all four sides, none thicker.
TEST_F(TaillesPaquets, LeCoupleurTikzNAPasDeCoteEpais) {
    modeTikz = true;
    preparerNoeuds();
    for (const gQuadripole m : {qOptoC, qGenerique}) {
        SCOPED_TRACE(static_cast<int>(m));
        auto q = TQuadripole::CreateSimple();
        q->Modele = m;
        q->FPointF = O;
        canvas.appels.clear();
        q->Affiche(couleurNoire);
        int boites = 0;
        for (const Appel& a : canvas.appels) {
            if (a.genre == Appel::polygone && a.points.size() == 4) {
                ++boites;
                EXPECT_EQ(a.etat.epaisseur, 2);
            }
            if (a.genre == Appel::ligne) {
                EXPECT_EQ(a.etat.epaisseur, 1) << "a side drawn again";
            }
        }
        EXPECT_EQ(boites, 1);
    }
}

// The European NOT port is 1.4 bipole lengths wide, its box the middle 60 % and 0.65 bipole lengths
// high; the element's point is its center anchor, 80 % of the way to its right end.
TEST_F(TaillesPaquets, LaPorteNonTikzALaLargeurDeCircuitikz) {
    modeTikz = true;
    preparerNoeuds();
    auto n = dipole(dNot);
    const auto boites = traits(*n, Appel::polygone, 1);
    ASSERT_EQ(boites.size(), 1u);
    const auto [gauche, droite] = std::minmax({boites[0][0].X, boites[0][1].X, boites[0][2].X});
    const auto [haut, bas] = std::minmax({boites[0][0].Y, boites[0][1].Y, boites[0][2].Y});
    EXPECT_NEAR(gauche, -54.88, 0.01);
    EXPECT_NEAR(droite, -7.84, 0.01);
    EXPECT_NEAR(haut, -18.2, 0.01);
    EXPECT_NEAR(bas, 18.2, 0.01);
}

}  // namespace
