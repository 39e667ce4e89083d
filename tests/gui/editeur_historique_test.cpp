// Undo and redo from the window: the Edition menu items, their shortcuts, and round trips through the
// whole history that compare the saved bytes.
#include <QMenu>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

class HistoriqueTest : public EditeurTest {
protected:
    // Places two resistors, wires them, drags one and deletes the other: five records.
    void dessine() {
        TObjet* r1 = pose("ResistanceBtn", 100, 100);
        TObjet* r2 = pose("ResistanceBtn", 300, 100);
        pose("ToolButton2", 200, 300);
        touche(Qt::Key_F2);
        vise(r1->getBorne(2));
        vise(r2->getBorne(1));
        touche(Qt::Key_F2);
        appuie(300, 100);
        bouge(360, 180, Qt::LeftButton);
        relache(360, 180);
        clique(200, 300);
        touche(Qt::Key_Delete);
    }
    void raccourci(const QKeySequence& s) {
        QTest::keySequence(fenetre.get(), s);
        peint();
    }
};

TEST_F(HistoriqueTest, CtrlZThenCtrlYAndCtrlShiftZGiveBackTheSameSavedBytes) {
    const std::string vide = octetsDiagramme();
    dessine();
    ASSERT_EQ(pileSauvegarde.count(), 6);
    const std::string fin = octetsDiagramme();
    EXPECT_FALSE(fenetre->RedoItem->isEnabled());

    // Undo all by the shortcut: the empty diagram again; Undo goes grey, Redo is offered.
    for (int i = 0; i < 6; ++i) raccourci(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(octetsDiagramme(), vide);
    EXPECT_FALSE(fenetre->UndoItem->isEnabled());
    EXPECT_TRUE(fenetre->RedoItem->isEnabled());

    // Redo all, alternating the two shortcuts.
    for (int i = 0; i < 6; ++i) raccourci(QKeySequence(i % 2 == 0 ? "Ctrl+Y" : "Ctrl+Shift+Z"));
    EXPECT_EQ(octetsDiagramme(), fin);
    EXPECT_FALSE(fenetre->RedoItem->isEnabled());
    EXPECT_TRUE(fenetre->fichierModifie);

    // Half way back, then the menu item redoes one step.
    for (int i = 0; i < 3; ++i) {
        fenetre->UndoItem->trigger();
        peint();
    }
    fenetre->RedoItem->trigger();
    EXPECT_EQ(pileSauvegarde.count(), 4);
    EXPECT_EQ(pileSauvegarde.countRefaire(), 2);
    // A new edit after an undo: nothing left to redo.
    pose("ToolButton3", 500, 500);
    EXPECT_EQ(pileSauvegarde.countRefaire(), 0);
    EXPECT_FALSE(fenetre->RedoItem->isEnabled());
    raccourci(QKeySequence("Ctrl+Y"));
    EXPECT_EQ(pileSauvegarde.count(), 5);
}

TEST_F(HistoriqueTest, RedoWaitsLikeUndoWhileAToolIsArmed) {
    pose("ResistanceBtn", 100, 100);
    fenetre->UndoItemClick();
    ASSERT_EQ(listeObjets.Count(), 0);
    outil("ResistanceBtn");
    peint();
    fenetre->RedoItemClick();
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_FALSE(fenetre->RedoItem->isEnabled());
    touche(Qt::Key_Escape);
    EXPECT_TRUE(fenetre->RedoItem->isEnabled());
    fenetre->RedoItemClick();
    EXPECT_EQ(listeObjets.Count(), 1);
}

TEST_F(HistoriqueTest, AHundredAndTwentyPlacementsAreAllUndoneAndRedone) {
    const std::string vide = octetsDiagramme();
    // Straight to the state machine, without a paint each time: the history is what is tested here.
    for (int i = 0; i < 120; ++i) {
        fenetre->ChoisitOutil(Un_dipole, dR);
        fenetre->PaintBoxMouseDown(Qt::LeftButton, {}, static_cast<float>(40 + 40 * (i % 15)),
                                   static_cast<float>(40 + 60 * (i / 15)));
    }
    ASSERT_EQ(listeObjets.Count(), 120);
    const std::string plein = octetsDiagramme();
    int annules = 0;
    for (; pileSauvegarde.count() > 0; ++annules) fenetre->UndoItemClick();
    EXPECT_EQ(annules, 120);
    EXPECT_EQ(octetsDiagramme(), vide);
    while (pileSauvegarde.countRefaire() > 0) fenetre->RedoItemClick();
    EXPECT_EQ(octetsDiagramme(), plein);
}

}  // namespace
