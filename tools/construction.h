// Building a diagram in code, as the generators of the shipped examples and of the test diagrams do:
// elements appended to listeObjets, which owns them until the document is reset.
#pragma once

#include <memory>
#include <string>

#include "model/voltaroker.h"

template <typename T>
T* ajoute(std::unique_ptr<T> o) {
    T* brut = o.release();
    listeObjets.Add(brut);
    return brut;
}

// A wire from terminal ba of a to terminal bb of b.
inline void fil(TObjet* a, int ba, TObjet* b, int bb) {
    Tlien* f = ajoute(Tlien::Create());
    f->Debut = a;
    f->BorneDebut = ba;
    f->Fin = b;
    f->BorneFin = bb;
}

// A voltage arrow from node ba of a to node bb of b.
inline void tension(TObjet* a, int ba, TObjet* b, int bb, const std::string& nom) {
    TTension* t = ajoute(TTension::Create());
    t->Debut = a;
    t->BorneDebut = ba;
    t->Fin = b;
    t->BorneFin = bb;
    t->Fnom = nom;
}
