// Loads arbitrary bytes as a diagram file and saves it again, without painting or exporting, so that
// the reader and the writer alone run thousands of inputs a second. Nothing may crash, hang, leak or
// touch freed memory; and what was saved must load and save back to the very same bytes, since a
// saved diagram is exactly what the next session reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/voltaroker.h"
#include "persistence/diagramme.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fichierIni.clear();  // grounds and voltage arrows from fixed values; no file is read or written
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    try {
        OuvreOctets(std::string(reinterpret_cast<const char*>(donnees), taille));
    } catch (const ErreurPasUnDiagramme&) {
        return 0;  // refused whole: nothing was read
    }
    const std::string premier = octetsDiagramme();
    OuvreOctets(premier);
    if (octetsDiagramme() != premier) std::abort();
    reinitialiseDocument();
    return 0;
}
