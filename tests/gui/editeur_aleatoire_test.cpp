// Long random sessions on the real window: tools armed, presses, drags, releases, double clicks,
// Ctrl+clicks, keys, undo, copy and paste, options confirmed or abandoned, in any order a restless
// user could produce. After every step the diagram must hold together: no wire or arrow may point at
// an element that left the list, and a paint (node discovery included) must go through. Under the
// sanitizers this also proves that nothing is used after being freed.
#include <QAction>
#include <random>

#include "editeur_fixture.h"

namespace {

// A user who answers every question at random and types short names.
class TQuestionsAuHasard : public TQuestionsScriptees {
public:
    explicit TQuestionsAuHasard(std::mt19937& hasard) : hasard(hasard) {}
    Reponse confirme(QWidget*, const QString&) override { return Reponse::Non; }
    std::optional<QString> demandeTexte(QWidget*, const QString&, const QString&, const QString&) override {
        if (hasard() % 4 == 0) return std::nullopt;
        return QString("T_%1").arg(hasard() % 10);
    }
    int execModal(QDialog&) override { return hasard() % 2 == 0 ? 1 : 2; }

private:
    std::mt19937& hasard;
};

class EditeurAuHasard : public EditeurTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        hasard.seed(GetParam());
        // The window of the fixture answers from scripts; this one answers anything.
        fenetre.reset();
        auto q = std::make_unique<TQuestionsAuHasard>(hasard);
        fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        for (QToolButton* b : fenetre->findChildren<QToolButton*>())
            if (b->isVisible() && !b->objectName().isEmpty()) outils.push_back(b);
        ASSERT_GT(outils.size(), 20u);
    }

    // A point of the surface near the grid, where terminals and nodes lie.
    QPoint point() {
        const int x = 40 + 10 * static_cast<int>(hasard() % 50);
        const int y = 40 + 10 * static_cast<int>(hasard() % 30);
        return {x + static_cast<int>(hasard() % 7) - 3, y + static_cast<int>(hasard() % 7) - 3};
    }

    void unPas() {
        const QPoint p = point();
        switch (hasard() % 12) {
            case 0:
            case 1:
                QTest::mouseClick(outils[hasard() % outils.size()], Qt::LeftButton);
                break;
            case 2:
            case 3:
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()));
                break;
            case 4: {  // a drag: press, moves with the button held, release elsewhere
                appuie(static_cast<float>(p.x()), static_cast<float>(p.y()));
                const QPoint q = point();
                bouge(static_cast<float>(q.x()), static_cast<float>(q.y()), Qt::LeftButton);
                relache(static_cast<float>(q.x()), static_cast<float>(q.y()));
                break;
            }
            case 5:
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()), Qt::RightButton);
                break;
            case 6:
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()), Qt::LeftButton,
                       Qt::ControlModifier);
                break;
            case 7:
                QTest::mouseDClick(surface(), Qt::LeftButton, {}, p);
                peint();
                break;
            case 8: {
                constexpr Qt::Key touches[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Backspace};
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                touche(touches[hasard() % 4]);
                break;
            }
            case 9:
                if (fenetre->UndoItem->isEnabled()) fenetre->UndoItem->trigger();
                peint();
                break;
            case 10:
                if (fenetre->CopyItem->isEnabled()) fenetre->CopyItem->trigger();
                if (fenetre->PasteItem->isEnabled() && hasard() % 2 == 0) fenetre->PasteItem->trigger();
                peint();
                break;
            default:
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                break;
        }
    }

    // Every end of every wire and arrow names an element of the list.
    static ::testing::AssertionResult schemaCoherent() {
        std::vector<const TObjet*> presents(listeObjets.begin(), listeObjets.end());
        const auto present = [&presents](const TObjet* o) {
            return std::find(presents.begin(), presents.end(), o) != presents.end();
        };
        for (int i = 0; i < listeObjets.Count(); ++i) {
            const TObjet* o = listeObjets[i];
            const TObjet* debut = nullptr;
            const TObjet* fin = nullptr;
            if (const auto* l = dynamic_cast<const Tlien*>(o)) {
                debut = l->Debut;
                fin = l->Fin;
            } else if (const auto* t = dynamic_cast<const TTension*>(o)) {
                debut = t->Debut;
                fin = t->Fin;
            } else {
                continue;
            }
            if (!present(debut) || !present(fin))
                return ::testing::AssertionFailure() << "element " << i << " has an end outside the diagram";
        }
        return ::testing::AssertionSuccess();
    }

    std::mt19937 hasard;
    std::vector<QToolButton*> outils;
};

TEST_P(EditeurAuHasard, LeSchemaResteCoherent) {
    for (int pas = 0; pas < 600; ++pas) {
        unPas();
        ASSERT_TRUE(schemaCoherent()) << "after step " << pas;
    }
    // The session leaves a diagram that the exports can still walk.
    fenetre->PaintBox->repaint();
    EXPECT_GT(listeObjets.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Graines, EditeurAuHasard, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
