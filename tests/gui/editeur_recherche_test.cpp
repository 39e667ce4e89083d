// The quick search of tools on the real window at 100 % and 200 %: Ctrl+K, a name typed in either
// language whatever the interface language, Enter arms the tool as its button does and a click on the
// page places it; Escape and a name that matches nothing arm nothing.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "editeur_fixture.h"
#include "editor/recherche_outil.h"
#include "model/textes_editeur.h"

namespace {

class RechercheTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1000, 800);
        fenetre->Vue->changeZoom(GetParam());
        peint();
    }
    QLineEdit* ligne() const { return fenetre->RechercheOutil->findChild<QLineEdit*>("RechercheOutilTexte"); }
    QListWidget* liste() const {
        return fenetre->RechercheOutil->findChild<QListWidget*>("RechercheOutilListe");
    }
    QLabel* rien() const { return fenetre->RechercheOutil->findChild<QLabel*>("RechercheOutilRien"); }
    // Ctrl+K, then the name typed key by key; a letter beyond ASCII comes as a keyboard layout sends
    // it, with its text and no key code of its own.
    void cherche(const char* nom) {
        QTest::keySequence(fenetre.get(), QKeySequence("Ctrl+K"));
        ASSERT_TRUE(fenetre->RechercheOutil->isVisible());
        ASSERT_TRUE(ligne()->text().isEmpty());  // every opening starts afresh
        for (const QChar c : QString::fromUtf8(nom)) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(ligne(), static_cast<char>(c.unicode()));
                continue;
            }
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ligne(), &appui);
            QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(ligne(), &relache);
        }
    }
    void entree() {
        QTest::keyClick(ligne(), Qt::Key_Return);
        peint();
    }
};

TEST_P(RechercheTest, ANameInEitherLanguageArmsTheToolAndAClickPlacesIt) {
    struct Cas {
        const char* tape;
        bool interfaceAnglaise;
        const char* bouton;
        Tetat etat;
    };
    const std::vector<Cas> cas{
        {"resis", false, "ResistanceBtn", eAjoute},       // the start of a name
        {"résistance", true, "ResistanceBtn", eAjoute},   // French typed in the English interface
        {"RESISTANCE", false, "ResistanceBtn", eAjoute},  // accents and case aside
        {"condensateur", true, "ToolButton2", eAjoute},
        {"capacitor", false, "ToolButton2", eAjoute},  // English typed in the French interface
        {"masse", true, "MasseBtn", eAjoute},
        {"ground", false, "MasseBtn", eAjoute},
        {"diode", false, "ToolButton5", eAjoute},   // the whole name before the Zener and the LED
        {"AO", true, "ToolButton9", eAjoute},       // a caption of the bar
        {"op-amp", false, "ToolButton9", eAjoute},  // another usual name
        {"op amp", false, "ToolButton9", eAjoute},
        {"nœud", true, "NoeudBtn", eAjoute},  // the ligature reads as "oe"
        {"zener", false, "ToolButton7", eAjoute},
        {"quadri", false, "QuadripoleBtn", eAjoute},
        {"NAND", true, "NandBtn", eAjoute},
        {"wire", false, "LienBtn", eLienDebut},  // the tools drawn with two clicks too
        {"fleche", true, "TensionBtn", eTensionDebut},
        {"cadre", false, "CadreBtn", eFrameDebut},
        {"tension", false, "TensionBtn", eTensionDebut},  // its caption before the source's name
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        if (c.interfaceAnglaise)
            fenetre->EnglishMenu->trigger();
        else
            fenetre->FrenchMenu->trigger();
        cherche(c.tape);
        ASSERT_GT(liste()->count(), 0);
        EXPECT_EQ(liste()->currentItem()->data(Qt::UserRole).toString().toStdString(), c.bouton);
        entree();
        EXPECT_FALSE(fenetre->RechercheOutil->isVisible());
        EXPECT_EQ(fenetre->etat, c.etat);
        if (c.etat == eAjoute) {
            EXPECT_TRUE(fenetre->bouton(c.bouton)->isChecked());
            // The element the button places, where the click lands.
            const int avant = listeObjets.Count();
            clique(200, 200);
            outil(c.bouton);
            clique(400, 200);
            ASSERT_EQ(listeObjets.Count(), avant + 2);
            const TObjet& parRecherche = *listeObjets[avant];
            const TObjet& parBouton = *listeObjets[avant + 1];
            EXPECT_EQ(parRecherche.genreObjet(), parBouton.genreObjet());
            EXPECT_EQ(nomElement(parRecherche), nomElement(parBouton));
            EXPECT_EQ(parRecherche.Point(), (TPointF{200, 200}));
            EXPECT_EQ(fenetre->etat, eNone);
        } else if (c.etat == eLienDebut) {
            EXPECT_TRUE(fenetre->LienBtn->isChecked());
        }
        touche(Qt::Key_Escape);
    }
}

TEST_P(RechercheTest, TheListShowsTheToolsBestFirstWithIconAndKeyAndTheArrowsChoose) {
    cherche("diode");
    ASSERT_GE(liste()->count(), 3);
    EXPECT_EQ(liste()->item(0)->text(), QString::fromUtf8("Diode (D)"));
    EXPECT_FALSE(liste()->item(0)->icon().isNull());
    EXPECT_EQ(liste()->item(1)->data(Qt::UserRole).toString().toStdString(),
              "ToolButton7");  // "Diode Zener" starts so
    EXPECT_EQ(liste()->item(2)->data(Qt::UserRole).toString().toStdString(), "LedBtn");
    QTest::keyClick(ligne(), Qt::Key_Down);
    QTest::keyClick(ligne(), Qt::Key_Down);
    QTest::keyClick(ligne(), Qt::Key_Up);
    entree();
    EXPECT_TRUE(fenetre->bouton("ToolButton7")->isChecked());
    clique(300, 300);
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(static_cast<TDipole*>(listeObjets[0])->Modele, dZener);

    // A click on a line of the list arms its tool as Enter does.
    cherche("masse");
    const QRect ligneMasse = liste()->visualItemRect(liste()->item(0));
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, ligneMasse.center());
    EXPECT_FALSE(fenetre->RechercheOutil->isVisible());
    EXPECT_TRUE(fenetre->bouton("MasseBtn")->isChecked());
    // In English the lines name the tools in English.
    touche(Qt::Key_Escape);
    fenetre->EnglishMenu->trigger();
    cherche("resistance");
    EXPECT_EQ(liste()->item(0)->text(), QString::fromUtf8("Resistor (R)"));
    QTest::keyClick(ligne(), Qt::Key_Escape);
}

TEST_P(RechercheTest, EscapeAndANameThatMatchesNothingChangeNothing) {
    // Escape leaves the tool that was armed before, and arms none of the list.
    outil("ResistanceBtn");
    cherche("masse");
    QTest::keyClick(ligne(), Qt::Key_Escape);
    EXPECT_FALSE(fenetre->RechercheOutil->isVisible());
    EXPECT_EQ(fenetre->etat, eAjoute);
    EXPECT_TRUE(fenetre->ResistanceBtn->isChecked());
    EXPECT_FALSE(fenetre->bouton("MasseBtn")->isChecked());
    touche(Qt::Key_Escape);

    cherche("condensateur");
    QTest::keyClick(ligne(), Qt::Key_Escape);
    EXPECT_EQ(fenetre->etat, eNone);
    clique(200, 200);
    EXPECT_EQ(listeObjets.Count(), 0);

    // Nothing by that name: the box says so, Enter arms nothing and the box stays for another try.
    for (const bool enAnglais : {false, true}) {
        SCOPED_TRACE(enAnglais);
        if (enAnglais) fenetre->EnglishMenu->trigger();
        cherche("xylophone");
        EXPECT_EQ(liste()->count(), 0);
        EXPECT_TRUE(rien()->isVisible());
        EXPECT_EQ(rien()->text(),
                  QString::fromUtf8(enAnglais ? "No tool by that name" : "Aucun outil de ce nom"));
        entree();
        EXPECT_TRUE(fenetre->RechercheOutil->isVisible());
        EXPECT_EQ(fenetre->etat, eNone);
        // Two letters that only sit inside names match nothing either, rather than half the tools.
        ligne()->clear();
        QTest::keyClicks(ligne(), "si");
        EXPECT_EQ(liste()->count(), 0);
        QTest::keyClick(ligne(), Qt::Key_Backspace);
        QTest::keyClick(ligne(), Qt::Key_Backspace);
        EXPECT_FALSE(rien()->isVisible());  // cleared, the list offers every tool again
        EXPECT_EQ(liste()->count(), static_cast<int>(nomsOutils().size()));
        QTest::keyClick(ligne(), Qt::Key_Escape);
        clique(200, 200);
        EXPECT_EQ(listeObjets.Count(), 0);
    }
}

TEST_P(RechercheTest, TheToolsMenuOffersTheSearchOnAKeyNoOtherCommandUses) {
    QAction* item = fenetre->RechercheOutilItem;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_TRUE(fenetre->findChild<QAction*>("OutilsMenu")->menu()->actions().contains(item));
    for (const QAction* a : fenetre->findChildren<QAction*>()) {
        if (a == item) continue;
        for (const QKeySequence& k : a->shortcuts())
            EXPECT_NE(k, QKeySequence("Ctrl+K")) << a->objectName().toStdString();
    }
    EXPECT_EQ(item->text(), QString::fromUtf8("Chercher un outil..."));
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(item->text(), QString::fromUtf8("Find a tool..."));
    // The menu item opens the box too.
    item->trigger();
    EXPECT_TRUE(fenetre->RechercheOutil->isVisible());
    QTest::keyClick(ligne(), Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Zooms, RechercheTest, ::testing::Values(1.0, 2.0));

}  // namespace
