// Selection and group editing by mouse and keys on the real window, at 100 % and zoomed: the rubber
// band and what it takes, Shift+click, Select all, Escape, the highlight, the group drag, the arrow
// keys, Delete, Ctrl+click, cut, copy and paste, each one undo step, and the diagram shift kept on
// Shift+drag and on "select all, then drag".
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <set>

#include "display/scene.h"
#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

// Two resistors wired together with an arrow across them, inside the band; a third one outside it,
// wired to the second.
class SelectionTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1100, 850);
        r1 = ajoute(TDipole::Create(dR));
        r1->FPointF = {160, 160};
        r2 = ajoute(TDipole::Create(dR));
        r2->FPointF = {300, 160};
        r3 = ajoute(TDipole::Create(dR));
        r3->FPointF = {300, 320};
        f12 = fil(r1, 2, r2, 1);
        f23 = fil(r2, 2, r3, 1);
        fleche = ajoute(TTension::Create());
        fleche->Debut = r1;
        fleche->BorneDebut = 1;
        fleche->Fin = r2;
        fleche->BorneFin = 2;
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(100, 100), QPointF(10, 10));
        peint();
    }

    void raccourci(const char* s) {
        QTest::keySequence(fenetre.get(), QKeySequence(s));
        peint();
    }
    void glisse(TPointF de, TPointF a, Qt::KeyboardModifiers m = {}) {
        appuie(de.X, de.Y, Qt::LeftButton, m);
        bouge((de.X + a.X) / 2, (de.Y + a.Y) / 2, Qt::LeftButton);
        bouge(a.X, a.Y, Qt::LeftButton);
        relache(a.X, a.Y);
    }
    // The band around the two wired resistors and their arrow, from empty space.
    void bandeAutour() { glisse({110, 110}, {360, 210}); }
    std::set<const TObjet*> choisis() const { return {fenetre->selection.begin(), fenetre->selection.end()}; }
    // Pixels of the selection colour on the surface.
    int pixelsSelection() {
        peint();
        const QImage im = surface()->grab().toImage();
        int n = 0;
        for (int y = 0; y < im.height(); y += 1)
            for (int x = 0; x < im.width(); x += 1)
                if (im.pixel(x, y) == couleurSelection) ++n;
        return n;
    }

    TDipole *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    Tlien *f12 = nullptr, *f23 = nullptr;
    TTension* fleche = nullptr;
};

TEST_P(SelectionTest, TheBandTakesWhatLiesInsideWithTheWiresAndArrowsBetween) {
    EXPECT_EQ(pixelsSelection(), 0);
    appuie(110, 110);
    EXPECT_EQ(fenetre->glisseQuoi, TVoltaroMainForm::Glisse::bande);
    // The status line says where the diagram shift went.
    EXPECT_TRUE(fenetre->AideLabel->text().contains("Maj+glisser"))
        << fenetre->AideLabel->text().toStdString();
    bouge(360, 210, Qt::LeftButton);
    EXPECT_TRUE(fenetre->Rectangle->isVisible());
    relache(360, 210);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_FALSE(fenetre->Rectangle->isVisible());
    EXPECT_EQ(choisis(), (std::set<const TObjet*>{r1, r2, f12, fleche}));
    EXPECT_TRUE(fenetre->AideLabel->text().startsWith("4 ")) << fenetre->AideLabel->text().toStdString();
    EXPECT_GT(pixelsSelection(), 50);
    // Nothing moved and nothing was recorded.
    EXPECT_EQ(r1->Point(), (TPointF{160, 160}));
    EXPECT_EQ(pileSauvegarde.count(), 0);

    struct Cas {
        const char* quoi;
        std::function<void()> geste;
        std::set<const TObjet*> attendu;
    };
    const Cas cas[] = {
        // The band cuts through r2's right terminal: r2 is not inside, nor the wire and arrow to it.
        {"band through a symbol",
         [&] {
             glisse({110, 110}, {310, 210});
         },
         {r1}},
        // Dragged from right to left and bottom to top, the same band.
        {"band drawn backwards",
         [&] {
             glisse({360, 210}, {110, 110});
         },
         {r1, r2, f12, fleche}},
        {"Shift+click adds r3 and the wire to it",
         [&] { clique(300, 320, Qt::LeftButton, Qt::ShiftModifier); },
         {r1, r2, r3, f12, f23, fleche}},
        {"Shift+click takes r1 out with its wire and arrow",
         [&] { clique(160, 160, Qt::LeftButton, Qt::ShiftModifier); },
         {r2, r3, f23}},
        {"Escape clears", [&] { touche(Qt::Key_Escape); }, {}},
        {"Ctrl+A takes everything", [&] { raccourci("Ctrl+A"); }, {r1, r2, r3, f12, f23, fleche}},
        {"a click on empty space clears", [&] { clique(600, 500); }, {}},
        {"a band over empty space takes nothing",
         [&] {
             glisse({500, 400}, {600, 500});
         },
         {}},
    };
    for (const Cas& c : cas) {
        c.geste();
        EXPECT_EQ(choisis(), c.attendu) << c.quoi;
    }
    EXPECT_EQ(pixelsSelection(), 0);
    EXPECT_EQ(pileSauvegarde.count(), 0);
}

TEST_P(SelectionTest, TheCurrentElementKeepsItsRedInsideTheSelection) {
    bandeAutour();
    clique(160, 160);  // a plain click on a member of the group makes it current, the group stays
    ASSERT_EQ(fenetre->objetCourant, r1);
    EXPECT_EQ(fenetre->selection.size(), 4u);
    peint();
    const QImage im = surface()->grab().toImage();
    const QPointF corps = ecran(160, 160);
    bool rouge = false;
    for (int dx = -4; dx <= 4 && !rouge; ++dx)
        for (int dy = -6; dy <= 6 && !rouge; ++dy)
            rouge = im.pixel(qRound(corps.x()) + dx, qRound(corps.y()) + dy) == couleurRouge;
    EXPECT_TRUE(rouge);
}

// Each group edit is one undo step that gives back the saved bytes, and its redo the edited ones.
TEST_P(SelectionTest, GroupEditsAreOneUndoStepEach) {
    struct Cas {
        const char* quoi;
        std::function<void()> geste;
        std::function<void()> verifie;
    };
    const Cas cas[] = {
        {"drag by the body, snapped by whole grid steps",
         [&] {
             glisse({160, 160}, {207, 193});
         },
         [&] {
             EXPECT_EQ(r1->Point(), (TPointF{200, 200}));
             EXPECT_EQ(r2->Point(), (TPointF{340, 200}));
             EXPECT_EQ(r3->Point(), (TPointF{300, 320}));  // not selected: stays
         }},
        {"arrow key right", [&] { touche(Qt::Key_Right); },
         [&] {
             EXPECT_EQ(r1->Point(), (TPointF{180, 160}));
             EXPECT_EQ(r2->Point(), (TPointF{320, 160}));
             EXPECT_EQ(r3->Point(), (TPointF{300, 320}));
         }},
        {"arrow key up", [&] { touche(Qt::Key_Up); },
         [&] {
             EXPECT_EQ(r1->Point(), (TPointF{160, 140}));
             EXPECT_EQ(r2->Point(), (TPointF{300, 140}));
         }},
        {"Ctrl+click turns each about its own point",
         [&] { clique(300, 160, Qt::LeftButton, Qt::ControlModifier); },
         [&] {
             EXPECT_EQ(r1->Fangle, 2);
             EXPECT_EQ(r2->Fangle, 2);
             EXPECT_EQ(r3->Fangle, 0);
             EXPECT_EQ(r1->Point(), (TPointF{160, 160}));
             EXPECT_EQ(r2->Point(), (TPointF{300, 160}));
         }},
        {"Delete takes the group and every wire and arrow on it", [&] { touche(Qt::Key_Delete); },
         [&] {
             ASSERT_EQ(listeObjets.Count(), 1);
             EXPECT_EQ(listeObjets[0], r3);
             EXPECT_TRUE(fenetre->selection.empty());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::string avant = octetsDiagramme();
        const int records = pileSauvegarde.count();
        bandeAutour();
        ASSERT_EQ(fenetre->selection.size(), 4u);
        c.geste();
        peint();
        c.verifie();
        EXPECT_EQ(pileSauvegarde.count(), records + 1);
        const std::string apres = octetsDiagramme();
        EXPECT_NE(apres, avant);
        raccourci("Ctrl+Z");
        EXPECT_EQ(octetsDiagramme(), avant);
        raccourci("Ctrl+Y");
        EXPECT_EQ(octetsDiagramme(), apres);
        raccourci("Ctrl+Z");
        EXPECT_EQ(octetsDiagramme(), avant);
        touche(Qt::Key_Escape);
    }
}

TEST_P(SelectionTest, CopyCutAndPasteKeepTheWiresAndArrowsBetweenTheCopies) {
    bandeAutour();
    raccourci("Ctrl+C");
    const std::string original = octetsDiagramme();
    // Pasted with the mouse at (500, 403): the group's top left corner (r1's left terminal, 140, 160)
    // lands there, on the grid.
    bouge(500, 403);
    raccourci("Ctrl+V");
    ASSERT_EQ(listeObjets.Count(), 10);
    const auto* c1 = dynamic_cast<TDipole*>(listeObjets[6]);
    const auto* c2 = dynamic_cast<TDipole*>(listeObjets[7]);
    const auto* cf = dynamic_cast<Tlien*>(listeObjets[8]);
    const auto* ct = dynamic_cast<TTension*>(listeObjets[9]);
    ASSERT_TRUE(c1 && c2 && cf && ct);
    EXPECT_EQ(c1->Point(), (TPointF{520, 400}));
    EXPECT_EQ(c2->Point(), (TPointF{660, 400}));
    EXPECT_EQ(cf->Debut, c1);
    EXPECT_EQ(cf->Fin, c2);
    EXPECT_EQ(cf->BorneDebut, 2);
    EXPECT_EQ(ct->Debut, c1);
    EXPECT_EQ(ct->Fin, c2);
    // The paste is the selection now, so it can be dragged at once; one undo takes it all back.
    EXPECT_EQ(choisis(), (std::set<const TObjet*>{c1, c2, cf, ct}));
    raccourci("Ctrl+Z");
    EXPECT_EQ(octetsDiagramme(), original);

    // With the mouse on the group's own corner the paste would cover the original: it moves away.
    bouge(140, 160);
    raccourci("Ctrl+V");
    ASSERT_EQ(listeObjets.Count(), 10);
    EXPECT_EQ(listeObjets[6]->Point(), (TPointF{200, 200}));
    raccourci("Ctrl+Z");

    // Cut: the group and the wire that hung on it leave; a paste gives copies back.
    bandeAutour();
    raccourci("Ctrl+X");
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0], r3);
    bouge(140, 160);
    raccourci("Ctrl+V");
    ASSERT_EQ(listeObjets.Count(), 5);
    EXPECT_EQ(listeObjets[1]->Point(), (TPointF{200, 200}));
    EXPECT_EQ(dynamic_cast<Tlien*>(listeObjets[3])->Debut, listeObjets[1]);
    // Undo the paste, then the cut: the original diagram again.
    raccourci("Ctrl+Z");
    raccourci("Ctrl+Z");
    EXPECT_EQ(octetsDiagramme(), original);
}

TEST_P(SelectionTest, CopyingOneElementStillPastesItBesideTheOriginal) {
    clique(300, 320);
    ASSERT_EQ(fenetre->objetCourant, r3);
    ASSERT_TRUE(fenetre->selection.empty());
    raccourci("Ctrl+C");
    bouge(600, 600);
    raccourci("Ctrl+V");
    ASSERT_EQ(listeObjets.Count(), 7);
    EXPECT_EQ(listeObjets[6]->Point(), (TPointF{340, 280}));
    EXPECT_FALSE(fenetre->PasteItem->isEnabled());  // one paste per copy
}

// Only a paste that would cover the copied elements exactly is moved away; one that shares only a
// column or only a row with them lands at the mouse, like any other.
TEST_P(SelectionTest, APasteMovesAwayOnlyWhenItWouldCoverTheOriginal) {
    bandeAutour();
    raccourci("Ctrl+C");
    struct Cas {
        const char* quoi;
        TPointF souris;
        TPointF attendu;  // where r1's copy lands (the group's corner is r1's left terminal, 140, 160)
    };
    const Cas cas[] = {
        {"on the corner", {140, 160}, {200, 200}},
        {"near the corner, rounded onto it", {147, 152}, {200, 200}},
        {"same column, lower", {140, 400}, {160, 400}},
        {"same column, higher", {143, 100}, {160, 100}},
        {"same row, to the right", {500, 160}, {520, 160}},
        {"same row, to the left", {40, 157}, {60, 160}},
        {"elsewhere", {500, 400}, {520, 400}},
    };
    for (const Cas& c : cas) {
        bouge(c.souris.X, c.souris.Y);
        raccourci("Ctrl+V");
        ASSERT_EQ(listeObjets.Count(), 10) << c.quoi;
        EXPECT_EQ(listeObjets[6]->Point(), c.attendu) << c.quoi;
        EXPECT_EQ(listeObjets[7]->Point(), (TPointF{c.attendu.X + 140, c.attendu.Y})) << c.quoi;
        raccourci("Ctrl+Z");
        ASSERT_EQ(listeObjets.Count(), 6) << c.quoi;
    }
}

// The diagram shift of a drag on empty space is kept: Shift+drag, and a drag of everything selected.
TEST_P(SelectionTest, ShiftDragAndSelectAllThenDragShiftTheDiagram) {
    struct Cas {
        const char* quoi;
        std::function<void()> geste;
    };
    const Cas cas[] = {
        {"Shift+drag on empty space",
         [&] {
             glisse({500, 500}, {460, 460}, Qt::ShiftModifier);
         }},
        {"select all, then drag by an element",
         [&] {
             raccourci("Ctrl+A");
             const TPointF p = r3->Point();
             glisse(p, {p.X - 40, p.Y - 40});
         }},
    };
    for (const Cas& c : cas) {
        const TPointF p1 = r1->Point(), p3 = r3->Point();
        c.geste();
        EXPECT_EQ(r1->Point(), (TPointF{p1.X - 40, p1.Y - 40})) << c.quoi;
        EXPECT_EQ(r3->Point(), (TPointF{p3.X - 40, p3.Y - 40})) << c.quoi;
        EXPECT_EQ(fenetre->etat, eNone);
    }
}

// A band dragged to the edge of the view scrolls it, and takes what the scrolling brought in.
TEST_P(SelectionTest, TheBandScrollsAtTheEdgeOfTheView) {
    QScrollBar* v = fenetre->Vue->verticalScrollBar();
    v->setValue(0);
    peint();
    const QWidget* vp = fenetre->Vue->viewport();
    const auto modeleDe = [&](QPointF ecranVue) {
        const QPointF p = fenetre->Vue->versModele(surface()->mapFrom(vp, ecranVue));
        return TPointF{static_cast<float>(p.x()), static_cast<float>(p.y())};
    };
    // An element just below the visible part.
    const TPointF bas = modeleDe(QPointF(200, vp->height()));
    auto* r4 = ajoute(TDipole::Create(dR));
    r4->FPointF = {std::round(bas.X / 20) * 20, std::round(bas.Y / 20) * 20 + 60};
    peint();
    const TPointF depart = modeleDe(QPointF(40, vp->height() / 2.0));
    appuie(depart.X, depart.Y);
    const int avant = v->value();
    for (int i = 0; i < 10; ++i) {
        const TPointF bord = modeleDe(QPointF(vp->width() / 2.0, vp->height() - 2));
        bouge(bord.X, bord.Y, Qt::LeftButton);
    }
    EXPECT_GT(v->value(), avant);
    ASSERT_EQ(fenetre->glisseQuoi, TVoltaroMainForm::Glisse::bande);
    const TPointF fin = modeleDe(QPointF(vp->width() - 20, vp->height() - 2));
    ASSERT_GT(fin.Y, r4->Point().Y + 20);
    bouge(fin.X, fin.Y, Qt::LeftButton);
    relache(fin.X, fin.Y);
    EXPECT_TRUE(std::find(fenetre->selection.begin(), fenetre->selection.end(), r4) !=
                fenetre->selection.end());
}

// A vertical source standing on a ground, nudged up by two grid steps with the arrow key: its wire
// to the ground is then a lead that both exports stretch the source along, its circle centred between
// the ground's node and its top terminal, right over its own bottom terminal. The terminal's dot goes
// where the wire meets the ground, not into the circle.
TEST_F(EditeurTest, ApresUnDecalageLePointDeLaBorneNeTombePasDansLeCercle) {
    fenetre->resize(900, 700);
    auto* source = ajoute(TDipole::Create(dGT));
    source->FPointF = {160, 200};
    source->Fangle = 2;
    const int bas = source->getBorne(1).Y > source->Point().Y ? 1 : 2;
    auto* masse = ajoute(TMonopole::Create());
    masse->FPointF = source->getBorne(bas);
    fil(source, bas, masse, 1);
    peint();
    clique(160, 200, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(fenetre->selection, (std::vector<TObjet*>{source}));
    touche(Qt::Key_Up);
    touche(Qt::Key_Up);
    ASSERT_EQ(source->Point(), (TPointF{160, 160}));
    ASSERT_EQ(listeNoeuds[source->indexBorne(bas)].FPointF, (TPointF{160, 220}));
    const QImage im = surface()->grab().toImage();
    const auto sombres = [&](TPointF p) {
        int n = 0;
        const QPoint e = ecran(p.X, p.Y).toPoint();
        // Beside the axis, clear of the arrow drawn along it.
        for (int dx = 2; dx <= 3; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (qGray(im.pixel(e.x() + dx, e.y() + dy)) < 128) ++n;
        return n;
    };
    EXPECT_EQ(sombres(source->getBorne(bas)), 0) << "a dot inside the circle";
    EXPECT_GT(sombres({160, 220}), 0) << "the window shows no terminal dots at all";
}

// Escape in the middle of a group drag puts the group back where it was taken and leaves nothing
// to undo; the next drag starts afresh from where the group is.
TEST_P(SelectionTest, EscapeDuringAGroupDragPutsTheGroupBack) {
    const std::string avant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    bandeAutour();
    ASSERT_EQ(fenetre->selection.size(), 4u);
    appuie(160, 160);
    bouge(200, 200, Qt::LeftButton);
    bouge(240, 220, Qt::LeftButton);
    ASSERT_EQ(r1->Point(), (TPointF{240, 220}));
    touche(Qt::Key_Escape);
    relache(240, 220);
    EXPECT_EQ(octetsDiagramme(), avant);
    EXPECT_EQ(pileSauvegarde.count(), records);
    bandeAutour();
    glisse({160, 160}, {200, 160});
    EXPECT_EQ(r1->Point(), (TPointF{200, 160}));
    EXPECT_EQ(r2->Point(), (TPointF{340, 160}));
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, SelectionTest, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return "zoom" + std::to_string(static_cast<int>(i.param * 100));
                         });

}  // namespace
