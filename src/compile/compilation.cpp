#include "compile/compilation.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>
#include <vector>

#include "compile/formats.h"

namespace {

constexpr const char* nomDocument = "diagramme";
constexpr const char* nomSortie = "sortie.txt";  // what the running program prints, kept in the folder
constexpr const char* nomTemporaire = "tmp";     // the programs' TMPDIR, empty when the run starts
constexpr const char* nomFormat = "format";      // the job of a dump, which writes format.fmt
constexpr int surveillanceMs = 200;
constexpr int margeCpuSecondes = 10;  // past the chain's limit, for a program that outlives its parent
constexpr qint64 mo = 1024 * 1024;

struct Etape {
    QString programme;
    QStringList arguments;
    QString sortie;    // the file the step must leave behind
    bool tex = false;  // its errors are in the TeX log
};

// format: the preloaded preamble TeX starts from, or empty for the full run.
std::vector<Etape> chaine(bool tikz, bool avecSvg, const QString& format) {
    const QString tex = QString(nomDocument) + ".tex";
    const QString base = nomDocument;
    QStringList optionsTex{"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", tex};
    // The format skips the document's own preamble, up to \begin{document}: the text stays the same.
    if (!format.isEmpty()) optionsTex.prepend("-fmt=" + format.chopped(4));
    std::vector<Etape> etapes;
    if (tikz) {
        etapes.push_back({"pdflatex", optionsTex, base + ".pdf", true});
    } else {
        etapes.push_back({"latex", optionsTex, base + ".dvi", true});
        // -R2: no figure by an absolute path or through "..", no command from a \special or a config file.
        etapes.push_back({"dvips", {"-R2", "-q", base + ".dvi", "-o", base + ".ps"}, base + ".ps", false});
        etapes.push_back({"ps2pdf", {"-dSAFER", base + ".ps", base + ".pdf"}, base + ".pdf", false});
    }
    if (avecSvg)
        etapes.push_back({"pdftocairo", {"-svg", base + ".pdf", base + ".svg"}, base + ".svg", false});
    return etapes;
}

// Dumps the document's preamble: mylatexformat reads the document up to \begin{document}, on top of
// the dialect's own format, and writes format.fmt.
std::vector<Etape> chaineFormat(bool tikz) {
    return {{"pdftex",
             {"-ini", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
              QString("-jobname=") + nomFormat, tikz ? "&pdflatex" : "&latex", "mylatexformat.ltx",
              QString(nomDocument) + ".tex"},
             QString(nomFormat) + ".fmt",
             true}};
}

QByteArray litTout(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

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

constexpr QLatin1String traceOuverture("kdebug:fopen(");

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

struct Lu {
    QString nom;     // as the program asked for it
    QString chemin;  // where that led
};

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

struct Taille {
    qint64 total = 0;
    qint64 plusGrand = 0;
    int nombre = 0;  // counted up to just past fichiersMax, so that a folder of many files costs little
};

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

}  // namespace

QString paquetProgramme(const QString& programme) {
    if (programme == "pdflatex" || programme == "latex" || programme == "pdftex") return "texlive-latex-base";
    if (programme == "dvips") return "texlive-binaries";
    if (programme == "ps2pdf") return "ghostscript";
    if (programme == "pdftocairo") return "poppler-utils";
    return {};
}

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

    // Stops the running program before the folder it works in is removed. The process object itself
    // may be the sender of the call that got here: it is deleted once control is back in the loop.
    ~Course() {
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

TCompilateur::TCompilateur(QObject* parent) : QObject(parent) {
    qRegisterMetaType<TResultatCompilation>();
    Fminuterie.setSingleShot(true);
    // A coarse timer may fire 5 % early, killing a run before the limit it was promised.
    Fminuterie.setTimerType(Qt::PreciseTimer);
    connect(&Fminuterie, &QTimer::timeout, this, [this] {
        if (!Fcourse) return;
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::delaiDepasse;
        r.programme = Fcourse->etapes[Fcourse->index].programme;
        finit(std::move(r));
    });
    // A program that fills the folder with many files, each below the size it may write, is stopped
    // here; a single large file is stopped by the system.
    Fsurveillance.setInterval(surveillanceMs);
    connect(&Fsurveillance, &QTimer::timeout, this, [this] {
        if (!Fcourse) return;
        const Taille t = tailleDossier(Fcourse->dossier.path());
        if (t.total < dossierMax && t.nombre <= fichiersMax) return;
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = Fcourse->etapes[Fcourse->index].programme;
        const QString trop = t.total >= dossierMax ? QString("more than %1 MB of files").arg(dossierMax / mo)
                                                   : QString("more than %1 files").arg(fichiersMax);
        r.erreurs << TErreurTex{
            QString("%1 was stopped: it wrote %2, more than a diagram may make.").arg(r.programme, trop),
            0,
            {}};
        finit(std::move(r));
    });
}

TCompilateur::~TCompilateur() = default;

bool TCompilateur::enCours() const {
    return Fcourse != nullptr;
}

void TCompilateur::annule() {
    Fminuterie.stop();
    Fsurveillance.stop();
    Fcourse.reset();
}

void TCompilateur::lance(bool tikz, const QByteArray& document, bool avecSvg) {
    annule();
    auto course = std::make_unique<Course>();
    course->chrono.start();
    if (!FdossierFormats.isEmpty()) {
        const QByteArray preambule = preambuleDocument(document);
        const QString format =
            preambule.isEmpty() ? QString() : cheminFormat(FdossierFormats, tikz, preambule);
        if (!format.isEmpty() && formatValable(format))
            course->format = QFileInfo(format).canonicalFilePath();
        else if (!format.isEmpty() && FdumpAvecLaRequete)
            lanceFormat(tikz, document, format);
        else
            course->aFaire = format;
    }
    course->etapes = chaine(tikz, avecSvg, course->format);
    course->document = document;
    course->tikz = tikz;
    course->avecSvg = avecSvg;
    course->delai = Fdelai;
    Fminuterie.start(Fdelai);
    demarre(std::move(course));
}

void TCompilateur::lanceFormat(bool tikz, const QByteArray& document, const QString& cible) {
    if (Frates.contains(cible)) return;
    if (!Fformeur) {
        Fformeur = std::make_unique<TCompilateur>();
        connect(Fformeur.get(), &TCompilateur::termine, this, [this](const TResultatCompilation& r) {
            const bool reussi = r.etat == TResultatCompilation::Etat::reussi;
            // A preamble TeX cannot dump is not tried again on every edit.
            if (!reussi) Frates << FcibleFormat;
            emit formatTermine(reussi);
        });
    }
    // One dump at a time: a request that finds no format once it is over asks for its own.
    if (Fformeur->enCours()) return;
    auto course = std::make_unique<Course>();
    course->chrono.start();
    course->etapes = chaineFormat(tikz);
    course->document = document;
    course->tikz = tikz;
    course->cible = cible;
    course->delai = Fdelai;
    FcibleFormat = cible;
    Fformeur->Fminuterie.start(Fdelai);
    Fformeur->demarre(std::move(course));
}

bool TCompilateur::formeEnCours() const {
    return Fformeur && Fformeur->enCours();
}

void TCompilateur::demarre(std::unique_ptr<Course> course) {
    const QString temporaire = QDir(course->dossier.path()).filePath(nomTemporaire);
    course->environnement = environnement(temporaire);
    if (!course->dossier.isValid() || !QDir().mkdir(temporaire)) {
        Fminuterie.stop();
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = course->etapes.front().programme;
        r.erreurs << TErreurTex{"cannot create a temporary folder: " + course->dossier.errorString(), 0, {}};
        emit termine(r);
        return;
    }
    QFile f(QDir(course->dossier.path()).filePath(QString(nomDocument) + ".tex"));
    if (!f.open(QIODevice::WriteOnly) || f.write(course->document) != course->document.size() || !f.flush()) {
        Fminuterie.stop();
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = course->etapes.front().programme;
        r.erreurs << TErreurTex{"cannot write the document: " + f.errorString(), 0, {}};
        emit termine(r);
        return;
    }
    f.close();
    Fsurveillance.start();
    Fcourse = std::move(course);
    etapeSuivante();
}

void TCompilateur::etapeSuivante() {
    Course& c = *Fcourse;
    const Etape& e = c.etapes[c.index];
    // Looked up first: a program that is not installed is told apart from one that fails.
    const QString chemin = QStandardPaths::findExecutable(e.programme);
    if (chemin.isEmpty()) {
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::programmeAbsent;
        r.programme = e.programme;
        finit(std::move(r));
        return;
    }
    c.processus = new QProcess(this);
    QProcess& p = *c.processus;
    p.setWorkingDirectory(c.dossier.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());  // TeX must never wait for an answer
    // Into the folder, where its size is bounded like any file, rather than into this process's memory.
    p.setStandardOutputFile(QDir(c.dossier.path()).filePath(nomSortie));
    p.setProcessEnvironment(c.environnement);
    const auto cpu = static_cast<rlim_t>(c.delai / 1000 + margeCpuSecondes);
    // Runs in the child between fork and exec: only async-signal-safe calls.
    p.setChildProcessModifier([cpu] {
        setpgid(0, 0);
        abaisse(RLIMIT_AS, static_cast<rlim_t>(memoireMax));
        abaisse(RLIMIT_FSIZE, static_cast<rlim_t>(fichierMax));
        abaisse(RLIMIT_CPU, cpu);
        abaisse(RLIMIT_CORE, 0);  // a killed program leaves no core file in the folder
    });
    connect(&p, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus statut) { finEtape(code, statut == QProcess::CrashExit); });
    connect(&p, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart) return;  // the others end with finished
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::programmeAbsent;
        r.programme = Fcourse->etapes[Fcourse->index].programme;
        r.journal = Fcourse->processus->errorString();
        finit(std::move(r));
    });
    p.start(chemin, e.arguments);
}

void TCompilateur::finEtape(int code, bool tue) {
    Course& c = *Fcourse;
    const Etape& e = c.etapes[c.index];
    const QDir dossier(c.dossier.path());
    const QString trace = QString::fromLocal8Bit(litBorne(dossier.filePath(nomSortie), journalMax));
    const QString sortieProgramme = sansTrace(trace);
    const bool produit = QFileInfo::exists(dossier.filePath(e.sortie));
    // A refused file fails the run even when the program went on without it: the picture would not
    // be the one the diagram's author saw.
    QStringList refus = accesRefuses(sortieProgramme);
    for (const QString& lu :
         lusDehors(dossier.filePath(nomSortie), c.dossier.path(), c.environnement, Farbres, c.format))
        if (!refus.contains(lu)) refus << lu;
    const QString acces = messageAcces(refus);
    if (e.tex && !c.format.isEmpty() && !tue && acces.isEmpty() && (code != 0 || !produit) &&
        !fauteDansLeCorps(dossier.filePath(QString(nomDocument) + ".log"), c.document)) {
        // The format may be what failed (damaged, or from packages changed in the same second): the full
        // run, under what is left of the time limit, says whether the document itself is at fault.
        auto complete = std::make_unique<Course>();
        complete->chrono = c.chrono;
        complete->etapes = chaine(c.tikz, c.avecSvg, {});
        complete->document = c.document;
        complete->tikz = c.tikz;
        complete->avecSvg = c.avecSvg;
        complete->delai = c.delai;
        complete->suspect = c.format;
        Fsurveillance.stop();
        Fcourse.reset();
        demarre(std::move(complete));
        return;
    }
    if (tue || code != 0 || !produit || !acces.isEmpty()) {
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = e.programme;
        if (e.tex) {
            r.journal =
                QString::fromUtf8(litBorne(dossier.filePath(QString(nomDocument) + ".log"), journalMax));
            r.erreurs = erreursJournal(r.journal, c.document);
        }
        if (r.journal.isEmpty()) r.journal = sortieProgramme;
        const QString limite = acces.isEmpty() && (tue || code != 0)
                                   ? messageLimite(e.programme, sortieProgramme, c.dossier.path(), tue, code)
                                   : QString();
        if (!acces.isEmpty()) r.erreurs.prepend(TErreurTex{acces, 0, {}});
        if (!limite.isEmpty()) r.erreurs.prepend(TErreurTex{limite, 0, {}});
        if (r.erreurs.isEmpty()) {
            QString message = sortieProgramme.trimmed();
            if (message.isEmpty())
                message = e.programme + (produit ? QString(" failed (exit status %1)").arg(code)
                                                 : QString(" wrote no %1").arg(e.sortie));
            r.erreurs << TErreurTex{message.section('\n', 0, 7), 0, {}};
        }
        finit(std::move(r));
        return;
    }
    ++c.index;
    if (c.index < c.etapes.size()) {
        // The finished process is the sender of this call: it is deleted once control is back in the loop.
        c.processus->disconnect();
        c.processus->deleteLater();
        c.processus = nullptr;
        etapeSuivante();
        return;
    }
    TResultatCompilation r;
    if (!c.cible.isEmpty()) {
        // The dump read these and nothing else outside its folder: should one of them change, the
        // format no longer matches the installation.
        QStringList fichiers{QFileInfo(QStandardPaths::findExecutable(e.programme)).canonicalFilePath()};
        for (const Lu& lu : lusHorsDossier(dossier.filePath(nomSortie), c.dossier.path()))
            if (!fichiers.contains(lu.chemin)) fichiers << lu.chemin;
        if (!installeFormat(dossier.filePath(e.sortie), c.cible, fichiers)) {
            r.etat = TResultatCompilation::Etat::erreurTex;
            r.programme = e.programme;
            r.erreurs << TErreurTex{
                "the format cannot be kept in " + QFileInfo(c.cible).absolutePath(), 0, {}};
        }
        finit(std::move(r));
        return;
    }
    r.pdf = litTout(dossier.filePath(QString(nomDocument) + ".pdf"));
    if (c.avecSvg) r.svg = litTout(dossier.filePath(QString(nomDocument) + ".svg"));
    r.rapide = !c.format.isEmpty();
    // The document compiles without the format that failed it: that format is not to be used again.
    if (!c.suspect.isEmpty()) oublieFormat(c.suspect);
    finit(std::move(r));
}

void TCompilateur::finit(TResultatCompilation resultat) {
    // The course is dropped before the result goes out, so that a receiver may start the next one.
    Fminuterie.stop();
    Fsurveillance.stop();
    resultat.millisecondes = Fcourse->chrono.elapsed();
    resultat.delai = Fcourse->delai;
    const QString aFaire = Fcourse->aFaire;
    const bool tikz = Fcourse->tikz;
    const QByteArray document = Fcourse->document;
    Fcourse.reset();
    // The first picture waits for no dump beside it on a machine of few processors.
    if (!aFaire.isEmpty()) lanceFormat(tikz, document, aFaire);
    emit termine(resultat);
}

TResultatCompilation TCompilateur::compile(bool tikz, const QByteArray& document, bool avecSvg, int delai,
                                           const QString& formats) {
    TCompilateur compilateur;
    compilateur.setDelai(delai);
    compilateur.setDossierFormats(formats);
    // One run of the command line, whose next run wants the format: both at once finish first.
    compilateur.FdumpAvecLaRequete = true;
    TResultatCompilation resultat;
    bool fini = false;
    QEventLoop boucle;
    connect(&compilateur, &TCompilateur::termine, &boucle, [&](const TResultatCompilation& r) {
        resultat = r;
        fini = true;
        boucle.quit();
    });
    compilateur.lance(tikz, document, avecSvg);
    if (!fini) boucle.exec();
    // A dump started for this document is seen to its end, so that the next run starts from it.
    connect(&compilateur, &TCompilateur::formatTermine, &boucle, &QEventLoop::quit);
    if (compilateur.formeEnCours()) boucle.exec();
    return resultat;
}
