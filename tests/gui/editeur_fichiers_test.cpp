// What a save writes and what opening gives back, through the real window: a reopened diagram is the
// one that was saved (junctions where they were placed, the same LaTeX), examples are copies the
// user saves elsewhere, and a save replaces only a file the user knows about.
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <vector>

#include "editeur_fixture.h"

namespace fs = std::filesystem;

namespace {
QString qchemin(const fs::path& p) {
    return QString::fromStdString(p.string());
}
unsigned long long inode(const fs::path& p) {
    struct stat e {};
    EXPECT_EQ(::stat(p.c_str(), &e), 0);
    return e.st_ino;
}
}  // namespace

class FichiersTest : public EditeurTest {
protected:
    // The PSTricks picture as the Latex menu copies it.
    QString schemaPst() {
        fenetre->SchemaPstMenu->trigger();
        return QApplication::clipboard()->text();
    }
    // Save As under that name, then Open of the same file.
    void sauveEtRouvre(const fs::path& fichier) {
        questions->sauvegardes = {qchemin(fichier)};
        ASSERT_TRUE(fenetre->SaveAsItemClick());
        questions->ouvertures = {qchemin(fichier)};
        fenetre->OpenClick();
        ASSERT_EQ(fenetre->NomFichier, fichier.string());
        peint();
    }
    // The options dialog of the element at (x, y), its name typed and OK pressed.
    void renomme(float x, float y, const QString& nom) {
        questions->resultatsModaux = {1};
        questions->remplitDialogue = [nom](QDialog& d) {
            d.show();  // the dialog fills its fields from the element as it opens
            auto* champ = d.findChild<QLineEdit*>("NomEdit");
            ASSERT_NE(champ, nullptr);
            champ->setText(nom);
            auto* ok = d.findChild<QPushButton*>("OKbtn");
            ASSERT_NE(ok, nullptr);
            ok->click();
        };
        clique(x, y, Qt::RightButton);
        questions->remplitDialogue = nullptr;
        peint();
    }
};

// A junction that ends a wire in empty space lies on the grid of 10; saved and opened again, it is
// where it was, and so are the wire's route and the picture.
TEST_F(FichiersTest, AJunctionComesBackWhereItWasPlaced) {
    TObjet* r = pose("ResistanceBtn", 200, 200);
    touche(Qt::Key_F2);
    vise(r->getBorne(1));
    vise({50, 130});  // no terminal there: the wire ends on a new junction
    touche(Qt::Key_F2);
    ASSERT_EQ(listeObjets.Count(), 3);
    ASSERT_NE(dynamic_cast<TCarrefour*>(listeObjets[1]), nullptr);
    ASSERT_EQ(listeObjets[1]->Point(), (TPointF{50, 130}));
    const QString avant = schemaPst();

    sauveEtRouvre(dossier / "jonction.pst");
    ASSERT_EQ(listeObjets.Count(), 3);
    auto* n = dynamic_cast<TCarrefour*>(listeObjets[1]);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Point(), (TPointF{50, 130}));
    auto* w = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Fin, n);
    EXPECT_EQ(schemaPst(), avant);
}

// The LaTeX of a diagram is that of its file: whatever was named before an edit (a label since
// changed, an element since deleted) leaves nothing in the names of the nodes, and a label with LaTeX
// commands names its nodes by the symbol before them.
class NomsDesNoeuds;
struct CasNoms {
    const char* nom;
    std::function<void(NomsDesNoeuds&)> edite;
    const char* present;  // a node name the picture declares
    const char* absent;   // and one it must not
};

class NomsDesNoeuds : public FichiersTest, public ::testing::WithParamInterface<CasNoms> {
public:
    void renommeSource(const char* nom) { renomme(200, 200, QString::fromUtf8(nom)); }
    void supprimePremiere() {
        clique(400, 200);
        touche(Qt::Key_Delete);
    }
};

TEST_P(NomsDesNoeuds, TheSameDiagramGivesTheSameLatexAfterReopening) {
    // A source and two resistors, named E and R by their tools, and a ground, joined in a chain.
    TObjet* e = pose("ToolButton4", 200, 200);
    TObjet* r1 = pose("ResistanceBtn", 400, 200);
    TObjet* r2 = pose("ResistanceBtn", 600, 200);
    TObjet* m = pose("MasseBtn", 760, 280);
    touche(Qt::Key_F2);
    vise(e->getBorne(2));
    vise(r1->getBorne(1));
    vise(r1->getBorne(2));
    vise(r2->getBorne(1));
    vise(r2->getBorne(2));
    vise(m->getBorne(1));
    touche(Qt::Key_F2);
    peint();
    schemaPst();  // names given before the edit
    peint();
    peint();  // the window now skips the discovery of a paint that would find nothing new
    GetParam().edite(*this);
    const QString avant = schemaPst();
    EXPECT_EQ(schemaPst(), avant);  // a second export changes nothing either

    sauveEtRouvre(dossier / "noms.pst");
    EXPECT_EQ(schemaPst(), avant);
    EXPECT_TRUE(avant.contains(QString("{") + GetParam().present + "}")) << avant.toStdString();
    EXPECT_FALSE(avant.contains(GetParam().absent)) << avant.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Editions, NomsDesNoeuds,
    ::testing::Values(
        // The source was named E by its tool; the unit of its new name is no part of a node name.
        CasNoms{"LabelChanged", [](NomsDesNoeuds& t) { t.renommeSource("V_1=\\SI{10}{\\volt}"); }, "V_1b",
                "SI10volt"},
        // A label of the same length: nothing else of the diagram changes.
        CasNoms{"LabelOfTheSameLength", [](NomsDesNoeuds& t) { t.renommeSource("U"); }, "Ub", "Eb"},
        // The second resistor was named R0 beside the first; alone, it is R.
        CasNoms{"NamesakeDeleted", [](NomsDesNoeuds& t) { t.supprimePremiere(); }, "Rb", "R0"}),
    [](const ::testing::TestParamInfo<CasNoms>& info) { return std::string(info.param.nom); });

// An example is a file of the program's: it opens as a new diagram holding a copy, the first save
// asks for a name in the documents folder, and neither the example nor the recent files change.
TEST_F(FichiersTest, AnExampleOpensAsAnUntitledCopy) {
    const fs::path ex = dossier / "Exemples";
    fs::create_directories(ex);
    ecritFichier(ex / "Exemples.ini", crlf("[0]\nNom=filtre.pst\nTexte=Filtre\n"));
    const std::string exemple = crlf("[D0]\nX=100\nY=100\nA=0\nnom=R\nM=0\n");
    ecritFichier(ex / "filtre.pst", exemple);
    const fs::path mien = dossier / "ailleurs" / "mien.pst";
    fs::create_directories(mien.parent_path());
    ecritFichier(mien, exemple);
    ASSERT_TRUE(fenetre->OuvreFichier(mien.string()));  // the dialogs now open in this folder
    const QStringList recents = fenetre->MruList;
    fenetre->dossierExemples = ex.string() + "/";
    fenetre->ConstruitExemples();

    fenetre->exemplesItems[0]->trigger();
    ASSERT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(listeObjets[0]->Point(), (TPointF{100, 100}));
    EXPECT_TRUE(fenetre->NomFichier.empty());
    EXPECT_EQ(fenetre->windowTitle(), QString("Voltaro"));
    EXPECT_EQ(fenetre->MruList, recents);
    EXPECT_FALSE(fenetre->fichierModifie);

    pose("ResistanceBtn", 300, 100);
    const fs::path copie = dossier / "copie.pst";
    questions->sauvegardes = {qchemin(copie)};
    peint();
    ASSERT_TRUE(fenetre->SaveMenu->isEnabled());
    fenetre->SaveMenu->trigger();  // a name is asked first
    ASSERT_EQ(questions->dossiersSauvegarde.size(), 1);
    EXPECT_EQ(questions->dossiersSauvegarde[0], TVoltaroMainForm::dossierDocuments());
    EXPECT_NE(questions->dossiersSauvegarde[0], qchemin(ex));
    EXPECT_NE(questions->dossiersSauvegarde[0], qchemin(mien.parent_path()));
    EXPECT_EQ(litFichier(ex / "filtre.pst"), exemple);
    EXPECT_NE(litFichier(copie).find("[D1]"), std::string::npos);
    EXPECT_EQ(fenetre->NomFichier, copie.string());
}

// Save As "fig.tex" writes fig.pst. When another file is there, the question says that the name was
// changed, and whether that file is a diagram; No is its default, and anything but Yes leaves the
// file. A file named as it is but holding no diagram is asked about too.
struct CasRemplacement {
    const char* nom;
    const char* tape;     // the name typed in the Save As dialog
    const char* contenu;  // what fig.pst holds before
    const char* question;
};

class Remplacement : public FichiersTest, public ::testing::WithParamInterface<CasRemplacement> {};

TEST_P(Remplacement, TheQuestionSaysWhatWouldBeReplaced) {
    const CasRemplacement& cas = GetParam();
    pose("ResistanceBtn", 200, 200);
    const fs::path fig = dossier / "fig.pst";
    ecritFichier(fig, crlf(cas.contenu));
    const std::string avant = litFichier(fig);
    const QString question = QString::fromUtf8(cas.question).arg(qchemin(fig));
    for (const auto reponse :
         {TQuestions::Reponse::Annuler, TQuestions::Reponse::Non, TQuestions::Reponse::Oui}) {
        questions->questionsPosees.clear();
        questions->questionsNonParDefaut.clear();
        questions->sauvegardes = {qchemin(dossier / cas.tape)};
        questions->confirmations = {reponse};
        EXPECT_EQ(fenetre->SaveAsItemClick(), reponse == TQuestions::Reponse::Oui);
        ASSERT_EQ(questions->questionsPosees.size(), 1);
        EXPECT_EQ(questions->questionsPosees[0], question);
        EXPECT_EQ(questions->questionsNonParDefaut, questions->questionsPosees);
        EXPECT_EQ(litFichier(fig) == avant, reponse != TQuestions::Reponse::Oui);
    }
    EXPECT_NE(litFichier(fig).find("[D0]"), std::string::npos);
    EXPECT_EQ(fenetre->NomFichier, fig.string());
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Remplacement,
    ::testing::Values(
        CasRemplacement{
            "RenamedOverAPicture", "fig.tex", "\\begin{pspicture}(0,0)(2,2)\n\\end{pspicture}\n",
            "Les schémas Voltaro s'enregistrent en fichiers .pst : le nom fig.tex devient fig.pst. "
            "Le fichier %1 existe déjà et n'est pas un schéma Voltaro : son contenu serait perdu. "
            "Le remplacer ?"},
        CasRemplacement{
            "RenamedOverADiagram", "fig.tex", "[D0]\nX=40\nY=40\n",
            "Les schémas Voltaro s'enregistrent en fichiers .pst : le nom fig.tex devient fig.pst. "
            "Le fichier %1 existe déjà. Le remplacer ?"},
        CasRemplacement{
            "NamedPicture", "fig.pst", "\\begin{pspicture}(0,0)(2,2)\n\\end{pspicture}\n",
            "Le fichier %1 n'est pas un schéma Voltaro : son contenu serait perdu. Le remplacer ?"}),
    [](const ::testing::TestParamInfo<CasRemplacement>& info) { return std::string(info.param.nom); });

TEST_F(FichiersTest, TheReplaceQuestionInEnglish) {
    fenetre->installeLangue("en");
    pose("ResistanceBtn", 200, 200);
    const fs::path fig = dossier / "fig.pst";
    ecritFichier(fig, "\\begin{pspicture}(0,0)(2,2)\n\\end{pspicture}\n");
    questions->sauvegardes = {qchemin(dossier / "fig.tex")};
    questions->confirmations = {TQuestions::Reponse::Non};
    EXPECT_FALSE(fenetre->SaveAsItemClick());
    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(questions->questionsPosees[0],
              "Voltaro diagrams are saved as .pst files: the name fig.tex becomes fig.pst. The file " +
                  qchemin(fig) +
                  " already exists and is not a Voltaro diagram: what it holds would be lost. Replace it?");
    fenetre->installeLangue("fr");
}

// Another program writes the open file (an editor, a sync tool, a checkout): a save asks before
// replacing its work, with No the default, and anything but Yes writes nothing and stops the
// command that wanted the save.
TEST_F(FichiersTest, ASaveAsksBeforeReplacingAFileChangedOnDisk) {
    const fs::path f = dossier / "partage.pst";
    ecritFichier(f, crlf("[D0]\nX=100\nY=100\nA=0\nnom=R\nM=0\n"));
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    pose("ResistanceBtn", 300, 100);
    const std::string ailleurs = crlf("[D0]\nX=100\nY=100\nA=0\nnom=R\nM=0\n[D1]\nX=500\nY=500\n");
    ecritFichier(f, ailleurs);
    const QString question = "Le fichier " + qchemin(f) +
                             " a été modifié par un autre programme depuis qu'il a été ouvert ou enregistré "
                             "ici. Le remplacer par ce schéma ?";

    questions->confirmations = {TQuestions::Reponse::Non};
    fenetre->SaveMenu->trigger();
    ASSERT_EQ(questions->questionsPosees, QStringList{question});
    EXPECT_EQ(questions->questionsNonParDefaut, questions->questionsPosees);
    EXPECT_EQ(litFichier(f), ailleurs);
    EXPECT_TRUE(fenetre->fichierModifie);

    // The leave prompt's Yes asks the same; No keeps the window's diagram and the other file.
    questions->confirmations = {TQuestions::Reponse::Oui, TQuestions::Reponse::Annuler};
    fenetre->NewClick();
    ASSERT_EQ(questions->questionsPosees.size(), 3);
    EXPECT_EQ(questions->questionsPosees[2], question);
    EXPECT_EQ(listeObjets.Count(), 2);
    EXPECT_EQ(litFichier(f), ailleurs);

    questions->confirmations = {TQuestions::Reponse::Oui};
    fenetre->SaveMenu->trigger();
    EXPECT_NE(litFichier(f), ailleurs);
    EXPECT_FALSE(fenetre->fichierModifie);
    // Its own save is no change by another program.
    pose("ResistanceBtn", 300, 300);
    fenetre->SaveMenu->trigger();
    EXPECT_EQ(questions->questionsPosees.size(), 4);
    EXPECT_FALSE(fenetre->fichierModifie);
}

// Coming back to the window after the file was changed elsewhere: it asks, once per change, whether
// to open the file again; Yes the default when nothing would be lost, No when the diagram holds
// changes.
TEST_F(FichiersTest, TheWindowNoticesAFileChangedOnDiskWhenItComesToTheFront) {
    const fs::path f = dossier / "partage.pst";
    ecritFichier(f, crlf("[D0]\nX=100\nY=100\n"));
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    QWidget autre;
    autre.resize(200, 100);
    autre.show();
    const auto revient = [&] {
        autre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QTest::qWait(20);  // the look at the disk waits for the activation to be over
    };
    revient();
    EXPECT_TRUE(questions->questionsPosees.isEmpty());  // nothing changed

    ecritFichier(f, crlf("[D0]\nX=100\nY=100\n[D1]\nX=300\nY=100\n"));
    questions->confirmations = {TQuestions::Reponse::Oui};
    revient();
    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_EQ(questions->questionsPosees[0],
              "Le fichier " + qchemin(f) + " a été modifié par un autre programme. Le rouvrir ?");
    EXPECT_TRUE(questions->questionsNonParDefaut.isEmpty());
    EXPECT_EQ(listeObjets.Count(), 2);  // opened again
    EXPECT_FALSE(fenetre->fichierModifie);

    pose("ResistanceBtn", 300, 300);
    ecritFichier(f, crlf("[D0]\nX=100\nY=100\n"));
    questions->confirmations = {TQuestions::Reponse::Non};
    revient();
    ASSERT_EQ(questions->questionsPosees.size(), 2);
    EXPECT_EQ(questions->questionsPosees[1],
              "Le fichier " + qchemin(f) +
                  " a été modifié par un autre programme. Le rouvrir et perdre "
                  "les modifications faites ici ?");
    EXPECT_EQ(questions->questionsNonParDefaut, QStringList{questions->questionsPosees[1]});
    EXPECT_EQ(listeObjets.Count(), 3);  // kept
    revient();
    EXPECT_EQ(questions->questionsPosees.size(), 2);  // asked once for that change
    // Kept, the diagram replaces the changed file only once the save has asked.
    questions->confirmations = {TQuestions::Reponse::Non};
    fenetre->SaveMenu->trigger();
    EXPECT_EQ(questions->questionsPosees.size(), 3);
    EXPECT_EQ(litFichier(f), crlf("[D0]\nX=100\nY=100\n"));
}

// Written over with a picture by another program, the open file is asked about once: what the
// question says (no diagram there) is all there is to know.
TEST_F(FichiersTest, AFileTurnedIntoAPictureOnDiskIsAskedAboutOnce) {
    const fs::path f = dossier / "partage.pst";
    ecritFichier(f, crlf("[D0]\nX=100\nY=100\n"));
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    pose("ResistanceBtn", 300, 100);
    ecritFichier(f, "\\begin{pspicture}(0,0)(2,2)\n\\end{pspicture}\n");
    questions->confirmations = {TQuestions::Reponse::Oui};
    fenetre->SaveMenu->trigger();
    ASSERT_EQ(questions->questionsPosees.size(), 1);
    EXPECT_TRUE(questions->questionsPosees[0].contains("n'est pas un schéma Voltaro"));
    EXPECT_NE(litFichier(f).find("[D1]"), std::string::npos);
    EXPECT_FALSE(fenetre->fichierModifie);
}

// A diagram whose last in-place save was killed half way (its copy of the previous content is still
// beside it): opening puts that content back and says so, once.
TEST_F(FichiersTest, OpeningAfterAnInterruptedSaveRestoresAndSaysSo) {
    const fs::path f = dossier / "coupe.pst";
    const std::string avant = crlf("[N0]\nX=200\nY=200\nA=0\nnom=\nC=1\n\n");
    ecritFichier(f, "[N0]\r\nX=2");  // the start of the content being written when it was killed
    fs::create_hard_link(f, dossier / "autre.pst");
    const fs::path copie = dossier / (".voltaro-coupe.pst-" + std::to_string(inode(f)) + ".bak");
    ecritFichier(copie, avant);
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    ASSERT_EQ(questions->messages.size(), 1);
    EXPECT_TRUE(questions->messages[0].contains("interrompu")) << questions->messages[0].toStdString();
    EXPECT_TRUE(questions->messages[0].contains(qchemin(f)));
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(litFichier(dossier / "autre.pst"), avant);
    EXPECT_FALSE(fs::exists(copie));
    ASSERT_TRUE(fenetre->OuvreFichier(f.string()));
    EXPECT_EQ(questions->messages.size(), 1);
}

// A settings file the user made read-only: closing with a setting and the zoom changed says once
// that it cannot be written, and leaves it as it was.
TEST_F(FichiersTest, AReadOnlySettingsFileIsReportedOnceAtClosing) {
    const std::string texte = crlf("[Fichier]\nTikz=1\nLangue=fr\n");
    ecritFichier(fichierIni, texte);
    fs::permissions(fichierIni, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    straight = !straight;
    fenetre->Vue->changeZoom(2.0);
    fenetre->close();
    EXPECT_EQ(questions->messages.size(), 1) << questions->messages.join("\n").toStdString();
    EXPECT_EQ(litFichier(fichierIni), texte);
}
