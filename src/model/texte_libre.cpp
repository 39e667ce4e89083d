/*
 * Rejects a text holding a math sign, then accepts it if the first space after any leading ones
 * precedes the last non-space.
 */
#include "model/texte_libre.h"

bool tapeEnTexte(const std::string& s) {
    if (s.find_first_of("$_^\\{}") != std::string::npos) return false;
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return false;
    const std::size_t fin = s.find_last_not_of(' ');
    const std::size_t espace = s.find(' ', debut);
    return espace != std::string::npos && espace < fin;
}
