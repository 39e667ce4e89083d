// The about and help boxes.
#include "dialogs/AboutU.h"
#include "dialogs/aideU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

// What the launcher was asked to open, and what it answers; the launcher is a plain function pointer.
std::vector<std::string> ouverts;
// Nothing resets this between tests, so a test that relies on the recording launcher sets it
// first.
bool reponseLanceur = false;
bool lanceurEnregistre(const std::string& adresse) {
    ouverts.push_back(adresse);
    return reponseLanceur;
}

class BoiteAPropos : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The list outlives each test, so an address left by an earlier one would spoil the count.
        ouverts.clear();
        lanceurDocument = lanceurEnregistre;
    }
    void TearDown() override {
        // The pointer is global: left in place, it would have later tests in the process call the
        // recorder.
        lanceurDocument = nullptr;
        DocumentTest::TearDown();
    }
    Enregistre<TAboutBox> boite;
};

TEST_F(BoiteAPropos, PageDeMiseAJourOuverteSansMessage) {
    reponseLanceur = true;
    boite.show();
    clique(boite.VersionBtn);
    // An ASSERT, since the next lines index the list and must not run when it is empty.
    ASSERT_EQ(ouverts.size(), 1u);
    EXPECT_EQ(ouverts[0], adresseMiseAJour);
    EXPECT_TRUE(ouverts[0].starts_with("https://"));
    EXPECT_TRUE(boite.messages.isEmpty());
    EXPECT_TRUE(boite.isVisible());
    clique(boite.OKButton);
    EXPECT_EQ(boite.result(), resultatOK);
}

TEST_F(BoiteAPropos, EchecDuLanceurSignaleEtBoiteOuverte) {
    reponseLanceur = false;
    boite.show();
    clique(boite.VersionBtn);
    ASSERT_EQ(boite.messages.size(), 1);
    // The address is part of the message, so the user can still open the page by hand.
    EXPECT_EQ(boite.messages[0], QString("Accès impossible à ") + adresseMiseAJour);
    EXPECT_TRUE(boite.isVisible());
}

TEST_F(BoiteAPropos, SansLanceurInstalleLEchecEstSignale) {
    // Undoes what SetUp installed. The box has to test the pointer before calling it, and a
    // missing launcher is reported just like one that fails.
    lanceurDocument = nullptr;
    boite.show();
    clique(boite.VersionBtn);
    EXPECT_EQ(boite.messages.size(), 1);
}

class BoiteAide : public DocumentTest {
protected:
    // Read afresh from the box at each call, so it follows a reopening. Blank lines are kept and
    // count towards the totals checked below.
    QStringList lignes() const { return boite.Memo1->toPlainText().split('\n'); }
    Enregistre<TAideDlg> boite;
};

// Switching the language and reopening shows the other text; what the user typed is discarded.
TEST_F(BoiteAide, TexteDeLaLangueAChaqueOuverture) {
    boite.show();
    EXPECT_EQ(boite.windowTitle(), "Aide Voltaro");
    // Checked with an ASSERT because the indexes below go up to 18.
    ASSERT_EQ(lignes().size(), 19);
    EXPECT_EQ(
        lignes()[0],
        "Pour ajouter un composant, cliquer sur le bouton correspondant, puis cliquer à l'endroit où vous "
        "voulez le placer.");
    EXPECT_EQ(lignes()[1], "");
    // Delete takes the current element, not the one under the mouse: the help says so.
    EXPECT_EQ(
        lignes()[4],
        "Pour supprimer un composant, cliquer dessus (il devient rouge) et appuyer sur \"Suppr\" : c'est "
        "le dernier composant cliqué qui est supprimé, pas celui qui est sous la souris.");
    EXPECT_EQ(lignes()[18], "Une aide contextuelle  est disponible en bas de la fenêtre.");

    boite.Memo1->setFocus();
    QTest::keyClicks(boite.Memo1, "mes notes");
    EXPECT_TRUE(boite.Memo1->toPlainText().contains("mes notes"));
    clique(boite.Button1);
    EXPECT_EQ(boite.result(), resultatOK);

    // Both language variables are changed while the box is closed. The same box object is then
    // shown again, so its text must be refilled on showing and not just when it is built.
    anglais = true;
    codeLangue = "en";
    boite.show();
    ASSERT_EQ(lignes().size(), 21);
    EXPECT_FALSE(boite.Memo1->toPlainText().contains("mes notes"));
    EXPECT_EQ(lignes()[0], "To insert a component (ie diode), click on the corresponding button,");
    EXPECT_EQ(lignes()[5],
              "To delete a component, click on it (it turns red) and press \"Delete\": the component clicked "
              "last is deleted, not the one under the mouse.");
    EXPECT_EQ(lignes()[9], "To create a connection between the components, click the button \"Connection\"");
    EXPECT_EQ(lignes()[20], "Contextual help is available below.");
    EXPECT_EQ(boite.windowTitle(), "Voltaro help");
    EXPECT_EQ(boite.Button1->text(), "OK");
}

}  // namespace
