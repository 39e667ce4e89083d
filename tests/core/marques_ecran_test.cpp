// What the editor draws of a symbol's leads and wiper, against where each compiled picture puts
// them: circuitikz's potentiometer wiper comes from the left of the path from terminal 2 to
// terminal 1, and pst-circ joins each node to its op-amp pin with a lead of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "affiche_fixture.h"

namespace {

// Whether some stroked line or path of the drawing passes within a pixel of p.
bool atteint(const std::vector<Appel>& appels, TPointF p) {
    const auto pres = [p](TPointF a, TPointF b) {
        const float dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const float t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0f, 1.0f) : 0;
        return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y) <= 1;
    };
    for (const Appel& a : appels) {
        if (a.genre != Appel::ligne && a.genre != Appel::chemin) continue;
        for (std::size_t k = 0; k + 1 < a.points.size(); ++k)
            if ((a.genre == Appel::ligne || !a.deplace[k + 1]) && pres(a.points[k], a.points[k + 1]))
                return true;
    }
    return false;
}

TEST_F(AfficheTest, LeCurseurDuPotentiometreTikzVientDuCoteDeLExport) {
    symbolesSimples = false;
    modeTikz = true;
    TTripole* p = ajoute(tripole(tpotar));
    dessine(*p);
    // Terminal 2 on the right, terminal 1 on the left: the wiper comes from below, where the
    // compiled picture draws it and where terminal 3 is.
    ASSERT_GT(p->getBorne(3).Y, O.Y);
    int tetes = 0;
    for (const Appel& a : canvas.appels) {
        if (a.genre != Appel::remplitPolygone) continue;
        ++tetes;
        for (const TPointF q : a.points) EXPECT_GT(q.Y, O.Y) << "the wiper's head is above the body";
    }
    EXPECT_EQ(tetes, 1);
}

TEST_F(AfficheTest, LAmpliPstTricksARejointSesTroisNoeuds) {
    symbolesSimples = false;
    modeTikz = false;
    for (const bool francais : {false, true}) {
        SCOPED_TRACE(francais ? "french" : "triangle");
        TTripole* a = ajoute(tripole(AO));
        a->french = francais;
        canvas.appels.clear();
        dessine(*a);
        for (int i = 1; i <= 3; ++i) {
            const TPointF b = a->getBorne(i);
            EXPECT_TRUE(atteint(canvas.appels, b)) << "no lead reaches terminal " << i;
        }
    }
}

// Terminal dots and a frame's handles are drawn for editing only: a canvas for paper or a picture
// file leaves them out, and keeps every stroke of the diagram.
TEST_F(AfficheTest, PapierSansMarquesDEdition) {
    for (const bool simples : {true, false}) {
        SCOPED_TRACE(simples ? "sketch" : "dialect");
        symbolesSimples = simples;
        TDipole* d = ajoute(dipole(dR));
        auto f = TFrame::Create();
        f->Debut = {100, 100};
        f->Fin = {300, 300};
        TFrame* cadre = ajoute(std::move(f));
        preparerNoeuds();
        for (int i = 1; i <= 2; ++i) d->setIndexBorne(i, indexNoeud(d->getBorne(i), ""));
        const auto points = [&](bool marques) {
            canvas.marquesEdition = marques;
            canvas.appels.clear();
            d->Affiche(couleurNoire);
            cadre->Affiche(couleurNoire);
            int disques = 0, rectangles = 0;
            for (const Appel& a : canvas.appels) {
                if (a.genre == Appel::remplitEllipse) ++disques;
                if (a.genre == Appel::rect) ++rectangles;
            }
            return std::pair{disques, rectangles};
        };
        const auto [disquesEcran, rectanglesEcran] = points(true);
        const std::size_t appelsEcran = canvas.appels.size();
        EXPECT_EQ(disquesEcran, 2);  // the resistor's terminal dots
        const auto [disquesPapier, rectanglesPapier] = points(false);
        EXPECT_EQ(disquesPapier, 0);
        EXPECT_EQ(rectanglesEcran - rectanglesPapier, 2);  // the frame's two handles
        EXPECT_GT(canvas.appels.size(), 0u);
        EXPECT_LT(canvas.appels.size(), appelsEcran);
    }
}

}  // namespace
