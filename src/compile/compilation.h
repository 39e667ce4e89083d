// Running TeX on a standalone document, in the background, for the editor's preview and for the command
// line's --pdf and --svg.
//
// A request writes the document into a private temporary folder and runs the chain of its dialect one
// program after the other: pdflatex for TikZ; latex, dvips and ps2pdf for PSTricks; pdftocairo -svg
// after either when an SVG is asked for. A compiler that lives on (the preview's) starts the programs of
// the next run as soon as a picture is in: a TeX with the format loaded, and for PSTricks a Ghostscript
// that converts the PostScript as ps2pdf does, ps2pdf's scripts and Ghostscript's start-up left out.
// At most one request runs: a new one kills the running chain and its folder goes with it, so only the
// newest request ever reports. A chain still running after the time limit is killed and reported as
// such. The result carries either the PDF (and SVG) bytes, or what went wrong: the program that is
// missing, or the "!" lines of the TeX log with the line of the document they point at, and the log.
//
// The document may come from anyone's diagram, so each run is fenced in: TeX reads only its own trees
// and the run's folder, writes only there and runs no other program; dvips takes no figure from
// outside; Ghostscript's temporary folder is an empty one of the run's own. Each program runs in a
// process group of its own, killed whole, with its memory, its CPU time and the size of any file it
// writes bounded; the run's folder as a whole is watched, and only the start and end of a log are
// read. A run stopped by one of these fences fails with a message that says which.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

class QProcess;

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
    QString journal;  // the TeX log, or what the failing program wrote (its start and end when long)
    qint64 millisecondes = 0;
    int delai = 0;                  // the time limit the chain ran under, in milliseconds
    bool rapide = false;            // TeX started from the dumped preamble
    bool chaud = false;             // that TeX was started before the request, and waited for it
    bool ghostscriptChaud = false;  // the PostScript went to a Ghostscript started with that TeX
};

// The Debian package that brings a program of the chains, for the "how to install" message.
QString paquetProgramme(const QString& programme);

class TCompilateur : public QObject {
    Q_OBJECT
public:
    static constexpr int delaiParDefaut = 30000;
    // What one run may take, whatever the document asks for.
    static constexpr qint64 memoireMax = 1024LL * 1024 * 1024;  // address space of each program
    static constexpr qint64 fichierMax = 128LL * 1024 * 1024;   // any one file a program writes
    static constexpr qint64 dossierMax = 512LL * 1024 * 1024;   // all the files of the run together
    static constexpr int fichiersMax = 10000;                   // files in the run's folder
    static constexpr qint64 journalMax = 512LL * 1024;          // what is read of a log or an output

    explicit TCompilateur(QObject* parent = nullptr);
    ~TCompilateur() override;

    // Starts compiling document (UTF-8 text) in the dialect, after killing any request still running.
    void lance(bool tikz, const QByteArray& document, bool avecSvg = false);
    // Kills the running request; it reports nothing.
    void annule();
    bool enCours() const;
    // Milliseconds a whole chain may run.
    void setDelai(int millisecondes) { Fdelai = millisecondes; }
    // Where the dumped preambles are kept (see formats.h); empty, every run is a full one.
    void setDossierFormats(const QString& dossier);
    // After a run from a format, the next TeX is started from it at once and waits, with its format
    // loaded, for the next document: an edit then pays for its picture only. Off, each run starts its own.
    void setTexAvance(bool avance);
    // The process of the TeX waiting for the next document; 0 when none waits.
    qint64 processusAvance() const;
    // For PSTricks, a Ghostscript is started with that TeX and waits for the PostScript, converting it as
    // ps2pdf would; should it fail, ps2pdf converts, and after a success of ps2pdf where it failed it is no
    // longer started. Off, ps2pdf converts every picture.
    void setGhostscriptAvance(bool avance);
    // The process of that Ghostscript; 0 when none waits.
    qint64 ghostscriptAvance() const;
    // A TeX that has waited longer than this is not used: it read the clock (\today, the PDF's dates)
    // when it started.
    static constexpr int attenteMaxMs = 5 * 60 * 1000;
    // A preamble is being dumped, beside the requests.
    bool formeEnCours() const;

    // Compiles and waits for the result, running an event loop; needs a QCoreApplication. With a
    // folder of formats, a dump that the request started is waited for as well.
    static TResultatCompilation compile(bool tikz, const QByteArray& document, bool avecSvg = false,
                                        int delai = delaiParDefaut, const QString& formats = {});

signals:
    void termine(const TResultatCompilation& resultat);
    // A dump has ended: reussi when its format is in place.
    void formatTermine(bool reussi);

private:
    struct Course;
    void demarre(std::unique_ptr<Course> course);
    // Dumps the document's preamble into cible, unless a dump is running or this one failed before.
    void lanceFormat(bool tikz, const QByteArray& document, const QString& cible);
    void etapeSuivante();
    // The process of the step, fenced in, not yet started.
    QProcess* nouveauProgramme(Course& c, const QStringList& arguments, const QString& chemin,
                               const QString& journal);
    void suit(QProcess& p);  // its end goes to finEtape
    // Starts the TeX of the next run from format, waiting for its document.
    void avance(bool tikz, const QString& format);
    // The TeX waiting for this request, when one fits it; else null.
    std::unique_ptr<Course> prendAvance(bool tikz, const QString& format, const QByteArray& document);
    void adopte(std::unique_ptr<Course> course);
    // Starts the Ghostscript of the run started in advance, waiting for its PostScript.
    void avanceGhostscript(Course& c);
    // Hands the PostScript that dvips wrote to the waiting Ghostscript, whose step it is; false when
    // that Ghostscript cannot take it.
    bool prendGhostscript();
    // The step goes to ps2pdf, Ghostscript having failed it (echec) or been unable to take it.
    void repliGhostscript(bool echec);
    void finEtape(int code, bool tue);  // tue: ended by a signal, whose number is code
    void finit(TResultatCompilation resultat);

    std::unique_ptr<Course> Fcourse;
    QTimer Fminuterie;     // the time limit of the running chain
    QTimer Fsurveillance;  // looks at the size of the run's folder
    int Fdelai = delaiParDefaut;
    QString FdossierFormats;
    // TeX's trees, asked for once a file outside a run's folder is read, for every later step and run.
    std::optional<QStringList> Farbres;
    std::unique_ptr<TCompilateur> Fformeur;  // runs the dumps, so that no request kills one
    QString FcibleFormat;                    // the format Fformeur is making
    bool FtikzFormat = true;                 // its dialect
    std::unique_ptr<Course> Favance;         // the TeX started for the next request
    bool FtexAvance = true;
    bool FghostscriptAvance = true;
    bool FghostscriptRate = false;    // it failed where ps2pdf then succeeded
    QTimer Fouverture;                // waits for the running TeX to open its pipe, to end the document there
    QStringList Frates;               // formats whose dump failed
    bool FdumpAvecLaRequete = false;  // a dump runs beside its request, not after it
};

// The "!" lines of a TeX log, each with the document line it points at.
QList<TErreurTex> erreursJournal(const QString& journal, const QByteArray& document);

// At most max bytes of the file: all of it when it is that short, else its start and its end around a
// line that says how much was left out. Empty when it cannot be read.
QByteArray litBorne(const QString& chemin, qint64 max);

// The files that the programs' output (or log) says were refused to the document, each as "reading
// NAME" or "writing NAME"; empty when none was.
QStringList accesRefuses(const QString& sortie);
