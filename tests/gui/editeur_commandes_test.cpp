// The document commands of the main window: files through the scripted dialogs, the save prompt,
// recent files, examples, copy and paste, undo, the LaTeX commands and the languages.
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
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

// The prompt shown by New when a tool has been armed since the last save.
struct CasInvite {
    TQuestions::Reponse reponse;
    bool nomme;           // the diagram already has a file
    bool dialogueSauver;  // the save dialog is shown
    bool vide;            // New went on
};

class InviteSauvegarde : public CommandesTest, public ::testing::WithParamInterface<CasInvite> {};

TEST_P(InviteSauvegarde, NewFollowsTheAnswer) {
    const CasInvite cas = GetParam();
    dessineCircuit();
    const fs::path nomme = dossier / "nomme.pst";
    if (cas.nomme) {
        questions->sauvegardes = {qchemin(nomme)};
        ASSERT_TRUE(fenetre->SaveAsItemClick());
        outil("ToolButton3");  // a tool armed again: modified
        touche(Qt::Key_Escape);
    }
    ASSERT_TRUE(fenetre->fichierModifie);
    const fs::path cible = dossier / "sauve.pst";
    questions->confirmations = {cas.reponse};
    if (cas.dialogueSauver) questions->sauvegardes = {qchemin(cible)};
    const auto avant = fs::exists(nomme) ? fs::last_write_time(nomme) : fs::file_time_type{};
    fenetre->NewClick();
    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(questions->questionsPosees[0], QString("Sauver le fichier ?"));
    EXPECT_TRUE(questions->sauvegardes.empty());
    EXPECT_EQ(fs::exists(cible), cas.dialogueSauver);
    EXPECT_EQ(listeObjets.Count() == 0, cas.vide);
    EXPECT_EQ(fenetre->fichierModifie, !cas.vide);
    if (cas.nomme && cas.reponse == TQuestions::Reponse::Oui) {
        EXPECT_GE(fs::last_write_time(nomme), avant);  // saved under its own name, no dialog
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, InviteSauvegarde,
    ::testing::Values(CasInvite{TQuestions::Reponse::Annuler, false, false, false},  // nothing changes
                      CasInvite{TQuestions::Reponse::Non, false, false, true},       // dropped unsaved
                      CasInvite{TQuestions::Reponse::Oui, false, true, true},    // unnamed: save dialog first
                      CasInvite{TQuestions::Reponse::Oui, true, false, true}));  // named: saved in place

TEST_F(CommandesTest, CloseNeverAsksAndQuitAsksBeforeClosing) {
    dessineCircuit();
    fenetre->CloseMenuClick();
    EXPECT_TRUE(questions->questionsPosees.isEmpty());
    EXPECT_EQ(listeObjets.Count(), 0);
    EXPECT_TRUE(fenetre->isMinimized());
    fenetre->showNormal();

    outil("ResistanceBtn");
    questions->confirmations = {TQuestions::Reponse::Annuler};
    EXPECT_FALSE(fenetre->close());
    EXPECT_TRUE(fenetre->isVisible());
    questions->confirmations = {TQuestions::Reponse::Non};
    EXPECT_TRUE(fenetre->close());
    // Closing wrote the settings: the language and the dialect.
    const std::string reglages = litFichier(fichierIni);
    EXPECT_NE(reglages.find("Langue=fr"), std::string::npos);
    EXPECT_NE(reglages.find("Tikz="), std::string::npos);
}

TEST_F(CommandesTest, AFailedSaveKeepsNameFlagAndPreviousFileAndSaysWhichFile) {
    dessineCircuit();
    const fs::path bon = dossier / "bon.pst";
    questions->sauvegardes = {qchemin(bon)};
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    const std::string contenu = litFichier(bon);
    outil("ToolButton3");
    touche(Qt::Key_Escape);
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
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro [bon.pst]"));
    EXPECT_EQ(litFichier(bon), contenu);

    // The prompt's save failing stops New: the diagram is still there.
    questions->confirmations = {TQuestions::Reponse::Oui};
    ecritFichier(bon, contenu);
    fs::remove(bon);
    fs::create_directory(bon);  // the named file has become a folder: it cannot be written
    fenetre->NewClick();
    EXPECT_EQ(questions->messages.size(), 2);
    EXPECT_EQ(listeObjets.Count(), 3);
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

    // A recent entry opens without the prompt even when modified.
    outil("ResistanceBtn");
    touche(Qt::Key_Escape);
    fenetre->N2Click(1);
    EXPECT_TRUE(questions->questionsPosees.isEmpty());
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
    ecritFichier(ex / "Exemples.ini", crlf("[0]\nNom=un.pst\nTexte=Premier\n[2]\nNom=deux.pst\n"));
    ecritDiagramme(ex / "deux.pst");
    fenetre->dossierExemples = ex.string() + "/";
    fenetre->ConstruitExemples();
    EXPECT_TRUE(fenetre->ExemplesItem->menuAction()->isVisible());
    EXPECT_TRUE(fenetre->exemplesItems[0]->isVisible());
    EXPECT_EQ(fenetre->exemplesItems[0]->text(), QString("Premier"));
    EXPECT_FALSE(fenetre->exemplesItems[1]->isVisible());
    EXPECT_EQ(fenetre->exemplesItems[2]->text(), QString("deux.pst"));  // no caption: the file name
    fenetre->exemplesItems[2]->trigger();
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(fenetre->NomFichier, (ex / "deux.pst").string());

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
    EXPECT_EQ(pileSauvegarde.count(), records);  // a paste is not undoable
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
    EXPECT_TRUE(presse->text().startsWith("\\usepackage{siunitx}\n\\usepackage{pstricks,pst-circ}\n"));

    fenetre->SchemaPstMenu->trigger();
    EXPECT_EQ(presse->text(), QString::fromUtf8(R"(%\scriptsize
% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge
%\psset{unit=5mm}
% 1 cm par défaut
\begin{pspicture}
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
    EXPECT_TRUE(modeTikz);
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
        {fenetre->SchemaTikzMenu->text(), "Schéma Tikz to clipboard"},
        {fenetre->UndoItem->text(), "Undo"},
        {fenetre->EditionItem->title(), "Edition"},
        {fenetre->LatexItem->title(), "Latex"},           // kept in both languages
        {fenetre->ExemplesItem->title(), "Exemples"},     // kept
        {fenetre->AidepdfItem->text(), "Aide (pdf)"},     // kept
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
    EXPECT_EQ(fenetre->AideLabel->text(),
              QString::fromUtf8("Click on a red point or a blank space (flèche)"));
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

TEST_F(CommandesTest, PrintWithoutDefaultPrinterLetsTheUserChooseOne) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    dessineCircuit();
    fenetre->PrintMenuClick();  // the choice cancelled: nothing printed, no message
    EXPECT_EQ(questions->impressions, 1);
    EXPECT_TRUE(questions->messages.isEmpty());

    const fs::path pdf = dossier / "schema.pdf";
    questions->pdf = qchemin(pdf);
    fenetre->PrintMenuClick();
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].startsWith("coeff=")) << questions->messages[0].toStdString();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(litFichier(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(listeObjets.Count(), 3);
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
             appuie(600, 400);
             bouge(640, 400, Qt::LeftButton);
             relache(640, 400);
         }},
        {"undo", [&] { fenetre->UndoItemClick(); }},
        {"paste",
         [&] {
             clique(200, 200);
             fenetre->CopyItemClick();
             fenetre->PasteItemClick();
         }},
    };
    for (const Edition& e : editions) {
        ASSERT_TRUE(fenetre->OuvreFichier(fichier.string())) << e.nom;
        // Reopening empties the journal; give Undo something to undo.
        if (std::string(e.nom) == "undo")
            pileSauvegarde.push(std::make_unique<Tsauvegarde>(listeObjets[0], uMove));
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

TEST_F(CommandesTest, AnUnreadableSettingsFileIsReportedAndTheDefaultsApply) {
    fenetre.reset();
    fs::create_directory(fichierIni);  // exists, but cannot be read as a file
    auto q = std::make_unique<TQuestionsScriptees>();
    questions = q.get();
    fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains(QString::fromStdString(fichierIni)));
    EXPECT_TRUE(fenetre->MruList.isEmpty());
    EXPECT_EQ(codeLangue, "fr");
    // New elements read their defaults there: arming a tool reports it instead of ending the program.
    fenetre->show();
    outil("ResistanceBtn");
    EXPECT_EQ(questions->messages.size(), 2);
    EXPECT_NE(fenetre->etat, eAjoute);
    fenetre->fichierModifie = false;
}
