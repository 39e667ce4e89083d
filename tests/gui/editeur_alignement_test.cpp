// The Edition menu's align and spacing commands on the selection, on the real window at 100 % and
// 200 %: what each one does, one undo step each, the diagram given back byte for byte.
#include <QAction>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

// Three resistors at different places, the first two wired, all chosen by a band.
class AlignementTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        r1 = ajoute(TDipole::Create(dR));
        r1->FPointF = {160, 160};
        r2 = ajoute(TDipole::Create(dR));
        r2->FPointF = {300, 200};
        r3 = ajoute(TDipole::Create(dR));
        r3->FPointF = {480, 280};
        fil(r1, 2, r2, 1);
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(400, 300), QPointF(10, 10));
        peint();
    }
    QAction* action(const char* nom) const {
        auto* a = fenetre->findChild<QAction*>(nom);
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    void raccourci(const char* s) {
        QTest::keySequence(fenetre.get(), QKeySequence(s));
        peint();
    }
    void bande() {
        appuie(60, 100);
        bouge(300, 250, Qt::LeftButton);
        bouge(560, 340, Qt::LeftButton);
        relache(560, 340);
    }
    std::vector<TPointF> points() const { return {r1->Point(), r2->Point(), r3->Point()}; }
    TDipole *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
};

TEST_P(AlignementTest, EachCommandMovesTheSelectionAsOneUndoStep) {
    struct Cas {
        const char* action;
        std::vector<TPointF> attendu;
    };
    const std::vector<Cas> cas{
        {"AligneGaucheItem", {{160, 160}, {160, 200}, {160, 280}}},
        {"AligneDroiteItem", {{480, 160}, {480, 200}, {480, 280}}},
        {"AligneHautItem", {{160, 160}, {300, 160}, {480, 160}}},
        {"AligneBasItem", {{160, 280}, {300, 280}, {480, 280}}},
        {"AligneCentreHItem", {{320, 160}, {320, 200}, {320, 280}}},
        {"AligneCentreVItem", {{160, 220}, {300, 220}, {480, 220}}},
        {"RepartitHItem", {{160, 160}, {320, 200}, {480, 280}}},
        {"RepartitVItem", {{160, 160}, {300, 220}, {480, 280}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        bande();
        ASSERT_EQ(fenetre->selection.size(), 4u);  // the three and the wire between two of them
        peint();
        QAction* a = action(c.action);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        peint();
        EXPECT_EQ(points(), c.attendu);
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        const std::string apres = octetsDiagramme();
        // Done again, it finds nothing to move and leaves no step to undo.
        a->trigger();
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        raccourci("Ctrl+Z");
        EXPECT_EQ(octetsDiagramme(), avant);
        raccourci("Ctrl+Y");
        EXPECT_EQ(octetsDiagramme(), apres);
        raccourci("Ctrl+Z");
        EXPECT_EQ(octetsDiagramme(), avant);
        touche(Qt::Key_Escape);
    }
}

// Aligning needs two elements, spacing three; a wire does not count, and neither works mid-gesture.
TEST_P(AlignementTest, TheCommandsNeedEnoughElements) {
    const auto etats = [&] {
        peint();
        return std::pair{action("AligneGaucheItem")->isEnabled(), action("RepartitHItem")->isEnabled()};
    };
    EXPECT_EQ(etats(), std::pair(false, false));
    clique(160, 160, Qt::LeftButton, Qt::ShiftModifier);
    clique(300, 200, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(fenetre->selection.size(), 3u);  // with the wire between them
    EXPECT_EQ(etats(), std::pair(true, false));
    const std::string avant = octetsDiagramme();
    fenetre->RepartitSelection(true);
    EXPECT_EQ(octetsDiagramme(), avant);
    clique(480, 280, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(etats(), std::pair(true, true));
    outil("LienBtn");
    EXPECT_EQ(etats(), std::pair(false, false));
}

INSTANTIATE_TEST_SUITE_P(Zooms, AlignementTest, ::testing::Values(1.0, 2.0));

}  // namespace
