// What the options dialogs and the about and help boxes share.
//
// A box is created once and shown many times: its opening steps (caption, translation, loading the
// controls from the element) run at every showing, from showEvent, so show() and exec() both load
// them. OK ends with the result 1 after writing; "Abandon", Escape and the close box end with 2 and
// write nothing. Messages to the user go through montreMessage, which tests replace so that nothing
// waits on a modal box.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "model/textes_dialogues.h"

constexpr int resultatOK = 1;
constexpr int resultatAbandon = 2;

// Controls named as the translation tables and the tests address them; texts are UTF-8.
QCheckBox* caseACocher(const char* texte, const char* nom, QWidget* parent);
QRadioButton* boutonRadio(const char* texte, const char* nom, QWidget* parent);
// A labelled text field: the field is named nom and its label nom + "_LBL"; the label hands the
// keyboard focus to the field.
void champLibelle(const char* texte, const char* nom, QLabel*& etiquette, QLineEdit*& champ, QWidget* parent);

class TDialogue : public QDialog {
    Q_OBJECT

public:
    explicit TDialogue(QWidget* parent);

public slots:
    void reject() override;

protected:
    // The opening steps of the box.
    virtual void ouvre() = 0;
    // Shows a message and waits for the user; modal.
    virtual void montreMessage(const QString& texte);

    // Caption in the interface language, then the window's table for codeLangue.
    void installeTextes(const TTexteBilingue& titre, const TRessourceTraduction& ressource);
    // A text the box sets itself, shown under its table for codeLangue like its fixed texts.
    static QString texteTraduit(const TRessourceTraduction& ressource, const std::string& source);
    // Stores the element's options as the defaults of its kind; a settings file that cannot be written
    // is reported, and the options the user confirmed stay in the element.
    void ecritDefauts(TObjet& element);

    void showEvent(QShowEvent* event) override;
    // Grows the box to what its texts need in the language just installed.
    void ajusteTaille();

    // The buttons every box ends with: "OK", the default one, and "Abandon", which Enter never
    // presses. nom is the control's name, which tests and the translation address.
    QPushButton* boutonOK(const char* nom);
    QPushButton* boutonAbandon(const char* nom);
};
