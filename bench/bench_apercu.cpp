// What the LaTeX preview costs after an edit, once its 300 ms pause is over: the standalone document
// of a shipped example, the TeX chain of the dialect, and the first page rendered at the size of the
// panel. Each case runs the whole chain, so it measures TeX Live on this machine as much as the program.
//
// Five ways for each example and dialect, side by side in one run: "full", every package loaded by
// TeX for every picture (the run without a folder of formats); "first", the first picture with an empty
// cache, while its preamble is dumped beside it; "format", an edit once the dumped preamble is there,
// TeX started for it; "warm", the same edit when TeX was started after the previous picture and waits
// with its format loaded, where an edit compiles after a pause of 300 ms (left out of the timing), its
// PostScript converted by ps2pdf; "short", PSTricks only, the editor's way: the same, and a Ghostscript
// started with that TeX converts the PostScript.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>

#include "compile/compilation.h"
#include "display/canvas.h"
#include "display/scene.h"
#include "latex/autonome.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {

enum class Voie { complete, premiere, format, avance, courte };

constexpr int pauseEditionMs = 300;  // the preview's, between an edit and its compile

// Runs one request and waits for its picture; a dump it started goes on beside it.
TResultatCompilation demande(TCompilateur& compilateur, bool tikz, const QByteArray& document) {
    QSignalSpy spy(&compilateur, &TCompilateur::termine);
    compilateur.lance(tikz, document);
    if (spy.isEmpty()) spy.wait(60000);
    if (!spy.isEmpty()) return spy.takeFirst().at(0).value<TResultatCompilation>();
    TResultatCompilation r;
    r.etat = TResultatCompilation::Etat::delaiDepasse;
    return r;
}

void finitDump(TCompilateur& compilateur) {
    QSignalSpy spy(&compilateur, &TCompilateur::formatTermine);
    if (compilateur.formeEnCours()) spy.wait(60000);
}

void apercu(benchmark::State& etat, const std::string& exemple, bool tikz, Voie voie) {
    demarreModele();
    OuvreFichier(exemple);
    TCanvasMuet muet(840, 1160);  // the discovery of a paint, which every export follows
    DessineSchema(muet, nullptr);
    canvasCourant = nullptr;
    modeTikz = tikz;
    const QByteArray document = QByteArray::fromStdString(documentAutonome(tikz));
    QTemporaryDir cache;
    TCompilateur compilateur;
    if (voie != Voie::complete) compilateur.setDossierFormats(cache.path());
    const bool chaude = voie == Voie::avance || voie == Voie::courte;
    compilateur.setTexAvance(chaude);
    compilateur.setGhostscriptAvance(voie == Voie::courte);
    if (voie != Voie::complete && voie != Voie::premiere) {
        demande(compilateur, tikz, document);
        finitDump(compilateur);
    }
    for (auto _ : etat) {
        if (voie == Voie::premiere) {
            etat.PauseTiming();
            finitDump(compilateur);
            QDir(cache.path()).removeRecursively();
            etat.ResumeTiming();
        }
        if (chaude) {
            etat.PauseTiming();
            QTest::qWait(pauseEditionMs);
            etat.ResumeTiming();
        }
        modeTikz = tikz;
        const QByteArray texte = QByteArray::fromStdString(documentAutonome(tikz));
        const TResultatCompilation r = demande(compilateur, tikz, texte);
        const bool rapide = voie != Voie::complete && voie != Voie::premiere;
        if (r.etat != TResultatCompilation::Etat::reussi || r.rapide != rapide || r.chaud != chaude ||
            r.ghostscriptChaud != (voie == Voie::courte && !tikz)) {
            etat.SkipWithError("the example does not compile, or not the way measured");
            break;
        }
        QByteArray octets = r.pdf;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&tampon);
        const QImage image = pdf.render(0, QSize(360, 300));
        benchmark::DoNotOptimize(image.constBits());
    }
    finitDump(compilateur);
    arreteModele();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::filesystem::path dossier = std::filesystem::path(VOLTARO_SOURCE_DIR) / "examples" / "Exemples";
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
        if (f.path().extension() != ".pst") continue;
        for (const bool tikz : {true, false}) {
            for (const auto& [voie, nomVoie] : {std::pair{Voie::complete, "/full"},
                                                {Voie::premiere, "/first"},
                                                {Voie::format, "/format"},
                                                {Voie::avance, "/warm"},
                                                {Voie::courte, "/short"}}) {
                if (tikz && voie == Voie::courte) continue;  // for TikZ it is the warm way
                const std::string nom = f.path().stem().string() + (tikz ? "/tikz" : "/pst") + nomVoie;
                benchmark::RegisterBenchmark(nom.c_str(), apercu, f.path().string(), tikz, voie)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Iterations(5);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
