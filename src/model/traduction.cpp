// Lookups of one translation table; the GUI walks the widgets and calls these for each text.
#include "model/traduction.h"

std::string traduitTexte(const TTableTraduction& table, const std::string& source) {
    for (const TLigneTraduction& ligne : table) {
        if (ligne.source == source) return ligne.texte;
    }
    return source;
}

std::string texteSource(const TTableTraduction& table, const std::string& affiche) {
    for (const TLigneTraduction& ligne : table) {
        if (ligne.texte == affiche) return ligne.source;
    }
    return affiche;
}
