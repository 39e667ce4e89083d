// The undo journal: a bounded stack of records, each able to reverse its own edit. There is no redo.
// A record owns its private copy (moves and modifications) and, until restored, the elements a
// deletion took out of listeObjets; the journal owns its records.
#pragma once

#include <memory>
#include <vector>

#include "model/voltaroker.h"

enum TgenreSauvegarde : std::uint8_t { uDelete, uAdd, uMove, uModif };

class Tsauvegarde {
public:
    Tsauvegarde(TObjet* objetCourant, TgenreSauvegarde aUndo);
    ~Tsauvegarde();
    Tsauvegarde(const Tsauvegarde&) = delete;
    Tsauvegarde& operator=(const Tsauvegarde&) = delete;

    void AddObjetDetruit(std::unique_ptr<TObjet> Aobjet);
    void Restaure();

    TgenreSauvegarde genre() const { return Fundo; }
    TObjet* objetSauve() const { return FobjetSauve; }
    const TObjet* copie() const { return Fobjet.get(); }
    int nombreDetruits() const { return static_cast<int>(FpileDelete.size()); }

private:
    std::unique_ptr<TObjet> Fobjet;
    TObjet* FobjetSauve;
    TgenreSauvegarde Fundo;
    std::vector<std::unique_ptr<TObjet>> FpileDelete;  // last added on top
};

class TpileSauvegarde {
public:
    static constexpr int capacite = 21;
    static constexpr int evictionParLot = 6;

    void push(std::unique_ptr<Tsauvegarde> s);
    std::unique_ptr<Tsauvegarde> pop();  // nullptr when empty
    int count() const { return static_cast<int>(Liste.size()); }
    void Reset();
    ~TpileSauvegarde() { Reset(); }

private:
    std::vector<std::unique_ptr<Tsauvegarde>> Liste;  // oldest first
};
