// Reading and writing a whole diagram: one section per element, in list order, named after the
// kind's letter and the element's position.
//
// On reading only the order of the sections counts: the first letter of each name picks the kind,
// the digits are ignored. A wire or voltage arrow refers to its ends by their positions among the
// elements read so far, so an end that is not there yet drops the element and nothing dangles.
#include "persistence/diagramme.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/textes_editeur.h"
#include "model/voltaroker.h"
#include "persistence/ecriture.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

ErreurPasUnDiagramme::ErreurPasUnDiagramme(const std::string& chemin)
    : ErreurFichier(chemin, raisonPasUnDiagramme()) {}

namespace {

bool sectionDElement(std::string_view nom) {
    if (nom.empty() || std::find(lettreGenre.begin(), lettreGenre.end(), nom[0]) == lettreGenre.end())
        return false;
    return std::all_of(nom.begin() + 1, nom.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool aUneSectionDElement(const TMemIniFile& F) {
    for (std::size_t i = 0; i < F.NombreSections(); ++i) {
        if (sectionDElement(F.NomSection(i))) return true;
    }
    return false;
}

// Blank: white space only, after a byte-order mark (whose UTF-16 forms put a zero beside each).
bool blanc(std::string_view octets) {
    bool utf16 = false;
    if (octets.starts_with("\xEF\xBB\xBF")) {
        octets.remove_prefix(3);
    } else if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF")) {
        octets.remove_prefix(2);
        utf16 = true;
    }
    return std::all_of(octets.begin(), octets.end(), [utf16](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || (utf16 && c == '\0');
    });
}

// The file's bytes, read again only to tell a blank file from one with no section at all; a file
// that cannot be read again counts as not blank.
bool fichierBlanc(const std::string& chemin) {
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur)) return true;  // a missing file is a new diagram
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return !f.bad() && blanc(octets);
}

}  // namespace

bool estUnDiagramme(const std::string& octets) {
    return blanc(octets) || aUneSectionDElement(TMemIniFile::depuisOctets(octets));
}

namespace {

// The element a section's first letter stands for, built as the reader builds it: kinds whose
// options come from the file use CreateSimple, the others Create (with the remembered defaults for
// grounds and voltage arrows). Nothing for a letter of no kind.
std::unique_ptr<TObjet> objetDeLettre(char lettre) {
    for (int g = 0; g < nombreGenres; ++g) {
        if (lettreGenre[static_cast<std::size_t>(g)] != lettre) continue;
        switch (static_cast<TgenreObjet>(g)) {
            case Un_monopole:
                return TMonopole::Create();
            case Un_dipole:
                return TDipole::CreateSimple();
            case Un_tripole:
                return TTripole::CreateSimple();
            case Un_quadripole:
                return TQuadripole::CreateSimple();
            case Un_lien:
                return Tlien::Create();
            case Un_Carrefour:
                return TCarrefour::Create();
            case Une_tension:
                return TTension::Create();
            case Un_texte:
                return TTexte::CreateSimple();
            case Un_frame:
                return TFrame::Create();
        }
    }
    return nullptr;
}

void litDiagramme(TMemIniFile& F) {
    const TReglagesFiges reglages;
    reinitialiseDocument();
    std::string nom;
    for (std::size_t i = 0; i < F.NombreSections(); ++i) {
        nom = F.NomSection(i);  // empty for an erased section, as for a nameless one
        if (nom.empty()) continue;
        std::unique_ptr<TObjet> o = objetDeLettre(nom[0]);
        if (!o) continue;
        try {
            o->LitFichier(F, nom);
        } catch (const std::out_of_range&) {
            continue;  // an end outside the elements read so far: the wire or arrow is dropped
        }
        listeObjets.Add(o.get());
        o.release();
    }
}

void ecritDiagramme(TMemIniFile& F) {
    const TReglagesFiges reglages;
    for (int i = 0; i < listeObjets.Count(); ++i) listeObjets[i]->EcritFichier(F, i);
}

}  // namespace

// The file is loaded before the document is reset, so a file that cannot be read leaves the open
// diagram as it was.
bool OuvreFichier(const std::string& chemin) {
    const bool restaure = restaureCopieInterrompue(chemin);
    TMemIniFile F(chemin);
    if (!aUneSectionDElement(F) && !fichierBlanc(chemin)) throw ErreurPasUnDiagramme(chemin);
    litDiagramme(F);
    return restaure;
}

void OuvreOctets(const std::string& octets) {
    TMemIniFile F = TMemIniFile::depuisOctets(octets);
    if (!aUneSectionDElement(F) && !blanc(octets)) throw ErreurPasUnDiagramme("");
    litDiagramme(F);
}

std::string SauveFichier(const std::string& chemin) {
    const std::string cible = cheminPst(chemin);
    // Read for its encoding only: the file is rewritten whole, never merged.
    const std::string ancien = litOctets(cible).value_or("");
    // The user confirmed replacing the file named; when the extension was changed, the file that
    // would be replaced is another one, never named: it may be replaced only if it is a diagram.
    if (cible != chemin && !estUnDiagramme(ancien)) throw ErreurPasUnDiagramme(cible);
    TMemIniFile F = TMemIniFile::videAvecEncodageDe(ancien, cible);
    ecritDiagramme(F);
    F.UpdateFile();
    return cible;
}

std::string octetsDiagramme() {
    TMemIniFile F = TMemIniFile::videAvecEncodageDe("", "");
    ecritDiagramme(F);
    return F.octets();
}

std::string cheminPst(const std::string& chemin) {
    return std::filesystem::path(chemin).replace_extension(".pst").string();
}
