// Tools dragged from the tool bar onto the page, on the real window at 100 % and 200 %: the drag's
// enter, moves and drop as the window receives them. The element lands where a click with the armed
// tool would put it, as one undo step; drops anywhere else, of other tools or of other data are
// refused; a plain click on a button still arms its tool.
#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

#include "editeur_fixture.h"
#include "editor/glisse_outil.h"
#include "model/textes_editeur.h"

namespace {

class GlisseOutilTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(0, 0), QPointF(0, 0));
        peint();
    }
    // The window point that shows the model point.
    QPoint dansFenetre(float x, float y) const {
        return fenetre->PaintBox->mapTo(fenetre.get(), ecran(x, y).toPoint());
    }
    // The drag enters the window at the tool bars, moves to ici and is let go there; whether the
    // drop was taken. The window places the element once the drop is over.
    bool lache(std::unique_ptr<QMimeData> donnees, QPoint ici) {
        const QPoint barres = fenetre->bouton("ResistanceBtn")->mapTo(fenetre.get(), QPoint(5, 5));
        QDragEnterEvent entree(barres, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &entree);
        if (!entree.isAccepted()) return false;
        QDragMoveEvent deplace(ici, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &deplace);
        if (!deplace.isAccepted()) return false;  // the drag shows a refusal there and drops nothing
        QDropEvent depot(ici, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &depot);
        QApplication::processEvents();
        peint();
        return depot.isAccepted();
    }
    bool lacheOutil(const char* bouton, float x, float y) {
        return lache(std::unique_ptr<QMimeData>(donneesOutil(QString::fromLatin1(bouton))),
                     dansFenetre(x, y));
    }
    std::string fichier() {
        const auto chemin = dossier / "glisse.pst";
        EXPECT_TRUE(fenetre->SauveFichier(chemin.string()));
        return litFichier(chemin);
    }
};

TEST_P(GlisseOutilTest, ADroppedToolPlacesItsElementWhereAClickWouldAsOneUndoStep) {
    struct Cas {
        const char* bouton;
        float x, y;  // where it is let go, off the grid
    };
    const std::vector<Cas> cas{
        {"ResistanceBtn", 203, 98}, {"ToolButton2", 117, 142},   {"ToolButton9", 188, 211},
        {"MasseBtn", 262, 59},      {"QuadripoleBtn", 151, 173}, {"NandBtn", 96, 233},
        {"NoeudBtn", 243, 157},     {"TexteBtn", 132, 77},  // a text asks its words where it lands
    };
    pose("ToolButton3", 300, 300);  // the diagram is not empty before the drops
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        const bool texte = c.bouton == std::string("TexteBtn");
        const std::string avant = fichier();
        const int n = listeObjets.Count();
        if (texte) questions->textes = {QString("Vs")};
        ASSERT_TRUE(lacheOutil(c.bouton, c.x, c.y));
        ASSERT_EQ(listeObjets.Count(), n + 1);
        const TObjet& depose = *listeObjets[n];
        const TPointF lieu = depose.Point();
        const std::string nom = nomElement(depose);
        const TgenreObjet genre = depose.genreObjet();
        EXPECT_EQ(fenetre->etat, eNone);  // nothing stays armed, as after a click with the tool
        EXPECT_FALSE(fenetre->bouton(c.bouton)->isChecked());
        if (texte) {
            EXPECT_EQ(depose.Fnom, "Vs");
        }

        fenetre->UndoItem->trigger();
        peint();
        EXPECT_EQ(listeObjets.Count(), n);
        EXPECT_EQ(fichier(), avant);  // one undo step gives the file back byte for byte

        // The same tool armed from its button and clicked at the same point: the same element there.
        if (texte) questions->textes = {QString("Vs")};
        pose(c.bouton, c.x, c.y);
        ASSERT_EQ(listeObjets.Count(), n + 1);
        EXPECT_EQ(listeObjets[n]->Point(), lieu);
        EXPECT_EQ(listeObjets[n]->genreObjet(), genre);
        EXPECT_EQ(nomElement(*listeObjets[n]), nom);
        fenetre->UndoItem->trigger();
        peint();
    }
    // Snapped to the grid as the click snaps it.
    ASSERT_TRUE(lacheOutil("ResistanceBtn", 203, 98));
    EXPECT_EQ(listeObjets[listeObjets.Count() - 1]->Point(), (TPointF{200, 100}));
}

TEST_P(GlisseOutilTest, DropsOffThePageOfOtherToolsOrOfOtherDataAreRefused) {
    outil("ToolButton9");  // an armed tool stays armed through a refused drop
    const QPoint barre = fenetre->bouton("MasseBtn")->mapTo(fenetre.get(), QPoint(10, 10));
    const QPoint etat = fenetre->AideLabel->mapTo(fenetre.get(), QPoint(10, 5));
    EXPECT_FALSE(lache(std::unique_ptr<QMimeData>(donneesOutil("ResistanceBtn")), barre));
    EXPECT_FALSE(lache(std::unique_ptr<QMimeData>(donneesOutil("ResistanceBtn")), etat));
    // Wires, arrows and frames need two points: they are drawn, not dropped; nor is a name of no tool.
    for (const char* deuxPoints : {"LienBtn", "TensionBtn", "CadreBtn", "PasUnOutil"})
        EXPECT_FALSE(lacheOutil(deuxPoints, 200, 200)) << deuxPoints;
    auto mots = std::make_unique<QMimeData>();
    mots->setText("ResistanceBtn");
    EXPECT_FALSE(lache(std::move(mots), dansFenetre(200, 200)));
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_EQ(fenetre->etat, eAjoute);
    EXPECT_TRUE(fenetre->bouton("ToolButton9")->isChecked());

    // A tool dropped while another is armed puts its own element and leaves none armed.
    ASSERT_TRUE(lacheOutil("MasseBtn", 200, 200));
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0]->genreObjet(), Un_monopole);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_FALSE(fenetre->bouton("ToolButton9")->isChecked());
}

TEST_P(GlisseOutilTest, APressThatBarelyMovesStillClicksTheButton) {
    QToolButton* b = fenetre->bouton("ToolButton2");
    const QPoint milieu = b->rect().center();
    QTest::mousePress(b, Qt::LeftButton, {}, milieu);
    QTest::mouseMove(b, milieu + QPoint(1, 1));
    QTest::mouseRelease(b, Qt::LeftButton, {}, milieu + QPoint(1, 1));
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(fenetre->etat, eAjoute);
    clique(200, 200);
    ASSERT_EQ(listeObjets.Count(), 1);
    ASSERT_EQ(listeObjets[0]->genreObjet(), Un_dipole);
    EXPECT_EQ(static_cast<const TDipole*>(listeObjets[0])->Modele, dC);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GlisseOutilTest, ::testing::Values(1.0, 2.0));

}  // namespace
