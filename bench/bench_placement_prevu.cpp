// What the wire tool pays each time the mouse reaches a new target while a wire follows it: the
// layout run on a copy of the diagram with the pending wire, at 1k and 10k elements. The wire goes
// from the first dipole's free terminal to a junction the click would make on empty space. Beside it,
// the same layout run on the diagram itself, which every edit runs to complete its undo record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "display/canvas.h"
#include "display/placement_prevu.h"
#include "display/scene.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "schema_realiste.h"

namespace {

void BM_PlacementPrevu(benchmark::State& state) {
    fichierIni = (std::filesystem::temp_directory_path() / "voltaro-bench-absent.ini").string();
    reinitialiseDocument();
    schema_realiste::construit(static_cast<int>(state.range(0)));
    TCanvasMuet muet(1920, 1080);
    DessineSchema(muet, nullptr);
    TObjet* depart = nullptr;
    for (TObjet* o : listeObjets)
        if (o->genreObjet() == Un_dipole) {
            depart = o;
            break;
        }
    auto jonction = TCarrefour::Create();
    jonction->FPointF = {depart->getBorne(2).X + 200, depart->getBorne(2).Y};
    auto fil = Tlien::Create();
    fil->Debut = depart;
    fil->BorneDebut = 2;
    fil->Fin = jonction.get();
    fil->BorneFin = 1;
    for (auto _ : state) benchmark::DoNotOptimize(placementsPrevus({jonction.get(), fil.get()}).size());
    state.counters["elements"] = listeObjets.Count();
    canvasCourant = nullptr;
    reinitialiseDocument();
    listeNoeuds.Clear();
}
BENCHMARK(BM_PlacementPrevu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What every edit now pays before its record is complete: the layout run on the diagram itself, here
// at rest, where one paint finds nothing to move.
void BM_DisposeSchema(benchmark::State& state) {
    fichierIni = (std::filesystem::temp_directory_path() / "voltaro-bench-absent.ini").string();
    reinitialiseDocument();
    schema_realiste::construit(static_cast<int>(state.range(0)));
    TCanvasMuet muet(1920, 1080);
    DessineSchema(muet, nullptr);
    canvasCourant = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(disposeSchema().size());
    state.counters["elements"] = listeObjets.Count();
    reinitialiseDocument();
    listeNoeuds.Clear();
}
BENCHMARK(BM_DisposeSchema)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
