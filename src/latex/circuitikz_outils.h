// Pieces of the CircuiTikZ emission shared by the two-terminal kinds (circuitikz.cpp) and the
// three- and four-terminal ones (circuitikz_multipoles.cpp).
#pragma once

#include <string>

#include "model/voltaroker.h"

namespace circuitikz {

// Where a shape's own top faces once the shape is turned by Fangle, as a TikZ node position.
const char* coteHautTourne(int angle);
// A node's coordinate as the paths write it.
std::string T(const TNoeud& n);
// A terminal that no wire reached gets a node of its own (see circuitikz.cpp).
void donneNoeud(TObjet& o, int i);
// The rotation option of a node shape turned with its element, empty when it is not turned.
std::string rotation(const TObjet& o);
// A turned gate's symbol written again upright over the turned one, empty when it is not turned.
std::string symboleDroit(const TObjet& o, const std::string& nom, const char* symbole);

}  // namespace circuitikz
