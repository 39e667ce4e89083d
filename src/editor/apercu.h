// The "LaTeX preview" dock: the current diagram compiled in the current dialect and shown as TeX draws
// it. The window calls programme() after every paint; a change of the exported document, once the
// edits have paused, starts a compile in the background. The last good picture stays, greyed, while
// a compile fails, beside the TeX error lines; selecting one shows the whole log. Whatever the TeX
// chain does (fails, hangs, is missing) stays in this panel: the editor never waits for it.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDockWidget>
#include <QImage>
#include <QPdfDocument>
#include <QScrollArea>
#include <QTime>
#include <QTimer>
#include <functional>

#include "compile/compilation.h"
#include "latex/libelles_fautifs.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class TObjet;

// The picture, fitted to the panel at the screen's pixel ratio; Ctrl+wheel zooms it.
class TImageApercu : public QScrollArea {
    Q_OBJECT
public:
    explicit TImageApercu(QWidget* parent);
    // The PDF to show; nullptr for none. grise: the picture is out of date.
    void montre(QPdfDocument* pdf, bool grise);
    double zoom() const { return Fzoom; }
    const QImage& image() const { return Fimage; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rend();

    QLabel* Fetiquette;
    QPdfDocument* Fpdf = nullptr;
    QImage Fimage;
    bool Fgrise = false;
    double Fzoom = 1;
};

class TApercuLatex : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int attenteMs = 300;

    explicit TApercuLatex(QWidget* parent);

    // Something may have changed: compiles once the edits have paused, if the document differs.
    void programme();
    // Texts in the current language.
    void traduit();

    TCompilateur& compilateur() { return Fcompilateur; }
    TImageApercu* imageApercu() const { return Fimage; }
    QListWidget* erreurs() const { return Ferreurs; }
    QLabel* etat() const { return Fetat; }
    QPlainTextEdit* journal() const { return Fjournal; }
    // The outcome the panel shows.
    const TResultatCompilation& resultat() const { return Fresultat; }
    // The bytes of the last picture that compiled; empty before the first.
    const QByteArray& dernierPdf() const { return FpdfBon; }
    // The picture of that document in that dialect, when it is the last one that compiled; else empty.
    QByteArray pdfDe(bool tikz, const QByteArray& document) const {
        return tikz == FtikzBon && document == FdocumentBon ? FpdfBon : QByteArray();
    }
    // A test's way to break the exported text before it is compiled.
    void setRetouche(std::function<QByteArray(QByteArray)> retouche) { Fretouche = std::move(retouche); }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A compile has ended and the panel shows its outcome.
    void actualise();
    // The element whose label keeps the picture from compiling, for the canvas to point at.
    void marque(TObjet* element);

private:
    void compileMaintenant();
    void recoit(const TResultatCompilation& r);
    void montreErreur(const QString& texte);
    void montreFaute();
    void ecritEtat(const QString& texte);
    void ajusteEtat();

    TCompilateur Fcompilateur;
    QTimer Fattente;
    QByteArray Fdocument;  // the last document sent to TeX
    bool Ftikz = true;
    QByteArray FpdfBon;
    QByteArray FdocumentBon;  // what FpdfBon was compiled from
    bool FtikzBon = true;
    QBuffer Ftampon;
    QPdfDocument Fpdf;
    TImageApercu* Fimage;
    QLabel* Fetat;
    QListWidget* Ferreurs;
    QPlainTextEdit* Fjournal;
    QString FjournalTexte;
    std::function<QByteArray(QByteArray)> Fretouche;
    // The last outcome, kept to rewrite its message when the language changes.
    TResultatCompilation Fresultat;
    bool FaResultat = false;
    QTime Fheure;  // when it came
    // A label that does not compile, told in the element's words.
    struct Faute {
        QString element;  // the element's name, empty when its name is the label
        QString libelle;
        DefautLibelle defaut = DefautLibelle::aucun;  // found before TeX ran
        QString messageTex;                           // else what TeX said of it
    };
    Faute Ffaute;     // found before TeX: no run was started
    Faute FfauteTex;  // the label the last failed run stopped on
    // The message for the label at fault, in the current language.
    static QString texteFaute(const Faute& f);
};
