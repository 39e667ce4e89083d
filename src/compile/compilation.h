// Running TeX on a standalone document, in the background, for the editor's preview and for the command
// line's --pdf and --svg.
//
// A request writes the document into a private temporary folder and runs the chain of its dialect one
// program after the other: pdflatex for TikZ; latex, dvips and ps2pdf for PSTricks; pdftocairo -svg
// after either when an SVG is asked for. At most one request runs: a new one kills the running chain
// and its folder goes with it, so only the newest request ever reports. A chain still running after
// the time limit is killed and reported as such. The result carries either the PDF (and SVG) bytes,
// or what went wrong: the program that is missing, or the "!" lines of the TeX log with the line of
// the document they point at, and the whole log.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

struct TErreurTex {
    QString message;  // the "!" line and the lines of context TeX wrote after it
    int ligne = 0;    // line of the document TeX stopped at; 0 when the log names none
    QString source;   // that line of the document
};

struct TResultatCompilation {
    enum class Etat {
        reussi,
        erreurTex,        // a program of the chain failed: erreurs and journal say why
        programmeAbsent,  // programme is not on the PATH
        delaiDepasse,     // killed after the time limit
    };
    Etat etat = Etat::reussi;
    QString programme;  // the program that failed, is missing or was running when the time ran out
    QByteArray pdf;
    QByteArray svg;  // only when asked for
    QList<TErreurTex> erreurs;
    QString journal;  // the TeX log, or what the failing program wrote
    qint64 millisecondes = 0;
};

// The Debian package that brings a program of the chains, for the "how to install" message.
QString paquetProgramme(const QString& programme);

class TCompilateur : public QObject {
    Q_OBJECT
public:
    static constexpr int delaiParDefaut = 30000;

    explicit TCompilateur(QObject* parent = nullptr);
    ~TCompilateur() override;

    // Starts compiling document (UTF-8 text) in the dialect, after killing any request still running.
    void lance(bool tikz, const QByteArray& document, bool avecSvg = false);
    // Kills the running request; it reports nothing.
    void annule();
    bool enCours() const;
    // Milliseconds a whole chain may run.
    void setDelai(int millisecondes) { Fdelai = millisecondes; }

    // Compiles and waits for the result, running an event loop; needs a QCoreApplication.
    static TResultatCompilation compile(bool tikz, const QByteArray& document, bool avecSvg = false,
                                        int delai = delaiParDefaut);

signals:
    void termine(const TResultatCompilation& resultat);

private:
    struct Course;
    void etapeSuivante();
    void finEtape(int code);
    void finit(TResultatCompilation resultat);

    std::unique_ptr<Course> Fcourse;
    QTimer Fminuterie;  // the time limit of the running chain
    int Fdelai = delaiParDefaut;
};

// The "!" lines of a TeX log, each with the document line it points at.
QList<TErreurTex> erreursJournal(const QString& journal, const QByteArray& document);
