// Every modal question the main window asks goes through this one interface, so that the editor's
// commands can be driven in tests with scripted answers instead of blocking on a modal window.
// The base class asks the real questions with Qt's standard dialogs.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

class TQuestions {
public:
    enum class Reponse { Oui, Non, Annuler };

    virtual ~TQuestions() = default;

    // Yes, No and Cancel, Yes the default.
    virtual Reponse confirme(QWidget* parent, const QString& texte);
    // Yes, No and Cancel, No the default: for a Yes that gives up a file the user may not want lost.
    virtual Reponse confirmeNonParDefaut(QWidget* parent, const QString& texte);
    // A message with an OK button.
    virtual void message(QWidget* parent, const QString& texte);
    // A caption, one prompt, one value; nothing when cancelled. The query opens at lieuTexte (a
    // point of the screen) when one is given, then forgets it.
    virtual std::optional<QString> demandeTexte(QWidget* parent, const QString& titre, const QString& invite,
                                                const QString& valeur);
    std::optional<QPoint> lieuTexte;
    // File dialogs over ".pst" files; an empty path when cancelled.
    virtual QString fichierAOuvrir(QWidget* parent, const QString& dossier);
    virtual QString fichierASauver(QWidget* parent, const QString& dossier);
    // The file dialog of a picture export; extension without the dot ("pdf"). Empty when cancelled.
    virtual QString fichierExport(QWidget* parent, const QString& dossier, const QString& extension);
    // Shows a dialog modally and answers its result.
    virtual int execModal(QDialog& dialogue);
    // The printer choice when the system has no default printer; false when cancelled.
    virtual bool choisitImprimante(QWidget* parent, QPrinter& imprimante);
};
