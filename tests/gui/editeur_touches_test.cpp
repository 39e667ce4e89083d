// A key for each common tool, on the real window at 100 % and 200 %: the key arms the tool as its
// button does, and drops what the button drops; the Tools menu and the tool tips name the key in
// both languages.
#include <QAction>
#include <QMenu>

#include "editeur_fixture.h"
#include "model/textes_editeur.h"

namespace {

class TouchesTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        fenetre->Vue->changeZoom(GetParam());
        peint();
    }
    void tape(const char* touche) {
        QTest::keySequence(fenetre.get(), QKeySequence(touche));
        peint();
    }
};

TEST_P(TouchesTest, EachKeyArmsItsToolAsTheButtonDoes) {
    struct Cas {
        const char* touche;
        const char* bouton;
        Tetat etat;
    };
    const std::vector<Cas> cas{
        {"R", "ResistanceBtn", eAjoute},    {"C", "ToolButton2", eAjoute}, {"L", "ToolButton3", eAjoute},
        {"D", "ToolButton5", eAjoute},      {"V", "ToolButton4", eAjoute}, {"G", "MasseBtn", eAjoute},
        {"T", "TexteBtn", eAjoute},         {"N", "NoeudBtn", eAjoute},    {"W", "LienBtn", eLienDebut},
        {"U", "TensionBtn", eTensionDebut},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.touche);
        tape(c.touche);
        EXPECT_EQ(fenetre->etat, c.etat);
        if (c.etat == eAjoute) {
            // The same element as the button's: each drops where the mouse clicks, one beside the other.
            EXPECT_TRUE(fenetre->bouton(c.bouton)->isChecked());
            if (c.touche != std::string("T")) {
                clique(200, 200);
                outil(c.bouton);
                clique(400, 200);
                ASSERT_GE(listeObjets.Count(), 2);
                const TObjet& parTouche = *listeObjets[listeObjets.Count() - 2];
                const TObjet& parBouton = *listeObjets[listeObjets.Count() - 1];
                EXPECT_EQ(nomElement(parTouche), nomElement(parBouton));
                EXPECT_EQ(parTouche.genreObjet(), parBouton.genreObjet());
                EXPECT_EQ(parTouche.Point(), (TPointF{200, 200}));
            }
        } else if (c.etat == eLienDebut) {
            EXPECT_TRUE(fenetre->LienBtn->isChecked());
        }
        touche(Qt::Key_Escape);
        EXPECT_EQ(fenetre->etat, eNone);
    }
    // A letter typed with Ctrl is another command's, never a tool's.
    tape("Ctrl+R");
    EXPECT_EQ(fenetre->etat, eNone);
}

TEST_P(TouchesTest, TheToolsMenuAndTheToolTipsNameTheKeys) {
    auto* menu = fenetre->findChild<QAction*>("OutilsMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->menu(), nullptr);
    const auto item = [&](const char* nom) { return fenetre->findChild<QAction*>(nom); };
    ASSERT_NE(item("OutilResistanceItem"), nullptr);
    EXPECT_EQ(item("OutilResistanceItem")->shortcut(), QKeySequence("R"));
    EXPECT_EQ(item("OutilResistanceItem")->text(), QString::fromUtf8("Résistance"));
    EXPECT_EQ(fenetre->bouton("ToolButton4")->toolTip(), QString::fromUtf8("Générateur de tension (V)"));
    EXPECT_EQ(fenetre->LienBtn->toolTip(), QString::fromUtf8("Lien entre deux bornes (W, F2)"));
    EXPECT_EQ(menu->text(), QString::fromUtf8("Outils"));
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(item("OutilResistanceItem")->text(), QString::fromUtf8("Resistor"));
    EXPECT_EQ(fenetre->bouton("ToolButton4")->toolTip(), QString::fromUtf8("Voltage source (V)"));
    EXPECT_EQ(menu->text(), QString::fromUtf8("Tools"));
    fenetre->FrenchMenu->trigger();
    EXPECT_EQ(fenetre->bouton("MasseBtn")->toolTip(), QString::fromUtf8("Masse (G)"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, TouchesTest, ::testing::Values(1.0, 2.0));

}  // namespace
