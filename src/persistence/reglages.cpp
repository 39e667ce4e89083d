// The settings file at start-up and at closing, and the examples index.
//
// Both are read afresh and released at once; nothing of their content is cached. Closing writes only
// its own keys into whatever the file already holds, so remembered element defaults survive it.
#include "persistence/reglages.h"

#include <filesystem>

#include "model/affichage.h"
#include "model/voltaroker.h"
#include "persistence/inifile.h"

namespace {

constexpr int nombreRecents = 4;
constexpr int nombreExemples = 11;

bool existe(const std::string& chemin) {
    std::error_code ignore;
    return std::filesystem::exists(chemin, ignore);
}

std::string cleRecent(std::size_t i) {
    return "MRU" + std::to_string(i);
}

}  // namespace

// Without a settings file (a first start) nothing is read: the PSTricks geometry and the system's
// language stay, where a file without the keys gives CircuiTikZ.
std::vector<std::string> litReglages() {
    std::vector<std::string> recents;
    if (!existe(fichierIni)) return recents;
    const TMemIniFile F(fichierIni);
    modeTikz = F.ReadBool("Fichier", "Tikz", true);
    straight = F.ReadBool("Tension", "Straight", false);
    symbolesSimples = F.ReadBool("Affichage", "SymbolesSimples", false);
    for (std::size_t i = 0; i < nombreRecents; ++i) {
        std::string s = F.ReadString("Fichier", cleRecent(i), "");
        if (!s.empty()) recents.push_back(std::move(s));
    }
    codeLangue = F.ReadString("Fichier", "Langue", codeLangue);
    return recents;
}

// The recent files are written from "MRU0" on; higher keys the file already held stay as they were.
// The language is written even when writing the rest failed, then the failure goes on to the caller.
void ecritReglages(const std::vector<std::string>& fichiersRecents) {
    TMemIniFile F(fichierIni);
    const auto termine = [&F] {
        F.WriteString("Fichier", "Langue", codeLangue);
        F.UpdateFile();
    };
    try {
        F.WriteBool("Fichier", "Tikz", modeTikz);
        F.WriteBool("Tension", "Straight", straight);
        F.WriteBool("Affichage", "SymbolesSimples", symbolesSimples);
        for (std::size_t i = 0; i < fichiersRecents.size(); ++i)
            F.WriteString("Fichier", cleRecent(i), fichiersRecents[i]);
    } catch (...) {
        termine();
        throw;
    }
    termine();
}

std::vector<TExemple> litExemples(const std::string& dossierExemples) {
    std::vector<TExemple> exemples;
    const std::string chemin = dossierExemples + "Exemples.ini";
    if (!existe(chemin)) return exemples;
    const TMemIniFile F(chemin);
    for (int index = 0; index < nombreExemples; ++index) {
        const std::string section = std::to_string(index);
        std::string nom = F.ReadString(section, "Nom", "");
        if (nom.empty()) continue;
        std::string texte = F.ReadString(section, "Texte", nom);
        exemples.push_back({index, std::move(nom), std::move(texte)});
    }
    return exemples;
}
