// Edits whose paint makes the layout move elements already placed, undone and redone through the real
// window at 100 % and 200 %. The layout centres a source between the two junctions it is wired to and
// puts a voltage arrow between its ends; Undo must give back the diagram from before the edit and
// Redo the one the edit left, both byte for byte before any paint, and the paint after either must
// have nothing left to move.
#include <QAction>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

// A source with its first terminal wired to a junction on its left, a second junction in line on its
// right, and an arrow from the source's second terminal to a resistor below.
struct Schema {
    TCarrefour* j1;
    TDipole* source;
    TCarrefour* j2;
    TDipole* resistance;
};

enum class Geste { fil, glisse };

struct CasDisposition {
    const char* nom;
    bool sourceEntreJonctions;  // the source's second terminal already wired to the right junction
    Geste geste;                // a wire from depart to arrivee, or a drag from depart to arrivee
    TPointF depart, arrivee;
    float sourceApres;  // where the layout puts the source after the gesture
};

void PrintTo(const CasDisposition& c, std::ostream* os) {
    *os << c.nom;
}

class DispositionAnnuleeTest : public EditeurTest,
                               public ::testing::WithParamInterface<std::tuple<double, CasDisposition>> {
protected:
    const CasDisposition& cas() const { return std::get<1>(GetParam()); }
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1100, 850);
        s.j1 = ajoute(TCarrefour::Create());
        s.j1->FPointF = {200, 200};
        s.source = ajoute(TDipole::Create(dGT));
        s.source->FPointF = {260, 200};
        s.j2 = ajoute(TCarrefour::Create());
        s.j2->FPointF = {400, 200};
        s.resistance = ajoute(TDipole::Create(dR));
        s.resistance->FPointF = {260, 320};
        fil(s.j1, 1, s.source, 1);
        if (cas().sourceEntreJonctions) fil(s.source, 2, s.j2, 1);
        auto fleche = TTension::Create();
        fleche->Debut = s.source;
        fleche->BorneDebut = 2;
        fleche->Fin = s.resistance;
        fleche->BorneFin = 1;
        ajoute(std::move(fleche));
        fenetre->Vue->changeZoom(std::get<0>(GetParam()));
        fenetre->Vue->amene(QPointF(150, 150), QPointF(10, 10));
        peint();
    }
    void fait(const CasDisposition& c) {
        switch (c.geste) {
            case Geste::fil:
                touche(Qt::Key_F2);
                vise(c.depart);
                vise(c.arrivee);
                touche(Qt::Key_Escape);
                break;
            case Geste::glisse:
                appuie(c.depart.X, c.depart.Y);
                bouge((c.depart.X + c.arrivee.X) / 2, (c.depart.Y + c.arrivee.Y) / 2, Qt::LeftButton);
                bouge(c.arrivee.X, c.arrivee.Y, Qt::LeftButton);
                relache(c.arrivee.X, c.arrivee.Y);
                break;
        }
    }
    Schema s{};
};

TEST_P(DispositionAnnuleeTest, UndoAndRedoGiveBackTheLayoutWithoutAPaint) {
    const std::string avant = octetsDiagramme();
    const float sourceAvant = s.source->Point().X;
    const int records = pileSauvegarde.count();
    fait(cas());
    peint();
    // The gesture did make the layout move the source.
    ASSERT_EQ(fenetre->etat, eNone);
    ASSERT_EQ(s.source->Point().X, cas().sourceApres);
    ASSERT_NE(sourceAvant, cas().sourceApres);
    const std::string apres = octetsDiagramme();
    const int pas = pileSauvegarde.count() - records;
    ASSERT_GT(pas, 0);

    for (int i = 0; i < pas; ++i) fenetre->UndoItem->trigger();
    EXPECT_EQ(octetsDiagramme(), avant) << "undone";
    peint();
    EXPECT_EQ(octetsDiagramme(), avant) << "painted after the undo";
    for (int i = 0; i < pas; ++i) fenetre->RedoItem->trigger();
    EXPECT_EQ(octetsDiagramme(), apres) << "redone";
    peint();
    EXPECT_EQ(octetsDiagramme(), apres) << "painted after the redo";
}

const CasDisposition cas[] = {
    // A wire from the source's free terminal to the junction in line: the source goes halfway.
    {"filVersJonction", false, Geste::fil, {280, 200}, {400, 200}, 300},
    // The same onto empty space in line: a junction then the wire, two steps, and the source goes
    // between the junctions.
    {"filVersLeVide", false, Geste::fil, {280, 200}, {480, 200}, 340},
    // The right junction dragged away: the source follows to the new middle.
    {"jonctionGlissee", true, Geste::glisse, {400, 200}, {480, 200}, 340},
};

INSTANTIATE_TEST_SUITE_P(Zooms, DispositionAnnuleeTest,
                         ::testing::Combine(::testing::Values(1.0, 2.0), ::testing::ValuesIn(cas)),
                         [](const ::testing::TestParamInfo<std::tuple<double, CasDisposition>>& i) {
                             return std::string(std::get<1>(i.param).nom) +
                                    (std::get<0>(i.param) == 1.0 ? "_zoom100" : "_zoom200");
                         });

}  // namespace
