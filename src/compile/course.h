// What the compiler's own units share about one run: the steps of the chains, the files of a run's
// folder, and the run itself with its processes. Not for use outside src/compile.
#pragma once

#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "compile/clotures.h"
#include "compile/compilation.h"

inline constexpr const char* nomDocument = "diagramme";
inline constexpr const char* nomSortie = "sortie.txt";  // what the running program prints, kept in the folder
inline constexpr const char* nomTemporaire = "tmp";     // the programs' TMPDIR, empty when the run starts
// The pipe a Ghostscript started in advance reads the PostScript from, and what that Ghostscript prints
// meanwhile, apart from the output of the steps before it.
inline constexpr const char* nomTubePostScript = "postscript.ps";
inline constexpr const char* nomSortieGhostscript = "ghostscript.txt";

struct Etape {
    QString programme;
    QStringList arguments;
    QString sortie;    // the file the step must leave behind
    bool tex = false;  // its errors are in the TeX log
    // Started with the run's TeX, it waits on nomTubePostScript for what the step before it wrote.
    bool enAttente = false;
    QString journal = nomSortie;  // where its output goes
};

// The steps of a run of the dialect. format: the preloaded preamble TeX starts from, or empty for the
// full run. ghostscript: PostScript to PDF by the Ghostscript waiting in the run's folder.
std::vector<Etape> chaine(bool tikz, bool avecSvg, const QString& format, bool ghostscript = false);

struct TCompilateur::Course {
    QTemporaryDir dossier;
    std::vector<Etape> etapes;
    std::size_t index = 0;
    QByteArray document;
    bool tikz = true;
    bool avecSvg = false;
    QString format;   // the format the TeX step starts from (canonical path), or empty for the full run
    QString suspect;  // a format whose run failed, for a full run that tells whether it was to blame
    QString cible;    // for a dump: where its format goes
    QString aFaire;   // the format to dump once the run is over
    QProcess* processus = nullptr;  // a child of the compiler
    QProcessEnvironment environnement;
    int delai = 0;
    QElapsedTimer chrono;
    // A TeX started in advance: the pipe it reads its document from (this end, or -1), what is written
    // there, the format file as it was when TeX loaded it, and since when it waits.
    int tube = -1;
    qsizetype ecrits = 0;
    QString empreinteFormat;
    QElapsedTimer attente;
    bool avance = false;
    // A Ghostscript started with it, until its step comes (then it is processus), and its pipe.
    QProcess* ghostscript = nullptr;
    int tubeGhostscript = -1;
    qsizetype ecritsGhostscript = 0;
    bool repli = false;  // that Ghostscript failed its step, which went to the full chain's program

    ~Course() {
        if (tube >= 0) ::close(tube);
        if (tubeGhostscript >= 0) ::close(tubeGhostscript);
        arrete(ghostscript);
        arrete(processus);
    }

    // Stops the program before the folder it works in is removed. The process object itself may be the
    // sender of the call that got here: it is deleted once control is back in the loop.
    static void arrete(QProcess* processus) {
        if (processus == nullptr) return;
        processus->disconnect();
        if (processus->state() != QProcess::NotRunning) {
            tueGroupe(*processus);
            processus->kill();
            processus->waitForFinished(3000);
        }
        processus->deleteLater();
    }
};
