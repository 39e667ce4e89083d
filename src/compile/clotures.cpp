#include "compile/clotures.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>

#include "compile/compilation.h"
#include "compile/formats.h"

namespace {

constexpr qint64 mo = 1024 * 1024;
constexpr QLatin1String traceOuverture("kdebug:fopen(");

}  // namespace

// Environment variables override texmf.cnf, so these hold whatever the installation says.
QProcessEnvironment environnement(const QString& temporaire) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("openin_any", "p");
    env.insert("openout_any", "p");
    env.insert("shell_escape", "f");
    env.remove("TEXMFOUTPUT");  // the paranoid modes let absolute paths below it through
    // Ghostscript's SAFER mode still opens any file of the temporary folder to PostScript.
    env.insert("TMPDIR", temporaire);
    env.insert("TEMP", temporaire);
    env.remove("GS_OPTIONS");  // could permit files or turn SAFER off
    // kpathsea checks a name before it expands its variables and "~" ("$SELFAUTOPARENT/etc/x" is no
    // absolute name): its trace of every file opened tells what was read in the end.
    env.insert("KPATHSEA_DEBUG", "4");
    return env;
}

// The output without kpathsea's trace, for the user.
QString sansTrace(const QString& sortie) {
    QString propre;
    qsizetype i = 0;
    for (qsizetype t = sortie.indexOf(QLatin1String("kdebug:")); t >= 0;
         t = sortie.indexOf(QLatin1String("kdebug:"), i)) {
        propre += QStringView(sortie).mid(i, t - i);
        const qsizetype fin = sortie.indexOf('\n', t);
        i = fin < 0 ? sortie.size() : fin + 1;
    }
    propre += QStringView(sortie).mid(i);
    return propre;
}

namespace {

// The trees TeX may read: kpathsea's own, with their configuration and caches.
QStringList arbresTex(const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("kpsewhich",
            {"-expand-braces=$TEXMF:$TEXMFCNF:$TEXMFSYSVAR:$TEXMFVAR:$TEXMFSYSCONFIG:$TEXMFCONFIG"});
    QStringList arbres;
    if (!p.waitForFinished(5000)) return arbres;
    for (QString arbre : QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().split(':')) {
        if (arbre.startsWith("!!")) arbre.remove(0, 2);
        const QString canonique = QFileInfo(arbre).canonicalFilePath();
        if (!canonique.isEmpty() && canonique != "/" && !arbres.contains(canonique)) arbres << canonique;
    }
    return arbres;
}

}  // namespace

// The files outside the run's folder that the trace says were opened for reading. The whole output is
// gone through, a line at a time, since a refusal may sit anywhere in it.
std::vector<Lu> lusHorsDossier(const QString& sortie, const QString& dossier) {
    QFile f(sortie);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString propre = QFileInfo(dossier).canonicalFilePath() + '/';
    std::vector<Lu> lus;
    while (!f.atEnd()) {
        const QString ligne = QString::fromLocal8Bit(f.readLine(64 * 1024));
        const qsizetype debut = ligne.indexOf(traceOuverture);
        if (debut < 0) continue;
        const qsizetype fin = ligne.lastIndexOf(QLatin1String(") => "));
        const qsizetype mode = ligne.lastIndexOf(QLatin1String(", "), fin);
        const qsizetype nom = debut + traceOuverture.size();
        if (fin < 0 || mode < nom || ligne.mid(fin + 5).startsWith(QLatin1String("0x0")) ||
            !ligne.mid(mode + 2).startsWith('r'))
            continue;
        const QString fichier = ligne.mid(nom, mode - nom);
        QString chemin = QFileInfo(QDir(dossier).absoluteFilePath(fichier)).canonicalFilePath();
        if (chemin.isEmpty()) chemin = QDir::cleanPath(QDir(dossier).absoluteFilePath(fichier));
        if (chemin == "/dev/null" || chemin.startsWith(propre)) continue;
        lus.push_back({fichier, chemin});
    }
    return lus;
}

// The files outside the run's folder and TeX's trees that the trace says were opened for reading,
// but for permis, the format the run was given. arbres holds TeX's trees once they were asked for, for
// the next steps and runs.
QStringList lusDehors(const QString& sortie, const QString& dossier, const QProcessEnvironment& env,
                      std::optional<QStringList>& arbres, const QString& permis) {
    QStringList dehors;
    for (const Lu& lu : lusHorsDossier(sortie, dossier)) {
        if (!permis.isEmpty() && lu.chemin == permis) continue;
        if (!arbres || arbres->isEmpty()) arbres = arbresTex(env);
        const bool arbre = std::any_of(arbres->begin(), arbres->end(),
                                       [&](const QString& a) { return lu.chemin.startsWith(a + '/'); });
        if (!arbre && !dehors.contains("reading " + lu.nom)) dehors << "reading " + lu.nom;
    }
    return dehors;
}

// Only ever lowers a limit: one the user already set lower is kept.
void abaisse(int ressource, rlim_t valeur) {
    rlimit l{};
    if (getrlimit(ressource, &l) != 0) return;
    if (l.rlim_max != RLIM_INFINITY) valeur = std::min(valeur, l.rlim_max);
    l.rlim_cur = valeur;
    l.rlim_max = valeur;
    setrlimit(ressource, &l);
}

// Kills the program with whatever it started, should a program of the chain be a script that does
// not hand over to the one it runs.
void tueGroupe(const QProcess& p) {
    const qint64 pid = p.processId();
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
}

Taille tailleDossier(const QString& chemin) {
    Taille t;
    QDirIterator it(chemin, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext() && t.nombre <= TCompilateur::fichiersMax) {
        it.next();
        const qint64 n = it.fileInfo().size();
        t.total += n;
        t.plusGrand = std::max(t.plusGrand, n);
        ++t.nombre;
    }
    return t;
}

// Why a program that failed was stopped by one of the fences, or nothing when none stopped it.
QString messageLimite(const QString& programme, const QString& sortie, const QString& dossier, bool tue,
                      int signal) {
    const Taille t = tailleDossier(dossier);
    if (t.plusGrand >= TCompilateur::fichierMax || (tue && signal == SIGXFSZ))
        return QString("%1 was stopped: it wrote a file of more than %2 MB, more than a diagram may make.")
            .arg(programme)
            .arg(TCompilateur::fichierMax / mo);
    if (tue && signal == SIGXCPU)
        return QString("%1 was stopped: it used up the processor time a diagram may take.").arg(programme);
    static const char* const manques[] = {"VMerror", "memory exhausted", "Cannot allocate memory",
                                          "out of memory"};
    const bool manque = std::any_of(std::begin(manques), std::end(manques),
                                    [&](const char* m) { return sortie.contains(QLatin1String(m)); });
    if (manque || tue)
        return QString("%1 was stopped: it ran out of the %2 MB of memory a diagram may take.")
            .arg(programme)
            .arg(TCompilateur::memoireMax / mo);
    return {};
}

// TeX stopped inside the picture, past the preamble the format holds: the format did its part.
bool fauteDansLeCorps(const QString& journal, const QByteArray& document) {
    const auto debut = preambuleDocument(document).count('\n') + 1;
    const QList<TErreurTex> erreurs =
        erreursJournal(QString::fromUtf8(litBorne(journal, TCompilateur::journalMax)), document);
    return std::any_of(erreurs.begin(), erreurs.end(), [&](const TErreurTex& e) { return e.ligne > debut; });
}

// The plain message for files refused to the document, or nothing when none was.
QString messageAcces(const QStringList& refus) {
    if (refus.isEmpty()) return {};
    return "The diagram tried to use files outside TeX's own files (" + refus.join(", ") +
           "). That is refused to every diagram, so nothing was made: a label must not read, write or "
           "include other files.";
}
