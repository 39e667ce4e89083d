#include "dialogs/dialogue.h"

#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QShowEvent>
#include <algorithm>

#include "dialogs/traduction.h"
#include "model/textes_editeur.h"
#include "model/voltaroker.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

TDialogue::TDialogue(QWidget* parent) : QDialog(parent) {}

// QDialog calls this for Escape and the close box too, so they end with 2 instead of its own
// Rejected, which is 0.
void TDialogue::reject() {
    done(resultatAbandon);
}

void TDialogue::montreMessage(const QString& texte) {
    QMessageBox::warning(this, windowTitle(), texte);
}

void TDialogue::installeTextes(const TTexteBilingue& titre, const TRessourceTraduction& ressource) {
    setWindowTitle(QString::fromStdString(texteLangue(titre)));
    installeTraduction(*this, ressource, codeLangue);
}

// A language without a table gets source back unchanged.
QString TDialogue::texteTraduit(const TRessourceTraduction& ressource, const std::string& source) {
    const auto table = ressource.find(codeLangue);
    return QString::fromStdString(table == ressource.end() ? source : traduitTexte(table->second, source));
}

void TDialogue::ecritDefauts(TObjet& element) {
    try {
        element.EcritDefault();
    } catch (const ErreurFichier& e) {
        const TTexteBilingue debut{"Les valeurs par défaut n'ont pas pu être enregistrées dans ",
                                   "The default values could not be saved in "};
        montreMessage(
            QString::fromStdString(texteLangue(debut) + e.chemin() + (anglais ? ": " : " : ") + e.raison()));
    }
    const std::string avis = prendTexteAvisReglages();
    if (!avis.empty()) montreMessage(QString::fromStdString(avis));
}

// Spontaneous show events (the window brought back from minimised) are not openings.
void TDialogue::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        ouvre();
        ajusteTaille();
        // The name is what one types first: a box kept from one showing to the next would otherwise
        // give the keys to the field last used (a value typed as the name became a voltage label).
        if (auto* nom = findChild<QLineEdit*>("NomEdit"); nom != nullptr && nom->isEnabled()) {
            nom->setFocus(Qt::OtherFocusReason);
            // Selected once the box is on screen: its activation would otherwise clear the selection.
            QMetaObject::invokeMethod(
                nom,
                [nom] {
                    if (nom->hasFocus() || nom->window()->focusWidget() == nom) nom->selectAll();
                },
                Qt::QueuedConnection);
        }
    }
    QDialog::showEvent(event);
}

// The design sizes were made for the French texts; the texts of the language just installed may be
// longer. Each list is made as wide as its longest row, and the box as wide as its caption needs
// beside the title bar's buttons, so nothing is cut or scrolls sideways.
void TDialogue::ajusteTaille() {
    for (QListWidget* liste : findChildren<QListWidget*>()) {
        const int barre = liste->verticalScrollBar()->sizeHint().width();
        // A row 180 wide, a frame of 1 and a bar of 14 give 180 + 2 + 14 + 4 = 200. The bar's room
        // is kept even when it is hidden.
        liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth() + barre + 4);
    }
    constexpr int margeTitre = 120;
    setMinimumWidth(0);
    const int titre = fontMetrics().horizontalAdvance(windowTitle()) + margeTitre;
    // A caption 150 wide asks for 270; if the layout needs 240, the box gets at least 270.
    setMinimumWidth(std::max(titre, layout() != nullptr ? layout()->minimumSize().width() : 0));
    if (layout() != nullptr) layout()->activate();
    // expandedTo only enlarges, so a larger size the user has chosen is not reduced.
    resize(size().expandedTo(sizeHint()).expandedTo(minimumSize()));
}

QPushButton* TDialogue::boutonOK(const char* nom) {
    auto* b = new QPushButton("OK", this);
    b->setObjectName(nom);
    b->setDefault(true);
    return b;
}

QPushButton* TDialogue::boutonAbandon(const char* nom) {
    auto* b = new QPushButton("Abandon", this);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* caseACocher(const char* texte, const char* nom, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(nom);
    return c;
}

QRadioButton* boutonRadio(const char* texte, const char* nom, QWidget* parent) {
    auto* b = new QRadioButton(QString::fromUtf8(texte), parent);
    b->setObjectName(nom);
    return b;
}

// Both controls are only created; the caller puts them in its layout.
void champLibelle(const char* texte, const char* nom, QLabel*& etiquette, QLineEdit*& champ,
                  QWidget* parent) {
    etiquette = new QLabel(QString::fromUtf8(texte), parent);
    etiquette->setObjectName(QString::fromUtf8(nom) + "_LBL");
    champ = new QLineEdit(parent);
    champ->setObjectName(nom);
    etiquette->setBuddy(champ);
}
