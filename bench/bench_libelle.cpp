// What a repaint of the editor's window costs when a diagram holds one huge label: a resistor whose
// name is state.range(0) bytes of math (indices, exponents, Greek letters, spaces), painted through
// the real Qt canvas with the memory the window keeps from one paint to the next, as a hover or a
// scroll repaints it; and the paint of the same diagram that keeps nothing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/scene.h"
#include "editor/qtcanvas.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {

std::string libelleGeant(long octets) {
    static const std::string motif = "V_{cc}^2 \\alpha x_{1}{y} ";
    std::string s;
    while (static_cast<long>(s.size()) < octets) s += motif;
    s.resize(static_cast<std::size_t>(octets));
    return s;
}

void prepare(benchmark::State& state) {
    fichierIni = (std::filesystem::temp_directory_path() / "voltaro-bench-absent.ini").string();
    reinitialiseDocument();
    TDipole* d = TDipole::Create(dR).release();
    listeObjets.Add(d);
    d->SetPosition(200, 200);
    d->Fnom = libelleGeant(state.range(0));
}

void termine(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    canvasCourant = nullptr;
    reinitialiseDocument();
    listeNoeuds.Clear();
}

constexpr TRectF vue{0, 0, 1920, 1080};

void BM_RepeintLibelleGeant(benchmark::State& state) {
    prepare(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    TMemoireCanvas memoire;
    TDecouverteGardee decouverte;
    const auto peint = [&] {
        QPainter painter(&image);
        QtCanvas canvas(painter, image.size(), &memoire);
        DessineSchema(canvas, nullptr, vue, {}, &decouverte);
    };
    peint();  // the first paint, after the label changed
    for (auto _ : state) peint();
    termine(state);
}

void BM_PeintureNeuveLibelleGeant(benchmark::State& state) {
    prepare(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter, image.size());
        DessineSchema(canvas, nullptr, vue);
    }
    termine(state);
}

}  // namespace

BENCHMARK(BM_RepeintLibelleGeant)->Arg(1 << 16)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeintureNeuveLibelleGeant)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Arg(8 << 20)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    demarreModele();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    arreteModele();
    return 0;
}
