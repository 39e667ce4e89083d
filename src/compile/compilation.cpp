/*
 * Turns a LaTeX document into a PDF, and an SVG on request, by running external programs one at a
 * time from the event loop. lance writes the document into a temporary folder held by a Course,
 * and etapeSuivante starts the program of the current step. Its finished signal leads to finEtape,
 * which goes on to the next step or collects the files. A chain under way ends in finit, which
 * drops the Course and emits termine, or in annule, which emits nothing.
 */
#include "compile/compilation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

constexpr const char* nomDocument = "diagramme";

struct Etape {
    QString programme;
    QStringList arguments;
    QString sortie;    // the file the step must leave behind
    bool tex = false;  // its errors are in the TeX log
};

// Each step reads the file the one before it left, so the order is fixed. With tikz false and
// avecSvg true the chain is latex, dvips, ps2pdf, pdftocairo; with tikz true and avecSvg false it
// is pdflatex alone. It is never empty, which lance relies on when it calls front().
std::vector<Etape> chaine(bool tikz, bool avecSvg) {
    const QString tex = QString(nomDocument) + ".tex";
    const QString base = nomDocument;
    // nonstopmode keeps TeX from prompting, halt-on-error makes the first error end the run, and
    // no-shell-escape stops the document from running commands.
    const QStringList optionsTex{"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", tex};
    std::vector<Etape> etapes;
    if (tikz) {
        etapes.push_back({"pdflatex", optionsTex, base + ".pdf", true});
    } else {
        etapes.push_back({"latex", optionsTex, base + ".dvi", true});
        etapes.push_back({"dvips", {"-q", base + ".dvi", "-o", base + ".ps"}, base + ".ps", false});
        etapes.push_back({"ps2pdf", {base + ".ps", base + ".pdf"}, base + ".pdf", false});
    }
    if (avecSvg)
        etapes.push_back({"pdftocairo", {"-svg", base + ".pdf", base + ".svg"}, base + ".svg", false});
    return etapes;
}

QByteArray litTout(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

QString paquetProgramme(const QString& programme) {
    if (programme == "pdflatex" || programme == "latex") return "texlive-latex-base";
    if (programme == "dvips") return "texlive-binaries";
    if (programme == "ps2pdf") return "ghostscript";
    if (programme == "pdftocairo") return "poppler-utils";
    return {};
}

// An error followed by "l.12 ..." gets ligne 12 and, as source, the twelfth line of document. One
// with no such line in reach keeps ligne 0 and an empty source.
QList<TErreurTex> erreursJournal(const QString& journal, const QByteArray& document) {
    static const QRegularExpression numeroLigne(R"(^l\.([0-9]+))");
    // TeX writes the context of an error within a few lines after it, ending with "l.N".
    constexpr int contexteMax = 12;
    const QStringList lignes = journal.split('\n');
    const QList<QByteArray> source = document.split('\n');
    QList<TErreurTex> erreurs;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // -halt-on-error adds a line of its own after the error that stopped the run.
        if (!lignes[i].startsWith('!') || lignes[i].contains("==> Fatal error occurred")) continue;
        TErreurTex e;
        QStringList message{lignes[i].trimmed()};
        for (qsizetype j = i + 1; j < lignes.size() && j <= i + contexteMax; ++j) {
            if (lignes[j].startsWith('!')) {
                // The outer loop's ++i then lands on j, so this next error gets an entry of its
                // own: with errors at 10 and 13, i becomes 12, then 13.
                i = j - 1;
                break;
            }
            const QRegularExpressionMatch m = numeroLigne.match(lignes[j]);
            if (m.hasMatch()) {
                message << lignes[j].trimmed();
                e.ligne = m.captured(1).toInt();
                i = j;
                break;
            }
            if (!lignes[j].trimmed().isEmpty()) message << lignes[j].trimmed();
        }
        e.message = message.join('\n');
        // TeX counts lines from 1 and the list from 0. A number past the end of the document
        // leaves source empty instead of reading out of range.
        if (e.ligne > 0 && e.ligne <= source.size())
            e.source = QString::fromUtf8(source[e.ligne - 1]).trimmed();
        erreurs << e;
    }
    return erreurs;
}

struct TCompilateur::Course {
    QTemporaryDir dossier;
    std::vector<Etape> etapes;
    std::size_t index = 0;
    QByteArray document;
    bool avecSvg = false;
    QProcess* processus = nullptr;  // a child of the compiler
    QElapsedTimer chrono;

    // Stops the running program before the folder it works in is removed. The process object itself
    // may be the sender of the call that got here: it is deleted once control is back in the loop.
    ~Course() {
        if (processus == nullptr) return;
        // Disconnected first, or the kill would deliver finished to finEtape while the Course is
        // being destroyed.
        processus->disconnect();
        if (processus->state() != QProcess::NotRunning) {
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
}

// Defined here because unique_ptr needs the complete Course to delete it. A chain still running is
// killed without a report.
TCompilateur::~TCompilateur() = default;

bool TCompilateur::enCours() const {
    return Fcourse != nullptr;
}

void TCompilateur::annule() {
    Fminuterie.stop();
    Fcourse.reset();
}

// The Course stays local until the document is written, so both early failures emit termine with
// enCours() false. They do so before lance returns, as does a first program that is not installed.
void TCompilateur::lance(bool tikz, const QByteArray& document, bool avecSvg) {
    annule();
    auto course = std::make_unique<Course>();
    course->chrono.start();
    course->etapes = chaine(tikz, avecSvg);
    course->document = document;
    course->avecSvg = avecSvg;
    if (!course->dossier.isValid()) {
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = course->etapes.front().programme;
        r.erreurs << TErreurTex{"cannot create a temporary folder: " + course->dossier.errorString(), 0, {}};
        emit termine(r);
        return;
    }
    QFile f(QDir(course->dossier.path()).filePath(QString(nomDocument) + ".tex"));
    // flush sends the buffered bytes out now, so a full disk shows up here and not as a TeX error
    // on a truncated document.
    if (!f.open(QIODevice::WriteOnly) || f.write(document) != document.size() || !f.flush()) {
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = course->etapes.front().programme;
        r.erreurs << TErreurTex{"cannot write the document: " + f.errorString(), 0, {}};
        emit termine(r);
        return;
    }
    f.close();
    // Started once for the whole chain, not per step, and before etapeSuivante, which may already
    // end the run and must then find the timer to stop.
    Fminuterie.start(Fdelai);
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
        // finit destroys the Course, so c and e dangle afterwards and the return must follow at
        // once.
        finit(std::move(r));
        return;
    }
    c.processus = new QProcess(this);
    QProcess& p = *c.processus;
    p.setWorkingDirectory(c.dossier.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());  // TeX must never wait for an answer
    connect(&p, &QProcess::finished, this, [this](int code, QProcess::ExitStatus statut) {
        // A crashed program has no meaningful exit code; -1 makes finEtape treat it as a failure
        // even if the output file exists.
        finEtape(statut == QProcess::NormalExit ? code : -1);
    });
    // After FailedToStart no finished signal comes, so without this the chain would wait for the
    // time limit.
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

void TCompilateur::finEtape(int code) {
    Course& c = *Fcourse;
    const Etape& e = c.etapes[c.index];
    const QDir dossier(c.dossier.path());
    const QString sortieProgramme = QString::fromLocal8Bit(c.processus->readAll());
    const bool produit = QFileInfo::exists(dossier.filePath(e.sortie));
    if (code != 0 || !produit) {
        TResultatCompilation r;
        r.etat = TResultatCompilation::Etat::erreurTex;
        r.programme = e.programme;
        // Only a TeX step reads the log: after a failed dvips the folder still holds the log of
        // the latex run that succeeded.
        if (e.tex) {
            r.journal = QString::fromUtf8(litTout(dossier.filePath(QString(nomDocument) + ".log")));
            r.erreurs = erreursJournal(r.journal, c.document);
        }
        if (r.journal.isEmpty()) r.journal = sortieProgramme;
        // A failure seen here carries at least one error: the first eight lines of the program's
        // output or, when it printed nothing, a message built here such as "dvips wrote no
        // diagramme.ps".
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
        // Cleared so that ~Course finds no process if the next program is not installed.
        c.processus = nullptr;
        etapeSuivante();
        return;
    }
    TResultatCompilation r;
    // Read before finit, which removes the folder along with the Course.
    r.pdf = litTout(dossier.filePath(QString(nomDocument) + ".pdf"));
    if (c.avecSvg) r.svg = litTout(dossier.filePath(QString(nomDocument) + ".svg"));
    finit(std::move(r));
}

void TCompilateur::finit(TResultatCompilation resultat) {
    // The course is dropped before the result goes out, so that a receiver may start the next one.
    Fminuterie.stop();
    resultat.millisecondes = Fcourse->chrono.elapsed();
    Fcourse.reset();
    emit termine(resultat);
}

TResultatCompilation TCompilateur::compile(bool tikz, const QByteArray& document, bool avecSvg, int delai) {
    TCompilateur compilateur;
    compilateur.setDelai(delai);
    TResultatCompilation resultat;
    bool fini = false;
    QEventLoop boucle;
    connect(&compilateur, &TCompilateur::termine, &boucle, [&](const TResultatCompilation& r) {
        resultat = r;
        fini = true;
        boucle.quit();
    });
    compilateur.lance(tikz, document, avecSvg);
    // termine may already have come during lance, when quit had no loop to stop; exec would then
    // never return.
    if (!fini) boucle.exec();
    return resultat;
}
