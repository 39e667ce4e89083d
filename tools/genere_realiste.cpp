// Writes a generated diagram of about N elements (see schema_realiste.h), for the benchmarks and the
// byte-for-byte comparisons of exports: genere_realiste N FILE.pst, or genere_realiste N FILE.pst SEED
// for a diagram wired at random.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "schema_realiste.h"

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 4) || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: genere_realiste ELEMENTS FILE.pst [SEED]\n");
        return 2;
    }
    demarreModele();
    // New elements take the remembered defaults of whoever runs this; the files must not.
    fichierIni.clear();
    if (argc == 4)
        schema_realiste::construitAuHasard(std::atoi(argv[1]), static_cast<unsigned>(std::atoi(argv[3])));
    else
        schema_realiste::construit(std::atoi(argv[1]));
    try {
        SauveFichier(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "genere_realiste: %s\n", e.what());
        arreteModele();
        return 1;
    }
    std::printf("%d elements\n", listeObjets.Count());
    arreteModele();
    return 0;
}
