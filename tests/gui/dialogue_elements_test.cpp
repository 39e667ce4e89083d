// The quadripole, ground, voltage arrow and junction node dialogs.
#include "dialogs/carrefourU.h"
#include "dialogs/masseU.h"
#include "dialogs/quadripoleU.h"
#include "dialogs/tensionU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

// Holds one dialog and opens it on an element of the matching type; each section below names its
// own instantiation. A test sets up an element, opens the dialog, works the widgets and confirms
// or abandons, then reads the element, the settings file and, for some dialogs, a global setting.
// Several tests open the same dialog again, to check what the second showing takes from the
// element and what it keeps from the first.
template <typename Dialogue, typename Element>
class DialogueElement : public DocumentTest {
protected:
    void ouvre(Element* e) {
        dlg.objetCourant = e;
        dlg.show();
    }
    Enregistre<Dialogue> dlg;
};

// ---------------------------------------------------------------------------------------------
// Quadripole

using DialogueQuadripole = DialogueElement<TQuadripoleDlg, TQuadripole>;

// The target only names the couplers as that dialect does: the editor's dialect is the dialect
// switch's alone, so OK leaves it.
TEST_F(DialogueQuadripole, ItemsRenommesSelonLaDestinationEtOKLaisseLeDialecte) {
    TQuadripole* q = ajoute(TQuadripole::Create(qGyrator));
    q->Fnom = "G";
    ouvre(q);
    EXPECT_EQ(dlg.GenreLB->currentRow(), qGyrator);
    EXPECT_EQ(dlg.NomEdit->text(), "G");
    EXPECT_TRUE(dlg.PSTricksBtn->isChecked());
    EXPECT_EQ(textes(dlg.GenreLB), QStringList({"Transformateur", "Gyrateur", "Coupleur", "Générique"}));

    // The two coupler items change their text at once, before OK. Only the text moves: qOptoC
    // still selects the same item, whether it reads "Coupleur" or "Opto-Coupleur".
    coche(dlg.tIKZBtn);
    EXPECT_EQ(dlg.OptoCoupleurItem->text(), "Opto-Coupleur");
    EXPECT_EQ(dlg.GeneriqueItem->text(), "Coupleur bis");
    choisit(dlg.GenreLB, qOptoC);
    tape(dlg.NomEdit, "K_1");
    clique(dlg.OKBtn);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_FALSE(modeTikz);
    EXPECT_EQ(q->Modele, qOptoC);
    EXPECT_EQ(q->Fnom, "K_1");

    modeTikz = true;  // the dialect switch
    ouvre(q);
    EXPECT_TRUE(dlg.tIKZBtn->isChecked());
    EXPECT_EQ(dlg.OptoCoupleurItem->text(), "Opto-Coupleur");
    coche(dlg.PSTricksBtn);
    EXPECT_EQ(dlg.OptoCoupleurItem->text(), "Coupleur");
    EXPECT_EQ(dlg.GeneriqueItem->text(), "Générique");
    choisit(dlg.GenreLB, qTransfo);
    clique(dlg.OKBtn);
    EXPECT_TRUE(modeTikz);
    EXPECT_EQ(q->Modele, qTransfo);
}

// Ideal and core are not edited here, but OK stores them with the kind: values that a new element
// only gets from the settings file show that they were stored.
TEST_F(DialogueQuadripole, DefautsSeulementAuOKEtCaseDecocheeALaReouverture) {
    TQuadripole* q = ajoute(TQuadripole::Create(qTransfo));
    q->ideal = true;
    q->noyau = true;
    ouvre(q);
    coche(dlg.defautCB);
    clique(dlg.escBtn);
    EXPECT_FALSE(std::filesystem::exists(fichierIni));
    // With no settings file, a new element has ideal false. This baseline shows that the true
    // value found after OK comes from the file.
    EXPECT_FALSE(TQuadripole::Create(qTransfo)->ideal);
    ouvre(q);
    EXPECT_FALSE(dlg.defautCB->isChecked());
    choisit(dlg.GenreLB, qGyrator);
    coche(dlg.defautCB);
    clique(dlg.OKBtn);
    // M=1 is the gyrator chosen in the list, while the two flags come from the element q.
    EXPECT_EQ(litFichier(fichierIni), crlf("[Quadripole]\nM=1\nIdeal=1\nNoyau=1\n\n"));
    const auto nouveau = TQuadripole::Create(qTransfo);
    EXPECT_TRUE(nouveau->ideal);
    EXPECT_TRUE(nouveau->noyau);
    ouvre(q);
    EXPECT_FALSE(dlg.defautCB->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Ground

using DialogueMasse = DialogueElement<TMasseDlg, TMonopole>;

// An antenna is edited through its ground symbol only.
TEST_F(DialogueMasse, AntenneNEditeQueLeSymboleDeMasse) {
    // Modele, ModeleA and ModeleM are separate fields. The dialog reads and writes ModeleM even
    // when Modele says the element is an antenna, and must leave the other two alone.
    TMonopole* a = ajoute(TMonopole::Create());
    a->Modele = mAntenne;
    a->ModeleA = aReceiving;
    a->ModeleM = mTrait;
    a->connectingDot = false;
    ouvre(a);
    EXPECT_EQ(dlg.ModeleRG->currentRow(), mTrait);
    EXPECT_FALSE(dlg.ConnectCB->isChecked());
    choisit(dlg.ModeleRG, mChassis);
    coche(dlg.ConnectCB);
    clique(dlg.Button1);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_EQ(a->ModeleM, mChassis);
    EXPECT_TRUE(a->connectingDot);
    EXPECT_EQ(a->Modele, mAntenne);
    EXPECT_EQ(a->ModeleA, aReceiving);

    // Button1 confirmed the chassis; Button2 abandons, so the symbol chosen here is dropped and
    // ModeleM keeps the value from the first OK.
    ouvre(a);
    choisit(dlg.ModeleRG, mTerre);
    clique(dlg.Button2);
    EXPECT_EQ(a->ModeleM, mChassis);
}

// Unlike the quadripole and voltage arrow dialogs, this one keeps its defaults box ticked at the
// next showing, even for another element.
TEST_F(DialogueMasse, CaseDefautsGardeeEtChassisStocke) {
    ouvre(ajoute(TMonopole::Create()));
    choisit(dlg.ModeleRG, mChassis);
    coche(dlg.DefautCB);
    clique(dlg.Button1);
    EXPECT_EQ(litFichier(fichierIni), crlf("[Masse]\nModele=3\nconnectingdot=0\n\n"));
    EXPECT_EQ(TMonopole::Create()->ModeleM, mChassis);

    ouvre(ajoute(TMonopole::Create()));
    EXPECT_TRUE(dlg.DefautCB->isChecked());
}

// "Terre" and "Masse" share the English "Ground": back in French each control finds its own text.
// ---------------------------------------------------------------------------------------------
// Voltage arrow

using DialogueTension = DialogueElement<TTensionDlg, TTension>;

TEST_F(DialogueTension, DecalageTexteEtStraight) {
    TTension* t = ajoute(TTension::Create());
    t->Fnom = "u";
    t->LabelOffset = 5;
    ouvre(t);
    EXPECT_EQ(dlg.NomEdit->text(), "u");
    EXPECT_EQ(dlg.labelOffsetSE->value(), 5);
    EXPECT_FALSE(dlg.StraightCB->isChecked());
    // From 5, the first Up gives 6 and the second is stopped by the upper limit.
    QTest::keyClick(dlg.labelOffsetSE, Qt::Key_Up);
    QTest::keyClick(dlg.labelOffsetSE, Qt::Key_Up);
    EXPECT_EQ(dlg.labelOffsetSE->value(), 6) << "the offset stays within -6..6";
    tape(dlg.NomEdit, "u_R");
    coche(dlg.StraightCB);
    clique(dlg.OKBtn);
    EXPECT_EQ(dlg.result(), resultatOK);
    EXPECT_EQ(t->LabelOffset, 6);
    EXPECT_EQ(t->Fnom, "u_R");
    // straight is not a field of t: OK writes it outside the arrow, so abandoning a later showing
    // must leave it alone too.
    EXPECT_TRUE(straight);
    EXPECT_FALSE(std::filesystem::exists(fichierIni));

    ouvre(t);
    EXPECT_TRUE(dlg.StraightCB->isChecked());
    coche(dlg.StraightCB);
    QTest::keyClick(dlg.labelOffsetSE, Qt::Key_Down);
    clique(dlg.escBtn);
    EXPECT_TRUE(straight);
    EXPECT_EQ(t->LabelOffset, 6);
}

TEST_F(DialogueTension, DefautsStockesEtCaseDecochee) {
    TTension* t = ajoute(TTension::Create());
    // Starting from 0, one Down gives -1 whatever offset Create chose. The negative value must
    // then survive the trip through the file to the next new arrow.
    t->LabelOffset = 0;
    ouvre(t);
    QTest::keyClick(dlg.labelOffsetSE, Qt::Key_Down);
    coche(dlg.StraightCB);
    coche(dlg.DefautCB);
    clique(dlg.OKBtn);
    EXPECT_EQ(litFichier(fichierIni), crlf("[Tension]\nlabelOffset=-1\nStraight=1\n\n"));
    EXPECT_EQ(TTension::Create()->LabelOffset, -1);
    ouvre(t);
    EXPECT_FALSE(dlg.DefautCB->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Junction node

using DialogueCarrefour = DialogueElement<TCarrefourDlg, TCarrefour>;

struct CasPosition {
    int item;
    int fangle;     // written by OK
    int itemRevue;  // selected at the next opening
};
void PrintTo(const CasPosition& c, std::ostream* os) {
    *os << "item " << c.item;
}

class PositionDuNom : public DialogueCarrefour, public ::testing::WithParamInterface<CasPosition> {};

TEST_P(PositionDuNom, ItemChoisiDonneLAngle) {
    const CasPosition& c = GetParam();
    TCarrefour* n = ajoute(TCarrefour::Create());
    // The node starts with an angle other than the expected one, so an OK that wrote nothing would
    // fail. Item 1 must write 4 and starts at 0; the other items start at 4.
    n->Fangle = c.fangle == 4 ? 0 : 4;
    ouvre(n);
    coche(dlg.PositionRG->item(c.item));
    clique(dlg.OKBtn);
    EXPECT_EQ(n->Fangle, c.fangle);
    ouvre(n);
    // Items 4 and 7 both write 0, and an angle of 0 can select only one of them at reopening, item
    // 7. The angle alone cannot tell the two choices apart.
    EXPECT_EQ(dlg.PositionRG->ItemIndex(), c.itemRevue);
}

// Items go down each column, left column first.
INSTANTIATE_TEST_SUITE_P(Grille, PositionDuNom,
                         ::testing::Values(CasPosition{0, 3, 0},  // top left
                                           CasPosition{1, 4, 1},  // middle left
                                           CasPosition{2, 5, 2},  // bottom left
                                           CasPosition{3, 2, 3},  // top centre
                                           CasPosition{4, 0, 7},  // centre: shown back as the right
                                           CasPosition{5, 6, 5},  // bottom centre
                                           CasPosition{6, 1, 6},  // top right
                                           CasPosition{7, 0, 7},  // middle right
                                           CasPosition{8, 7, 8}));

TEST_F(DialogueCarrefour, GrilleEnTroisColonnesDeTrois) {
    ouvre(ajoute(TCarrefour::Create()));
    for (int i = 0; i < 9; ++i) {
        // With three items to a column, i - i % 3 is the top of the item's column and i % 3 is the
        // left-hand item of its row. Item 5 is compared with item 3 for x and with item 2 for y.
        const QPoint p = dlg.PositionRG->item(i)->geometry().center();
        const QPoint premier = dlg.PositionRG->item(i - i % 3)->geometry().center();
        const QPoint haut = dlg.PositionRG->item(i % 3)->geometry().center();
        EXPECT_EQ(p.x(), premier.x()) << "item " << i << " is in the column of item " << i - i % 3;
        EXPECT_EQ(p.y(), haut.y()) << "item " << i << " is in the row of item " << i % 3;
        EXPECT_TRUE(dlg.PositionRG->item(i)->text().isEmpty());
    }
    // The loop proves alignment only, which items stacked on one point would also satisfy. These
    // comparisons fix the order from left to right and from top to bottom.
    EXPECT_LT(dlg.PositionRG->item(0)->x(), dlg.PositionRG->item(3)->x());
    EXPECT_LT(dlg.PositionRG->item(3)->x(), dlg.PositionRG->item(6)->x());
    EXPECT_LT(dlg.PositionRG->item(0)->y(), dlg.PositionRG->item(1)->y());
    EXPECT_LT(dlg.PositionRG->item(1)->y(), dlg.PositionRG->item(2)->y());
}

TEST_F(DialogueCarrefour, NomConnexionEtAbandon) {
    TCarrefour* n = ajoute(TCarrefour::Create());
    n->Fnom = "A";
    n->Fangle = 9;  // as a file may hold it: the same direction as 1
    n->Fconnected = false;
    ouvre(n);
    EXPECT_EQ(dlg.NomEdit->text(), "A");
    // Eight steps of 45 degrees make a full turn, so 9 is shown as 1, which is item 6.
    EXPECT_EQ(dlg.PositionRG->ItemIndex(), 6);
    EXPECT_FALSE(dlg.ConnectCB->isChecked());
    tape(dlg.NomEdit, "B");
    coche(dlg.ConnectCB);
    clique(dlg.Button3);
    EXPECT_EQ(dlg.result(), resultatAbandon);
    EXPECT_EQ(n->Fnom, "A");
    EXPECT_FALSE(n->Fconnected);
    // Opening reduces the angle for display only, so abandoning leaves the 9 in place.
    EXPECT_EQ(n->Fangle, 9);

    ouvre(n);
    tape(dlg.NomEdit, "B");
    coche(dlg.ConnectCB);
    clique(dlg.OKBtn);
    EXPECT_EQ(n->Fnom, "B");
    EXPECT_TRUE(n->Fconnected);
    // OK writes the angle of the selected item, so 9 becomes 1 although the position was not
    // touched.
    EXPECT_EQ(n->Fangle, 1);
}

}  // namespace
