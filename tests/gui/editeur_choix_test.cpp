// Every element can be picked and opened, a voltage arrow between a wired dipole's own terminals
// included; the status line names what is under the mouse now and offers only what that element
// has; gates are named in their dialog.
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "dialogs/tensionU.h"
#include "dialogs/tripoleU.h"
#include "editeur_fixture.h"
#include "editor/rendu.h"
#include "model/textes_editeur.h"

namespace {

class ChoixTest : public EditeurTest {
protected:
    // A resistor wired at both ends to a capacitor, and a voltage arrow across the resistor.
    void SetUp() override {
        EditeurTest::SetUp();
        r = pose("ResistanceBtn", 300, 200);
        c = pose("ToolButton2", 300, 400);
        touche(Qt::Key_F2);
        vise(r->getBorne(1));
        vise(c->getBorne(1));
        vise(r->getBorne(2));
        vise(c->getBorne(2));
        touche(Qt::Key_F2);
        peint();
        outil("TensionBtn");
        vise(r->getBorne(1));
        vise(r->getBorne(2));
        peint();
        fleche = dynamic_cast<TTension*>(listeObjets[listeObjets.Count() - 1]);
        ASSERT_NE(fleche, nullptr);
        ASSERT_EQ(fleche->Debut, r);
        ASSERT_EQ(fleche->Fin, r);
    }
    QString aide() const { return fenetre->AideLabel->text(); }

    TObjet* r = nullptr;
    TObjet* c = nullptr;
    TTension* fleche = nullptr;
};

// Where the arrow's own drawing lies nearest the resistor's point: the pixels the picture loses
// without the arrow.
QPoint encreDeLaFleche(TTension* fleche, TPointF centre) {
    const QSize taille(840, 1160);
    const QImage avec = rendSchema(taille, nullptr);
    const int k = indexObjet(fleche);
    listeObjets.Delete(k);
    const QImage sans = rendSchema(taille, nullptr);
    listeObjets.Insert(k, fleche);
    QPoint meilleur(-1, -1);
    double dMin = 1e9;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            if (qGray(avec.pixel(x, y)) > 100 || qGray(sans.pixel(x, y)) < 200) continue;
            const double d = std::hypot(x - centre.X, y - centre.Y);
            if (d < dMin) {
                dMin = d;
                meilleur = QPoint(x, y);
            }
        }
    return meilleur;
}

TEST_F(ChoixTest, AnArrowAcrossAWiredDipoleIsPickedOnItsStrokeAndOpens) {
    const QPoint trait = encreDeLaFleche(fleche, r->Point());
    ASSERT_GE(trait.x(), 0) << "the arrow draws nothing of its own";
    ASSERT_LT(std::hypot(trait.x() - r->Point().X, trait.y() - r->Point().Y), 20) << "beside the resistor";
    EXPECT_EQ(fenetre->objetSous(static_cast<float>(trait.x()), static_cast<float>(trait.y())), fleche);
    // The resistor's own point still picks the resistor.
    EXPECT_EQ(fenetre->objetSous(r->Point().X, r->Point().Y), r);

    bouge(trait.x(), trait.y());
    EXPECT_TRUE(aide().startsWith(QString::fromStdString(nomElement(*fleche)))) << aide().toStdString();
    questions->resultatsModaux = {2};
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, ecran(trait.x(), trait.y()).toPoint());
    ASSERT_EQ(questions->dialogues.size(), 1u);
    EXPECT_NE(dynamic_cast<TTensionDlg*>(questions->dialogues[0]), nullptr);
}

// The status line follows the mouse, and says only what the element under it offers.
TEST_F(ChoixTest, TheStatusLineNamesWhatIsUnderTheMouseNow) {
    fenetre->EnglishMenu->trigger();
    const TObjet* fil = nullptr;
    for (const TObjet* o : listeObjets)
        if (o->genreObjet() == Un_lien) fil = o;
    ASSERT_NE(fil, nullptr);
    struct Cas {
        TPointF lieu;
        QString debut;
        bool change, pivote, inverse;
    };
    const Cas cas[] = {
        {r->Point(), QString::fromStdString(nomElement(*r)), true, true, false},
        {{600, 700}, "Choose a tool", false, false, false},  // empty space: what to do there
        {c->Point(), QString::fromStdString(nomElement(*c)), true, true, false},
    };
    for (const Cas& k : cas) {
        bouge(k.lieu.X, k.lieu.Y);
        SCOPED_TRACE(aide().toStdString());
        EXPECT_TRUE(aide().startsWith(k.debut));
        EXPECT_EQ(aide().contains("to change"), k.change);
        EXPECT_EQ(aide().contains("to rotate"), k.pivote);
        EXPECT_EQ(aide().contains("to reverse"), k.inverse);
    }
    // A wire: found where it is picked, with neither options nor a turn.
    bool vuFil = false;
    for (float x = 0; x < 840 && !vuFil; x += 5)
        for (float y = 0; y < 1160 && !vuFil; y += 5)
            if (fenetre->objetSous(x, y) == fil) {
                vuFil = true;
                bouge(x, y);
                EXPECT_TRUE(aide().startsWith(QString::fromStdString(nomElement(*fil))))
                    << aide().toStdString();
                EXPECT_FALSE(aide().contains("to change")) << aide().toStdString();
                EXPECT_FALSE(aide().contains("rotate")) << aide().toStdString();
                EXPECT_TRUE(aide().contains("to delete")) << aide().toStdString();
            }
    EXPECT_TRUE(vuFil);
    const QPoint trait = encreDeLaFleche(fleche, r->Point());
    bouge(trait.x(), trait.y());
    EXPECT_TRUE(aide().contains("Ctrl+click to reverse")) << aide().toStdString();
    EXPECT_FALSE(aide().contains("rotate")) << aide().toStdString();
}

// At rest the status line says at once what is under the mouse: after a click on empty space, after
// a tool given up with Escape, after a language switch; never blank until the mouse moves again.
TEST_F(ChoixTest, TheStatusLineAtRestIsNeverBlank) {
    fenetre->EnglishMenu->trigger();
    bouge(r->Point().X, r->Point().Y);
    ASSERT_TRUE(aide().startsWith(QString::fromStdString(nomElement(*r)))) << aide().toStdString();
    clique(600, 700);  // no move first: the mouse was last seen over the resistor
    EXPECT_TRUE(aide().startsWith("Choose a tool")) << aide().toStdString();
    outil("ResistanceBtn");
    bouge(c->Point().X, c->Point().Y);
    touche(Qt::Key_Escape);
    EXPECT_TRUE(aide().startsWith(QString::fromStdString(nomElement(*c)))) << aide().toStdString();
    fenetre->FrenchMenu->trigger();
    fenetre->EnglishMenu->trigger();
    EXPECT_TRUE(aide().startsWith(QString::fromStdString(nomElement(*c)))) << aide().toStdString();
}

TEST_F(ChoixTest, AGateIsNamedInItsDialog) {
    TObjet* porte = pose("NandBtn", 600, 600);
    ASSERT_NE(porte, nullptr);
    peint();
    TPointF vise{-1, -1};
    for (float x = 560; x < 700 && vise.X < 0; x += 2)
        for (float y = 540; y < 660 && vise.X < 0; y += 2)
            if (fenetre->objetSous(x, y) == porte) vise = {x, y};
    ASSERT_GE(vise.X, 0) << "no click picks the gate";
    questions->resultatsModaux = {1};
    questions->remplitDialogue = [](QDialog& d) {
        auto* dlg = dynamic_cast<TTripoleDlg*>(&d);
        ASSERT_NE(dlg, nullptr);
        dlg->show();
        dlg->NomEdit->setText("U_1");
        dlg->OKbtn->click();
        dlg->hide();
    };
    clique(vise.X, vise.Y, Qt::RightButton);
    EXPECT_EQ(porte->Fnom, "U_1");
    EXPECT_EQ(porte->genreObjet(), Un_tripole);
    EXPECT_EQ(static_cast<TTripole*>(porte)->Modele, tNAND);
}

}  // namespace
