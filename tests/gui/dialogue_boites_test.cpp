// The about and help boxes.
#include <QRegularExpression>

#include "dialogs/AboutU.h"
#include "dialogs/aideU.h"
#include "dialogue_outils.h"
#include "fixture.h"
#include "model/textes_editeur.h"

namespace {

class BoiteAPropos : public DocumentTest {
protected:
    Enregistre<TAboutBox> boite;
};

// The box names the build: the version the build gives and the day it was made, in the interface
// language, and opens no address (there is none to open).
TEST_F(BoiteAPropos, MontreVersionEtDateDeConstruction) {
    const QRegularExpression date(R"(\d{4}-\d{2}-\d{2}$)");
    for (const bool langue : {false, true}) {
        anglais = langue;
        codeLangue = langue ? "en" : "fr";
        boite.show();
        const QString attendu =
            langue ? "Version " VOLTARO_VERSION ", built on " : "Version " VOLTARO_VERSION ", construite le ";
        EXPECT_TRUE(boite.Version->text().startsWith(attendu)) << boite.Version->text().toStdString();
        EXPECT_TRUE(boite.Version->text().contains(date)) << boite.Version->text().toStdString();
        QStringList textes;
        for (const QLabel* l : boite.findChildren<QLabel*>()) textes << l->text();
        for (const QAbstractButton* b : boite.findChildren<QAbstractButton*>()) textes << b->text();
        EXPECT_EQ(boite.findChildren<QAbstractButton*>().size(), 1) << "OK alone";
        EXPECT_FALSE(textes.join('\n').contains("http")) << textes.join('\n').toStdString();
        clique(boite.OKButton);
        EXPECT_EQ(boite.result(), resultatOK);
    }
}

class BoiteAide : public DocumentTest {
protected:
    QString texte() const { return boite.Memo1->toPlainText(); }
    Enregistre<TAideDlg> boite;
};

// The help describes the editor as it is: it names the menus and items the window shows (so a
// renamed command fails here), the keys of the main gestures, and the band that a plain drag on a
// blank space draws. Reopened in the other language it shows the other text, what the user typed
// discarded.
TEST_F(BoiteAide, DecritLEditeurDAujourdHuiDansLaLangue) {
    const char* const menus[] = {"AffichageMenu",    "ApercuItem",   "AjustePageItem",
                                 "AjusteSchemaItem", "FileMenu",     "ExportItem",
                                 "HelpMenu",         "ExemplesItem", "AidepdfItem"};
    const char* const touches[] = {"F2",     "Ctrl+A", "Ctrl+Z", "Ctrl+Y",
                                   "Ctrl+C", "Ctrl+V", "Ctrl+0", "Ctrl++"};
    struct Langue {
        bool anglais;
        const char *titre, *bande, *decalage, *voie;
    };
    for (const Langue& l :
         {Langue{false, "Aide Voltaro", "trace une bande", "Maj+glisser", "latex puis dvips"},
          Langue{true, "Voltaro help", "draws a band", "Shift+drag", "latex, then dvips"}}) {
        anglais = l.anglais;
        codeLangue = l.anglais ? "en" : "fr";
        boite.show();
        EXPECT_EQ(boite.windowTitle(), l.titre);
        EXPECT_FALSE(texte().contains("mes notes"));
        for (const char* m : menus)
            EXPECT_TRUE(texte().contains(QString::fromStdString(texteMenu(m)))) << texteMenu(m);
        for (const char* t : touches) EXPECT_TRUE(texte().contains(t)) << t;
        for (const char* mot : {l.bande, l.decalage, l.voie})
            EXPECT_TRUE(texte().contains(QString::fromUtf8(mot))) << mot;
        boite.Memo1->setFocus();
        QTest::keyClicks(boite.Memo1, "mes notes");
        EXPECT_TRUE(texte().contains("mes notes"));
        clique(boite.Button1);
        EXPECT_EQ(boite.result(), resultatOK);
    }
}

}  // namespace
