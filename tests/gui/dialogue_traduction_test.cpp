// Installing a window's translation table on the widgets of a window: what it reaches, what it
// leaves, and how texts find their way back to their source when the language changes again.
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/traduction.h"
#include "dialogue_outils.h"

namespace {

// "Terre" and "Masse" share one English text, as in the program's own tables.
const TRessourceTraduction ressource{
    {"fr", {{"Switch", "Inter."}}},
    {"en",
     {{"Aide", "Help"},
      {"Masse", "Ground"},
      {"Terre", "Ground"},
      {"Fichier", "File"},
      {"Ouvrir", "Open"},
      {"Nom", "Name"},
      {"Abandon", "Escape"},
      {"Entrée", "Input"},
      {"Noeud", "Node"},
      {"passe-bas", "lowpass"}}},
};

// Google Test builds a new fixture for each test, so every test starts from a window with no table
// installed yet. The texts are keys of the "en" table, except "Switch" and "autre".
class Fenetre : public ::testing::Test {
protected:
    // Every widget made here descends from the window, so Qt deletes them all with it; the
    // pointers kept as fields own nothing.
    Fenetre() {
        fenetre.setWindowTitle("Aide");
        auto* centre = new QWidget(&fenetre);
        fenetre.setCentralWidget(centre);
        auto* fond = new QVBoxLayout(centre);
        masse = new QPushButton("Masse", centre);
        terre = new QPushButton("Terre", centre);
        // This text has an entry in the "fr" table and none in "en", so English has to show the
        // design text itself.
        inter = new QPushButton("Switch", centre);
        nom = new QLabel("Nom", centre);
        groupe = new QGroupBox("Entrée", centre);
        liste = new QListWidget(centre);
        // "autre" stands in neither table and must come through each change of language untouched.
        liste->addItems({"Terre", "Masse", "autre"});
        combo = new QComboBox(centre);
        combo->addItems({"passe-bas", "Terre"});
        for (QWidget* w : std::initializer_list<QWidget*>{masse, terre, inter, nom, groupe, liste, combo}) {
            fond->addWidget(w);
        }
        fichier = fenetre.menuBar()->addMenu("Fichier");
        ouvrir = fichier->addAction("Ouvrir");
        outil = new QToolButton(centre);
        // The button takes its text from the action and follows its later changes, so the same
        // text can be reached through both the menu and the button.
        outil->setDefaultAction(ouvrir);
        fond->addWidget(outil);
        // A dialog the window owns translates itself with its own table.
        dialogue = new QDialog(&fenetre);
        dialogueNom = new QLabel("Nom", dialogue);
    }

    QMainWindow fenetre;
    QPushButton *masse, *terre, *inter;
    QLabel* nom;
    QGroupBox* groupe;
    QListWidget* liste;
    QComboBox* combo;
    QMenu* fichier;
    QAction* ouvrir;
    QToolButton* outil;
    QDialog* dialogue;
    QLabel* dialogueNom;
};

TEST_F(Fenetre, AnglaisPuisFrancaisPuisAnglais) {
    installeTraduction(fenetre, ressource, "en");
    EXPECT_EQ(fenetre.windowTitle(), "Help");
    EXPECT_EQ(masse->text(), "Ground");
    EXPECT_EQ(terre->text(), "Ground");
    EXPECT_EQ(inter->text(), "Switch");
    EXPECT_EQ(nom->text(), "Name");
    EXPECT_EQ(groupe->title(), "Input");
    EXPECT_EQ(textes(liste), QStringList({"Ground", "Ground", "autre"}));
    EXPECT_EQ(combo->itemText(0), "lowpass");
    EXPECT_EQ(combo->itemText(1), "Ground");
    EXPECT_EQ(fichier->title(), "File");
    EXPECT_EQ(ouvrir->text(), "Open");
    EXPECT_EQ(outil->text(), "Open") << "a tool button follows its action, translated once";
    EXPECT_EQ(dialogueNom->text(), "Nom") << "another window is left to its own table";

    // Both buttons read "Ground" at this point. A search of the "en" table by value would meet
    // "Masse" first and give it to both, so each widget, and each item of the list and combo,
    // needs its own remembered source.
    installeTraduction(fenetre, ressource, "fr");
    EXPECT_EQ(fenetre.windowTitle(), "Aide");
    EXPECT_EQ(masse->text(), "Masse");
    EXPECT_EQ(terre->text(), "Terre")
        << "each text goes back to its own source, not the first with that value";
    EXPECT_EQ(inter->text(), "Inter.");
    EXPECT_EQ(nom->text(), "Nom");
    EXPECT_EQ(groupe->title(), "Entrée");
    EXPECT_EQ(textes(liste), QStringList({"Terre", "Masse", "autre"}));
    EXPECT_EQ(combo->itemText(1), "Terre");
    EXPECT_EQ(fichier->title(), "Fichier");
    EXPECT_EQ(outil->text(), "Ouvrir");

    // "Inter." is no key of the "en" table. The text has to go back to its source "Switch" first,
    // which then stays as it is for want of an English entry.
    installeTraduction(fenetre, ressource, "en");
    EXPECT_EQ(inter->text(), "Switch") << "the design text comes back from the French table";
    EXPECT_EQ(terre->text(), "Ground");
}

// An unknown code is tried from both states: on design texts, then on texts already in English. In
// both it must leave the texts and the remembered table alone.
TEST_F(Fenetre, CodeSansTableNeChangeRien) {
    installeTraduction(fenetre, ressource, "de");
    EXPECT_EQ(masse->text(), "Masse");
    EXPECT_EQ(inter->text(), "Switch");
    installeTraduction(fenetre, ressource, "en");
    installeTraduction(fenetre, ressource, "de");
    EXPECT_EQ(masse->text(), "Ground");
    EXPECT_EQ(nom->text(), "Name");
    // "Name" can become "Nom" again because the "de" call did not replace the English table as the
    // one to translate back from.
    installeTraduction(fenetre, ressource, "fr");
    EXPECT_EQ(nom->text(), "Nom") << "the table in place is still the English one";
}

// A text the program set itself after the last installation is turned back through the table.
TEST_F(Fenetre, TexteChangeParLeProgrammeRetrouveSaSource) {
    installeTraduction(fenetre, ressource, "en");
    // "Node" is an English value and is turned back into its key "Noeud". "Noeud" on the next line
    // is already a source, so it must stay.
    nom->setText("Node");
    masse->setText("Noeud");
    // This item held "autre", which no table translates, so a new text must be noticed even where
    // nothing was translated before.
    liste->item(2)->setText("lowpass");
    installeTraduction(fenetre, ressource, "fr");
    EXPECT_EQ(nom->text(), "Noeud");
    EXPECT_EQ(masse->text(), "Noeud");
    EXPECT_EQ(liste->item(2)->text(), "passe-bas");
}

// A control emptied for a while forgets what it showed before: its next text is taken as it is.
TEST_F(Fenetre, TexteVideOublieLaSourcePrecedente) {
    installeTraduction(fenetre, ressource, "en");
    masse->setText("");
    liste->item(0)->setText("");
    // Installing while the texts are empty is the step that drops the sources "Masse" and "Terre"
    // remembered for these two controls.
    installeTraduction(fenetre, ressource, "fr");
    masse->setText("Ground");
    liste->item(0)->setText("Ground");
    // The table in place is now the French one, where "Ground" is neither key nor value. With the
    // old source still remembered, the button would wrongly return to "Masse" here.
    installeTraduction(fenetre, ressource, "fr");
    EXPECT_EQ(masse->text(), "Ground");
    EXPECT_EQ(liste->item(0)->text(), "Ground");
}

}  // namespace
