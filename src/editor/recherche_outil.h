// The quick search of tools: Ctrl+K opens a small box over the page. What is typed is matched, case
// and accents aside, against each tool's names in both languages whatever the interface language, its
// caption and a few usual other names, all taken from the tool bars' own table; the list shows the
// matching tools best first, with their icon and key. Enter presses the chosen tool's button, so the
// tool is armed exactly as a click on it arms it; Escape closes the box and changes nothing.
#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class TVoltaroMainForm;

// The names one tool answers to, and the object name of its button.
struct TNomsOutil {
    QString bouton;
    QStringList noms;
};
// Every tool of the tool bars, in their order (outils.cpp, beside the table).
std::vector<TNomsOutil> nomsOutils();

// The buttons of the tools whose names match texte, best first: a whole name, then a name or a word of
// it that starts with it, then (three letters or more) a name that holds it; the tool bars' order
// among equals. A blank texte matches every tool.
QStringList outilsTrouves(const QString& texte, const std::vector<TNomsOutil>& outils);

class TRechercheOutil : public QFrame {
    Q_OBJECT
public:
    explicit TRechercheOutil(TVoltaroMainForm& fenetre);
    // Empty, over the top of the page, ready for typing.
    void ouvre();

protected:
    bool eventFilter(QObject* cible, QEvent* event) override;

private:
    void filtre();
    // Presses the current tool's button; with no match the box stays open and says so.
    void choisit();

    TVoltaroMainForm& Ffenetre;
    const std::vector<TNomsOutil> Foutils;
    QLineEdit* Ftexte;
    QListWidget* Fliste;
    QLabel* Frien;  // "no tool by that name"
};
