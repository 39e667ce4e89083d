// Undo and redo from the window: the Edition menu items, their shortcuts, round trips through the
// whole history that compare the saved bytes, every edit as one step, and the modified mark that
// follows the journal.
#include <QLabel>
#include <QMenu>
#include <filesystem>
#include <functional>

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

// Each edit of one element, made as a user makes it, is one step: Ctrl+Z gives back the diagram from
// just before it, byte for byte, and leaves the rest; Ctrl+Y makes it again.
TEST_F(HistoriqueTest, EachOneElementEditIsOneStepThatUndoTakesBackAlone) {
    struct Edition {
        const char* nom;
        std::function<void()> faire;
    };
    const std::vector<Edition> editions{
        {"Ctrl+click turns", [&] { clique(200, 200, Qt::LeftButton, Qt::ControlModifier); }},
        {"Ctrl+C then Ctrl+V",
         [&] {
             clique(200, 200);
             raccourci(QKeySequence("Ctrl+C"));
             raccourci(QKeySequence("Ctrl+V"));
         }},
        {"a drag shorter than the picking radius",
         [&] {
             appuie(200, 200);
             bouge(212, 204, Qt::LeftButton);
             relache(212, 204);
         }},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.nom);
        fenetre->fichierModifie = false;  // the last row's diagram goes without a question
        fenetre->NewClick();
        // A resistor and a capacitor with a voltage arrow between them.
        TObjet* r = pose("ResistanceBtn", 200, 200);
        TObjet* c = pose("ToolButton2", 400, 200);
        outil("TensionBtn");
        vise(r->getBorne(2));
        vise(c->getBorne(1));
        peint();
        ASSERT_EQ(listeObjets.Count(), 3);
        const int records = pileSauvegarde.count();
        const std::string avant = octetsDiagramme();
        e.faire();
        const std::string apres = octetsDiagramme();
        ASSERT_NE(apres, avant);
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        raccourci(QKeySequence("Ctrl+Z"));
        EXPECT_EQ(octetsDiagramme(), avant);
        EXPECT_EQ(listeObjets.Count(), 3);
        raccourci(QKeySequence("Ctrl+Y"));
        EXPECT_EQ(octetsDiagramme(), apres);
    }
}

// The options of a junction node, confirmed, are a step like those of any other element.
TEST_F(HistoriqueTest, JunctionOptionsConfirmedAreRecorded) {
    auto* n = ajoute(TCarrefour::Create());
    n->SetPosition(300, 300);
    peint();
    const int records = pileSauvegarde.count();
    questions->resultatsModaux = {2, 1};  // Abandon, then OK
    clique(300, 300, Qt::RightButton);
    EXPECT_EQ(pileSauvegarde.count(), records);
    clique(300, 300, Qt::RightButton);
    ASSERT_EQ(questions->dialogues.size(), 2U);
    EXPECT_STREQ(questions->dialogues[1]->metaObject()->className(), "TCarrefourDlg");
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
}

// A Shift+drag on empty space moves the whole diagram by several steps as the mouse goes: one step
// of undo for the whole drag. Escape gives the drag up and puts the diagram back.
TEST_F(HistoriqueTest, ShiftingTheWholeDiagramIsOneUndoStep) {
    // An empty diagram has nothing to shift: no step, no change.
    appuie(500, 400, Qt::LeftButton, Qt::ShiftModifier);
    bouge(560, 420, Qt::LeftButton);
    relache(560, 420);
    EXPECT_EQ(pileSauvegarde.count(), 0);
    EXPECT_FALSE(fenetre->fichierModifie);

    dessine();
    peint();
    const int records = pileSauvegarde.count();
    const std::string avant = octetsDiagramme();
    appuie(500, 400, Qt::LeftButton, Qt::ShiftModifier);
    for (float x = 530; x <= 620; x += 30) bouge(x, 400 + (x - 500) / 3, Qt::LeftButton);
    relache(620, 440);
    const std::string decale = octetsDiagramme();
    ASSERT_NE(decale, avant);
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_TRUE(fenetre->UndoItem->isEnabled());
    raccourci(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(octetsDiagramme(), avant);
    raccourci(QKeySequence("Ctrl+Y"));
    EXPECT_EQ(octetsDiagramme(), decale);

    appuie(500, 400, Qt::LeftButton, Qt::ShiftModifier);
    bouge(540, 400, Qt::LeftButton);
    bouge(580, 420, Qt::LeftButton);
    ASSERT_NE(octetsDiagramme(), decale);
    touche(Qt::Key_Escape);
    relache(580, 420);
    EXPECT_EQ(octetsDiagramme(), decale);
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
}

// Right and down a shift stops where the window's drawing area ends: the status line says so, and
// keeps saying it once the button is up, since nothing moved.
struct CasRefus {
    const char* nom;
    float dx, dy;  // the drag
    const char* texte;
};

class ShiftRefuse : public HistoriqueTest, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(ShiftRefuse, TheStatusLineSaysWhyNothingMoved) {
    const CasRefus& c = GetParam();
    const float largeur = static_cast<float>(fenetre->Vue->width() / fenetre->Vue->zoom());
    const float hauteur = static_cast<float>(fenetre->Vue->height() / fenetre->Vue->zoom());
    // One element near the right edge, one near the bottom one.
    auto* droite = ajoute(TDipole::Create(dR));
    droite->FPointF = {largeur - 60, 100};
    auto* bas = ajoute(TDipole::Create(dC));
    bas->FPointF = {100, hauteur - 60};
    peint();
    const std::string avant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    appuie(300, 200, Qt::LeftButton, Qt::ShiftModifier);
    bouge(300 + c.dx, 200 + c.dy, Qt::LeftButton);
    EXPECT_EQ(fenetre->AideLabel->text(), QString::fromUtf8(c.texte));
    relache(300 + c.dx, 200 + c.dy);
    EXPECT_EQ(fenetre->AideLabel->text(), QString::fromUtf8(c.texte));
    EXPECT_EQ(octetsDiagramme(), avant);
    EXPECT_EQ(pileSauvegarde.count(), records);
    EXPECT_FALSE(fenetre->fichierModifie);
}

INSTANTIATE_TEST_SUITE_P(
    Bords, ShiftRefuse,
    ::testing::Values(CasRefus{"Droite", 40, 0,
                               "Décalage refusé : le dessin arriverait trop près du bord droit de la "
                               "fenêtre ; agrandir la fenêtre ou réduire le zoom"},
                      CasRefus{"Bas", 0, 40,
                               "Décalage refusé : le dessin arriverait trop près du bas de la fenêtre ; "
                               "agrandir la fenêtre ou réduire le zoom"},
                      // Both ways at once: the lower edge is the one said.
                      CasRefus{"DroiteEtBas", 40, 40,
                               "Décalage refusé : le dessin arriverait trop près du bas de la fenêtre ; "
                               "agrandir la fenêtre ou réduire le zoom"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Modified means: not the diagram last opened or saved. An edit then its undo is no change; an undo
// past the save is one; the title carries a "*" while it is so.
TEST_F(HistoriqueTest, TheModifiedMarkFollowsTheJournalAndShowsInTheTitle) {
    namespace fs = std::filesystem;
    const fs::path fichier = dossier / "marque.pst";
    pose("ResistanceBtn", 200, 200);
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro*"));
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    struct Pas {
        const char* geste;
        bool modifie;
    };
    const auto titre = [](bool modifie) {
        return QString(modifie ? "Voltaro [marque.pst]*" : "Voltaro [marque.pst]");
    };
    EXPECT_EQ(fenetre->windowTitle(), titre(false));
    const std::vector<std::pair<std::function<void()>, Pas>> suite{
        {[&] { pose("ToolButton2", 400, 200); }, {"an element placed", true}},
        {[&] { raccourci(QKeySequence("Ctrl+Z")); }, {"and undone: the saved diagram", false}},
        {[&] { raccourci(QKeySequence("Ctrl+Y")); }, {"redone", true}},
        {[&] { fenetre->SaveItemClick(); }, {"saved", false}},
        {[&] { raccourci(QKeySequence("Ctrl+Z")); }, {"undone past the save", true}},
        {[&] { raccourci(QKeySequence("Ctrl+Y")); }, {"redone up to the save", false}},
        {[&] { raccourci(QKeySequence("Ctrl+Z")); }, {"undone again", true}},
        {[&] { clique(200, 200, Qt::LeftButton, Qt::ControlModifier); }, {"another edit there", true}},
        // The saved state can no longer be reached: back before the new edit is still not the file.
        {[&] { raccourci(QKeySequence("Ctrl+Z")); }, {"which is undone", true}},
        {[&] { raccourci(QKeySequence("Ctrl+Z")); }, {"and the placement of the resistor", true}},
    };
    for (const auto& [geste, pas] : suite) {
        SCOPED_TRACE(pas.geste);
        geste();
        EXPECT_EQ(fenetre->fichierModifie, pas.modifie);
        EXPECT_EQ(fenetre->windowTitle(), titre(pas.modifie));
    }
    questions->confirmations = {TQuestions::Reponse::Annuler};
    EXPECT_FALSE(fenetre->close());
    ASSERT_EQ(questions->questionsPosees.size(), 1);

    // Opened again: back at the file, nothing asked when the window goes.
    ASSERT_TRUE(fenetre->OuvreFichier(fichier.string()));
    pose("ToolButton2", 400, 200);
    raccourci(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(fenetre->windowTitle(), titre(false));
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(questions->questionsPosees.size(), 1);
}

// Closing asks only when there is something to keep: never for an empty diagram that was never
// saved, always for a saved one that was emptied.
enum class AvantFermeture { rien, outilAbandonne, poseSupprime, unElement, fichierVide };

struct CasFermeture {
    const char* nom;
    AvantFermeture avant;
    bool demande;
};

class Fermeture : public HistoriqueTest, public ::testing::WithParamInterface<CasFermeture> {};

TEST_P(Fermeture, ClosingAsksOnlyWhenSomethingWouldBeLost) {
    const auto [nom, avant, demande] = GetParam();
    switch (avant) {
        case AvantFermeture::rien:
            break;
        case AvantFermeture::outilAbandonne:
            outil("ResistanceBtn");
            touche(Qt::Key_Escape);
            break;
        case AvantFermeture::poseSupprime:
        case AvantFermeture::fichierVide:
            pose("ResistanceBtn", 200, 200);
            if (avant == AvantFermeture::fichierVide) {
                questions->sauvegardes = {QString::fromStdString((dossier / "un.pst").string())};
                ASSERT_TRUE(fenetre->SaveAsItemClick());
            }
            clique(200, 200);
            touche(Qt::Key_Delete);
            ASSERT_EQ(listeObjets.Count(), 0);
            break;
        case AvantFermeture::unElement:
            pose("ResistanceBtn", 200, 200);
            break;
    }
    questions->confirmations = {TQuestions::Reponse::Non};
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(questions->questionsPosees.size(), demande ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Fermeture,
    ::testing::Values(CasFermeture{"RienFait", AvantFermeture::rien, false},
                      CasFermeture{"OutilAbandonne", AvantFermeture::outilAbandonne, false},
                      CasFermeture{"PosePuisSupprime", AvantFermeture::poseSupprime, false},
                      CasFermeture{"UnElement", AvantFermeture::unElement, true},
                      CasFermeture{"FichierVide", AvantFermeture::fichierVide, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(HistoriqueTest, AOneElementDiagramIsSavedFromTheMenu) {
    namespace fs = std::filesystem;
    pose("ResistanceBtn", 200, 200);
    peint();
    ASSERT_TRUE(fenetre->SaveMenu->isEnabled());
    const fs::path fichier = dossier / "seul.pst";
    questions->sauvegardes = {QString::fromStdString(fichier.string())};
    raccourci(QKeySequence("Ctrl+S"));
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_FALSE(fenetre->fichierModifie);
    fenetre->NewClick();
    ASSERT_TRUE(fenetre->OuvreFichier(fichier.string()));
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0]->Point(), (TPointF{200, 200}));
}

}  // namespace
