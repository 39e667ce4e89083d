// Cost of every pass over a diagram as it grows: load, save, node discovery, the scene paint on the
// canvas that draws nothing and onto a screen-sized image through the real Qt canvas, both exports,
// and the memory a loaded diagram takes per element. The diagrams come from the realistic generator
// (every kind, wires, junctions, arrows, labels) at 1k, 10k, 40k and 160k elements; scripts/bench
// prints the table and the growth from each size to the next.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "display/scene.h"
#include "editor/qtcanvas.h"
#include "latex/latex.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "persistence/inifile.h"
#include "schema_realiste.h"

// Bytes the program holds on the heap, and the most it held since the last reset: the peak of a
// load is what a user's machine must have free to open the diagram.
namespace {
std::atomic<long long> octetsTenus{0};
std::atomic<long long> octetsPic{0};

void compteAllocation(std::size_t n) {
    const long long tenus = octetsTenus.fetch_add(static_cast<long long>(n)) + static_cast<long long>(n);
    long long pic = octetsPic.load();
    while (tenus > pic && !octetsPic.compare_exchange_weak(pic, tenus)) {
    }
}
}  // namespace

// Each block carries its size in front of it so that the release can be counted.
void* operator new(std::size_t n) {
    void* p = std::malloc(n + alignof(std::max_align_t));
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    compteAllocation(n);
    return static_cast<char*>(p) + alignof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    void* bloc = static_cast<char*>(p) - alignof(std::max_align_t);
    octetsTenus.fetch_sub(static_cast<long long>(*static_cast<std::size_t*>(bloc)));
    std::free(bloc);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

const std::filesystem::path& fichierTemporaire() {
    static const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() / ("voltaro-bench-" + std::to_string(::getpid()) + ".pst");
    return chemin;
}

void preparation(benchmark::State& state) {
    // Elements take no remembered defaults here: the settings file points nowhere.
    fichierIni = (std::filesystem::temp_directory_path() / "voltaro-bench-absent.ini").string();
    puitsPressePapier = [](const std::string& texte) { benchmark::DoNotOptimize(texte.size()); };
    reinitialiseDocument();
    schema_realiste::construit(static_cast<int>(state.range(0)));
}

void fin(benchmark::State& state) {
    state.SetComplexityN(listeObjets.Count());
    state.counters["elements"] = listeObjets.Count();
    canvasCourant = nullptr;
    reinitialiseDocument();
    listeNoeuds.Clear();
}

// The editor's view: a full-HD window onto the top left of the page.
constexpr TRectF vue{0, 0, 1920, 1080};

void BM_Chargement(benchmark::State& state) {
    preparation(state);
    SauveFichier(fichierTemporaire().string());
    reinitialiseDocument();
    for (auto _ : state) {
        reinitialiseDocument();
        const long long avant = octetsTenus.load();
        octetsPic = avant;
        OuvreFichier(fichierTemporaire().string());
        state.counters["octets_par_element"] =
            static_cast<double>(octetsPic.load() - avant) / static_cast<double>(listeObjets.Count());
    }
    std::filesystem::remove(fichierTemporaire());
    fin(state);
}

void BM_Sauvegarde(benchmark::State& state) {
    preparation(state);
    for (auto _ : state) SauveFichier(fichierTemporaire().string());
    std::filesystem::remove(fichierTemporaire());
    fin(state);
}

void BM_Decouverte(benchmark::State& state) {
    preparation(state);
    for (auto _ : state) {
        decouvreNoeuds();
        benchmark::DoNotOptimize(listeNoeuds.Count());
    }
    fin(state);
}

// What a repaint costs the editor itself, without the painter's own work, when nothing moved (a
// hover, a scroll): the window keeps its discovery.
void BM_PeintureMuette(benchmark::State& state) {
    preparation(state);
    TCanvasMuet canvas(vue.Right, vue.Bottom);
    TDecouverteGardee decouverte;
    // The paints that discover, before the window is at rest.
    for (int k = 0; k < 2; ++k) DessineSchema(canvas, nullptr, vue, {}, &decouverte);
    for (auto _ : state) DessineSchema(canvas, nullptr, vue, {}, &decouverte);
    fin(state);
}

// A step of a drag: one element moves a grid step and back, so every paint discovers again.
void BM_GlisseMuette(benchmark::State& state) {
    preparation(state);
    TCanvasMuet canvas(vue.Right, vue.Bottom);
    TDecouverteGardee decouverte;
    TObjet* glisse = listeObjets[listeObjets.Count() / 2];
    float pas = 10;
    for (auto _ : state) {
        glisse->Offset(pas, 0);
        pas = -pas;
        DessineSchema(canvas, glisse, vue, {}, &decouverte);
    }
    fin(state);
}

// The editor's repaint while the view stays (a drag, a hover): the window keeps its page and grid.
void BM_PeintureQt(benchmark::State& state) {
    preparation(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    TMemoireCanvas fond;
    TDecouverteGardee decouverte;
    const auto peint = [&] {
        QPainter painter(&image);
        QtCanvas canvas(painter, image.size(), &fond);
        DessineSchema(canvas, nullptr, vue, {}, &decouverte);
    };
    // The paints that draw the grid and discover, before the window is at rest.
    for (int k = 0; k < 2; ++k) peint();
    for (auto _ : state) peint();
    fin(state);
}

// A paint with nothing kept: the first one, or the first after an edit and a zoom together.
void BM_PeintureQtNeuve(benchmark::State& state) {
    preparation(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter, image.size());
        DessineSchema(canvas, nullptr, vue);
    }
    fin(state);
}

// A step of a drag as the window paints it: the element moves, the view and its grid stay.
void BM_GlisseQt(benchmark::State& state) {
    preparation(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    TMemoireCanvas memoire;
    TDecouverteGardee decouverte;
    TObjet* glisse = listeObjets[listeObjets.Count() / 2];
    const auto peint = [&] {
        QPainter painter(&image);
        QtCanvas canvas(painter, image.size(), &memoire);
        DessineSchema(canvas, glisse, vue, {}, &decouverte);
    };
    peint();  // the grid, drawn once the view is set
    float pas = 10;
    for (auto _ : state) {
        glisse->Offset(pas, 0);
        pas = -pas;
        peint();
    }
    fin(state);
}

void BM_SchemaPST(benchmark::State& state) {
    preparation(state);
    for (auto _ : state) schemaPST();
    fin(state);
}

void BM_SchemaTikz(benchmark::State& state) {
    preparation(state);
    for (auto _ : state) schemaTikz();
    fin(state);
}

// A hand-made or hostile file: one element's section repeating one key, or holding lines without
// "=", state.range(0) times. Kept lines, the reading the first key gives.
void BM_ClesRepetees(benchmark::State& state) {
    std::string texte = "[D0]\r\nX=100\r\nY=100\r\n";
    for (long i = 0; i < state.range(0); ++i) texte += i % 2 == 0 ? "X=7\r\n" : "pas une cle\r\n";
    for (auto _ : state) {
        TMemIniFile F = TMemIniFile::depuisOctets(texte);
        benchmark::DoNotOptimize(F.ReadInteger("D0", "Y", 0));
    }
    state.SetComplexityN(state.range(0));
}

void tailles(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 10000, 40000, 160000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

BENCHMARK(BM_Chargement)->Apply(tailles);
BENCHMARK(BM_Sauvegarde)->Apply(tailles);
BENCHMARK(BM_Decouverte)->Apply(tailles);
BENCHMARK(BM_PeintureMuette)->Apply(tailles);
BENCHMARK(BM_PeintureQt)->Apply(tailles);
BENCHMARK(BM_GlisseMuette)->Apply(tailles);
BENCHMARK(BM_PeintureQtNeuve)->Apply(tailles);
BENCHMARK(BM_GlisseQt)->Apply(tailles);
BENCHMARK(BM_SchemaPST)->Apply(tailles);
BENCHMARK(BM_SchemaTikz)->Apply(tailles);
BENCHMARK(BM_ClesRepetees)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) {
    // Text is measured and drawn through the platform's fonts, which need a GUI application; no window
    // is ever shown.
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
