// The document commands of the main window: files through the scripted dialogs, the save prompt,
// recent files, examples, copy and paste, undo, the LaTeX commands and the languages.
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "editeur_fixture.h"
#include "model/undo.h"
#include "persistence/inifile.h"

namespace fs = std::filesystem;

namespace {
QString qchemin(const fs::path& p) {
    return QString::fromStdString(p.string());
}
}  // namespace

class CommandesTest : public EditeurTest {
protected:
    // A resistor and a capacitor joined by a wire, as a user draws them.
    void dessineCircuit() {
        TObjet* r = pose("ResistanceBtn", 200, 200);
        TObjet* c = pose("ToolButton2", 320, 280);
        touche(Qt::Key_F2);
        vise(r->getBorne(2));
        vise(c->getBorne(1));
        touche(Qt::Key_F2);
        peint();
    }
    // One file per path with a one-resistor diagram.
    void ecritDiagramme(const fs::path& p) { ecritFichier(p, crlf("[D0]\nX=100\nY=100\nModele=0\n")); }
};

TEST_F(CommandesTest, SaveAsNewAndOpenRoundTripThroughTheFileDialogs) {
    dessineCircuit();
    ASSERT_EQ(listeObjets.Count(), 3);
    questions->sauvegardes = {qchemin(dossier / "circuit")};  // no extension: ".pst" is added
    fenetre->SaveAsItemClick();
    const fs::path fichier = dossier / "circuit.pst";
    ASSERT_TRUE(fs::exists(fichier));
    EXPECT_EQ(fenetre->NomFichier, fichier.string());
    EXPECT_FALSE(fenetre->fichierModifie);
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro [circuit.pst]"));
    ASSERT_EQ(fenetre->MruList.size(), 1);
    EXPECT_EQ(fenetre->MRUitem[0]->text(), QString("circuit.pst"));
    EXPECT_TRUE(fenetre->MRUitem[0]->isVisible());
    EXPECT_TRUE(fenetre->MRUseparator->isVisible());

    fenetre->NewClick();  // not modified since the save: no prompt
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro"));
    EXPECT_TRUE(fenetre->NomFichier.empty());
    EXPECT_TRUE(questions->questionsPosees.isEmpty());

    questions->ouvertures = {qchemin(fichier)};
    fenetre->OpenClick();
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_NE(dynamic_cast<TDipole*>(listeObjets[0]), nullptr);
    EXPECT_NE(dynamic_cast<TDipole*>(listeObjets[1]), nullptr);
    auto* w = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Debut, listeObjets[0]);
    EXPECT_EQ(w->Fin, listeObjets[1]);
    EXPECT_EQ(listeObjets[1]->Point(), (TPointF{320, 280}));
    EXPECT_EQ(pileSauvegarde.count(), 0);  // nothing to undo after Open

    // Save writes to the open file; another extension is replaced by ".pst".
    questions->sauvegardes = {qchemin(dossier / "copie.txt")};
    fenetre->SaveAsItemClick();
    EXPECT_TRUE(fs::exists(dossier / "copie.pst"));
    EXPECT_FALSE(fs::exists(dossier / "copie.txt"));
    EXPECT_EQ(litFichier(dossier / "copie.pst"), litFichier(fichier));
}

// Every command that drops the open diagram asks first, and only goes on when the diagram is saved or
// the user said No. Yes saves a named diagram in place and asks a name for an unnamed one; when no
// save happened (dialog cancelled) the command stops and the diagram stays, modified.
enum class Commande { Nouveau, Ouvrir, Recent, Exemple, Fermer, Quitter };
enum class DialogueSauver { aucun, choisi, annule };

struct CasInvite {
    TQuestions::Reponse reponse;
    bool nomme;               // the diagram already has a file
    DialogueSauver dialogue;  // what the Save As dialog answers, when it is shown
    bool continue_;           // the command goes on
};

class InviteSauvegarde : public CommandesTest,
                         public ::testing::WithParamInterface<std::tuple<Commande, CasInvite>> {
protected:
    // Runs the command; answers whether the window is still open.
    void lance(Commande c, const fs::path& autre) {
        switch (c) {
            case Commande::Nouveau:
                fenetre->NewClick();
                break;
            case Commande::Ouvrir:
                questions->ouvertures = {qchemin(autre)};
                fenetre->OpenClick();
                break;
            case Commande::Recent:
                fenetre->AjouteMRU(qchemin(autre));
                fenetre->N2Click(0);
                break;
            case Commande::Exemple:
                ecritFichier(autre.parent_path() / "Exemples.ini", crlf("[0]\nNom=autre.pst\n"));
                fenetre->dossierExemples = autre.parent_path().string() + "/";
                fenetre->ConstruitExemples();
                fenetre->exemplesItems[0]->trigger();
                break;
            case Commande::Fermer:
                fenetre->CloseMenu->trigger();
                break;
            case Commande::Quitter:
                fenetre->close();
                break;
        }
    }
};

TEST_P(InviteSauvegarde, EveryCommandThatDropsTheDiagramFollowsTheAnswer) {
    const auto [commande, cas] = GetParam();
    dessineCircuit();
    const fs::path nomme = dossier / "nomme.pst";
    const fs::path autre = dossier / "ex" / "autre.pst";
    fs::create_directories(autre.parent_path());
    ecritDiagramme(autre);
    if (cas.nomme) {
        questions->sauvegardes = {qchemin(nomme)};
        ASSERT_TRUE(fenetre->SaveAsItemClick());
        pose("ToolButton3", 400, 300);  // one more element since the save
    }
    ASSERT_TRUE(fenetre->fichierModifie);
    const int elements = listeObjets.Count();
    const std::string avant = cas.nomme ? litFichier(nomme) : std::string();
    const fs::path cible = dossier / "sauve.pst";
    questions->confirmations = {cas.reponse};
    if (cas.dialogue == DialogueSauver::choisi) questions->sauvegardes = {qchemin(cible)};
    if (cas.dialogue == DialogueSauver::annule) questions->sauvegardes = {QString()};

    lance(commande, autre);

    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(questions->questionsPosees[0], QString("Sauver le fichier ?"));
    EXPECT_TRUE(questions->sauvegardes.empty());  // the dialog was shown exactly when expected
    EXPECT_EQ(fs::exists(cible), cas.dialogue == DialogueSauver::choisi);
    if (cas.nomme) {
        // Yes saved the diagram in place, with the element added since; anything else left the file.
        const bool sauve = cas.reponse == TQuestions::Reponse::Oui;
        EXPECT_EQ(litFichier(nomme) != avant, sauve);
    }
    EXPECT_FALSE(fenetre->isMinimized());
    EXPECT_EQ(fenetre->isVisible(), !(cas.continue_ && commande == Commande::Quitter));
    if (!cas.continue_) {
        EXPECT_EQ(listeObjets.Count(), elements);
        EXPECT_TRUE(fenetre->fichierModifie);
        return;
    }
    switch (commande) {
        case Commande::Nouveau:
        case Commande::Fermer:
            EXPECT_EQ(listeObjets.Count(), 0);
            EXPECT_FALSE(fenetre->fichierModifie);
            break;
        case Commande::Ouvrir:
        case Commande::Recent:
            EXPECT_EQ(listeObjets.Count(), 1);
            EXPECT_EQ(fenetre->NomFichier, autre.string());
            break;
        case Commande::Exemple:
            EXPECT_EQ(listeObjets.Count(), 1);
            EXPECT_TRUE(fenetre->NomFichier.empty());  // a copy of the example, untitled
            break;
        case Commande::Quitter:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, InviteSauvegarde,
    ::testing::Combine(
        ::testing::Values(Commande::Nouveau, Commande::Ouvrir, Commande::Recent, Commande::Exemple,
                          Commande::Fermer, Commande::Quitter),
        ::testing::Values(
            CasInvite{TQuestions::Reponse::Annuler, false, DialogueSauver::aucun, false},  // nothing changes
            CasInvite{TQuestions::Reponse::Annuler, true, DialogueSauver::aucun, false},
            CasInvite{TQuestions::Reponse::Non, false, DialogueSauver::aucun, true},   // dropped unsaved
            CasInvite{TQuestions::Reponse::Oui, false, DialogueSauver::choisi, true},  // unnamed: named first
            CasInvite{TQuestions::Reponse::Oui, false, DialogueSauver::annule, false},  // no name: kept
            CasInvite{TQuestions::Reponse::Oui, true, DialogueSauver::aucun, true})));  // named: in place

TEST_F(CommandesTest, CloseEmptiesTheWindowWithoutAskingWhenNothingChanged) {
    const fs::path f = dossier / "f.pst";
    ecritDiagramme(f);
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    fenetre->CloseMenu->trigger();
    EXPECT_TRUE(questions->questionsPosees.isEmpty());
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_TRUE(fenetre->NomFichier.empty());
    EXPECT_FALSE(fenetre->isMinimized());
    EXPECT_TRUE(fenetre->isVisible());

    outil("ResistanceBtn");  // a tool armed, nothing placed: nothing to ask
    EXPECT_TRUE(fenetre->close());
    EXPECT_TRUE(questions->questionsPosees.isEmpty());
    // Closing wrote the settings: the language and the dialect.
    const std::string reglages = litFichier(fichierIni);
    EXPECT_NE(reglages.find("Langue=fr"), std::string::npos);
    EXPECT_NE(reglages.find("Tikz="), std::string::npos);
}

// A LaTeX picture or a binary file that shares the extension is refused by every way of opening it,
// with one message naming it; the open diagram stays and nothing is written.
TEST_F(CommandesTest, AFileThatIsNotADiagramIsRefusedAndNeverOverwritten) {
    const fs::path ex = dossier / "ex";
    fs::create_directories(ex);
    const fs::path image = ex / "image.pst";
    const std::string latex = "\\begin{pspicture}(0,0)(2,2)\n\\psline(0,0)(2,2)\n\\end{pspicture}\n";
    ecritFichier(image, latex);
    ecritFichier(ex / "Exemples.ini", crlf("[0]\nNom=image.pst\n"));
    const fs::path mien = dossier / "mien.pst";
    ecritDiagramme(mien);
    const std::vector<std::pair<const char*, std::function<void()>>> chemins{
        {"Open",
         [&] {
             questions->ouvertures = {qchemin(image)};
             fenetre->OpenClick();
         }},
        {"recent",
         [&] {
             fenetre->MruList = {qchemin(image)};
             fenetre->AfficheMRU();
             fenetre->N2Click(0);
         }},
        {"example",
         [&] {
             fenetre->dossierExemples = ex.string() + "/";
             fenetre->ConstruitExemples();
             fenetre->exemplesItems[0]->trigger();
         }},
        {"command line", [&] { fenetre->ouvreAuDemarrage(qchemin(image)); }},
    };
    for (const bool anglais : {false, true}) {
        fenetre->installeLangue(anglais ? "en" : "fr");
        for (const auto& [nom, ouvre] : chemins) {
            SCOPED_TRACE(nom);
            ASSERT_TRUE(fenetre->OuvreFichier(mien.string()));
            questions->messages.clear();
            ouvre();
            ASSERT_EQ(questions->messages.size(), 1);
            EXPECT_TRUE(questions->messages[0].contains(qchemin(image)))
                << questions->messages[0].toStdString();
            EXPECT_TRUE(questions->messages[0].contains(anglais ? "is not a Voltaro diagram"
                                                                : QString("n'est pas un schéma Voltaro")))
                << questions->messages[0].toStdString();
            EXPECT_EQ(fenetre->NomFichier, mien.string());
            EXPECT_EQ(listeObjets.Count(), 1);
            fenetre->SaveItemClick();
            EXPECT_EQ(litFichier(image), latex);
        }
    }
    fenetre->installeLangue("fr");
}

TEST_F(CommandesTest, AFailedSaveKeepsNameFlagAndPreviousFileAndSaysWhichFile) {
    dessineCircuit();
    const fs::path bon = dossier / "bon.pst";
    questions->sauvegardes = {qchemin(bon)};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    const std::string contenu = litFichier(bon);
    pose("ToolButton3", 400, 300);
    ASSERT_TRUE(fenetre->fichierModifie);

    // A folder that is a plain file cannot hold the new file.
    ecritFichier(dossier / "pas_un_dossier", "x");
    const fs::path mauvais = dossier / "pas_un_dossier" / "schema.pst";
    questions->sauvegardes = {qchemin(mauvais)};
    EXPECT_FALSE(fenetre->SaveAsItemClick());
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains(qchemin(mauvais))) << questions->messages[0].toStdString();
    EXPECT_EQ(fenetre->NomFichier, bon.string());
    EXPECT_TRUE(fenetre->fichierModifie);
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro [bon.pst]*"));
    EXPECT_EQ(litFichier(bon), contenu);

    // The prompt's save failing stops New: the diagram is still there.
    questions->confirmations = {TQuestions::Reponse::Oui};
    ecritFichier(bon, contenu);
    fs::remove(bon);
    fs::create_directory(bon);  // the named file has become a folder: it cannot be written
    fenetre->NewClick();
    EXPECT_EQ(questions->messages.size(), 2);
    EXPECT_EQ(listeObjets.Count(), 4);
}

TEST_F(CommandesTest, AnUnreadableFileIsReportedAndTheOpenDiagramStays) {
    dessineCircuit();
    const fs::path dossierPst = dossier / "dossier.pst";
    fs::create_directory(dossierPst);
    EXPECT_FALSE(fenetre->OuvreFichier(dossierPst.string()));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains(qchemin(dossierPst)));
    EXPECT_EQ(listeObjets.Count(), 3);
    EXPECT_TRUE(fenetre->NomFichier.empty());
}

TEST_F(CommandesTest, RecentFilesKeepFourAndIgnoreLetterCase) {
    std::vector<fs::path> fichiers;
    for (int i = 0; i < 5; ++i) {
        fichiers.push_back(dossier / ("f" + std::to_string(i) + ".pst"));
        ecritDiagramme(fichiers.back());
        ASSERT_TRUE(fenetre->OuvreFichier(fichiers.back().string()));
    }
    ASSERT_EQ(fenetre->MruList.size(), 4);  // the fifth file pushed out the oldest
    EXPECT_EQ(fenetre->MruList[0], qchemin(fichiers[4]));
    EXPECT_EQ(fenetre->MruList[3], qchemin(fichiers[1]));
    EXPECT_EQ(fenetre->MRUitem[0]->text(), QString("f4.pst"));

    fenetre->AjouteMRU(qchemin(fichiers[2]).toUpper());
    ASSERT_EQ(fenetre->MruList.size(), 4);
    EXPECT_EQ(fenetre->MruList[0], qchemin(fichiers[2]).toUpper());
    EXPECT_EQ(fenetre->MruList.filter(QString("f2.pst"), Qt::CaseInsensitive).size(), 1);

    fenetre->N2Click(1);
    EXPECT_EQ(fenetre->NomFichier, fichiers[4].string());

    // A recent file that is gone is taken out, with a message naming it.
    fs::remove(fichiers[3]);
    const int i = static_cast<int>(fenetre->MruList.indexOf(qchemin(fichiers[3])));
    ASSERT_GE(i, 0);
    fenetre->N2Click(i);
    EXPECT_FALSE(fenetre->MruList.contains(qchemin(fichiers[3])));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_EQ(questions->messages[0], QString("f3.pst non trouvé"));
    EXPECT_EQ(fenetre->NomFichier, fichiers[4].string());
    EXPECT_FALSE(fenetre->MRUitem[3]->isVisible());
}

TEST_F(CommandesTest, ExamplesMenuListsTheIndexAndOpensTheNamedFile) {
    const fs::path ex = dossier / "ex";
    fs::create_directories(ex);
    ecritFichier(ex / "Exemples.ini",
                 crlf("[0]\nNom=un.pst\nTexte=Premier\nTexteEn=First\n[2]\nNom=deux.pst\n"));
    ecritDiagramme(ex / "deux.pst");
    fenetre->dossierExemples = ex.string() + "/";
    fenetre->ConstruitExemples();
    EXPECT_TRUE(fenetre->ExemplesItem->menuAction()->isVisible());
    EXPECT_TRUE(fenetre->exemplesItems[0]->isVisible());
    EXPECT_EQ(fenetre->exemplesItems[0]->text(), QString("Premier"));
    EXPECT_FALSE(fenetre->exemplesItems[1]->isVisible());
    EXPECT_EQ(fenetre->exemplesItems[2]->text(), QString("deux.pst"));  // no caption: the file name
    // The captions follow the interface language, the file name standing in for a missing one.
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(fenetre->exemplesItems[0]->text(), QString("First"));
    EXPECT_EQ(fenetre->exemplesItems[2]->text(), QString("deux.pst"));
    fenetre->FrenchMenu->trigger();
    EXPECT_EQ(fenetre->exemplesItems[0]->text(), QString("Premier"));
    fenetre->exemplesItems[2]->trigger();
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_TRUE(fenetre->NomFichier.empty());  // opened as a copy

    fenetre->dossierExemples = (dossier / "absent").string() + "/";
    fenetre->ConstruitExemples();
    EXPECT_FALSE(fenetre->ExemplesItem->menuAction()->isVisible());
}

TEST_F(CommandesTest, ShippedExamplesOpenAsDiagrams) {
    fenetre->dossierExemples = std::string(VOLTARO_SOURCE_DIR) + "/examples/Exemples/";
    fenetre->ConstruitExemples();
    int ouverts = 0;
    for (std::size_t i = 0; i < fenetre->exemplesItems.size(); ++i) {
        if (!fenetre->exemplesItems[i]->isVisible()) continue;
        ASSERT_TRUE(fs::exists(fenetre->dossierExemples + fenetre->ExemplesList[i]))
            << fenetre->ExemplesList[i];
        fenetre->MenuItem14Click(static_cast<int>(i));
        EXPECT_GT(listeObjets.Count(), 2) << fenetre->ExemplesList[i];
        peint();
        ++ouverts;
    }
    EXPECT_GE(ouverts, 8);
    EXPECT_TRUE(questions->messages.isEmpty());
}

TEST_F(CommandesTest, CopyAndPasteOneElement) {
    dessineCircuit();
    TObjet* r = listeObjets[0];
    clique(200, 200);
    ASSERT_EQ(fenetre->objetCourant, r);
    fenetre->CopyItemClick();
    EXPECT_TRUE(fenetre->PasteItem->isEnabled());
    const int records = pileSauvegarde.count();
    fenetre->PasteItemClick();
    ASSERT_EQ(listeObjets.Count(), 4);
    auto* copie = dynamic_cast<TDipole*>(listeObjets[3]);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Point(), (TPointF{240, 160}));  // 40 pixels right of and above the original
    EXPECT_EQ(copie->Modele, dR);
    // A paste is one step: Undo takes the copy out, and nothing else.
    ASSERT_EQ(pileSauvegarde.count(), records + 1);
    fenetre->UndoItemClick();
    ASSERT_EQ(listeObjets.Count(), 3);
    EXPECT_EQ(listeObjets[0], r);
    fenetre->RedoItemClick();
    ASSERT_EQ(listeObjets.Count(), 4);
    EXPECT_EQ(listeObjets[3], copie);
    peint();
    EXPECT_FALSE(fenetre->PasteItem->isEnabled());  // one paste per copy
    fenetre->PasteItemClick();
    EXPECT_EQ(listeObjets.Count(), 4);

    // A wire cannot be copied: nothing is held afterwards, even after an earlier copy.
    clique(200, 200);
    fenetre->CopyItemClick();
    ASSERT_NE(fenetre->ObjetCopie, nullptr);
    fenetre->objetCourant = listeObjets[2];
    ASSERT_NE(dynamic_cast<Tlien*>(fenetre->objetCourant), nullptr);
    fenetre->CopyItemClick();
    EXPECT_EQ(fenetre->ObjetCopie, nullptr);
    EXPECT_FALSE(fenetre->PasteItem->isEnabled());
}

TEST_F(CommandesTest, LatexCommandsPutTheirTextOnTheClipboard) {
    dessineCircuit();
    QClipboard* presse = QApplication::clipboard();

    straight = false;
    fenetre->PreambTikzMenu->trigger();
    EXPECT_EQ(presse->text(), QString::fromUtf8(R"(\usepackage{tikz}
\usepackage[european,cuteinductors,siunitx]{circuitikz}
%Remplacer l= par l_= pour changer la position des étiquettes
\usetikzlibrary{babel}
%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:})"));

    fenetre->PreambPstMenu->trigger();
    // Opened by the line that says how to compile it.
    EXPECT_TRUE(presse->text().startsWith(QString::fromUtf8(
        "% À compiler avec latex, puis dvips : pdflatex demanderait -shell-escape et d'autres paquets\n"
        "\\usepackage{siunitx}\n\\usepackage{pstricks,pst-circ}\n")));

    fenetre->SchemaPstMenu->trigger();
    EXPECT_EQ(presse->text(), QString::fromUtf8(R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}(-1,-1)(6,3)
%\psset{intensitywidth=3\pslinewidth}
\pnode (2.5,2) {Rb}
\pnode (2.5,0) {Ca}
\pnode (0.5,2) {Ra}
\resistor[labeloffset=0](Ra)(Rb){$R$}
\pnode (4.5,0) {Cb}
\capacitor(Ca)(Cb){$C$}
\wire(Rb)(Ca)
\end{pspicture}
%\normalsize)"));
    EXPECT_FALSE(modeTikz);

    fenetre->SchemaTikzMenu->trigger();
    EXPECT_EQ(presse->text(), QString::fromUtf8(R"(\begin{tikzpicture}
\draw  (0.5,2) to [R,l=$R$]  (2.5,2) -- (2.5,0) to [C,l=$C$]  (4.5,0)  ;
\end{tikzpicture})"));
    EXPECT_FALSE(modeTikz);  // only the dialect switch changes it
}

TEST_F(CommandesTest, SwitchingToEnglishChangesMenusToolsAndStatusTexts) {
    ASSERT_EQ(codeLangue, "fr");
    EXPECT_EQ(fenetre->FileMenu->title(), QString("Fichier"));
    fenetre->EnglishMenu->trigger();
    EXPECT_EQ(codeLangue, "en");
    EXPECT_TRUE(anglais);
    struct Attendu {
        QString obtenu;
        const char* texte;
    };
    const Attendu cas[] = {
        {fenetre->FileMenu->title(), "File"},
        {fenetre->HelpMenu->title(), "Help"},
        {fenetre->NewMenu->text(), "New"},
        {fenetre->SaveAsMenu->text(), "Save as..."},
        {fenetre->ExitMenu->text(), "Quit Voltaro"},
        {fenetre->SchemaTikzMenu->text(), "TikZ diagram to clipboard"},
        {fenetre->UndoItem->text(), "Undo"},
        {fenetre->EditionItem->title(), "Edit"},
        {fenetre->LatexItem->title(), "Latex"},  // kept in both languages
        {fenetre->ExemplesItem->title(), "Examples"},
        {fenetre->AidepdfItem->text(), "Manual (PDF)"},
        {fenetre->bouton("MasseBtn")->text(), "Ground"},  // tool captions through the table
        {fenetre->bouton("CadreBtn")->text(), "Frame"},
        {fenetre->bouton("ToolButton4")->text(), "Source"},
        {fenetre->bouton("InterBtn")->text(), "Changeover"},
        {fenetre->bouton("ToolButton6")->text(), "Switch"},
        {fenetre->LienBtn->text(), "Connection (F2)"},
        {fenetre->ResistanceBtn->text(), "R"},
    };
    for (const Attendu& a : cas) EXPECT_EQ(a.obtenu, QString::fromUtf8(a.texte));
    // The longer English captions still fit on their bars.
    QApplication::processEvents();
    for (QToolBar* barre : fenetre->barres) {
        auto* suite = barre->findChild<QToolButton*>("qt_toolbar_ext_button");
        ASSERT_NE(suite, nullptr);
        EXPECT_FALSE(suite->isVisible()) << barre->objectName().toStdString();
    }
    outil("TensionBtn");
    clique(400, 100);
    EXPECT_EQ(fenetre->AideLabel->text(), QString::fromUtf8("Click on a red point or a blank space (arrow)"));
    touche(Qt::Key_Escape);

    fenetre->FrenchMenu->trigger();
    EXPECT_EQ(codeLangue, "fr");
    EXPECT_FALSE(anglais);
    EXPECT_EQ(fenetre->FileMenu->title(), QString("Fichier"));
    EXPECT_EQ(fenetre->bouton("MasseBtn")->text(), QString("Masse"));
    EXPECT_EQ(fenetre->LienBtn->text(), QString("Lien (F2)"));
}

TEST_F(CommandesTest, SettingsAreReadAtStart) {
    fenetre.reset();
    const fs::path a = dossier / "a.pst";
    ecritReglages("[Fichier]\nTikz=0\nMRU2=" + a.string() + "\nLangue=en\n[Tension]\nStraight=1\n");
    auto q = std::make_unique<TQuestionsScriptees>();
    questions = q.get();
    fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
    EXPECT_EQ(codeLangue, "en");
    EXPECT_TRUE(anglais);
    EXPECT_FALSE(modeTikz);
    EXPECT_TRUE(straight);
    ASSERT_EQ(fenetre->MruList.size(), 1);
    EXPECT_EQ(fenetre->MRUitem[0]->text(), QString("a.pst"));
    EXPECT_FALSE(fenetre->MRUitem[1]->isVisible());
    EXPECT_EQ(fenetre->FileMenu->title(), QString("File"));
}

TEST_F(CommandesTest, UndoIsOnlyAvailableInTheIdleStateAndEmptyAfterNew) {
    dessineCircuit();
    ASSERT_EQ(pileSauvegarde.count(), 3);
    outil("ResistanceBtn");
    fenetre->UndoItemClick();  // a tool is armed: nothing happens
    EXPECT_EQ(listeObjets.Count(), 3);
    touche(Qt::Key_Escape);
    fenetre->UndoItem->trigger();
    EXPECT_EQ(listeObjets.Count(), 2);
    questions->confirmations = {TQuestions::Reponse::Non};
    fenetre->NewClick();
    fenetre->UndoItemClick();
    EXPECT_EQ(listeObjets.Count(), 0);
}

// Print puts the diagram's page on paper: white, every element black, no grid, no red highlight, no
// message, whatever part of the diagram the window shows. The PDF is read back as an image.
TEST_F(CommandesTest, PrintPutsThePageOfTheDiagramOnPaperNotTheWindow) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    dessineCircuit();
    TObjet* loin = pose("ToolButton3", 300, 300);
    loin->SetPosition(700, 1000);  // dragged far below what the small window shows
    fenetre->resize(400, 300);
    clique(200, 200);  // the resistor current, red on screen
    ASSERT_NE(fenetre->objetCourant, nullptr);
    fenetre->PrintMenuClick();  // the choice cancelled: nothing printed, no message
    EXPECT_EQ(questions->impressions, 1);
    EXPECT_TRUE(questions->messages.isEmpty());

    const fs::path pdf = dossier / "schema.pdf";
    questions->pdf = qchemin(pdf);
    fenetre->PrintMenuClick();
    EXPECT_TRUE(questions->messages.isEmpty());
    ASSERT_TRUE(fs::exists(pdf));
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "40", "-png", "-singlefile", qchemin(pdf), qchemin(dossier / "page")});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    ASSERT_EQ(pdftoppm.exitCode(), 0);
    const QImage page(qchemin(dossier / "page.png"));
    ASSERT_FALSE(page.isNull());
    int noirs = 0, gris = 0, couleurs = 0;
    QRect encre;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            const int ecart =
                std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            if (ecart > 40) ++couleurs;  // red highlight
            if (qGray(p) < 128) {
                ++noirs;
                encre |= QRect(x, y, 1, 1);
            } else if (qGray(p) < 245) {
                ++gris;  // antialiased edges only, never a grid
            }
        }
    }
    EXPECT_EQ(couleurs, 0);
    EXPECT_GT(noirs, 50);
    EXPECT_LT(gris, noirs * 3) << "a grid or a grey surface was printed";
    // The far inductor is on paper: ink reaches below 80 % of the page's height, where the window
    // never showed anything; and the page's left quarter holds the resistor.
    EXPECT_GT(encre.bottom(), page.height() * 8 / 10);
    EXPECT_LT(encre.left(), page.width() / 3);
    EXPECT_EQ(listeObjets.Count(), 4);
}

TEST_F(CommandesTest, AFileNamedAtStartIsOpenedOrReportedWhenMissing) {
    const fs::path present = dossier / "present.pst";
    ecritDiagramme(present);
    fenetre->ouvreAuDemarrage(qchemin(present));
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro [present.pst]"));
    EXPECT_TRUE(questions->messages.isEmpty());

    fenetre->NewClick();
    const fs::path absent = dossier / "absent.pst";
    fenetre->ouvreAuDemarrage(qchemin(absent));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_EQ(questions->messages[0], "Fichier introuvable : " + qchemin(absent));
    EXPECT_TRUE(fenetre->NomFichier.empty());
    EXPECT_EQ(listeObjets.Count(), 0);
}

TEST_F(CommandesTest, HelpAndAboutBoxesAreCreatedOnceAndShownModally) {
    questions->resultatsModaux = {1, 1, 1};
    fenetre->AideMenu->trigger();
    fenetre->AboutMenu->trigger();
    fenetre->AboutMenu->trigger();
    ASSERT_EQ(questions->dialogues.size(), 3U);
    EXPECT_STREQ(questions->dialogues[0]->metaObject()->className(), "TAideDlg");
    EXPECT_STREQ(questions->dialogues[1]->metaObject()->className(), "TAboutBox");
    EXPECT_EQ(questions->dialogues[1], questions->dialogues[2]);
}

// "Aide (pdf)" with no manual, or one the desktop cannot open, says so instead of doing nothing.
TEST_F(CommandesTest, ThePdfManualCommandExplainsWhyNothingOpens) {
    lanceurDocument = [](const std::string&) { return false; };
    fichierAide.clear();
    fenetre->AidepdfItem->trigger();
    fichierAide = "/nulle/part/manuel.pdf";
    fenetre->AidepdfItem->trigger();
    lanceurDocument = nullptr;
    fichierAide.clear();
    ASSERT_EQ(questions->messages.size(), 2);
    EXPECT_TRUE(questions->messages[0].contains("manuel PDF")) << questions->messages[0].toStdString();
    EXPECT_TRUE(questions->messages[1].contains("/nulle/part/manuel.pdf"))
        << questions->messages[1].toStdString();
}

// The manual the build makes in docs/ beside the program is found and opened by the command; a
// folder of the manual's name, or no manual at all, is not taken for one.
TEST_F(CommandesTest, TheManualBesideTheProgramIsFoundAndOpened) {
    const fs::path programme = dossier / "bin";
    fs::create_directories(programme / "docs");
    const QString vide = TVoltaroMainForm::fichierManuel(qchemin(programme));
    EXPECT_FALSE(vide.endsWith("bin/docs/voltaro-manual.pdf")) << vide.toStdString();
    fs::create_directories(programme / "docs" / "voltaro-manual.pdf" / "dossier");
    EXPECT_EQ(TVoltaroMainForm::fichierManuel(qchemin(programme)), vide);
    fs::remove_all(programme / "docs" / "voltaro-manual.pdf");
    ecritFichier(programme / "docs" / "voltaro-manual.pdf", "%PDF-1.5\n");
    const QString manuel = TVoltaroMainForm::fichierManuel(qchemin(programme));
    EXPECT_EQ(manuel, qchemin(programme / "docs" / "voltaro-manual.pdf"));

    static std::vector<std::string> ouverts;
    ouverts.clear();
    lanceurDocument = [](const std::string& chemin) {
        ouverts.push_back(chemin);
        return true;
    };
    fichierAide = manuel.toStdString();
    fenetre->AidepdfItem->trigger();
    lanceurDocument = nullptr;
    fichierAide.clear();
    EXPECT_EQ(ouverts, std::vector<std::string>{manuel.toStdString()});
    EXPECT_TRUE(questions->messages.isEmpty());
}

// Edits that do not arm a tool still count as changes: without this, opening a diagram, moving or
// deleting something and quitting would lose the edit without a question.
TEST_F(CommandesTest, EveryEditOfAnOpenDiagramMarksItModified) {
    const fs::path fichier = dossier / "edite.pst";
    dessineCircuit();
    questions->sauvegardes = {qchemin(fichier)};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    struct Edition {
        const char* nom;
        std::function<void()> faire;
    };
    const std::vector<Edition> editions{
        {"move",
         [&] {
             appuie(200, 200);
             bouge(260, 140, Qt::LeftButton);
             relache(260, 140);
         }},
        {"rotate", [&] { clique(200, 200, Qt::LeftButton, Qt::ControlModifier); }},
        {"delete",
         [&] {
             clique(200, 200);
             touche(Qt::Key_Delete);
         }},
        {"shift",
         [&] {
             appuie(600, 400, Qt::LeftButton, Qt::ShiftModifier);
             bouge(640, 400, Qt::LeftButton);
             relache(640, 400);
         }},
        {"paste",
         [&] {
             clique(200, 200);
             fenetre->CopyItemClick();
             fenetre->PasteItemClick();
         }},
        // Last: it saves the file the others start from.
        {"undo of an edit made before the save",
         [&] {
             clique(200, 200, Qt::LeftButton, Qt::ControlModifier);
             fenetre->SaveItemClick();
             ASSERT_FALSE(fenetre->fichierModifie);
             fenetre->UndoItemClick();
         }},
    };
    for (const Edition& e : editions) {
        ASSERT_TRUE(fenetre->OuvreFichier(fichier.string())) << e.nom;
        ASSERT_FALSE(fenetre->fichierModifie) << e.nom;
        e.faire();
        EXPECT_TRUE(fenetre->fichierModifie) << e.nom;
    }
    // A click that changes nothing is not an edit.
    ASSERT_TRUE(fenetre->OuvreFichier(fichier.string()));
    clique(200, 200);
    clique(700, 400);
    EXPECT_FALSE(fenetre->fichierModifie);
}

TEST_F(CommandesTest, AnUnreadableSettingsFileIsReportedOnceAndTheDefaultsApply) {
    fenetre.reset();
    fs::create_directory(fichierIni);  // exists, but cannot be read as a file
    auto q = std::make_unique<TQuestionsScriptees>();
    questions = q.get();
    fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains(QString::fromStdString(fichierIni)));
    EXPECT_TRUE(fenetre->MruList.isEmpty());
    EXPECT_EQ(codeLangue, "fr");
    // No settings: tools work and diagrams with grounds and voltage arrows open, without a word more.
    fenetre->show();
    outil("ResistanceBtn");
    EXPECT_EQ(fenetre->etat, eAjoute);
    touche(Qt::Key_Escape);
    const fs::path schema = dossier / "masse.pst";
    ecritFichier(schema, crlf("[D0]\nX=200\nY=200\n[M1]\nX=200\nY=300\n[V2]\nOD=0\nOF=1\n"));
    ASSERT_TRUE(fenetre->OuvreFichier(schema.string()));
    EXPECT_EQ(listeObjets.Count(), 3);
    fenetre->fichierModifie = false;
    fenetre->close();  // the closing writes nothing over it
    EXPECT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(fs::is_directory(fichierIni));
}

// The file written is NAME.pst whatever was typed; when that is another file than the one
// confirmed in the dialog and one is there, the editor asks before replacing it.
TEST_F(CommandesTest, SavingUnderAnotherNameAsksBeforeReplacing) {
    dessineCircuit();
    const fs::path autre = dossier / "copie.pst";
    ecritFichier(autre, "another diagram");
    questions->sauvegardes = {qchemin(dossier / "copie.txt")};
    questions->confirmations = {TQuestions::Reponse::Non};
    EXPECT_FALSE(fenetre->SaveAsItemClick());
    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(questions->questionsPosees[0],
              "Les schémas Voltaro s'enregistrent en fichiers .pst : le nom copie.txt devient copie.pst. "
              "Le fichier " +
                  qchemin(autre) +
                  " existe déjà et n'est pas un schéma Voltaro : son contenu serait perdu. Le remplacer ?");
    EXPECT_EQ(questions->questionsNonParDefaut, questions->questionsPosees);
    EXPECT_EQ(litFichier(autre), "another diagram");
    EXPECT_TRUE(fenetre->fichierModifie);

    questions->sauvegardes = {qchemin(dossier / "copie.txt")};
    questions->confirmations = {TQuestions::Reponse::Oui};
    EXPECT_TRUE(fenetre->SaveAsItemClick());
    EXPECT_NE(litFichier(autre), "another diagram");
    EXPECT_FALSE(fenetre->fichierModifie);

    // Confirmed in the dialog under its own name: no second question.
    questions->sauvegardes = {qchemin(autre)};
    EXPECT_TRUE(fenetre->SaveAsItemClick());
    EXPECT_EQ(questions->questionsPosees.size(), 2);
}

// A write-protected diagram is refused with a message, and the work stays unsaved, not lost.
TEST_F(CommandesTest, SavingOverAReadOnlyFileIsRefused) {
    dessineCircuit();
    const fs::path chemin = dossier / "garde.pst";
    const std::string garde = crlf("[D0]\nX=40\nY=40\n");
    ecritFichier(chemin, garde);
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    questions->sauvegardes = {qchemin(chemin)};
    EXPECT_FALSE(fenetre->SaveAsItemClick());
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains("garde.pst : the file is read-only"))
        << questions->messages[0].toStdString();
    EXPECT_EQ(litFichier(chemin), garde);
    EXPECT_TRUE(fenetre->fichierModifie);
}
