// Placing a text: one click drops it and asks its words there; choosing another tool before the
// click loses nothing typed, since nothing was asked yet.
#include "editeur_fixture.h"

namespace {

// Answers the text query from the script, and notes where the window asked it to open.
class QuestionsTexte : public TQuestionsScriptees {
public:
    std::optional<QString> demandeTexte(QWidget* parent, const QString& titre, const QString& invite,
                                        const QString& valeur) override {
        lieux.push_back(lieuTexte);
        return TQuestionsScriptees::demandeTexte(parent, titre, invite, valeur);
    }
    std::vector<std::optional<QPoint>> lieux;
};

class TexteTest : public EditeurTest {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre.reset();
        auto q = std::make_unique<QuestionsTexte>();
        questionsTexte = q.get();
        questions = q.get();
        fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        peint();
    }
    QuestionsTexte* questionsTexte = nullptr;
};

TEST_F(TexteTest, OneClickDropsTheTextAndAsksItsWordsThere) {
    outil("TexteBtn");  // asks nothing yet: an unscripted query would fail the test
    EXPECT_EQ(fenetre->etat, eAjoute);
    EXPECT_TRUE(questionsTexte->lieux.empty());
    bouge(300, 120);
    // The text waiting to be placed shows as a light ghost, not as a text already there.
    const auto sombres = [this] {
        const QImage image = surface()->grab(QRect(ecran(260, 100).toPoint(), QSize(120, 40))).toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    peint();
    EXPECT_EQ(sombres(), 0);
    questions->textes = {QString("V_{in}")};
    clique(300, 120);
    EXPECT_GT(sombres(), 0);
    ASSERT_EQ(listeObjets.Count(), 1);
    const TObjet* t = listeObjets[0];
    EXPECT_EQ(t->genreObjet(), Un_texte);
    EXPECT_EQ(t->Fnom, "V_{in}");
    EXPECT_EQ(t->Point(), (TPointF{300, 120}));
    // The query opens at the click, on the screen.
    ASSERT_EQ(questionsTexte->lieux.size(), 1u);
    ASSERT_TRUE(questionsTexte->lieux[0].has_value());
    EXPECT_EQ(*questionsTexte->lieux[0], surface()->mapToGlobal(ecran(300, 120).toPoint()));
    EXPECT_FALSE(questionsTexte->lieuTexte.has_value());  // forgotten after the query
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_FALSE(fenetre->bouton("TexteBtn")->isChecked());
}

TEST_F(TexteTest, AnotherToolChosenBeforeTheClickLosesNothing) {
    outil("TexteBtn");
    outil("ResistanceBtn");  // changed one's mind: nothing was typed, nothing is lost
    clique(200, 200);
    outil("TexteBtn");
    questions->textes = {QString("note")};
    clique(400, 200);
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(listeObjets[0]->genreObjet(), Un_dipole);
    EXPECT_EQ(listeObjets[1]->Fnom, "note");
    EXPECT_EQ(questionsTexte->lieux.size(), 1u);
    EXPECT_TRUE(questions->textes.empty());
}

}  // namespace
