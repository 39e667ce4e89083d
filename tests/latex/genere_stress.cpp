// Writes the "stress" diagram of tests/data: a few hundred elements of every kind and model, named
// the way users name them (subscripts, braces, accents, their own math, an "=", nothing at all),
// wired to grounds and named junctions and measured by voltage arrows. The LaTeX tests export and
// compile it in both dialects. Regenerate with: genere_stress tests/data/stress.pst
//
// The gyrator is left out: pst-circ has no macro for it, and its own file carries that known limit.
#include <cstdio>
#include <exception>
#include <string>

#include "construction.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {

const char* const noms[] = {
    "R_1", "V_s", "V_{cc}", "K_1", "U_1", "R\xc3\xa9sistance", "R \xc3\xa9", "$V_s$",
    "",    "I=2", "x^2",    "C12", "R|2",
};
constexpr int nombreNoms = sizeof(noms) / sizeof(noms[0]);

int suivant = 0;  // the next name, in turn: the file must be the same at every run
std::string nom() {
    return noms[suivant++ % nombreNoms];
}

TCarrefour* jonction(float x, float y) {
    TCarrefour* j = ajoute(TCarrefour::Create());
    j->SetPosition(x, y);
    j->Fnom = nom();
    j->Fangle = suivant % 8;
    return j;
}

// One cell of the grid: the element, a named junction on each terminal, a ground on the first one
// and a voltage arrow across the first two junctions.
void cellule(TObjet* o, int bornes, float x, float y) {
    o->SetPosition(x, y);
    o->Fnom = nom();
    TCarrefour* premiere = nullptr;
    TCarrefour* seconde = nullptr;
    for (int b = 1; b <= bornes; ++b) {
        const TPointF p = o->getBorne(b);
        TCarrefour* j = jonction(p.X + (b % 2 ? -20 : 20), p.Y + 40);
        fil(o, b, j, 1);
        if (b == 1) premiere = j;
        if (b == 2) seconde = j;
    }
    TMonopole* masse = ajoute(TMonopole::Create());
    masse->SetPosition(premiere->Point().X, premiere->Point().Y + 40);
    masse->ModeleM = static_cast<gMasse>(suivant % nombreMasses);
    fil(premiere, 1, masse, 1);
    tension(premiere, 1, seconde, 1, nom());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: genere_stress FILE.pst\n");
        return 2;
    }
    demarreModele();
    // New elements take the remembered defaults of whoever runs this; the files must not.
    fichierIni.clear();
    int rang = 0;
    const auto place = [&rang](TObjet* o, int bornes) {
        cellule(o, bornes, 80 + 200 * static_cast<float>(rang % 10),
                80 + 240 * static_cast<float>(rang / 10));
        ++rang;
    };
    for (int passe = 0; passe < 2; ++passe) {
        for (int m = 0; m < nombreDipoles; ++m) {
            TDipole* d = ajoute(TDipole::Create(static_cast<gDipole>(m)));
            d->tension = nom();
            d->courant = nom();
            d->Fangle = passe * 2;
            place(d, 2);
        }
        for (int m = 0; m < nombreTripoles; ++m) {
            TTripole* t = ajoute(TTripole::Create(static_cast<gTripole>(m)));
            t->ModeleTransistor = static_cast<gTransistor>((m + passe) % nombreTransistors);
            place(t, 3);
        }
        for (gQuadripole m : {qTransfo, qOptoC, qGenerique}) place(ajoute(TQuadripole::Create(m)), 4);
    }
    for (int k = 0; k < 20; ++k) {
        TTexte* t = ajoute(TTexte::Create(nom()));
        t->SetPosition(80 + 100 * static_cast<float>(k), 80 + 240 * static_cast<float>(rang / 10 + 1));
        TFrame* f = ajoute(TFrame::Create());
        f->Debut = {t->Point().X - 40, t->Point().Y - 20};
        f->Fin = {t->Point().X + 40, t->Point().Y + 20};
    }
    try {
        SauveFichier(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "genere_stress: %s\n", e.what());
        arreteModele();
        return 1;
    }
    std::printf("%d elements\n", listeObjets.Count());
    arreteModele();
    return 0;
}
