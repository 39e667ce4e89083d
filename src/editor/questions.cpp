/*
 * Asks the user through modal dialogs: each function blocks until its dialog closes, then turns
 * the outcome into a plain value for the caller. Giving up has its own result in each form:
 * Annuler for the confirmations, no value for text, an empty string for file names, false for the
 * printer. The file functions only return a path; opening or writing it is left to the caller.
 */
#include "editor/questions.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

#include "model/textes_editeur.h"

namespace {
// The standard file dialog with the ".pst" default extension.
QString dialogueFichier(QWidget* parent, const QString& dossier, QFileDialog::AcceptMode mode) {
    QFileDialog dialogue(parent, QString(), dossier, QString::fromStdString(filtreFichiers()));
    dialogue.setAcceptMode(mode);
    dialogue.setDefaultSuffix("pst");
    // AnyFile lets a save name a file that does not exist yet, while opening accepts existing ones
    // only.
    dialogue.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    return dialogue.selectedFiles().constFirst();
}
}  // namespace

TQuestions::Reponse TQuestions::confirme(QWidget* parent, const QString& texte) {
    const auto r = QMessageBox::question(
        parent, "Voltaro", texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (r == QMessageBox::Yes) return Reponse::Oui;
    if (r == QMessageBox::No) return Reponse::Non;
    // Escape or closing the box counts as Cancel, so it ends here too.
    return Reponse::Annuler;
}

// Enter answers No here, so agreeing takes a deliberate choice.
TQuestions::Reponse TQuestions::confirmeNonParDefaut(QWidget* parent, const QString& texte) {
    const auto r = QMessageBox::warning(
        parent, "Voltaro", texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (r == QMessageBox::Yes) return Reponse::Oui;
    if (r == QMessageBox::No) return Reponse::Non;
    return Reponse::Annuler;
}

void TQuestions::message(QWidget* parent, const QString& texte) {
    QMessageBox::information(parent, "Voltaro", texte);
}

std::optional<QString> TQuestions::demandeTexte(QWidget* parent, const QString& titre, const QString& invite,
                                                const QString& valeur) {
    // The position serves once: it is cleared before the dialog runs, so even a cancelled question
    // leaves none for the next.
    const std::optional<QPoint> lieu = std::exchange(lieuTexte, std::nullopt);
    QInputDialog dialogue(parent);
    dialogue.setWindowTitle(titre);
    dialogue.setLabelText(invite);
    dialogue.setTextValue(valeur);
    if (lieu) {
        dialogue.adjustSize();
        dialogue.move(*lieu);
    }
    // An accepted but empty text comes back as an empty string, distinct from the nullopt of a
    // cancel.
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.textValue();
}

QString TQuestions::fichierAOuvrir(QWidget* parent, const QString& dossier) {
    return dialogueFichier(parent, dossier, QFileDialog::AcceptOpen);
}

QString TQuestions::fichierASauver(QWidget* parent, const QString& dossier) {
    return dialogueFichier(parent, dossier, QFileDialog::AcceptSave);
}

QString TQuestions::fichierExport(QWidget* parent, const QString& dossier, const QString& extension) {
    // The extension comes without its dot: "png" gives the filter "PNG (*.png)", and a typed
    // "plan" becomes "plan.png".
    QFileDialog dialogue(parent, QString(), dossier, extension.toUpper() + " (*." + extension + ")");
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(extension);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    return dialogue.selectedFiles().constFirst();
}

int TQuestions::execModal(QDialog& dialogue) {
    return dialogue.exec();
}

// Accepting stores the chosen settings in the caller's printer; nothing is printed here.
bool TQuestions::choisitImprimante(QWidget* parent, QPrinter& imprimante) {
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}
