// The document commands of the menu: files, recent files, examples, copy and paste, undo, the LaTeX
// commands, printing and the help boxes.
//
// Every file error is caught here, at the command, and shown in one message naming the file. A failed
// open leaves the diagram that was open; a failed save leaves the name, the modified flag and the
// file on disk as they were, and stops a command that would have dropped the diagram after it.
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <optional>

#include "dialogs/AboutU.h"
#include "dialogs/aideU.h"
#include "display/placement_prevu.h"
#include "display/scene.h"
#include "editor/impression.h"
#include "editor/voltarou.h"
#include "latex/copie.h"
#include "latex/erreur_export.h"
#include "latex/latex.h"
#include "model/textes_editeur.h"
#include "model/undo.h"
#include "persistence/diagramme.h"
#include "persistence/ecriture.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {
// Copies one dialect's picture and leaves the editor's dialect as it was: only the dialect switch
// changes it. In the other dialect the diagram is first painted as the command line paints it before
// an export (symbol sizes, stretched terminals and arrow midpoints follow the dialect), on a canvas
// that draws nothing; the window's next paint puts its own dialect back.
template <class Commande>
void copieDansLeDialecte(bool tikz, Commande commande) {
    const bool avant = modeTikz;
    if (tikz != avant) {
        modeTikz = tikz;
        TCanvasMuet muet(840, 1160);
        TCanvas* canvasAvant = canvasCourant;
        DessineSchema(muet, nullptr);
        canvasCourant = canvasAvant;
    }
    struct Remet {
        bool tikz;
        ~Remet() { modeTikz = tikz; }
    } remet{avant};
    commande();
}
QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

QString nomCourt(const QString& chemin) {
    return QFileInfo(chemin).fileName();
}

// The copied code's comments follow the interface.
LangueCommentaires langueCommentaires() {
    return anglais ? LangueCommentaires::anglais : LangueCommentaires::francais;
}
}  // namespace

bool TVoltaroMainForm::demandeSauvegarde() {
    if (!fichierModifie) return true;
    if (NomFichier.empty() && listeObjets.Count() == 0) return true;  // nothing there to keep
    switch (Fquestions->confirme(this, texte(texteSauverFichier()))) {
        case TQuestions::Reponse::Annuler:
            return false;
        case TQuestions::Reponse::Non:
            return true;
        case TQuestions::Reponse::Oui:
            break;
    }
    // Yes keeps the diagram: a save that did not happen, cancelled or failed, stops the command.
    if (!NomFichier.empty()) return SauveFichier(NomFichier);
    return SaveAsItemClick();
}

void TVoltaroMainForm::videDocument() {
    FormKeyDown(Qt::Key_Escape);
    objetCourant = nullptr;
    videSelection();
    reinitialiseDocument();
    ObjetCopie.reset();
    NomFichier.clear();
    marqueEnregistre();
    EditionItem->menuAction()->setEnabled(false);
    PaintBox->update();
}

void TVoltaroMainForm::NewClick() {
    if (!demandeSauvegarde()) return;
    videDocument();
}

void TVoltaroMainForm::OpenClick() {
    if (!demandeSauvegarde()) return;
    const QString chemin = Fquestions->fichierAOuvrir(this, dossierDialogues);
    if (!chemin.isEmpty()) OuvreFichier(chemin.toStdString());
}

std::optional<bool> TVoltaroMainForm::litDocument(const std::string& chemin) {
    FormKeyDown(Qt::Key_Escape);
    objetCourant = nullptr;
    try {
        return ::OuvreFichier(chemin);  // the diagram is replaced only once the file has been read
    } catch (const ErreurPasUnDiagramme& e) {
        Fquestions->message(this, texte(textePasUnDiagramme(e.chemin())));
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, texte(texteErreurLecture(e.chemin(), e.raison())));
    }
    PaintBox->update();
    return std::nullopt;
}

bool TVoltaroMainForm::OuvreFichier(const std::string& chemin) {
    const std::optional<bool> restaure = litDocument(chemin);
    if (!restaure) return false;
    if (*restaure) Fquestions->message(this, texte(texteCopieRestauree(chemin)));
    ObjetCopie.reset();
    NomFichier = chemin;
    noteEtatDisque();
    marqueEnregistre();
    const QString q = texte(chemin);
    dossierDialogues = QFileInfo(q).absolutePath();
    AjouteMRU(q);
    PaintBox->update();
    return true;
}

void TVoltaroMainForm::ouvreAuDemarrage(const QString& chemin) {
    const QString complet = QFileInfo(chemin).absoluteFilePath();
    // Opening reads a missing file as an empty diagram; from the command line that hides a typo.
    if (!QFileInfo::exists(complet)) {
        Fquestions->message(this, texte(texteFichierIntrouvable(complet.toStdString())));
        return;
    }
    OuvreFichier(complet.toStdString());
}

bool TVoltaroMainForm::SauveFichier(const std::string& chemin) {
    // The file written is NAME.pst whatever was typed: when that is not the file the user confirmed
    // and another file is there, it is theirs to give up.
    const std::string cible = cheminPst(chemin);
    std::error_code ignore;
    const bool aConfirmer = cible != chemin && !memeFichier(cible, chemin) && std::filesystem::exists(cible, ignore);
    // Once the user has agreed to replace a file they were told is no diagram, a change on disk is
    // nothing more to ask about.
    const std::optional<bool> remplace = confirmeRemplacement(chemin, cible, aConfirmer);
    if (remplace == false || (!remplace && !confirmeEcrasement(cible))) return false;
    std::string ecrit;
    try {
        // Once the user has agreed to replace the file by its own name, it is the file named.
        ecrit = ::SauveFichier(aConfirmer ? cible : chemin);
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, texte(texteErreurEcriture(e.chemin(), e.raison())));
        return false;
    }
    NomFichier = ecrit;
    noteEtatDisque();
    marqueEnregistre();
    const QString q = texte(ecrit);
    dossierDialogues = QFileInfo(q).absolutePath();
    AjouteMRU(q);
    return true;
}

// Only a file the user named, or one they agreed to replace knowing what it is, is written: the
// question says when the name was changed and when the file there is not a diagram, and No is its
// default. A file the user named that is not a diagram (a LaTeX picture of the same name) is asked
// about as well: the file dialog's own question did not say what it holds.
std::optional<bool> TVoltaroMainForm::confirmeRemplacement(const std::string& chemin,
                                                           const std::string& cible, bool renomme) {
    std::optional<std::string> octets;
    try {
        if (renomme || cible == chemin) octets = litOctets(cible);
    } catch (const ErreurFichier&) {
        // What cannot be read cannot be written either: the save says why.
    }
    const bool diagramme = !octets || estUnDiagramme(*octets);
    if (!renomme && diagramme) return std::nullopt;
    const std::string tape = renomme ? QFileInfo(texte(chemin)).fileName().toStdString() : std::string();
    return Fquestions->confirmeNonParDefaut(
               this, texte(texteRemplacerAutreFichier(tape, cible, diagramme))) == TQuestions::Reponse::Oui;
}

namespace {
TEtatDisque etatDisque(const std::string& chemin) {
    struct stat e {};
    // What is no file (a folder since) has no work in it to keep: the save says it cannot write it.
    if (::stat(chemin.c_str(), &e) != 0 || !S_ISREG(e.st_mode)) return {};
    return {true, e.st_dev, e.st_ino, e.st_size, e.st_mtim.tv_sec, e.st_mtim.tv_nsec};
}
}  // namespace

void TVoltaroMainForm::noteEtatDisque() {
    FdisqueConnu = FdisqueVu = etatDisque(NomFichier);
}

// Another program may have written the document's file since it was read or written here: its work
// is replaced only when the user says so. A file gone since is written again without a word.
bool TVoltaroMainForm::confirmeEcrasement(const std::string& cible) {
    if (NomFichier.empty() || !memeFichier(cible, NomFichier)) return true;
    const TEtatDisque maintenant = etatDisque(cible);
    if (!maintenant.existe || maintenant == FdisqueConnu) return true;
    return Fquestions->confirmeNonParDefaut(this, texte(texteFichierChangeAvantSauvegarde(cible))) ==
           TQuestions::Reponse::Oui;
}

void TVoltaroMainForm::verifieFichierSurDisque() {
    if (FverifieDisque || NomFichier.empty() || etat != eNone) return;
    const TEtatDisque maintenant = etatDisque(NomFichier);
    if (maintenant == FdisqueVu) return;
    FdisqueVu = maintenant;  // asked once: the question itself takes the window from the front
    if (!maintenant.existe) return;
    FverifieDisque = true;
    const QString question = texte(texteFichierChangeRelire(NomFichier, fichierModifie));
    const TQuestions::Reponse r = fichierModifie ? Fquestions->confirmeNonParDefaut(this, question)
                                                 : Fquestions->confirme(this, question);
    FverifieDisque = false;
    // Kept as it is, the diagram still replaces the changed file only once the save has asked.
    if (r == TQuestions::Reponse::Oui) OuvreFichier(std::string(NomFichier));
}

void TVoltaroMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(
            this, [this] { verifieFichierSurDisque(); }, Qt::QueuedConnection);
}

void TVoltaroMainForm::SaveItemClick() {
    if (NomFichier.empty())
        SaveAsItemClick();
    else
        SauveFichier(NomFichier);
}

bool TVoltaroMainForm::SaveAsItemClick() {
    const QString chemin = Fquestions->fichierASauver(this, dossierDialogues);
    return !chemin.isEmpty() && SauveFichier(chemin.toStdString());
}

void TVoltaroMainForm::CloseMenuClick() {
    if (!demandeSauvegarde()) return;
    videDocument();
}

void TVoltaroMainForm::Quitter1Click() {
    close();
}

void TVoltaroMainForm::AfficheMRU() {
    for (int i = 0; i < 4; ++i) {
        QAction* a = MRUitem[static_cast<std::size_t>(i)];
        if (i < MruList.size()) {
            a->setText(nomCourt(MruList[i]));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
    MRUseparator->setVisible(!MruList.isEmpty());
}

void TVoltaroMainForm::AjouteMRU(const QString& chemin) {
    if (chemin.isEmpty()) return;
    RetireMRU(chemin);
    if (MruList.size() == 4) MruList.removeLast();
    MruList.prepend(chemin);
    AfficheMRU();
}

void TVoltaroMainForm::RetireMRU(const QString& chemin) {
    const QLocale locale;
    const QString cle = locale.toUpper(chemin);
    for (int i = MruList.size() - 1; i >= 0; --i) {
        if (locale.toUpper(MruList[i]) == cle) MruList.removeAt(i);
    }
}

void TVoltaroMainForm::N2Click(int tag) {
    if (tag < 0 || tag >= MruList.size()) return;
    const QString chemin = MruList[tag];
    if (QFileInfo::exists(chemin)) {
        if (demandeSauvegarde()) OuvreFichier(chemin.toStdString());
        return;
    }
    const QString nom = MRUitem[static_cast<std::size_t>(tag)]->text();
    RetireMRU(chemin);
    AfficheMRU();
    Fquestions->message(this, nom + texte(texteNonTrouve()));
}

void TVoltaroMainForm::ConstruitExemples() {
    ExemplesList.assign(exemplesItems.size(), std::string());
    ExemplesItem->menuAction()->setVisible(false);
    for (QAction* a : exemplesItems) a->setVisible(false);
    std::vector<TExemple> exemples;
    try {
        exemples = litExemples(dossierExemples);
    } catch (const ErreurFichier& e) {
        Fquestions->message(this, texte(texteErreurLecture(e.chemin(), e.raison())));
    }
    for (const TExemple& ex : exemples) {
        if (ex.index < 0 || ex.index >= static_cast<int>(exemplesItems.size())) continue;
        QAction* a = exemplesItems[static_cast<std::size_t>(ex.index)];
        // Both captions ride on the item, so that a change of language needs no new reading.
        a->setData(QStringList{texte(ex.texte), texte(ex.texteAnglais)});
        a->setText(texte(anglais ? ex.texteAnglais : ex.texte));
        a->setVisible(true);
        ExemplesList[static_cast<std::size_t>(ex.index)] = ex.nom;
        ExemplesItem->menuAction()->setVisible(true);
    }
}

void TVoltaroMainForm::MenuItem14Click(int tag) {
    if (tag < 0 || tag >= static_cast<int>(ExemplesList.size())) return;
    if (!demandeSauvegarde()) return;
    ouvreExemple(dossierExemples + ExemplesList[static_cast<std::size_t>(tag)]);
}

// An example is the program's own file, maybe installed read-only, and the next user's as well: it
// opens as a new diagram holding a copy, which a save puts with the user's documents under a name
// they choose. It is no file of theirs to list among the recent ones.
bool TVoltaroMainForm::ouvreExemple(const std::string& chemin) {
    if (!litDocument(chemin)) return false;
    ObjetCopie.reset();
    NomFichier.clear();
    noteEtatDisque();
    marqueEnregistre();
    dossierDialogues = dossierDocuments();
    PaintBox->update();
    return true;
}

void TVoltaroMainForm::EditionItemClick() {
    UndoItem->setEnabled(pileSauvegarde.count() > 0);
    RedoItem->setEnabled(pileSauvegarde.countRefaire() > 0);
    PasteItem->setEnabled(ObjetCopie != nullptr || !GroupeCopie.empty());
    CopyItem->setEnabled(objetCourant != nullptr || !selection.empty());
    CutItem->setEnabled(!selection.empty());
}

void TVoltaroMainForm::UndoItemClick() {
    if (etat != eNone || !pileSauvegarde.annule()) return;
    apresHistorique();
}

void TVoltaroMainForm::RedoItemClick() {
    if (etat != eNone || !pileSauvegarde.refait()) return;
    apresHistorique();
}

void TVoltaroMainForm::apresHistorique() {
    suitJournal();
    objetCourant = nullptr;
    videSelection();  // the undone or redone record may have taken selected elements out
    PaintBox->update();
}

void TVoltaroMainForm::suitJournal() {
    // The layout centres a dipole between the junctions it is wired to and puts an arrow between its
    // nodes, and only a paint runs it: left to the paint, those moves would belong to no record, so
    // Undo would leave the dipole where the edit had moved it, and a redo would give back arrows
    // placed for whatever the diagram was at the paint before it.
    if (Tsauvegarde* record = pileSauvegarde.aCompleter()) {
        for (TAvantDisposition& d : disposeSchema()) record->AjouteEtatAvant(d.objet, std::move(d.avant));
        pileSauvegarde.complete();
    }
    fichierModifie = pileSauvegarde.repere() != FrepereEnregistre;
    actualiseTitre();
}

void TVoltaroMainForm::marqueEnregistre() {
    FrepereEnregistre = pileSauvegarde.repere();
    fichierModifie = false;
    actualiseTitre();
}

void TVoltaroMainForm::actualiseTitre() {
    QString titre = "Voltaro";
    if (!NomFichier.empty()) titre += " [" + nomCourt(texte(NomFichier)) + "]";
    if (fichierModifie) titre += "*";
    setWindowTitle(titre);
}

void TVoltaroMainForm::CopyItemClick() {
    if (etat != eNone) return;
    if (!selection.empty()) {
        copieGroupe();
        PasteItem->setEnabled(true);
        return;
    }
    if (objetCourant == nullptr) return;
    GroupeCopie.clear();
    std::unique_ptr<TObjet> copie;
    switch (objetCourant->genreObjet()) {
        case Un_monopole:
            copie = TMonopole::Create();
            break;
        case Un_dipole:
            copie = TDipole::CreateSimple();
            break;
        case Un_tripole:
            copie = TTripole::CreateSimple();
            break;
        case Un_quadripole:
            copie = TQuadripole::CreateSimple();
            break;
        case Un_texte:
            copie = TTexte::CreateSimple();
            break;
        case Un_lien:
        case Un_Carrefour:
        case Une_tension:
        case Un_frame:
            break;  // these only make sense where they are: nothing to paste
    }
    if (copie) copie->Assign(*objetCourant);
    ObjetCopie = std::move(copie);
    PasteItem->setEnabled(ObjetCopie != nullptr);
}

void TVoltaroMainForm::PasteItemClick() {
    if (etat != eNone) return;
    if (!GroupeCopie.empty()) {
        colleGroupe();
        return;
    }
    if (!ObjetCopie) return;
    const TPointF p = ObjetCopie->Point();
    ObjetCopie->SetPosition(p.X + 40, p.Y - 40);
    TObjet* colle = ObjetCopie.release();
    listeObjets.Add(colle);
    EnregistreAjout(colle);
    objetCourant = nullptr;
    PaintBox->update();
}

void TVoltaroMainForm::PreambuleClick() {
    preambulePSTCopie(langueCommentaires());
}

void TVoltaroMainForm::SchemaClick() {
    try {
        copieDansLeDialecte(false, [] { schemaPSTCopie(langueCommentaires()); });
    } catch (const ErreurExport& e) {
        Fquestions->message(this, texte(texteErreurExport(e.what())));
    }
    PaintBox->update();
}

void TVoltaroMainForm::PreambTikzMenuClick() {
    preambuleTikzCopie(langueCommentaires());
}

void TVoltaroMainForm::SchemaTikzMenuClick() {
    try {
        copieDansLeDialecte(true, schemaTikz);
    } catch (const ErreurExport& e) {
        Fquestions->message(this, texte(texteErreurExport(e.what())));
    }
    PaintBox->update();
}

void TVoltaroMainForm::PrintMenuClick() {
    QPrinter imprimante(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull() && !Fquestions->choisitImprimante(this, imprimante)) return;
    imprimeSchema(imprimante);
    PaintBox->update();  // the print ran node discovery, as a paint does
}

void TVoltaroMainForm::Aide2Click() {
    if (aideDlg == nullptr) aideDlg = new TAideDlg(this);
    Fquestions->execModal(*aideDlg);
}

void TVoltaroMainForm::Apropos1Click() {
    if (aboutBox == nullptr) aboutBox = new TAboutBox(this);
    Fquestions->execModal(*aboutBox);  // the box shows itself in the language of codeLangue
}

void TVoltaroMainForm::AidepdfItemClick() {
    // A command that does nothing visible reads as broken: say why there is nothing to show.
    if (fichierAide.empty() || !lanceDocument(fichierAide))
        Fquestions->message(this, texte(texteManuelAbsent(fichierAide)));
}
