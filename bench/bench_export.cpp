// Cost of node discovery, of a whole scene paint and of both diagram exports on large diagrams: a
// ladder of resistors joined by wires, with a junction and a ground at every rung. The editor repaints
// the whole scene, discovery included, at every move of a dragged element.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "display/scene.h"
#include "latex/latex.h"
#include "model/voltaroker.h"

namespace {

void construitEchelle(int barreaux) {
    reinitialiseDocument();
    TObjet* precedent = nullptr;
    for (int i = 0; i < barreaux; ++i) {
        const float x = 80.0f * static_cast<float>(i + 1);
        auto r = TDipole::CreateSimple();
        r->FPointF = {x, 100};
        r->Fnom = "R_" + std::to_string(i);
        TObjet* resistance = r.release();
        listeObjets.Add(resistance);
        auto c = TCarrefour::Create();
        c->FPointF = {x + 40, 100};
        TObjet* carrefour = c.release();
        listeObjets.Add(carrefour);
        auto m = TMonopole::Create();
        m->FPointF = {x + 40, 200};
        TObjet* masse = m.release();
        listeObjets.Add(masse);
        auto montant = Tlien::Create();
        montant->Debut = carrefour;
        montant->BorneDebut = 1;
        montant->Fin = masse;
        montant->BorneFin = 1;
        listeObjets.Add(montant.release());
        if (precedent != nullptr) {
            auto l = Tlien::Create();
            l->Debut = precedent;
            l->BorneDebut = 1;
            l->Fin = resistance;
            l->BorneFin = 1;
            listeObjets.Add(l.release());
        }
        precedent = carrefour;
    }
}

void preparation() {
    // Elements take no remembered defaults here: the settings file points nowhere.
    fichierIni = (std::filesystem::temp_directory_path() / "voltaro-bench-absent.ini").string();
    puitsPressePapier = [](const std::string& texte) { benchmark::DoNotOptimize(texte.size()); };
}

void BM_Decouverte(benchmark::State& state) {
    preparation();
    construitEchelle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        preparerNoeuds();
        for (TObjet* o : listeObjets) o->ChercheNoeuds();
        benchmark::DoNotOptimize(listeNoeuds.Count());
    }
    state.SetComplexityN(state.range(0));
    reinitialiseDocument();
    listeNoeuds.Clear();
}

void BM_Peinture(benchmark::State& state) {
    preparation();
    construitEchelle(static_cast<int>(state.range(0)));
    // A surface the size of a large screen: the grid's cost is part of every paint.
    TCanvasMuet canvas(1920, 1080);
    for (auto _ : state) DessineSchema(canvas, nullptr);
    state.SetComplexityN(state.range(0));
    canvasCourant = nullptr;
    reinitialiseDocument();
    listeNoeuds.Clear();
}

void BM_SchemaPST(benchmark::State& state) {
    preparation();
    construitEchelle(static_cast<int>(state.range(0)));
    for (auto _ : state) schemaPST();
    state.SetComplexityN(state.range(0));
    reinitialiseDocument();
    listeNoeuds.Clear();
}

void BM_SchemaTikz(benchmark::State& state) {
    preparation();
    construitEchelle(static_cast<int>(state.range(0)));
    for (auto _ : state) schemaTikz();
    state.SetComplexityN(state.range(0));
    reinitialiseDocument();
    listeNoeuds.Clear();
}

}  // namespace

BENCHMARK(BM_Decouverte)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(BM_Peinture)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(BM_SchemaPST)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(BM_SchemaTikz)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
