// The about and help boxes.
#include "dialogs/AboutU.h"
#include "dialogs/aideU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

// What the launcher was asked to open, and what it answers; the launcher is a plain function pointer.
std::vector<std::string> ouverts;
bool reponseLanceur = false;
bool lanceurEnregistre(const std::string& adresse) {
    ouverts.push_back(adresse);
    return reponseLanceur;
}

class BoiteAPropos : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ouverts.clear();
        lanceurDocument = lanceurEnregistre;
    }
    void TearDown() override {
        lanceurDocument = nullptr;
        DocumentTest::TearDown();
    }
    Enregistre<TAboutBox> boite;
};

TEST_F(BoiteAPropos, PageDeMiseAJourOuverteSansMessage) {
    reponseLanceur = true;
    boite.show();
    clique(boite.VersionBtn);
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
    EXPECT_EQ(boite.messages[0], QString("Accès impossible à ") + adresseMiseAJour);
    EXPECT_TRUE(boite.isVisible());
}

TEST_F(BoiteAPropos, SansLanceurInstalleLEchecEstSignale) {
    lanceurDocument = nullptr;
    boite.show();
    clique(boite.VersionBtn);
    EXPECT_EQ(boite.messages.size(), 1);
}

TEST_F(BoiteAPropos, TextesSelonLaLangue) {
    codeLangue = "en";
    boite.show();
    EXPECT_EQ(boite.VersionBtn->text(), "Curren version");
    EXPECT_EQ(boite.VersionBtn->font().pointSize(), 13);
    EXPECT_EQ(boite.Dialectes->text(), "LaTeX code for CircuiTikZ and pst-circ");
    EXPECT_EQ(boite.ProductName->text(), titreVersion) << "the title has no translation";
    EXPECT_EQ(boite.ProgramIcon->pixmap().size(), QSize(32, 32));
    boite.done(resultatOK);

    codeLangue = "fr";
    boite.show();
    EXPECT_EQ(boite.VersionBtn->text(), "Version à jour");
    EXPECT_EQ(boite.Dialectes->text(), ligneDialectes);
}

class BoiteAide : public DocumentTest {
protected:
    QStringList lignes() const { return boite.Memo1->toPlainText().split('\n'); }
    Enregistre<TAideDlg> boite;
};

// Switching the language and reopening shows the other text; what the user typed is discarded.
TEST_F(BoiteAide, TexteDeLaLangueAChaqueOuverture) {
    boite.show();
    EXPECT_EQ(boite.windowTitle(), "Aide Voltaro");
    ASSERT_EQ(lignes().size(), 19);
    EXPECT_EQ(
        lignes()[0],
        "Pour ajouter un composant, cliquer sur le bouton correspondant, puis cliquer à l'endroit où vous "
        "voulez le placer.");
    EXPECT_EQ(lignes()[1], "");
    EXPECT_EQ(lignes()[4], "Pour supprimer un composant, cliquer dessus et appuyez sur \"Suppr\".");
    EXPECT_EQ(lignes()[18], "Une aide contextuelle  est disponible en bas de la fenêtre.");

    boite.Memo1->setFocus();
    QTest::keyClicks(boite.Memo1, "mes notes");
    EXPECT_TRUE(boite.Memo1->toPlainText().contains("mes notes"));
    clique(boite.Button1);
    EXPECT_EQ(boite.result(), resultatOK);

    anglais = true;
    codeLangue = "en";
    boite.show();
    ASSERT_EQ(lignes().size(), 21);
    EXPECT_FALSE(boite.Memo1->toPlainText().contains("mes notes"));
    EXPECT_EQ(lignes()[0], "To insert a component (ie diode), click on the corresponding button,");
    EXPECT_EQ(lignes()[9], "To create a connection between the components, click the button \"Connection\"");
    EXPECT_EQ(lignes()[20], "Contextual help is available below.");
    EXPECT_EQ(boite.windowTitle(), "Aide Voltaro");
    EXPECT_EQ(boite.Button1->text(), "OK");
}

}  // namespace
