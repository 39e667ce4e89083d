// The view around the drawing: zoom by keys, menu and Ctrl+wheel about the mouse, scrolling and
// panning, an area that always reaches every element, picking in screen pixels at every zoom, and
// the zoom kept in the settings.
#include <QLabel>
#include <QScrollBar>
#include <filesystem>

#include "editeur_fixture.h"
#include "editor/emprise.h"
#include "editor/vue.h"
#include "persistence/reglages.h"

namespace {

class VueTest : public EditeurTest {
protected:
    TVue& vue() { return *fenetre->Vue; }
    void raccourci(const QKeySequence& s) {
        QTest::keySequence(fenetre.get(), s);
        peint();
    }
    void molette(QPointF viewport, int angle, Qt::KeyboardModifiers m) {
        QWheelEvent e(viewport, vue().viewport()->mapToGlobal(viewport), QPoint(), QPoint(0, angle),
                      Qt::NoButton, m, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue().viewport(), &e);
    }
    QScrollBar* h() { return vue().horizontalScrollBar(); }
    QScrollBar* v() { return vue().verticalScrollBar(); }
};

TEST_F(VueTest, ZoomKeysStepBetweenTheLimitsAndTheStatusBarShowsIt) {
    ASSERT_DOUBLE_EQ(vue().zoom(), 1.0);
    struct Cas {
        const char* touches;
        int fois;
        double attendu;
    };
    const Cas cas[] = {
        {"Ctrl++", 1, 1.25},  {"Ctrl+=", 1, 1.5},  {"Ctrl+0", 1, 1.0}, {"Ctrl+-", 1, 0.75},
        {"Ctrl+-", 20, 0.25}, {"Ctrl++", 30, 8.0}, {"Ctrl+0", 1, 1.0},
    };
    for (const Cas& c : cas) {
        for (int i = 0; i < c.fois; ++i) raccourci(QKeySequence(c.touches));
        EXPECT_DOUBLE_EQ(vue().zoom(), c.attendu) << c.touches << " x" << c.fois;
        EXPECT_EQ(fenetre->ZoomLabel->text(), QString("%1 %").arg(qRound(c.attendu * 100))) << c.touches;
    }
}

TEST_F(VueTest, CtrlWheelZoomsAboutTheMousePointAndTheWheelScrolls) {
    const QPointF souris(300, 200);
    const QPointF avant = vue().versModele(surface()->mapFrom(vue().viewport(), souris));
    molette(souris, 120, Qt::ControlModifier);
    EXPECT_GT(vue().zoom(), 1.0);
    QPointF apres = vue().versModele(surface()->mapFrom(vue().viewport(), souris));
    EXPECT_NEAR(apres.x(), avant.x(), 1.0);
    EXPECT_NEAR(apres.y(), avant.y(), 1.0);
    molette(souris, 120, Qt::ControlModifier);
    molette(souris, -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(vue().zoom(), 1.25);
    apres = vue().versModele(surface()->mapFrom(vue().viewport(), souris));
    EXPECT_NEAR(apres.x(), avant.x(), 1.0);
    EXPECT_NEAR(apres.y(), avant.y(), 1.0);

    // Without Ctrl the wheel scrolls: down, then sideways with Shift.
    raccourci(QKeySequence("Ctrl+0"));
    h()->setValue(0);
    v()->setValue(0);
    ASSERT_GT(v()->maximum(), 0);
    ASSERT_GT(h()->maximum(), 0);
    molette(souris, -120, {});
    EXPECT_GT(v()->value(), 0);
    EXPECT_EQ(h()->value(), 0);
    const int vertical = v()->value();
    molette(souris, -120, Qt::ShiftModifier);
    EXPECT_GT(h()->value(), 0);
    EXPECT_EQ(v()->value(), vertical);
}

// Picking is in screen pixels: 15 on screen takes the element at every zoom, 25 never does.
TEST_F(VueTest, PickingDistancesAreScreenPixelsAtEveryZoom) {
    TObjet* r = pose("ResistanceBtn", 400, 300);
    ASSERT_NE(r, nullptr);
    for (const double zoom : {0.5, 1.0, 2.0, 4.0}) {
        vue().changeZoom(zoom);
        peint();
        const auto z = static_cast<float>(zoom);
        clique(400, 300 + 15 / z);  // 15 screen pixels below its point
        EXPECT_EQ(fenetre->objetCourant, r) << zoom;
        touche(Qt::Key_Escape);
        fenetre->objetCourant = nullptr;
        // 25 screen pixels away, off the symbol: nothing to take.
        EXPECT_EQ(fenetre->objetSous(400, 300 + 25 / z), nullptr) << zoom;
    }
}

// Placing and moving at another zoom land on the same model grid as at 100 %.
TEST_F(VueTest, PlacingAndMovingSnapOnTheModelGridAtEveryZoom) {
    for (const double zoom : {1.0, 2.0, 0.5}) {
        vue().changeZoom(zoom);
        outil("ResistanceBtn");
        bouge(303, 198);
        clique(303, 198);
        ASSERT_GT(listeObjets.Count(), 0);
        TObjet* r = listeObjets[listeObjets.Count() - 1];
        EXPECT_EQ(r->Point(), (TPointF{300, 200})) << zoom;
        // Dragged by the body to another point of the model.
        appuie(300, 200);
        bouge(462, 338, Qt::LeftButton);
        relache(462, 338);
        EXPECT_EQ(r->Point(), (TPointF{460, 340})) << zoom;
        fenetre->Supprime(r);
        fenetre->objetCourant = nullptr;
    }
}

// Whatever the diagram holds, the area covers the page and every element, so scroll bars reach them.
TEST_F(VueTest, TheAreaCoversThePageAndEveryElementWherever) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    peint();
    QApplication::processEvents();
    EXPECT_EQ(vue().etendue().topLeft(), QPointF(0, 0));  // surface and model agree at 100 %
    EXPECT_GE(vue().etendue().right(), 840);
    EXPECT_GE(vue().etendue().bottom(), 1160);
    for (const TPointF p : {TPointF{3000, 2500}, TPointF{-600, -400}, TPointF{200, 200}}) {
        r->Offset(p.X - r->Point().X, p.Y - r->Point().Y);
        peint();
        QApplication::processEvents();
        const QPointF s = vue().versSurface(QPointF(p.X, p.Y));
        EXPECT_GE(s.x(), 0) << p.X;
        EXPECT_GE(s.y(), 0) << p.Y;
        EXPECT_LE(s.x() + 40, surface()->width()) << p.X;
        EXPECT_LE(s.y() + 40, surface()->height()) << p.Y;
        // And it can be brought into sight and taken there.
        const QSizeF vp(vue().viewport()->size());
        vue().amene(QPointF(p.X, p.Y), QPointF(vp.width() / 2, vp.height() / 2));
        const QPointF vu = surface()->mapTo(vue().viewport(), s);
        EXPECT_TRUE(QRectF(QPointF(20, 20), vp - QSizeF(40, 40)).contains(vu)) << p.X;
        clique(p.X, p.Y);
        EXPECT_EQ(fenetre->objetCourant, r) << p.X;
    }
    EXPECT_EQ(vue().etendue().topLeft(), QPointF(0, 0));  // back on the page, the corner is back
}

TEST_F(VueTest, MiddleDragAndSpaceDragPanAMiddleClickStillOpensTheOptions) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    h()->setValue(100);
    v()->setValue(100);
    const int h0 = h()->value(), v0 = v()->value();
    // A middle drag from the resistor: the view moves, no options dialog (none is scripted).
    QTest::mousePress(surface(), Qt::MiddleButton, {}, QPoint(200, 200));
    QMouseEvent m(QEvent::MouseMove, QPointF(170, 160), surface()->mapToGlobal(QPointF(170, 160)),
                  Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(surface(), &m);
    QTest::mouseRelease(surface(), Qt::MiddleButton, {}, QPoint(170, 160));
    EXPECT_EQ(h()->value(), h0 + 30);
    EXPECT_EQ(v()->value(), v0 + 40);
    EXPECT_TRUE(questions->dialogues.empty());

    // Space held: a left drag pans, and moves nothing.
    const int h1 = h()->value(), v1 = v()->value();
    QTest::keyPress(fenetre.get(), Qt::Key_Space);
    const QPointF de = ecran(200, 200);
    appuie(200, 200);
    QMouseEvent g(QEvent::MouseMove, de + QPointF(20, 10), surface()->mapToGlobal(de + QPointF(20, 10)),
                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface(), &g);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, (de + QPointF(20, 10)).toPoint());
    QTest::keyRelease(fenetre.get(), Qt::Key_Space);
    EXPECT_EQ(h()->value(), h1 - 20);
    EXPECT_EQ(v()->value(), v1 - 10);
    EXPECT_EQ(r->Point(), (TPointF{200, 200}));
    EXPECT_EQ(fenetre->etat, eNone);

    // A middle click that does not move opens the options, as before.
    questions->resultatsModaux.push_back(2);
    const QPointF c = ecran(200, 200);
    QTest::mouseClick(surface(), Qt::MiddleButton, {}, c.toPoint());
    EXPECT_EQ(questions->dialogues.size(), 1u);
}

TEST_F(VueTest, FitPageAndFitDiagram) {
    const QSizeF vp(vue().viewport()->size());
    fenetre->AjustePageItem->trigger();
    EXPECT_LE(840 * vue().zoom(), vp.width() + 1);
    EXPECT_LE(1160 * vue().zoom(), vp.height() + 1);
    EXPECT_TRUE(std::abs(840 * vue().zoom() - vp.width()) < 2 ||
                std::abs(1160 * vue().zoom() - vp.height()) < 2);
    // The page's corner in the view's corner.
    EXPECT_EQ(surface()->mapTo(vue().viewport(), ecran(0, 0).toPoint()), QPoint(0, 0));

    fenetre->Zoom100Item->trigger();
    pose("ResistanceBtn", 600, 900);
    pose("ResistanceBtn", 700, 1000);
    fenetre->AjusteSchemaItem->trigger();
    peint();
    EXPECT_GT(vue().zoom(), 1.0);
    for (const QPointF p : {QPointF(600, 900), QPointF(700, 1000)}) {
        const QPointF vu =
            surface()->mapTo(vue().viewport(), ecran(static_cast<float>(p.x()), static_cast<float>(p.y())));
        EXPECT_TRUE(QRectF(QPointF(0, 0), vp).contains(vu)) << p.x();
    }
}

// The zoom is written when the window closes and read by the next one.
TEST_F(VueTest, TheZoomIsRememberedInTheSettings) {
    raccourci(QKeySequence("Ctrl++"));
    raccourci(QKeySequence("Ctrl++"));
    ASSERT_DOUBLE_EQ(vue().zoom(), 1.5);
    fenetre->fichierModifie = false;
    ASSERT_TRUE(fenetre->close());
    EXPECT_EQ(litEntierFenetre("Zoom", 0), 150);
    fenetre.reset();
    fenetre = std::make_unique<TVoltaroMainForm>(std::make_unique<TQuestionsScriptees>());
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    EXPECT_DOUBLE_EQ(fenetre->Vue->zoom(), 1.5);
    EXPECT_EQ(fenetre->ZoomLabel->text(), "150 %");
}

// However it is asked for, the zoom stays within 25..800 %: many wheel notches, a fit on a diagram far
// smaller or larger than the window, a fit of the page in a tiny window.
TEST_F(VueTest, TheZoomStaysWithinItsLimitsOnEveryPath) {
    const QPointF souris(300, 200);
    for (int i = 0; i < 100; ++i) molette(souris, 120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(vue().zoom(), TVue::zoomMax) << "100 notches in";
    for (int i = 0; i < 100; ++i) molette(souris, -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(vue().zoom(), TVue::zoomMin) << "100 notches out";

    // One resistor: what it draws is a few grid squares, far less than the window.
    fenetre->resize(1600, 1200);
    auto* seul = ajoute(TDipole::Create(dR));
    seul->SetPosition(400, 400);
    const QSizeF vp(vue().viewport()->size());
    ASSERT_GT(std::min(vp.width() / boiteDessinee().width(), vp.height() / boiteDessinee().height()),
              TVue::zoomMax);
    fenetre->AjusteSchemaItem->trigger();
    EXPECT_DOUBLE_EQ(vue().zoom(), TVue::zoomMax) << "fit on a tiny diagram";
    EXPECT_EQ(fenetre->ZoomLabel->text(), "800 %");
    // The same resistor and another one 10 m away.
    auto* loin = ajoute(TDipole::Create(dR));
    loin->SetPosition(40000, 40000);
    fenetre->AjusteSchemaItem->trigger();
    EXPECT_DOUBLE_EQ(vue().zoom(), TVue::zoomMin) << "fit on a huge diagram";
    EXPECT_EQ(fenetre->ZoomLabel->text(), "25 %");

    fenetre->Zoom100Item->trigger();
    vue().resize(120, 100);
    ASSERT_LT(vue().viewport()->width(), 840 * TVue::zoomMin);
    fenetre->AjustePageItem->trigger();
    EXPECT_DOUBLE_EQ(vue().zoom(), TVue::zoomMin) << "fit page in a tiny window";
}

// A settings file may hold any text for the zoom: what is no whole number reads as 100 %, and what lies
// beyond the limits is brought back to them.
TEST_F(VueTest, AZoomReadFromTheSettingsStaysWithinItsLimits) {
    struct Cas {
        const char* valeur;
        double attendu;
    };
    const Cas cas[] = {
        {"1e9", 1.0},
        {"nan", 1.0},
        {"0", TVue::zoomMin},
        {"-5", TVue::zoomMin},
        {"24", TVue::zoomMin},
        {"801", TVue::zoomMax},
        {"1000000000", TVue::zoomMax},
        {"2147483647", TVue::zoomMax},
        {"-2147483648", TVue::zoomMin},
        {"37", 0.37},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        fenetre->fichierModifie = false;
        fenetre.reset();
        ecritReglages(std::string("[Fenetre]\nZoom=") + c.valeur + "\n");
        // The zoom is read as the window is made, before it shows.
        fenetre = std::make_unique<TVoltaroMainForm>(std::make_unique<TQuestionsScriptees>());
        EXPECT_DOUBLE_EQ(vue().zoom(), c.attendu);
        EXPECT_EQ(fenetre->ZoomLabel->text(), QString("%1 %").arg(qRound(c.attendu * 100)));
        // The view still maps the model: a point and back.
        const QPointF p = vue().versModele(vue().versSurface(QPointF(100, 100)));
        EXPECT_NEAR(p.x(), 100, 1e-6);
    }
}

// Scaled, not enlarged: a wire is as many device pixels of full black as the zoom says,
// never a blur.
TEST_F(VueTest, ZoomedDrawingStaysSharp) {
    auto* a = ajoute(TCarrefour::Create());
    auto* b = ajoute(TCarrefour::Create());
    a->SetPosition(200, 200);
    b->SetPosition(400, 200);
    fil(a, 1, b, 1);
    int largeur = 0;
    for (const int zoom : {1, 2, 3, 4}) {
        vue().changeZoom(zoom);
        vue().amene(QPointF(300, 200), QPointF(100, 100));
        peint();
        const QImage im = surface()->grab().toImage();
        // Down through the wire, halfway between its ends.
        const QPointF milieu = ecran(300, 200);
        int noirs = 0, gris = 0;
        for (int y = qRound(milieu.y()) - 8; y <= qRound(milieu.y()) + 8; ++y) {
            const QColor c = im.pixelColor(qRound(milieu.x()), y);
            if (c.lightness() < 40)
                ++noirs;
            else if (c.lightness() < 150)
                ++gris;
        }
        if (zoom == 1) largeur = noirs;  // the wire's width at 100 %
        EXPECT_GT(noirs, 0) << zoom;
        EXPECT_EQ(noirs, largeur * zoom) << zoom;
        EXPECT_EQ(gris, 0) << zoom;
    }
}

}  // namespace
