// The labels that keep a picture from compiling, found in the diagram so that the editor can name the
// element at fault: a label whose braces or `$` do not pair up, told before TeX runs, and the label
// on the document line TeX stopped at.
#pragma once

#include <string>

class TObjet;

enum class DefautLibelle {
    aucun,
    accoladeOuverte,   // a "{" that nothing closes
    accoladeFermante,  // a "}" that closes nothing
    dollar,            // a "$" without its partner
};

// What TeX will trip over in the label, as far as can be told without it. "\{", "\}" and "\$" are
// characters of the text, and "\\" a line break, so none of them counts.
DefautLibelle defautLibelle(const std::string& texte);

struct TLibelleFautif {
    TObjet* objet = nullptr;  // null when none is
    std::string libelle;
    DefautLibelle defaut = DefautLibelle::aucun;
};

// The first label of the diagram's elements (a name, a dipole's voltage and current) that has a fault.
TLibelleFautif libelleDesequilibre();

// The element whose label TeX stopped on: a label on the document line TeX stopped at (ligne) whose
// commands include one that TeX's message names; none unless exactly one element's label is such.
TLibelleFautif libelleDeLErreur(const std::string& ligne, const std::string& message);

// How a message names the element: its name without TeX's marks ("R1" for "$R_1$"), or empty when its
// name is the label at fault or has no letter or digit.
std::string nomElement(const TObjet& o, const std::string& fautif);
