// Loads arbitrary bytes as a diagram file, runs node discovery and paints it as the editor would,
// then exports it in both dialects. Nothing may crash, hang, leak or touch freed memory. (The file
// round trip alone is fuzz_fichier's, which runs far more inputs a second.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/canvas.h"
#include "display/scene.h"
#include "latex/erreur_export.h"
#include "latex/latex.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No settings file: grounds and voltage arrows are built from fixed values only, and the fuzzer
    // never reads or writes a file.
    fichierIni.clear();
    puitsPressePapier = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    try {
        OuvreOctets(std::string(reinterpret_cast<const char*>(donnees), taille));
    } catch (const ErreurPasUnDiagramme&) {
        return 0;  // refused whole: nothing was read
    }
    // Every pass is linear in the diagram, shared nodes and repeated keys included, so any input the
    // fuzzer may build is painted and exported: a pass that grows faster shows as a timeout.
    TCanvasMuet canvas(1000, 800);
    DessineSchema(canvas, listeObjets.Count() > 0 ? listeObjets[0] : nullptr);
    // A diagram TeX cannot typeset (a coordinate past its range) is refused with a message, which
    // is the exporter's answer, not a fault; each dialect decides on its own.
    for (void (*exporte)() : {&schemaPST, &schemaTikz}) {
        try {
            exporte();
        } catch (const ErreurExport&) {
        }
    }
    canvasCourant = nullptr;
    reinitialiseDocument();
    return 0;
}
