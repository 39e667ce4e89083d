// Cost of the TikZ direction pass when many elements share one node, the pass as the paint and the
// export run it beside the pass as first written (which scanned each node's elements from the first
// at every step), on the same diagrams in the same run: wires stacked between two terminals, and
// junctions, some named, piled on one point with resistors whose terminals sit there too.
#include <benchmark/benchmark.h>

#include <string>

#include "display/dialecte.h"
#include "display/scene.h"
#include "model/affichage.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "schema_realiste.h"
#include "sens_tikz_ancien.h"

namespace {

using schema_realiste::element;

// n wires from terminal 1 of one resistor to terminal 2 of another.
void filsEmpiles(int n) {
    TDipole* a = element(TDipole::Create(dR));
    a->SetPosition(100, 100);
    TDipole* b = element(TDipole::Create(dR));
    b->SetPosition(300, 300);
    for (int k = 0; k < n; ++k) schema_realiste::relie(a, 1, b, 2);
}

// n junctions on one point, one in two named, and a resistor in ten with its terminal 1 there,
// wired to the junction before it: each resistor's path clears the named junctions at its end.
void jonctionsEmpilees(int n) {
    TCarrefour* precedente = nullptr;
    for (int k = 0; k < n; ++k) {
        TCarrefour* j = element(TCarrefour::Create());
        j->SetPosition(200, 200);
        if (k % 2 == 0) j->Fnom = "A";
        if (k % 10 == 0 && precedente != nullptr) {
            TDipole* r = element(TDipole::Create(dR));
            r->SetPosition(200, 200);
            const TPointF b = r->getBorne(1);
            r->SetPosition(400 - b.X, 400 - b.Y);
            schema_realiste::relie(precedente, 1, r, 1);
        }
        precedente = j;
    }
}

template <void (*forme)(int), bool ancien>
void BM_SensTikz(benchmark::State& state) {
    reinitialiseDocument();
    forme(static_cast<int>(state.range(0)));
    modeTikz = true;
    decouvreNoeuds();
    for (auto _ : state) {
        if (ancien) {
            benchmark::DoNotOptimize(sens_tikz_ancien::entresParLaBorne2().size());
        } else {
            calculeDepartsTikz();
            benchmark::DoNotOptimize(entresParLaBorne2.size());
        }
    }
    state.SetComplexityN(state.range(0));
    state.counters["noeuds"] = listeNoeuds.Count();
    modeTikz = false;
    reinitialiseDocument();
    listeNoeuds.Clear();
}

void tailles(benchmark::internal::Benchmark* b) {
    for (int n : {2000, 8000, 32000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

void taillesLineaires(benchmark::internal::Benchmark* b) {
    for (int n : {2000, 8000, 32000, 128000, 1000000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

BENCHMARK(BM_SensTikz<filsEmpiles, true>)->Name("SensTikzAncien/FilsEmpiles")->Apply(tailles);
BENCHMARK(BM_SensTikz<filsEmpiles, false>)->Name("SensTikz/FilsEmpiles")->Apply(taillesLineaires);
BENCHMARK(BM_SensTikz<jonctionsEmpilees, true>)->Name("SensTikzAncien/JonctionsEmpilees")->Apply(tailles);
BENCHMARK(BM_SensTikz<jonctionsEmpilees, false>)->Name("SensTikz/JonctionsEmpilees")->Apply(taillesLineaires);

int main(int argc, char** argv) {
    demarreModele();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    arreteModele();
    return 0;
}
