// The undo journal. Ownership is the point of this file: a uDelete record owns the elements it took
// out until it puts them back; a uMove or uModif record owns its copy; the journal owns its records
// and destroys those it evicts or resets.
#include "model/undo.h"

Tsauvegarde::Tsauvegarde(TObjet* objetCourant, TgenreSauvegarde aUndo)
    : FobjetSauve(objetCourant), Fundo(aUndo) {
    if (aUndo == uMove || aUndo == uModif) {
        int modele = 0;
        if (auto d = dynamic_cast<const TDipole*>(objetCourant)) modele = d->Modele;
        if (auto t = dynamic_cast<const TTripole*>(objetCourant)) modele = t->Modele;
        if (auto q = dynamic_cast<const TQuadripole*>(objetCourant)) modele = q->Modele;
        Fobjet = creeObjet(objetCourant->genreObjet(), modele);
        Fobjet->Assign(*objetCourant);
        if (aUndo == uMove) Fobjet->FPointF = objetCourant->oldPoint();
    }
}

Tsauvegarde::~Tsauvegarde() {
    // Deleted elements go in the order a stack gives them back: last added first.
    while (!FpileDelete.empty()) FpileDelete.pop_back();
}

void Tsauvegarde::AddObjetDetruit(std::unique_ptr<TObjet> Aobjet) {
    FpileDelete.push_back(std::move(Aobjet));
}

void Tsauvegarde::Restaure() {
    switch (Fundo) {
        case uDelete:
            while (!FpileDelete.empty()) {
                listeObjets.Add(FpileDelete.back().release());
                FpileDelete.pop_back();
            }
            break;
        case uAdd:
            listeObjets.Remove(FobjetSauve);
            delete FobjetSauve;
            FobjetSauve = nullptr;
            break;
        case uMove:
        case uModif:
            if (Fobjet) FobjetSauve->Assign(*Fobjet);
            break;
    }
}

void TpileSauvegarde::push(std::unique_ptr<Tsauvegarde> s) {
    if (count() >= capacite) Liste.erase(Liste.begin(), Liste.begin() + evictionParLot);
    Liste.push_back(std::move(s));
}

std::unique_ptr<Tsauvegarde> TpileSauvegarde::pop() {
    if (Liste.empty()) return nullptr;
    std::unique_ptr<Tsauvegarde> s = std::move(Liste.back());
    Liste.pop_back();
    return s;
}

void TpileSauvegarde::Reset() {
    // Oldest first, as records may refer to elements that later records restore.
    for (auto& s : Liste) s.reset();
    Liste.clear();
}
