// The View menu's grid on the real window at 100 % and 200 %: shown or hidden, its step, kept in the
// settings, and never the file's grid.
#include <QAction>
#include <QMenu>
#include <cmath>
#include <functional>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "persistence/reglages.h"

namespace {

class GrilleTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        zoome();
    }
    void zoome() {
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(400, 300), QPointF(10, 10));
        peint();
    }
    QAction* action(const char* nom) const {
        auto* a = fenetre->findChild<QAction*>(nom);
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    // In how many of the screen rows from model y 300 to 360 the page is not white at model x,
    // within a device pixel of it: all of them for a solid grid line, some for a dashed one. Rows
    // near a horizontal line of any step (every 10 pixels) are left out.
    // The surface is grabbed at once, without a paint on screen between: the page kept from the last
    // grab must not stand for a grid changed since.
    int lignesNonBlanches(float x) {
        const QImage im = surface()->grab().toImage();
        int n = 0;
        for (const int y : rangeesLoinDesLignes()) {
            bool marque = false;
            for (int dx = -1; dx <= 1; ++dx)
                marque = marque || im.pixelColor(qRound(ecran(x, 0).x()) + dx, y) != QColor(Qt::white);
            if (marque) ++n;
        }
        return n;
    }
    std::vector<int> rangeesLoinDesLignes() const {
        std::vector<int> r;
        for (int y = qRound(ecran(0, 300).y()); y < qRound(ecran(0, 360).y()); ++y) {
            const double m = fenetre->Vue->versModele(QPointF(0, y)).y();
            if (std::abs(m - 10 * std::round(m / 10)) >= 3) r.push_back(y);
        }
        return r;
    }
    int rangees() const { return static_cast<int>(rangeesLoinDesLignes().size()); }
};

TEST_P(GrilleTest, TheGridShowsAtTheChosenStepOrNotAtAll) {
    // x = 400 is 5 × 80, on a solid line at every step; 420 is the centimetre's dashed line and a
    // solid one of the half centimetre; 410 the half centimetre's dashed line; 440 a solid line of
    // the centimetre and the dashed line of 2 cm.
    enum Trace { pleine, tirets, rien };
    struct Cas {
        const char* quoi;
        std::function<void()> choix;
        std::vector<std::pair<float, Trace>> attendu;
    };
    const std::vector<Cas> cas{
        {"the centimetre grid", [] {}, {{400, pleine}, {420, tirets}, {410, rien}, {440, pleine}}},
        {"0.5 cm", [&] { action("PasGrille20")->trigger(); }, {{400, pleine}, {420, pleine}, {410, tirets}}},
        {"2 cm", [&] { action("PasGrille80")->trigger(); }, {{400, pleine}, {440, tirets}, {420, rien}}},
        {"hidden", [&] { fenetre->GrilleItem->trigger(); }, {{400, rien}, {420, rien}, {440, rien}}},
        {"shown again at 1 cm",
         [&] {
             fenetre->GrilleItem->trigger();
             action("PasGrille40")->trigger();
         },
         {{400, pleine}, {420, tirets}, {410, rien}}},
    };
    const int n = rangees();
    ASSERT_GT(n, 20);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.choix();
        for (const auto& [x, trace] : c.attendu) {
            const int vus = lignesNonBlanches(x);
            switch (trace) {
                case pleine:
                    EXPECT_EQ(vus, n) << x;
                    break;
                case tirets:
                    EXPECT_GT(vus, n / 5) << x;
                    EXPECT_LT(vus, n * 4 / 5) << x;
                    break;
                case rien:
                    EXPECT_EQ(vus, 0) << x;
                    break;
            }
        }
    }
}

// The grid shown is the window's: the diagram, its file and where elements snap stay as they were.
TEST_P(GrilleTest, TheFilesGridStaysWhatItIs) {
    TObjet* a = pose("ResistanceBtn", 207, 213);
    ASSERT_NE(a, nullptr);
    const std::string avant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    action("PasGrille80")->trigger();
    fenetre->GrilleItem->trigger();
    peint();
    EXPECT_EQ(octetsDiagramme(), avant);
    EXPECT_EQ(pileSauvegarde.count(), records);
    TObjet* b = pose("ResistanceBtn", 207, 413);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Point().X, a->Point().X);
    EXPECT_EQ(b->Point().Y - a->Point().Y, 200);
}

// Written when the window closes, read by the next one; a step no menu offers is the centimetre.
TEST_P(GrilleTest, TheGridIsRememberedInTheSettings) {
    action("PasGrille80")->trigger();
    fenetre->GrilleItem->trigger();
    ASSERT_TRUE(fenetre->close());
    EXPECT_EQ(litEntierFenetre("Grille", -1), 0);
    EXPECT_EQ(litEntierFenetre("PasGrille", -1), 80);
    fenetre.reset();
    fenetre = std::make_unique<TVoltaroMainForm>(std::make_unique<TQuestionsScriptees>());
    fenetre->resize(1000, 800);
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    zoome();
    EXPECT_FALSE(fenetre->GrilleItem->isChecked());
    EXPECT_TRUE(action("PasGrille80")->isChecked());
    EXPECT_FALSE(action("PasGrille40")->isChecked());
    EXPECT_EQ(lignesNonBlanches(400), 0);
    fenetre->GrilleItem->trigger();
    EXPECT_GT(lignesNonBlanches(440), 0);
    EXPECT_EQ(lignesNonBlanches(420), 0);

    fenetre->fichierModifie = false;
    ASSERT_TRUE(fenetre->close());
    fenetre.reset();
    ecritEntierFenetre("PasGrille", 33);
    fenetre = std::make_unique<TVoltaroMainForm>(std::make_unique<TQuestionsScriptees>());
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    EXPECT_TRUE(action("PasGrille40")->isChecked());
    EXPECT_EQ(fenetre->grilleEcran.pas, 40);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GrilleTest, ::testing::Values(1.0, 2.0));

}  // namespace
