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

#include "compile/clotures.h"
#include "compile/course.h"
#include "compile/formats.h"
#include "compile/tube.h"

namespace {

constexpr const char* nomFormat = "format";  // the job of a dump, which writes format.fmt
constexpr int surveillanceMs = 200;
constexpr int ouvertureMs = 2;  // how often a TeX started in advance is looked at, until it read its document
constexpr int margeCpuSecondes = 10;  // past the chain's limit, for a program that outlives its parent
constexpr qint64 mo = 1024 * 1024;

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

// Ghostscript as the ps2pdf script runs it, reading from the pipe: the same program, options and
// PostScript, so the same picture (the PDF differs only in its dates, its identifiers and the line
// that records the command).
QStringList optionsGhostscript(const QString& sortie) {
    return {"-P-",
            "-dSAFER",
            "-dCompatibilityLevel=1.4",
            "-q",
            "-dNOPAUSE",
            "-dBATCH",
            "-sDEVICE=pdfwrite",
            "-sstdout=%stderr",
            "-sOutputFile=" + sortie,
            nomTubePostScript};
}

}  // namespace

std::vector<Etape> chaine(bool tikz, bool avecSvg, const QString& format, bool ghostscript) {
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
        if (ghostscript)
            etapes.push_back(
                {"gs", optionsGhostscript(base + ".pdf"), base + ".pdf", false, true, nomSortieGhostscript});
        else
            etapes.push_back({"ps2pdf", {"-dSAFER", base + ".ps", base + ".pdf"}, base + ".pdf", false});
    }
    if (avecSvg)
        etapes.push_back({"pdftocairo", {"-svg", base + ".pdf", base + ".svg"}, base + ".svg", false});
    return etapes;
}

QString paquetProgramme(const QString& programme) {
    if (programme == "pdflatex" || programme == "latex" || programme == "pdftex") return "texlive-latex-base";
    if (programme == "dvips") return "texlive-binaries";
    if (programme == "ps2pdf" || programme == "gs") return "ghostscript";
    if (programme == "pdftocairo") return "poppler-utils";
    return {};
}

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
    // The document stays open at this end until TeX has its own end open: closed before, it would be lost.
    Fouverture.setInterval(ouvertureMs);
    // The same for the PostScript of a Ghostscript started in advance, once it is written.
    connect(&Fouverture, &QTimer::timeout, this, [this] {
        if (!Fcourse) {
            Fouverture.stop();
            return;
        }
        Course& c = *Fcourse;
        if (c.tube >= 0 && tubeEntame(c.tube, c.ecrits)) {
            ::close(c.tube);
            c.tube = -1;
        }
        const bool postscript = c.tubeGhostscript >= 0 && c.ecritsGhostscript > 0;
        if (postscript && tubeEntame(c.tubeGhostscript, c.ecritsGhostscript)) {
            ::close(c.tubeGhostscript);
            c.tubeGhostscript = -1;
        } else if (c.tube < 0 && !postscript) {
            Fouverture.stop();
        }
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

// Defined here because unique_ptr needs the complete Course to delete it. A chain still running is
// killed without a report.
TCompilateur::~TCompilateur() = default;

bool TCompilateur::enCours() const {
    return Fcourse != nullptr;
}

void TCompilateur::annule() {
    Fouverture.stop();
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
    std::unique_ptr<Course> avancee = prendAvance(tikz, course->format, document);
    Favance.reset();
    if (avancee) {
        avancee->chrono = course->chrono;
        course = std::move(avancee);
    }
    course->etapes = chaine(tikz, avecSvg, course->format, course->ghostscript != nullptr);
    course->document = document;
    course->tikz = tikz;
    course->avecSvg = avecSvg;
    course->delai = Fdelai;
    Fminuterie.start(Fdelai);
    if (course->avance)
        adopte(std::move(course));
    else
        demarre(std::move(course));
}

void TCompilateur::lanceFormat(bool tikz, const QByteArray& document, const QString& cible) {
    if (Frates.contains(cible)) return;
    if (!Fformeur) {
        Fformeur = std::make_unique<TCompilateur>();
        Fformeur->FtexAvance = false;
        connect(Fformeur.get(), &TCompilateur::termine, this, [this](const TResultatCompilation& r) {
            const bool reussi = r.etat == TResultatCompilation::Etat::reussi;
            // A preamble TeX cannot dump is not tried again on every edit.
            if (!reussi) Frates << FcibleFormat;
            // Unless a request is on its way, the next one finds its TeX ready.
            if (reussi && !Fcourse) avance(FtikzFormat, QFileInfo(FcibleFormat).canonicalFilePath());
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
    FtikzFormat = tikz;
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
    if (c.etapes[c.index].enAttente) {
        if (prendGhostscript()) return;
        // One that did not wait for the PostScript failed it as surely as one that fails on it.
        repliGhostscript(c.ghostscript != nullptr && c.ghostscript->state() == QProcess::NotRunning);
    }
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
    c.processus = nouveauProgramme(c, e.arguments, chemin, e.journal);
    suit(*c.processus);
    c.processus->start();
}

QProcess* TCompilateur::nouveauProgramme(Course& c, const QStringList& arguments, const QString& chemin,
                                         const QString& journal) {
    auto* processus = new QProcess(this);
    QProcess& p = *processus;
    p.setProgram(chemin);
    p.setArguments(arguments);
    p.setWorkingDirectory(c.dossier.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());  // TeX must never wait for an answer
    // Into the folder, where its size is bounded like any file, rather than into this process's memory.
    p.setStandardOutputFile(QDir(c.dossier.path()).filePath(journal));
    p.setProcessEnvironment(c.environnement);
    // Processor time only: a TeX started in advance takes none while it waits for its document.
    const auto cpu = static_cast<rlim_t>(c.delai / 1000 + margeCpuSecondes);
    // Runs in the child between fork and exec: only async-signal-safe calls.
    p.setChildProcessModifier([cpu] {
        setpgid(0, 0);
        abaisse(RLIMIT_AS, static_cast<rlim_t>(memoireMax));
        abaisse(RLIMIT_FSIZE, static_cast<rlim_t>(fichierMax));
        abaisse(RLIMIT_CPU, cpu);
        abaisse(RLIMIT_CORE, 0);  // a killed program leaves no core file in the folder
    });
    return processus;
}

void TCompilateur::suit(QProcess& p) {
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
}

void TCompilateur::setDossierFormats(const QString& dossier) {
    if (dossier != FdossierFormats) Favance.reset();
    FdossierFormats = dossier;
}

void TCompilateur::finEtape(int code, bool tue) {
    Course& c = *Fcourse;
    const Etape& e = c.etapes[c.index];
    const QDir dossier(c.dossier.path());
    const QString trace = QString::fromLocal8Bit(litBorne(dossier.filePath(e.journal), journalMax));
    const QString sortieProgramme = sansTrace(trace);
    const bool produit = QFileInfo::exists(dossier.filePath(e.sortie));
    // A refused file fails the run even when the program went on without it: the picture would not
    // be the one the diagram's author saw.
    QStringList refus = accesRefuses(sortieProgramme);
    for (const QString& lu :
         lusDehors(dossier.filePath(e.journal), c.dossier.path(), c.environnement, Farbres, c.format))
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
    const bool echec = tue || code != 0 || !produit || !acces.isEmpty();
    if (echec && e.enAttente) {
        // ps2pdf converts the same PostScript: its picture, or its own words for what went wrong.
        repliGhostscript(true);
        etapeSuivante();
        return;
    }
    if (echec) {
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
    r.chaud = c.avance;
    r.ghostscriptChaud =
        std::any_of(c.etapes.begin(), c.etapes.end(), [](const Etape& t) { return t.enAttente; });
    // ps2pdf made what the Ghostscript waiting for it could not: the next runs convert with ps2pdf.
    if (c.repli) FghostscriptRate = true;
    // The document compiles without the format that failed it: that format is not to be used again.
    if (!c.suspect.isEmpty()) oublieFormat(c.suspect);
    finit(std::move(r));
}

void TCompilateur::finit(TResultatCompilation resultat) {
    // The course is dropped before the result goes out, so that a receiver may start the next one.
    Fouverture.stop();
    Fminuterie.stop();
    Fsurveillance.stop();
    resultat.millisecondes = Fcourse->chrono.elapsed();
    resultat.delai = Fcourse->delai;
    const QString aFaire = Fcourse->aFaire;
    const bool tikz = Fcourse->tikz;
    const QByteArray document = Fcourse->document;
    const QString format = Fcourse->cible.isEmpty() ? Fcourse->format : QString();
    Fcourse.reset();
    // The next edit most likely keeps the preamble: its TeX loads the format while the user works.
    if (!format.isEmpty()) avance(tikz, format);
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
    compilateur.FtexAvance = false;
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
