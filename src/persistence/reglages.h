// The per-user settings file: dialect, "Straight", recent files, language; and the examples index.
// Remembered element defaults are read by the constructors and written by each kind's EcritDefault.
#pragma once

#include <string>
#include <vector>

// Start-up reading. Sets modeTikz, straight, symbolesSimples and codeLangue when the settings file exists (codeLangue
// must already hold the system's language) and answers the recent files, most recent first.
std::vector<std::string> litReglages();
// Closing writing: dialect, "Straight", the simple symbols, the recent files and the language. Throws ErreurFichier.
void ecritReglages(const std::vector<std::string>& fichiersRecents);

struct TExemple {
    int index;          // menu item, 0 to 10
    std::string nom;    // file name relative to the examples folder
    std::string texte;  // caption of the menu item
};
// Entries of "Exemples.ini" in dossierExemples (with a trailing separator); empty when it is absent.
std::vector<TExemple> litExemples(const std::string& dossierExemples);
