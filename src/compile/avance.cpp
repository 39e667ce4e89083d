// The programs of the next run, started as soon as the previous picture is in: a TeX with the format
// loaded, waiting for its document, and for PSTricks a Ghostscript with its interpreter set up, waiting
// for the PostScript. An edit then pays for its picture only.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <utility>

#include "compile/compilation.h"
#include "compile/course.h"
#include "compile/tube.h"

namespace {

// A file replaced since it was read has another size or time.
QString etatFichier(const QString& chemin) {
    const QFileInfo f(chemin);
    return QString::number(f.size()) + ' ' + QString::number(f.lastModified().toMSecsSinceEpoch());
}

}  // namespace

void TCompilateur::setTexAvance(bool avance) {
    FtexAvance = avance;
    if (!avance) Favance.reset();
}

void TCompilateur::setGhostscriptAvance(bool avance) {
    FghostscriptAvance = avance;
    if (!avance) Favance.reset();
}

qint64 TCompilateur::processusAvance() const {
    return Favance && Favance->processus ? Favance->processus->processId() : 0;
}

qint64 TCompilateur::ghostscriptAvance() const {
    return Favance && Favance->ghostscript ? Favance->ghostscript->processId() : 0;
}

void TCompilateur::avance(bool tikz, const QString& format) {
    Favance.reset();
    if (!FtexAvance || format.isEmpty()) return;
    auto c = std::make_unique<Course>();
    c->tikz = tikz;
    c->format = format;
    c->delai = Fdelai;
    c->empreinteFormat = etatFichier(format);
    c->avance = true;
    const QString temporaire = QDir(c->dossier.path()).filePath(nomTemporaire);
    c->environnement = environnement(temporaire);
    if (!c->dossier.isValid() || !QDir().mkdir(temporaire)) return;
    c->tube = ouvreTube(QDir(c->dossier.path()).filePath(QString(nomDocument) + ".tex"));
    const Etape e = chaine(tikz, false, format).front();
    const QString chemin = QStandardPaths::findExecutable(e.programme);
    if (c->tube < 0 || chemin.isEmpty()) return;
    // TeX would read the pipe's first line for a format to load before loading its own, and lose it.
    QStringList arguments = e.arguments;
    arguments.insert(arguments.size() - 1, "-no-parse-first-line");
    c->processus = nouveauProgramme(*c, arguments, chemin, e.journal);
    // One that ends while it waits is of no use: the next request starts its own.
    connect(c->processus, &QProcess::finished, this, [this] { Favance.reset(); });
    connect(c->processus, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erreur) {
        if (erreur == QProcess::FailedToStart) Favance.reset();
    });
    c->attente.start();
    c->processus->start();
    if (!tikz && FghostscriptAvance && !FghostscriptRate) avanceGhostscript(*c);
    Favance = std::move(c);
}

// Most of what Ghostscript takes for a small picture is setting up its interpreter: done while the user
// edits, the PostScript of the picture is all that is left to it. Without a pipe or a Ghostscript, the
// run converts with ps2pdf as usual.
void TCompilateur::avanceGhostscript(Course& c) {
    const Etape e = chaine(false, false, c.format, true).back();
    const QString chemin = QStandardPaths::findExecutable(e.programme);
    if (chemin.isEmpty()) return;
    c.tubeGhostscript = ouvreTube(QDir(c.dossier.path()).filePath(nomTubePostScript));
    if (c.tubeGhostscript < 0) return;
    // A Ghostscript that ends before its step is not looked at until then: its step goes to ps2pdf.
    c.ghostscript = nouveauProgramme(c, e.arguments, chemin, e.journal);
    c.ghostscript->start();
}

std::unique_ptr<TCompilateur::Course> TCompilateur::prendAvance(bool tikz, const QString& format,
                                                                const QByteArray& document) {
    if (!Favance) return nullptr;
    std::unique_ptr<Course> c = std::move(Favance);
    // Anything else and it is killed: the dialect, the preamble or the format changed, or the limits.
    if (c->tikz != tikz || c->format != format || c->delai != Fdelai || c->attente.elapsed() > attenteMaxMs ||
        c->processus->state() == QProcess::NotRunning || c->empreinteFormat != etatFichier(format) ||
        !tubeContient(c->tube, document.size()))
        return nullptr;
    disconnect(c->processus, nullptr, this, nullptr);
    return c;
}

void TCompilateur::adopte(std::unique_ptr<Course> course) {
    Course& c = *course;
    if (!ecritTube(c.tube, c.document)) {
        // Nothing TeX can use was written: the run goes the usual way, from the format.
        auto usuelle = std::make_unique<Course>();
        usuelle->chrono = c.chrono;
        usuelle->etapes = chaine(c.tikz, c.avecSvg, c.format);
        usuelle->document = c.document;
        usuelle->tikz = c.tikz;
        usuelle->avecSvg = c.avecSvg;
        usuelle->delai = c.delai;
        usuelle->format = c.format;
        course.reset();
        demarre(std::move(usuelle));
        return;
    }
    c.ecrits = c.document.size();
    suit(*c.processus);
    Fsurveillance.start();
    Fouverture.start();
    Fcourse = std::move(course);
}

bool TCompilateur::prendGhostscript() {
    Course& c = *Fcourse;
    const QString postscript = QDir(c.dossier.path()).filePath(QString(nomDocument) + ".ps");
    const qint64 taille = QFileInfo(postscript).size();
    QFile f(postscript);
    // A PostScript longer than a pipe is given, or a Ghostscript that did not wait for it: ps2pdf.
    if (c.ghostscript == nullptr || c.ghostscript->state() != QProcess::Running ||
        !tubeContient(c.tubeGhostscript, taille) || !f.open(QIODevice::ReadOnly) ||
        !ecritTube(c.tubeGhostscript, f.readAll()))
        return false;
    c.ecritsGhostscript = taille;
    c.processus = std::exchange(c.ghostscript, nullptr);
    suit(*c.processus);
    Fouverture.start();
    return true;
}

void TCompilateur::repliGhostscript(bool echec) {
    Course& c = *Fcourse;
    c.repli = echec;
    c.etapes = chaine(c.tikz, c.avecSvg, c.format);
    if (c.tubeGhostscript >= 0) ::close(c.tubeGhostscript);
    c.tubeGhostscript = -1;
    Course::arrete(std::exchange(c.ghostscript, nullptr));
    Course::arrete(std::exchange(c.processus, nullptr));
    // What it may have begun is not taken for ps2pdf's.
    QFile::remove(QDir(c.dossier.path()).filePath(c.etapes[c.index].sortie));
}
