// The fences of a run that are not the compiler's own state: the environment the programs get, the
// limits of each process, and the reading of what they did (the files they opened, the size of the
// run's folder, why a program was stopped).
#pragma once

#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The environment of every program of a run whose temporary folder is temporaire.
QProcessEnvironment environnement(const QString& temporaire);

// The output without kpathsea's trace, for the user.
QString sansTrace(const QString& sortie);

struct Lu {
    QString nom;     // as the program asked for it
    QString chemin;  // where that led
};

// The files outside the run's folder that the trace says were opened for reading.
std::vector<Lu> lusHorsDossier(const QString& sortie, const QString& dossier);

// The files outside the run's folder and TeX's trees that the trace says were opened for reading,
// but for permis, the format the run was given. arbres holds TeX's trees once they were asked for, for
// the next steps and runs.
QStringList lusDehors(const QString& sortie, const QString& dossier, const QProcessEnvironment& env,
                      std::optional<QStringList>& arbres, const QString& permis);

// Only ever lowers a limit: one the user already set lower is kept. Async-signal-safe.
void abaisse(int ressource, rlim_t valeur);

// Kills the program with whatever it started.
void tueGroupe(const QProcess& p);

struct Taille {
    qint64 total = 0;
    qint64 plusGrand = 0;
    int nombre = 0;  // counted up to just past fichiersMax, so that a folder of many files costs little
};

Taille tailleDossier(const QString& chemin);

// Why a program that failed was stopped by one of the fences, or nothing when none stopped it.
QString messageLimite(const QString& programme, const QString& sortie, const QString& dossier, bool tue,
                      int signal);

// TeX stopped inside the picture, past the preamble the format holds: the format did its part.
bool fauteDansLeCorps(const QString& journal, const QByteArray& document);

// The plain message for files refused to the document, or nothing when none was.
QString messageAcces(const QStringList& refus);
