// What the LaTeX preview costs after an edit, once its 300 ms pause is over: the standalone document
// of a shipped example, the TeX chain of the dialect, and the first page rendered at the size of the
// panel. Each case runs the whole chain, so it measures TeX Live on this machine as much as the program.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <filesystem>
#include <string>

#include "compile/compilation.h"
#include "display/canvas.h"
#include "display/scene.h"
#include "latex/autonome.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {

void apercu(benchmark::State& etat, const std::string& exemple, bool tikz) {
    demarreModele();
    OuvreFichier(exemple);
    TCanvasMuet muet(840, 1160);  // the discovery of a paint, which every export follows
    DessineSchema(muet, nullptr);
    canvasCourant = nullptr;
    for (auto _ : etat) {
        modeTikz = tikz;
        const QByteArray document = QByteArray::fromStdString(documentAutonome(tikz));
        const TResultatCompilation r = TCompilateur::compile(tikz, document);
        if (r.etat != TResultatCompilation::Etat::reussi) {
            etat.SkipWithError("the example does not compile");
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
    arreteModele();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::filesystem::path dossier = std::filesystem::path(VOLTARO_SOURCE_DIR) / "examples" / "Exemples";
    for (const auto& f : std::filesystem::directory_iterator(dossier)) {
        if (f.path().extension() != ".pst") continue;
        for (const bool tikz : {true, false}) {
            const std::string nom = f.path().stem().string() + (tikz ? "/tikz" : "/pst");
            benchmark::RegisterBenchmark(nom.c_str(), apercu, f.path().string(), tikz)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
