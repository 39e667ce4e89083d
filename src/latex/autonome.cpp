// The standalone document around preamble and picture, shared by the command line and the editor's
// preview so that both compile exactly the same text.
#include "latex/autonome.h"

#include <utility>

#include "latex/latex.h"
#include "model/voltaroker.h"

std::string texteDe(void (*commande)()) {
    std::string texte;
    TPuitsTexte hote = std::exchange(puitsPressePapier, [&texte](const std::string& t) { texte = t; });
    try {
        commande();
    } catch (...) {
        puitsPressePapier = std::move(hote);
        throw;
    }
    puitsPressePapier = std::move(hote);
    return texte;
}

// The document around preamble and picture, cropped by the standalone class to the picture, which
// knows its own size in both dialects. auto-pst-pdf does nothing under latex, which the PostScript
// route needs anyway.
std::string documentAutonome(bool tikz) {
    const std::string image = texteDe(tikz ? schemaTikz : schemaPST);
    const std::string preambule = texteDe(tikz ? preambuleTikz : preambulePST);
    return "\\documentclass[border=2mm]{standalone}\n" + preambule + "\n\\begin{document}\n" + image +
           "\n\\end{document}";
}
