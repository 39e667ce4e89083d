// Loads arbitrary bytes as a diagram file, paints it as the editor would, exports it in both dialects
// and saves it again. Nothing may crash, hang, leak or touch freed memory; and what was saved must
// load and save back to the very same bytes, since a saved diagram is exactly what the next session
// reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/canvas.h"
#include "display/scene.h"
#include "latex/latex.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {
// Painting and exporting grow as the square of the element count; beyond this the run would time
// out on size alone, which says nothing about the code's soundness.
constexpr int maxElementsExportes = 400;
}  // namespace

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
    const std::string premier = octetsDiagramme();
    if (listeObjets.Count() <= maxElementsExportes) {
        TCanvasMuet canvas(1000, 800);
        DessineSchema(canvas, listeObjets.Count() > 0 ? listeObjets[0] : nullptr);
        schemaPST();
        schemaTikz();
        canvasCourant = nullptr;
    }
    OuvreOctets(premier);
    if (octetsDiagramme() != premier) std::abort();
    reinitialiseDocument();
    return 0;
}
