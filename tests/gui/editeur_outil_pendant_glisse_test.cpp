// A tool chosen while a drag is on, the mouse button still held, through the real window at 100 % and
// 200 %: by its key, by F2 for the wire, or on its button. The drag ends where the mouse was when the
// tool came, as one undo step of its own: the later release moves nothing, Escape does not put the
// drag back, the next edit is a step apart, and Undo then Redo give the bytes back.
#include <QAction>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

enum class Glisse { element, groupe, schema };
enum class Choix { touche, f2, bouton };

struct CasOutilPendantGlisse {
    const char* nom;
    Glisse glisse;
    Choix choix;
};

void PrintTo(const CasOutilPendantGlisse& c, std::ostream* os) {
    *os << c.nom;
}

class OutilPendantGlisse : public EditeurTest,
                           public ::testing::WithParamInterface<std::tuple<double, CasOutilPendantGlisse>> {
protected:
    const CasOutilPendantGlisse& cas() const { return std::get<1>(GetParam()); }
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        fenetre->Vue->changeZoom(std::get<0>(GetParam()));
        fenetre->Vue->amene(QPointF(0, 0), QPointF(0, 0));
        r1 = pose("ResistanceBtn", 100, 100);
        r2 = pose("ResistanceBtn", 100, 200);
        touche(Qt::Key_Escape);
        peint();
    }
    // Presses where the drag starts and moves with the button held, past several grid steps.
    void commence() {
        switch (cas().glisse) {
            case Glisse::element:
                appuie(100, 100);
                break;
            case Glisse::groupe:
                clique(100, 100, Qt::LeftButton, Qt::ShiftModifier);
                clique(100, 200, Qt::LeftButton, Qt::ShiftModifier);
                appuie(100, 100);
                break;
            case Glisse::schema:
                appuie(300, 300, Qt::LeftButton, Qt::ShiftModifier);
                break;
        }
        const TPointF d = depart();
        for (int i = 1; i <= 4; ++i) bouge(d.X + 20.0f * i, d.Y + 10.0f * i, Qt::LeftButton);
    }
    TPointF depart() const { return cas().glisse == Glisse::schema ? TPointF{300, 300} : TPointF{100, 100}; }
    void choisitOutil() {
        switch (cas().choix) {
            case Choix::touche:
                QTest::keyClick(surface(), Qt::Key_C);
                break;
            case Choix::f2:
                QTest::keyClick(surface(), Qt::Key_F2);
                break;
            case Choix::bouton:
                QTest::mouseClick(fenetre->bouton("ToolButton2"), Qt::LeftButton);
                break;
        }
    }
    TObjet* r1 = nullptr;
    TObjet* r2 = nullptr;
};

TEST_P(OutilPendantGlisse, TheDragEndsAsOneUndoStepWhenTheToolComes) {
    const std::string avant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    commence();
    ASSERT_NE(fenetre->etat, eNone);
    const TPointF pendant = r1->Point();
    ASSERT_NE(pendant, (TPointF{100, 100})) << "the drag moved nothing";

    choisitOutil();
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_NE(fenetre->etat, eDeplace);
    EXPECT_NE(fenetre->etat, eDecale);
    // The button let go further on, once the tool is armed: the drag is over, nothing follows.
    const TPointF d = depart();
    bouge(d.X + 140, d.Y + 100, Qt::LeftButton);
    relache(d.X + 140, d.Y + 100);
    EXPECT_EQ(r1->Point(), pendant);
    touche(Qt::Key_Escape);
    EXPECT_EQ(r1->Point(), pendant) << "Escape put the drag back";
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    const std::string deplace = octetsDiagramme();
    ASSERT_NE(deplace, avant);

    // The next edit is a step of its own.
    pose("ToolButton2", 400, 500);
    ASSERT_EQ(pileSauvegarde.count(), records + 2);
    for (const auto& [item, attendu] :
         {std::pair{fenetre->UndoItem, deplace}, std::pair{fenetre->UndoItem, avant},
          std::pair{fenetre->RedoItem, deplace}}) {
        item->trigger();
        peint();
        EXPECT_EQ(octetsDiagramme(), attendu);
    }
}

const CasOutilPendantGlisse cas[] = {
    {"elementTouche", Glisse::element, Choix::touche}, {"elementF2", Glisse::element, Choix::f2},
    {"elementBouton", Glisse::element, Choix::bouton}, {"groupeTouche", Glisse::groupe, Choix::touche},
    {"groupeF2", Glisse::groupe, Choix::f2},           {"schemaTouche", Glisse::schema, Choix::touche},
    {"schemaBouton", Glisse::schema, Choix::bouton},
};

INSTANTIATE_TEST_SUITE_P(Zooms, OutilPendantGlisse,
                         ::testing::Combine(::testing::Values(1.0, 2.0), ::testing::ValuesIn(cas)),
                         [](const ::testing::TestParamInfo<std::tuple<double, CasOutilPendantGlisse>>& i) {
                             return std::string(std::get<1>(i.param).nom) +
                                    (std::get<0>(i.param) == 1.0 ? "_zoom100" : "_zoom200");
                         });

}  // namespace
