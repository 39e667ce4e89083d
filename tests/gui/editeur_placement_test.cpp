// What an armed tool shows before its click: the ghost of the element under the mouse, and the
// rubber line of a wire or a voltage arrow from its first end to the mouse until the second click.
#include "editeur_fixture.h"

namespace {

TEST_F(EditeurTest, AnArmedToolShowsItsElementSnappedUnderTheMouseBeforeTheClick) {
    const QImage avant = surface()->grab().toImage();
    outil("ResistanceBtn");
    peint();
    EXPECT_EQ(surface()->grab().toImage(), avant);  // nothing under the mouse yet
    bouge(203, 98);
    peint();
    ASSERT_NE(fenetre->objetEnAttente, nullptr);
    EXPECT_EQ(fenetre->objetEnAttente->Point(), (TPointF{200, 100}));
    EXPECT_EQ(listeObjets.Count(), 0);  // a ghost only: not in the diagram
    const QImage fantome = surface()->grab().toImage();
    EXPECT_NE(fantome, avant);
    // Light grey where the resistor's body is, never black or red.
    const QColor c = fantome.pixelColor(200, 94);
    EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() > 150 && c.red() < 230)
        << c.name().toStdString();
    bouge(303, 198);
    EXPECT_EQ(fenetre->objetEnAttente->Point(), (TPointF{300, 200}));
    clique(303, 198);
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0]->Point(), (TPointF{300, 200}));

    // Escape gives the ghost up with the tool.
    outil("ResistanceBtn");
    bouge(403, 298);
    touche(Qt::Key_Escape);
    EXPECT_EQ(fenetre->objetEnAttente, nullptr);
    EXPECT_EQ(listeObjets.Count(), 1);
}

TEST_F(EditeurTest, WiresAndArrowsShowTheirRubberLineUntilTheSecondClick) {
    TObjet* r = pose("ResistanceBtn", 100, 100);
    TObjet* c = pose("ToolButton2", 300, 300);
    touche(Qt::Key_F2);
    vise(r->getBorne(2));
    ASSERT_EQ(fenetre->etat, eLienFin);
    bouge(250, 180);
    ASSERT_TRUE(fenetre->Line->isVisible());
    EXPECT_EQ(fenetre->Line->ancre(), QPointF(r->getBorne(2).X, r->getBorne(2).Y));
    EXPECT_EQ(fenetre->Line->pointe(), QPointF(250, 180));
    vise(c->getBorne(1));
    EXPECT_EQ(fenetre->etat, eLienDebut);
    EXPECT_FALSE(fenetre->Line->isVisible());
    touche(Qt::Key_F2);

    // A voltage arrow: the line stays after the release of the first click and follows the mouse.
    outil("TensionBtn");
    vise(r->getBorne(1));
    ASSERT_EQ(fenetre->etat, eTensionFin);
    EXPECT_TRUE(fenetre->Line->isVisible());
    bouge(400, 120);
    EXPECT_TRUE(fenetre->Line->isVisible());
    EXPECT_EQ(fenetre->Line->pointe(), QPointF(400, 120));
    touche(Qt::Key_Escape);
    EXPECT_FALSE(fenetre->Line->isVisible());
}

}  // namespace
