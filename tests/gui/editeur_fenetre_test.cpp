// The window on the screen: the size it opens at, the page's corner in view, tool bars that wrap in
// a narrow window, the place and layout kept between sessions, Fit diagram showing the whole drawing,
// and a diagram file dropped on the window.
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "editeur_fixture.h"
#include "editor/apercu.h"
#include "editor/vue.h"
#include "model/textes_editeur.h"
#include "persistence/reglages.h"

namespace {

class FenetreTest : public EditeurTest {
protected:
    void fermeFenetre() {
        if (!fenetre) return;
        fenetre->fichierModifie = false;
        ASSERT_TRUE(fenetre->close());
        fenetre.reset();
    }
    void ouvreNouvelleFenetre() {
        fermeFenetre();
        auto q = std::make_unique<TQuestionsScriptees>();
        questions = q.get();
        fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        QApplication::processEvents();
    }
    // Every tool button and dialect switch, with whether it lies whole inside the window and shows.
    void verifieOutilsVisibles() {
        QApplication::processEvents();
        QList<QToolBar*> barres(fenetre->barres.begin(), fenetre->barres.end());
        barres << fenetre->DialecteToolBar;
        int vus = 0;
        for (QToolBar* barre : barres) {
            for (QToolButton* b : barre->findChildren<QToolButton*>()) {
                if (b->objectName() == "qt_toolbar_ext_button") {
                    EXPECT_FALSE(b->isVisible()) << barre->objectName().toStdString();
                    continue;
                }
                EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
                const QRect r(b->mapTo(fenetre.get(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(fenetre->rect().contains(r)) << b->objectName().toStdString();
                ++vus;
            }
        }
        EXPECT_GE(vus, 30);  // 28 tools and the two dialects
    }
};

TEST_F(FenetreTest, OpensOnMostOfItsScreenWithThePageCornerInView) {
    const QRect dispo = fenetre->screen()->availableGeometry();
    EXPECT_NEAR(fenetre->width(), dispo.width() * 0.8, 2);
    EXPECT_NEAR(fenetre->height(), dispo.height() * 0.8, 2);
    EXPECT_LE(fenetre->frameGeometry().width(), dispo.width());
    QApplication::processEvents();
    EXPECT_EQ(fenetre->Vue->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(fenetre->Vue->verticalScrollBar()->value(), 0);
    EXPECT_EQ(fenetre->PaintBox->mapTo(fenetre->Vue->viewport(), ecran(0, 0).toPoint()), QPoint(0, 0));
    verifieOutilsVisibles();
    // Nothing armed: the status line says what to do first.
    EXPECT_EQ(fenetre->AideLabel->text(), QString::fromStdString(texteAideRepos()));
    EXPECT_FALSE(fenetre->AideLabel->text().isEmpty());
}

// A window narrower than a bar's buttons (a laptop screen at twice the scale) shows every tool on
// more rows, never behind the bar's extension button, and back on one row each when wide again.
TEST_F(FenetreTest, ToolBarsWrapInANarrowWindowAndShowEveryTool) {
    for (const int largeur : {420, 1400}) {
        fenetre->resize(largeur, 560);
        SCOPED_TRACE(largeur);
        verifieOutilsVisibles();
    }
    // Wide, each bar is one row: the resistor and the motor share their row.
    EXPECT_EQ(fenetre->ResistanceBtn->y(), fenetre->bouton("MoteurBtn")->y());
    fenetre->resize(420, 560);
    QApplication::processEvents();
    EXPECT_GT(fenetre->bouton("MoteurBtn")->y(), fenetre->ResistanceBtn->y());
    EXPECT_LE(fenetre->width(), 420);
}

TEST_F(FenetreTest, PlaceSizeToolBarsAndPanelAreKeptBetweenSessions) {
    fenetre->resize(700, 520);
    fenetre->ApercuItem->trigger();  // the preview panel shown
    fenetre->removeDockWidget(fenetre->Apercu);
    fenetre->addDockWidget(Qt::BottomDockWidgetArea, fenetre->Apercu);
    fenetre->Apercu->show();
    fenetre->addToolBar(Qt::LeftToolBarArea, fenetre->DialecteToolBar);
    QApplication::processEvents();
    ouvreNouvelleFenetre();
    EXPECT_EQ(fenetre->size(), QSize(700, 520));
    EXPECT_TRUE(fenetre->Apercu->isVisible());
    EXPECT_EQ(fenetre->dockWidgetArea(fenetre->Apercu), Qt::BottomDockWidgetArea);
    EXPECT_EQ(fenetre->toolBarArea(fenetre->DialecteToolBar), Qt::LeftToolBarArea);
    // A settings file that still holds the window as it was is not written again.
    const auto avant = std::filesystem::last_write_time(fichierIni);
    ouvreNouvelleFenetre();
    EXPECT_EQ(std::filesystem::last_write_time(fichierIni), avant);
}

// Fit diagram shows all of every drawing: no ink of the diagram on the view's edges, so no label,
// wire or arrow runs out of it, on each example and on labels set left of their elements.
TEST_F(FenetreTest, FitDiagramShowsEveryLabelWireAndArrow) {
    const std::string dossierEx = std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/";
    std::vector<std::string> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(dossierEx))
        if (e.path().extension() == ".pst") fichiers.push_back(e.path().string());
    std::sort(fichiers.begin(), fichiers.end());
    ASSERT_GE(fichiers.size(), 5u);
    // At the window's first size, and larger, where the zoom grows the area enough for scroll bars.
    std::vector<std::pair<std::string, QSize>> cas;
    for (const std::string& f : fichiers)
        for (const QSize t : {fenetre->size(), QSize(1280, 800)}) cas.emplace_back(f, t);
    for (const auto& [f, taille] : cas) {
        SCOPED_TRACE(f + " " + std::to_string(taille.width()));
        fenetre->resize(taille);
        ASSERT_TRUE(fenetre->OuvreFichier(f));
        QApplication::processEvents();
        fenetre->AjusteSchemaItem->trigger();
        QApplication::processEvents();
        const QImage image = fenetre->Vue->viewport()->grab().toImage();
        // Ink: dark pixels; the grid and the grey beyond the page are light. A drawing that starts at
        // the page's own edge, where the view cannot go further, touches the view's edge there.
        const QPointF coin = fenetre->Vue->rectangleVisible().topLeft();
        const bool bordGauche = coin.x() > 0.5, bordHaut = coin.y() > 0.5;
        int encre = 0, auBord = 0;
        constexpr int bord = 3;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 100) continue;
                ++encre;
                if ((bordGauche && x < bord) || (bordHaut && y < bord) || x >= image.width() - bord ||
                    y >= image.height() - bord)
                    ++auBord;
            }
        }
        EXPECT_GT(encre, 100);
        EXPECT_EQ(auBord, 0);
    }
}

// The file dialogs open in the documents folder, the home folder without one, never the hidden
// settings folder; then, in this session and the next, where the last open or save went.
TEST_F(FenetreTest, FileDialogsOpenInTheDocumentsFolderThenWhereTheUserLastWent) {
    const QByteArray homeAvant = qgetenv("HOME");
    const std::filesystem::path maison = dossier / "maison", ailleurs = dossier / "ailleurs";
    std::filesystem::create_directories(maison);
    std::filesystem::create_directories(ailleurs);
    fermeFenetre();  // it went nowhere: it keeps no folder
    qputenv("HOME", QByteArray::fromStdString(maison.string()));
    const auto dialogueSauvegarde = [this] {
        questions->sauvegardes = {QString()};  // cancelled
        fenetre->SaveAsItemClick();
        return questions->dossiersSauvegarde.isEmpty() ? QString() : questions->dossiersSauvegarde.last();
    };
    const auto memeDossier = [](const QString& a, const std::filesystem::path& b) {
        return std::filesystem::equivalent(a.toStdString(), b);
    };
    ouvreNouvelleFenetre();
    EXPECT_TRUE(memeDossier(dialogueSauvegarde(), maison));
    std::filesystem::create_directories(maison / "Documents");
    ouvreNouvelleFenetre();
    EXPECT_TRUE(memeDossier(dialogueSauvegarde(), maison / "Documents"));

    pose("ResistanceBtn", 200, 200);
    questions->sauvegardes = {QString::fromStdString((ailleurs / "un.pst").string())};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    EXPECT_TRUE(memeDossier(dialogueSauvegarde(), ailleurs));
    ouvreNouvelleFenetre();
    EXPECT_TRUE(memeDossier(dialogueSauvegarde(), ailleurs));
    // A folder gone since: the documents folder again.
    std::filesystem::remove_all(ailleurs);
    ouvreNouvelleFenetre();
    EXPECT_TRUE(memeDossier(dialogueSauvegarde(), maison / "Documents"));
    qputenv("HOME", homeAvant);
}

TEST_F(FenetreTest, ADroppedDiagramOpensAfterTheLeavePrompt) {
    pose("ResistanceBtn", 200, 200);
    ASSERT_TRUE(fenetre->SauveFichier((dossier / "un.pst").string()));
    pose("ResistanceBtn", 300, 300);
    pose("ResistanceBtn", 400, 300);
    ASSERT_TRUE(fenetre->SauveFichier((dossier / "trois.pst").string()));
    pose("ResistanceBtn", 400, 400);  // modified since: leaving asks

    const auto depose = [this](const QList<QUrl>& urls) {
        QMimeData donnees;
        donnees.setUrls(urls);
        const QPoint ici(100, 200);
        QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &entree);
        if (!entree.isAccepted()) return false;
        QDropEvent depot(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &depot);
        QApplication::processEvents();
        return depot.isAccepted();
    };
    // Other files are refused.
    EXPECT_FALSE(depose({QUrl::fromLocalFile((dossier / "image.png").string().c_str())}));
    EXPECT_EQ(listeObjets.Count(), 4);

    questions->confirmations = {TQuestions::Reponse::Annuler};
    EXPECT_TRUE(depose({QUrl::fromLocalFile((dossier / "un.pst").string().c_str())}));
    EXPECT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(listeObjets.Count(), 4);  // cancelled: the diagram stays

    questions->confirmations = {TQuestions::Reponse::Non};
    EXPECT_TRUE(depose(
        {QUrl("https://example.org/x.pst"), QUrl::fromLocalFile((dossier / "un.pst").string().c_str())}));
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(fenetre->NomFichier, (dossier / "un.pst").string());
}

}  // namespace
