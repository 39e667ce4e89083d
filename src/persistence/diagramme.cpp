// Reading and writing a whole diagram: one section per element, in list order, named after the
// kind's letter and the element's position.
//
// On reading only the order of the sections counts: the first letter of each name picks the kind,
// the digits are ignored. A wire or voltage arrow refers to its ends by their positions among the
// elements read so far, so an end that is not there yet drops the element and nothing dangles.
#include "persistence/diagramme.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "model/voltaroker.h"
#include "persistence/inifile.h"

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
    reinitialiseDocument();
    for (const std::string& nom : F.ReadSections()) {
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
    for (int i = 0; i < listeObjets.Count(); ++i) listeObjets[i]->EcritFichier(F, i);
}

}  // namespace

// The file is loaded before the document is reset, so a file that cannot be read leaves the open
// diagram as it was.
void OuvreFichier(const std::string& chemin) {
    TMemIniFile F(chemin);
    litDiagramme(F);
}

void OuvreOctets(const std::string& octets) {
    TMemIniFile F = TMemIniFile::depuisOctets(octets);
    litDiagramme(F);
}

std::string SauveFichier(const std::string& chemin) {
    const std::string cible = cheminPst(chemin);
    // Loaded for its encoding only: the file is rewritten whole, never merged.
    TMemIniFile F(cible);
    F.Clear();
    ecritDiagramme(F);
    F.UpdateFile();
    return cible;
}

std::string octetsDiagramme() {
    TMemIniFile F = TMemIniFile::depuisOctets("");
    ecritDiagramme(F);
    return F.octets();
}

std::string cheminPst(const std::string& chemin) {
    return std::filesystem::path(chemin).replace_extension(".pst").string();
}
