// The editing state machine driven through the real drawing surface: placing, wiring, arrows,
// frames, moving, rotating, deleting, shifting, Escape and F2.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "display/scene.h"
#include "editeur_fixture.h"
#include "model/undo.h"

namespace {
template <typename T>
T* en(TObjet* o) {
    return dynamic_cast<T*>(o);
}
}  // namespace

TEST_F(EditeurTest, PlacesTwoElementsAndWiresThemIncludingAWireEndingOnEmptySpace) {
    TObjet* r = pose("ResistanceBtn", 103, 98);
    ASSERT_NE(en<TDipole>(r), nullptr);
    EXPECT_EQ(en<TDipole>(r)->Modele, dR);
    EXPECT_EQ(r->Point(), (TPointF{100, 100}));  // snapped to the 20-pixel grid
    EXPECT_TRUE(fenetre->fichierModifie);
    TObjet* c = pose("ToolButton2", 100, 200);
    ASSERT_NE(en<TDipole>(c), nullptr);
    EXPECT_EQ(en<TDipole>(c)->Modele, dC);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(pileSauvegarde.count(), 2);

    touche(Qt::Key_F2);
    ASSERT_EQ(fenetre->etat, eLienDebut);
    bouge(r->getBorne(2).X + 3, r->getBorne(2).Y + 2);  // near the terminal: the marker shows it
    EXPECT_TRUE(fenetre->Circle->isVisible());
    EXPECT_EQ(fenetre->objetCourant, r);
    EXPECT_EQ(fenetre->borneCourante, 2);
    vise(r->getBorne(2));
    ASSERT_EQ(fenetre->etat, eLienFin);
    vise(c->getBorne(2));
    ASSERT_EQ(listeObjets.Count(), 3);
    auto* w = en<Tlien>(listeObjets[2]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Debut, r);
    EXPECT_EQ(w->BorneDebut, 2);
    EXPECT_EQ(w->Fin, c);
    EXPECT_EQ(w->BorneFin, 2);
    EXPECT_EQ(fenetre->etat, eLienDebut);  // wire mode goes on with the next wire
    EXPECT_EQ(pileSauvegarde.count(), 3);

    // Ends on empty space: a junction snapped to 10 pixels, recorded before the wire.
    vise(r->getBorne(1));
    bouge(303, 297);
    EXPECT_FALSE(fenetre->Circle->isVisible());
    clique(303, 297);
    ASSERT_EQ(listeObjets.Count(), 5);
    auto* n = en<TCarrefour>(listeObjets[3]);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Point(), (TPointF{300, 300}));
    auto* w2 = en<Tlien>(listeObjets[4]);
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->Debut, r);
    EXPECT_EQ(w2->Fin, n);
    EXPECT_EQ(w2->BorneFin, 1);
    EXPECT_EQ(pileSauvegarde.count(), 5);
    EXPECT_EQ(fenetre->etat, eLienDebut);

    // A press away from every terminal with no wire pending leaves wire mode.
    bouge(600, 400);
    clique(600, 400);
    EXPECT_EQ(fenetre->etat, eNone);

    fenetre->UndoItemClick();  // the wire first, then its junction
    EXPECT_EQ(listeObjets.Count(), 4);
    EXPECT_EQ(listeObjets[3], n);
    fenetre->UndoItemClick();
    EXPECT_EQ(listeObjets.Count(), 3);
}

TEST_F(EditeurTest, VoltageArrowBetweenTwoEmptyPlacesCreatesAJunctionAtEachEnd) {
    outil("TensionBtn");
    EXPECT_EQ(fenetre->etat, eTensionDebut);
    EXPECT_FALSE(fenetre->TensionBtn->isChecked());  // this tool is never shown pressed
    bouge(400, 100);
    appuie(400, 100);
    EXPECT_EQ(fenetre->etat, eTensionFin);
    EXPECT_TRUE(fenetre->Line->isVisible());               // the rubber line until the second click
    EXPECT_EQ(fenetre->Line->ancre(), QPointF(400, 100));  // from the new junction, not the origin
    bouge(450, 160, Qt::LeftButton);
    EXPECT_EQ(fenetre->Line->pointe(), QPointF(450, 160));
    relache(450, 160);
    EXPECT_TRUE(fenetre->Line->isVisible());
    bouge(400, 203);
    clique(400, 203);
    ASSERT_EQ(listeObjets.Count(), 3);
    auto* debut = en<TCarrefour>(listeObjets[0]);
    auto* fin = en<TCarrefour>(listeObjets[1]);
    auto* fleche = en<TTension>(listeObjets[2]);
    ASSERT_TRUE(debut && fin && fleche);
    EXPECT_EQ(debut->Point(), (TPointF{400, 100}));
    EXPECT_EQ(fin->Point(), (TPointF{400, 200}));
    EXPECT_EQ(fleche->Debut, debut);
    EXPECT_EQ(fleche->Fin, fin);
    EXPECT_EQ(pileSauvegarde.count(), 3);
    EXPECT_EQ(fenetre->etat, eNone);
}

TEST_F(EditeurTest, FrameIsDrawnBetweenTwoPresses) {
    outil("CadreBtn");
    EXPECT_EQ(fenetre->etat, eFrameDebut);
    appuie(53, 47);
    EXPECT_TRUE(fenetre->Rectangle->isVisible());
    relache(53, 47);
    EXPECT_EQ(fenetre->etat, eFrameFin);
    clique(207, 151);
    ASSERT_EQ(listeObjets.Count(), 1);
    auto* cadre = en<TFrame>(listeObjets[0]);
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->Debut, (TPointF{53, 47}));  // frame corners are not snapped when drawn
    EXPECT_EQ(cadre->Fin, (TPointF{207, 151}));
    EXPECT_EQ(pileSauvegarde.count(), 1);
    EXPECT_EQ(fenetre->etat, eNone);
}

TEST_F(EditeurTest, EveryDragThatMovesAnElementRecordsAMoveThatUndoRestores) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    const int records = pileSauvegarde.count();

    appuie(200, 200);
    EXPECT_EQ(fenetre->etat, eDeplace);
    bouge(215, 205, Qt::LeftButton);
    relache(215, 205);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));  // moved and snapped, within 20 pixels of the press
    // However short, a drag that moved the element is its own step: Undo takes back the move, not
    // the placement before it.
    ASSERT_EQ(pileSauvegarde.count(), records + 1);
    fenetre->UndoItemClick();
    EXPECT_EQ(r->Point(), (TPointF{200, 200}));
    ASSERT_EQ(listeObjets.Count(), 1);
    fenetre->RedoItemClick();
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));

    // Taken away and brought back to where it was: nothing to undo.
    appuie(220, 200);
    bouge(300, 300, Qt::LeftButton);
    relache(222, 201);
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));
    EXPECT_EQ(pileSauvegarde.count(), records + 1);

    appuie(220, 200);
    bouge(300, 260, Qt::LeftButton);
    EXPECT_EQ(r->Point(), (TPointF{300, 260}));  // follows the mouse during the drag
    relache(301, 262);
    EXPECT_EQ(r->Point(), (TPointF{300, 260}));
    ASSERT_EQ(pileSauvegarde.count(), records + 2);

    fenetre->UndoItemClick();
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));  // where the recorded drag began
    EXPECT_EQ(listeObjets.Count(), 1);

    // A frame is dragged by a corner: Undo gives the corner back.
    auto* cadre = ajoute(TFrame::Create());
    cadre->Debut = {400, 100};
    cadre->Fin = {600, 200};
    appuie(600, 200);
    ASSERT_EQ(fenetre->objetCourant, cadre);
    bouge(640, 260, Qt::LeftButton);
    relache(640, 260);
    ASSERT_EQ(cadre->Fin, (TPointF{640, 260}));
    fenetre->UndoItemClick();
    EXPECT_EQ(cadre->Fin, (TPointF{600, 200}));
    EXPECT_EQ(cadre->Debut, (TPointF{400, 100}));
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));

    // A drag given up with Escape puts the element back and records nothing.
    const int avant = pileSauvegarde.count();
    appuie(220, 200);
    bouge(300, 300, Qt::LeftButton);
    touche(Qt::Key_Escape);
    relache(300, 300);
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));
    EXPECT_EQ(pileSauvegarde.count(), avant);

    // Another button pressed during the drag ends it where it is, as a step of its own.
    appuie(220, 200);
    bouge(300, 300, Qt::LeftButton);
    appuie(300, 300, Qt::RightButton);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(pileSauvegarde.count(), avant + 1);
    questions->resultatsModaux = {2};  // the right release opens the options: Abandon
    relache(300, 300, Qt::RightButton);
    relache(300, 300);
    EXPECT_EQ(r->Point(), (TPointF{300, 300}));
    fenetre->UndoItemClick();
    EXPECT_EQ(r->Point(), (TPointF{220, 200}));
}

TEST_F(EditeurTest, CtrlClickRotatesAsOneUndoStepAndKeepsTheElementCurrent) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    const int records = pileSauvegarde.count();
    const int angle = r->Fangle;
    clique(200, 200, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(r->Fangle, (angle + 2) % 8);
    EXPECT_EQ(r->Point(), (TPointF{200, 200}));
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_EQ(fenetre->objetCourant, r);
    EXPECT_EQ(fenetre->etat, eNone);
}

// R with a wire to C, a voltage arrow from R to C, a second wire from the first wire to a junction,
// and a wire and an arrow that end at R: what is attached by either end goes.
TEST_F(EditeurTest, DeleteRemovesTheElementWithEverythingAttachedAndUndoBringsThemBack) {
    auto* r = ajoute(TDipole::Create(dR));
    r->FPointF = {200, 200};
    auto* c = ajoute(TDipole::Create(dC));
    c->FPointF = {200, 320};
    auto* n = ajoute(TCarrefour::Create());
    n->FPointF = {400, 400};
    Tlien* w1 = fil(r, 2, c, 2);
    auto* t = ajoute(TTension::Create());
    t->Debut = r;
    t->BorneDebut = 1;
    t->Fin = c;
    t->BorneFin = 1;
    Tlien* w2 = fil(w1, 1, n, 1);
    Tlien* w3 = fil(n, 1, r, 1);
    auto* t2 = ajoute(TTension::Create());
    t2->Debut = c;
    t2->BorneDebut = 2;
    t2->Fin = r;
    t2->BorneFin = 2;
    peint();

    clique(200, 200);
    ASSERT_EQ(fenetre->objetCourant, r);
    touche(Qt::Key_Delete);
    ASSERT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(listeObjets[0], c);
    EXPECT_EQ(listeObjets[1], n);
    EXPECT_EQ(fenetre->objetCourant, nullptr);
    ASSERT_EQ(pileSauvegarde.count(), 1);

    fenetre->UndoItemClick();
    ASSERT_EQ(listeObjets.Count(), 8);
    const std::vector<TObjet*> attendu{r, c, n, w1, t, w2, w3, t2};  // back where they were: the same file
    for (int i = 0; i < 8; ++i) EXPECT_EQ(listeObjets[i], attendu[static_cast<std::size_t>(i)]) << i;
}

// A press takes the element nearest the mouse, strictly less than 20 pixels away; of two at the same
// distance, the earlier in the list.
TEST_F(EditeurTest, APressTakesTheNearestElementAndTheEarlierOfTwoAtOnePoint) {
    auto* premier = ajoute(TDipole::Create(dR));
    auto* second = ajoute(TDipole::Create(dC));
    premier->FPointF = second->FPointF = {200, 200};
    auto* proche = ajoute(TCarrefour::Create());
    proche->FPointF = {300, 200};
    peint();
    struct Cas {
        TPointF souris;
        TObjet* attendu;
    };
    for (const Cas& c : {Cas{{201, 201}, premier}, Cas{{260, 200}, nullptr}, Cas{{285, 200}, proche},
                         Cas{{320, 200}, nullptr}}) {
        clique(c.souris.X, c.souris.Y);
        EXPECT_EQ(fenetre->objetCourant, c.attendu) << c.souris.X;
    }
    EXPECT_EQ(premier->Point(), (TPointF{200, 200}));
}

TEST_F(EditeurTest, DeleteReachesElementsBeyondTheFirst256) {
    for (int i = 0; i < 300; ++i) {
        auto* j = ajoute(TCarrefour::Create());
        j->FPointF = {800, 40};
    }
    auto* r = ajoute(TDipole::Create(dR));
    r->FPointF = {200, 200};
    auto* c = ajoute(TDipole::Create(dC));
    c->FPointF = {200, 320};
    fil(r, 1, c, 1);
    peint();
    clique(200, 200);
    ASSERT_EQ(fenetre->objetCourant, r);
    touche(Qt::Key_Backspace);
    ASSERT_EQ(listeObjets.Count(), 301);
    for (TObjet* o : listeObjets) {
        EXPECT_NE(o, r);
        EXPECT_EQ(dynamic_cast<Tlien*>(o), nullptr);  // the wire to the deleted resistor went with it
    }
}

TEST_F(EditeurTest, DeleteWhileAWireIsDrawnDeletesTheElementUnderTheMouse) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    TObjet* c = pose("ToolButton2", 200, 320);
    touche(Qt::Key_F2);
    vise(r->getBorne(2));
    ASSERT_EQ(fenetre->etat, eLienFin);
    bouge(c->getBorne(1).X, c->getBorne(1).Y);
    ASSERT_EQ(fenetre->objetCourant, c);
    touche(Qt::Key_Delete);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(fenetre->lienCourant, nullptr);
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0], r);
}

TEST_F(EditeurTest, ShiftDraggingEmptySpaceShiftsTheWholeDiagram) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    appuie(400, 300, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(fenetre->etat, eDecale);
    bouge(430, 300, Qt::LeftButton);
    bouge(460, 340, Qt::LeftButton);
    relache(460, 340);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(r->Point(), (TPointF{260, 240}));

    // Too near the left edge: refused.
    appuie(400, 300, Qt::LeftButton, Qt::ShiftModifier);
    bouge(100, 300, Qt::LeftButton);
    relache(100, 300);
    EXPECT_EQ(r->Point(), (TPointF{260, 240}));

    // A frame moves with the rest, and its corners, not its unused position, bound the shift.
    auto* cadre = ajoute(TFrame::Create());
    cadre->Debut = {120, 100};
    cadre->Fin = {300, 200};
    appuie(600, 400, Qt::LeftButton, Qt::ShiftModifier);
    bouge(560, 380, Qt::LeftButton);
    relache(560, 380);
    EXPECT_EQ(r->Point(), (TPointF{220, 220}));
    EXPECT_EQ(cadre->Debut, (TPointF{80, 80}));
    EXPECT_EQ(cadre->Fin, (TPointF{260, 180}));
}

TEST_F(EditeurTest, EscapeDropsThePendingElement) {
    outil("ResistanceBtn");
    ASSERT_EQ(fenetre->etat, eAjoute);
    ASSERT_NE(fenetre->objetCourant, nullptr);
    EXPECT_TRUE(fenetre->ResistanceBtn->isChecked());
    touche(Qt::Key_Escape);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(fenetre->objetCourant, nullptr);
    EXPECT_EQ(fenetre->objetEnAttente, nullptr);
    EXPECT_FALSE(fenetre->CopyItem->isEnabled());
    EXPECT_FALSE(fenetre->ResistanceBtn->isChecked());
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_FALSE(fenetre->fichierModifie);  // arming a tool changes nothing in the diagram
}

TEST_F(EditeurTest, F2TwiceEntersAndLeavesWireModeAndThePreviousToolKeepsItsLook) {
    outil("ToolButton2");
    touche(Qt::Key_F2);
    EXPECT_EQ(fenetre->etat, eLienDebut);
    EXPECT_TRUE(fenetre->LienBtn->isChecked());
    EXPECT_TRUE(fenetre->bouton("ToolButton2")->isChecked());
    EXPECT_EQ(fenetre->objetEnAttente, nullptr);  // the capacitor waiting to be placed is dropped
    touche(Qt::Key_F2);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_FALSE(fenetre->LienBtn->isChecked());
    EXPECT_FALSE(fenetre->bouton("ToolButton2")->isChecked());
    EXPECT_TRUE(fenetre->AideLabel->text().isEmpty());
}

// The status line names the element under the mouse as the user knows it, in the interface language.
TEST_F(EditeurTest, StatusHelpFollowsTheStateAndTheElementUnderTheMouse) {
    outil("ResistanceBtn");
    EXPECT_EQ(fenetre->AideLabel->text(), QString("Cliquer pour ajouter l'objet"));
    TObjet* r = pose("ResistanceBtn", 200, 200);
    r->Fnom = "R1";
    TObjet* q = pose("QuadripoleBtn", 500, 200);
    q->Fnom.clear();
    bouge(205, 200);
    EXPECT_EQ(fenetre->AideLabel->text(),
              QString("Résistance R1 : clic droit ou double clic pour modifier ; Suppr pour supprimer ; "
                      "Ctrl+clic pour pivoter"));
    bouge(600, 400);  // the mouse left the element: what it can do over empty space
    EXPECT_EQ(
        fenetre->AideLabel->text(),
        QString("Choisir un outil pour ajouter un élément ; glisser sur un espace vide pour sélectionner"));
    bouge(500, 200);
    EXPECT_TRUE(fenetre->AideLabel->text().startsWith("Transformateur :"))
        << fenetre->AideLabel->text().toStdString();
    fenetre->EnglishMenu->trigger();
    bouge(205, 200);
    EXPECT_EQ(
        fenetre->AideLabel->text(),
        QString("Resistor R1: right-click or double-click to change; Del to delete; Ctrl+click to rotate"));
    bouge(500, 200);
    EXPECT_TRUE(fenetre->AideLabel->text().startsWith("Transformer:"))
        << fenetre->AideLabel->text().toStdString();
    fenetre->FrenchMenu->trigger();
    outil("TensionBtn");
    EXPECT_EQ(fenetre->AideLabel->text(), QString("Cliquer sur un point rouge ou un espace vide (base)"));
}

// In voltage mode a wired terminal is picked on its dot, though its node lies at the wire's corner,
// and the arrow is attached to it: no junction is slipped in on top of the terminal.
TEST_F(EditeurTest, VoltageModePicksAWiredTerminalOnItsDot) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    TObjet* c = pose("ToolButton2", 400, 300);
    touche(Qt::Key_F2);
    vise(r->getBorne(2));
    vise(c->getBorne(1));
    touche(Qt::Key_F2);
    decouvreNoeuds();
    const TPointF debut = r->getBorne(2), fin = c->getBorne(1);
    ASSERT_NE(r->getNoeud(2).FPointF, debut) << "the node must lie away from the terminal for this case";
    const int avant = listeObjets.Count();

    outil("TensionBtn");
    bouge(debut.X + 3, debut.Y - 2);
    ASSERT_TRUE(fenetre->Circle->isVisible());
    EXPECT_EQ(fenetre->objetCourant, r);
    EXPECT_EQ(fenetre->borneCourante, 2);
    clique(debut.X + 3, debut.Y - 2);
    ASSERT_EQ(fenetre->etat, eTensionFin);
    bouge(fin.X, fin.Y);
    EXPECT_TRUE(fenetre->Circle->isVisible());
    clique(fin.X, fin.Y);
    ASSERT_EQ(listeObjets.Count(), avant + 1);  // the arrow, and no junction
    auto* fleche = dynamic_cast<TTension*>(listeObjets[listeObjets.Count() - 1]);
    ASSERT_NE(fleche, nullptr);
    EXPECT_EQ(fleche->Debut, r);
    EXPECT_EQ(fleche->BorneDebut, 2);
    EXPECT_EQ(fleche->Fin, c);
    EXPECT_EQ(fleche->BorneFin, 1);
    for (TObjet* o : listeObjets) EXPECT_NE(o->genreObjet(), Un_Carrefour);
}

// A large symbol is picked anywhere inside its drawn box; small ones still only near their centre.
TEST_F(EditeurTest, ALargeSymbolIsPickedAnywhereInItsBox) {
    TObjet* transfo = pose("QuadripoleBtn", 200, 200);
    TObjet* ao = pose("ToolButton9", 500, 200);
    TObjet* r = pose("ResistanceBtn", 200, 400);
    struct Cas {
        float x, y;
        TObjet* attendu;
    };
    const Cas cas[] = {
        {200 + 35, 200 + 25, transfo},  // a corner of the transformer's box, far from its centre
        {200 - 30, 200 - 25, transfo},
        {500 + 35, 200 - 25, ao},  // the op-amp's box
        {500 - 35, 200 + 28, ao},
        {500, 200 + 60, nullptr},  // below the op-amp's box
        {200 + 25, 400, nullptr},  // beside the resistor: a small symbol keeps its radius
        {200 + 15, 400, r},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        clique(c.x, c.y);
        EXPECT_EQ(fenetre->objetCourant, c.attendu);
        touche(Qt::Key_Escape);
        clique(700, 500);  // nothing there: no current element
    }
    // Turned a quarter, the op-amp's box turns with it.
    clique(500, 200, Qt::LeftButton, Qt::ControlModifier);
    clique(700, 500);
    clique(500 + 25, 200 + 35);
    EXPECT_EQ(fenetre->objetCourant, ao);
}

TEST_F(EditeurTest, OptionsOnRightReleaseRecordAModificationOnlyWhenConfirmed) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    const int records = pileSauvegarde.count();
    questions->resultatsModaux = {2};  // Abandon
    clique(200, 200, Qt::RightButton);
    ASSERT_EQ(questions->dialogues.size(), 1U);
    EXPECT_STREQ(questions->dialogues[0]->metaObject()->className(), "TDipoleDlg");
    EXPECT_EQ(pileSauvegarde.count(), records);
    EXPECT_EQ(fenetre->objetCourant, nullptr);

    questions->resultatsModaux = {1};  // OK
    clique(200, 200, Qt::RightButton);
    ASSERT_EQ(questions->dialogues.size(), 2U);
    EXPECT_EQ(questions->dialogues[1], questions->dialogues[0]);  // the dialog is kept
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_EQ(r->Point(), (TPointF{200, 200}));

    // A right click on the current element shows its options once.
    clique(200, 200);
    ASSERT_EQ(fenetre->objetCourant, r);
    questions->resultatsModaux = {2};
    clique(200, 200, Qt::RightButton);
    EXPECT_EQ(questions->dialogues.size(), 3U);

    // A right or middle press opens nothing; the release opens the element under the mouse only,
    // whatever was picked or drawn before (here a wire, then A picked).
    TObjet* b = pose("MasseBtn", 400, 200);
    touche(Qt::Key_F2);
    vise(r->getBorne(2));
    vise(b->getBorne(1));
    touche(Qt::Key_F2);
    clique(200, 200);
    ASSERT_EQ(fenetre->objetCourant, r);
    for (const Qt::MouseButton bouton : {Qt::RightButton, Qt::MiddleButton}) {
        const std::size_t avant = questions->dialogues.size();
        questions->resultatsModaux = {2};
        appuie(600, 400, bouton);
        EXPECT_EQ(questions->dialogues.size(), avant);
        relache(b->Point().X, b->Point().Y, bouton);
        ASSERT_EQ(questions->dialogues.size(), avant + 1);
        EXPECT_STREQ(questions->dialogues.back()->metaObject()->className(), "TMasseDlg");
        // Over nothing, the release opens nothing either.
        appuie(600, 400, bouton);
        relache(600, 420, bouton);
        EXPECT_EQ(questions->dialogues.size(), avant + 1);
    }
    EXPECT_TRUE(questions->resultatsModaux.empty());
}

TEST_F(EditeurTest, TextToolAsksForTheTextAndACancelledQueryPlacesNothing) {
    questions->textes = {QString("V_{in}")};
    TObjet* t = pose("TexteBtn", 300, 100);
    ASSERT_NE(en<TTexte>(t), nullptr);
    EXPECT_EQ(t->Fnom, "V_{in}");

    // Cancelled on a saved diagram: no element, no record, not modified, the tool up again; and a
    // modified diagram stays modified, so it still asks before it is dropped.
    for (const bool modifie : {false, true}) {
        fenetre->fichierModifie = modifie;
        const int records = pileSauvegarde.count();
        questions->textes = {std::nullopt};
        outil("TexteBtn");
        clique(300, 200);
        EXPECT_EQ(listeObjets.Count(), 1);
        EXPECT_EQ(pileSauvegarde.count(), records);
        EXPECT_EQ(fenetre->fichierModifie, modifie);
        EXPECT_EQ(fenetre->etat, eNone);
        EXPECT_FALSE(fenetre->bouton("TexteBtn")->isChecked());
    }

    // Changing a text records it; a cancelled change records nothing.
    const int records = pileSauvegarde.count();
    questions->textes = {QString("R_1")};
    clique(300, 100, Qt::RightButton);
    EXPECT_EQ(t->Fnom, "R_1");
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    questions->textes = {std::nullopt};
    clique(300, 100, Qt::RightButton);
    EXPECT_EQ(t->Fnom, "R_1");
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
}

TEST_F(EditeurTest, ArmingAToolDropsWhatThePreviousToolLeftPending) {
    outil("CadreBtn");
    clique(50, 50);
    ASSERT_EQ(fenetre->etat, eFrameFin);
    ASSERT_NE(fenetre->frameCourant, nullptr);
    outil("ResistanceBtn");
    EXPECT_EQ(fenetre->frameCourant, nullptr);
    EXPECT_EQ(fenetre->etat, eAjoute);
    // Marked rather than compared by address: the new element may be built where the dropped one was.
    fenetre->objetCourant->Fnom = "premier";
    outil("ToolButton3");
    ASSERT_NE(fenetre->objetCourant, nullptr);
    EXPECT_NE(fenetre->objetCourant->Fnom, "premier");
    EXPECT_EQ(en<TDipole>(fenetre->objetCourant)->Modele, dL);
    EXPECT_FALSE(fenetre->ResistanceBtn->isChecked());
    EXPECT_TRUE(fenetre->bouton("ToolButton3")->isChecked());
    clique(100, 100);
    EXPECT_EQ(listeObjets.Count(), 1);
}

TEST_F(EditeurTest, MenusFollowTheStateAfterEachPaint) {
    peint();
    EXPECT_TRUE(fenetre->SaveMenu->isEnabled());  // a diagram of any size can be saved
    EXPECT_FALSE(fenetre->PrintMenu->isEnabled());
    pose("ResistanceBtn", 100, 100);
    EXPECT_TRUE(fenetre->SaveMenu->isEnabled());
    EXPECT_TRUE(fenetre->SaveAsMenu->isEnabled());
    EXPECT_FALSE(fenetre->PrintMenu->isEnabled());  // printing waits for a second element
    EXPECT_TRUE(fenetre->UndoItem->isEnabled());
    pose("ToolButton2", 100, 200);
    EXPECT_TRUE(fenetre->SaveMenu->isEnabled());
    EXPECT_TRUE(fenetre->PrintMenu->isEnabled());
    touche(Qt::Key_F2);
    EXPECT_FALSE(fenetre->UndoItem->isEnabled());
    EXPECT_FALSE(fenetre->EditionItem->menuAction()->isEnabled());
}

TEST_F(EditeurTest, DoubleClickOpensTheOptionsOfTheElementOnce) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    questions->resultatsModaux = {1};
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, QPoint(200, 200));
    peint();
    ASSERT_EQ(questions->dialogues.size(), 1U);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(fenetre->objetCourant, nullptr);
    EXPECT_EQ(r->Point(), (TPointF{200, 200}));
}

// Its size follows the screen (editeur_fenetre_test.cpp); every tool shows with its icon.
TEST_F(EditeurTest, StartsShownWithEveryToolAndItsIcon) {
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_FALSE(fenetre->isMinimized());
    EXPECT_GT(fenetre->PaintBox->height(), 300);
    for (QToolBar* barre : fenetre->barres) {
        for (QToolButton* b : barre->findChildren<QToolButton*>()) {
            if (b->objectName() == "qt_toolbar_ext_button") {  // shown only when buttons do not fit
                EXPECT_FALSE(b->isVisible()) << barre->objectName().toStdString();
                continue;
            }
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
            EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        }
    }
}
