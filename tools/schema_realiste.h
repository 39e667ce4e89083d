// A diagram of any size built the way users draw: every kind and model, each element wired to a named
// junction per terminal, a ground on the first junction, a voltage arrow across the first two, the
// cells chained to their left neighbour by a wire, and texts in frames here and there. Names repeat,
// as they do in real diagrams, so node and shape names get their numbered forms. The benchmarks
// measure every pass on it and the tests compare exports of it; the same count always gives the same
// diagram.
#pragma once

#include <memory>
#include <string>

#include "model/voltaroker.h"

namespace schema_realiste {

// Named apart from the generators' own helpers, which a test may include beside these.
template <typename T>
T* element(std::unique_ptr<T> o) {
    T* brut = o.release();
    listeObjets.Add(brut);
    return brut;
}

inline void relie(TObjet* a, int ba, TObjet* b, int bb) {
    Tlien* f = element(Tlien::Create());
    f->Debut = a;
    f->BorneDebut = ba;
    f->Fin = b;
    f->BorneFin = bb;
}

inline void fleche(TObjet* a, int ba, TObjet* b, int bb, const std::string& nom) {
    TTension* t = element(TTension::Create());
    t->Debut = a;
    t->BorneDebut = ba;
    t->Fin = b;
    t->BorneFin = bb;
    t->Fnom = nom;
}

inline const char* const noms[] = {
    "R_1", "V_s", "V_{cc}", "K_1", "U_1", "R\xc3\xa9sistance", "R \xc3\xa9", "$V_s$", "",
    "I=2", "x^2", "C12",    "R|2", "D",
};
constexpr int nombreNoms = sizeof(noms) / sizeof(noms[0]);

struct Generateur {
    int suivant = 0;
    std::string nom() { return noms[suivant++ % nombreNoms]; }

    TCarrefour* jonction(float x, float y) {
        TCarrefour* j = element(TCarrefour::Create());
        j->SetPosition(x, y);
        // One junction in three carries a name, and so a dot and a label.
        if (suivant % 3 == 0) j->Fnom = nom();
        ++suivant;
        j->Fconnected = suivant % 2 == 0;
        j->Fangle = suivant % 8;
        return j;
    }

    // One cell: the element, a junction per terminal, a ground and a voltage arrow; returns the
    // junction of the first terminal, which the next cell's chaining wire reaches.
    TCarrefour* cellule(TObjet* o, int bornes, float x, float y, TCarrefour* voisine) {
        o->SetPosition(x, y);
        o->Fnom = nom();
        TCarrefour* premiere = nullptr;
        TCarrefour* seconde = nullptr;
        for (int b = 1; b <= bornes; ++b) {
            const TPointF p = o->getBorne(b);
            TCarrefour* j = jonction(p.X + (b % 2 ? -20 : 20), p.Y + 40);
            relie(o, b, j, 1);
            if (b == 1) premiere = j;
            if (b == 2) seconde = j;
        }
        TMonopole* masse = element(TMonopole::Create());
        masse->SetPosition(premiere->Point().X, premiere->Point().Y + 40);
        masse->ModeleM = static_cast<gMasse>(suivant % nombreMasses);
        relie(premiere, 1, masse, 1);
        if (seconde != nullptr) fleche(premiere, 1, seconde, 1, nom());
        if (voisine != nullptr) relie(voisine, 1, premiere, 1);
        return premiere;
    }
};

// Appends cells until the list holds at least `elements` elements, on a grid of 200 by 240 pixels.
inline void construit(int elements) {
    Generateur g;
    const int colonnes = 40;
    int rang = 0;
    int modele = 0;
    TCarrefour* voisine = nullptr;
    while (listeObjets.Count() < elements) {
        const float x = 80 + 200 * static_cast<float>(rang % colonnes);
        const float y = 80 + 240 * static_cast<float>(rang / colonnes);
        if (rang % colonnes == 0) voisine = nullptr;
        const int m = modele++ % (nombreDipoles + nombreTripoles + 3 + 1);
        if (m < nombreDipoles) {
            TDipole* d = element(TDipole::Create(static_cast<gDipole>(m)));
            d->tension = g.nom();
            d->courant = g.nom();
            d->Fangle = (rang / 7) % 2 * 2;
            voisine = g.cellule(d, 2, x, y, voisine);
        } else if (m < nombreDipoles + nombreTripoles) {
            TTripole* t = element(TTripole::Create(static_cast<gTripole>(m - nombreDipoles)));
            t->ModeleTransistor = static_cast<gTransistor>(rang % nombreTransistors);
            voisine = g.cellule(t, 3, x, y, voisine);
        } else if (m < nombreDipoles + nombreTripoles + 3) {
            constexpr gQuadripole quadripoles[] = {qTransfo, qOptoC, qGenerique};
            TQuadripole* q = element(TQuadripole::Create(quadripoles[m - nombreDipoles - nombreTripoles]));
            voisine = g.cellule(q, 4, x, y, voisine);
        } else {
            TTexte* t = element(TTexte::Create(g.nom()));
            t->SetPosition(x, y);
            TFrame* f = element(TFrame::Create());
            f->Debut = {x - 40, y - 20};
            f->Fin = {x + 40, y + 20};
        }
        ++rang;
    }
}

// A diagram drawn with no care at all: elements of every kind on a small grid (so that points and
// names coincide), wires and arrows between terminals picked at random, terminal numbers off the
// element included. The same seed always gives the same diagram.
inline void construitAuHasard(int elements, unsigned graine) {
    Generateur g;
    unsigned etat = graine * 2654435761u + 1;
    const auto hasard = [&etat](unsigned n) {
        etat = etat * 1664525u + 1013904223u;
        return (etat >> 8) % n;
    };
    const auto point = [&hasard] {
        return TPointF{20 * static_cast<float>(hasard(30)), 20 * static_cast<float>(hasard(30))};
    };
    while (listeObjets.Count() < elements) {
        const unsigned sorte = hasard(10);
        const int n = listeObjets.Count();
        TObjet* o = nullptr;
        if (sorte < 4 || n < 2) {
            o = element(TDipole::Create(static_cast<gDipole>(hasard(nombreDipoles))));
            static_cast<TDipole*>(o)->tension = hasard(2) ? g.nom() : "";
        } else if (sorte == 4) {
            o = element(TTripole::Create(static_cast<gTripole>(hasard(nombreTripoles))));
        } else if (sorte == 5) {
            o = element(TQuadripole::Create(static_cast<gQuadripole>(hasard(nombreQuadripoles))));
        } else if (sorte == 6) {
            o = element(TMonopole::Create());
        } else if (sorte == 7) {
            o = g.jonction(0, 0);
        } else if (sorte == 8) {
            relie(listeObjets[static_cast<int>(hasard(n))], static_cast<int>(hasard(6)),
                  listeObjets[static_cast<int>(hasard(n))], static_cast<int>(hasard(6)));
            continue;
        } else {
            fleche(listeObjets[static_cast<int>(hasard(n))], static_cast<int>(hasard(5)),
                   listeObjets[static_cast<int>(hasard(n))], static_cast<int>(hasard(5)), g.nom());
            continue;
        }
        const TPointF p = point();
        o->SetPosition(p.X, p.Y);
        o->Fangle = static_cast<int>(hasard(8));
        if (o->Fnom.empty()) o->Fnom = g.nom();
    }
}

}  // namespace schema_realiste
