// Document globals, the two list classes, the document reset and the model's start-up.
#include <cstdlib>
#include <stdexcept>

#include "model/affichage.h"
#include "model/undo.h"
#include "model/voltaroker.h"
#include "persistence/reglages.h"

TListObjet listeObjets;
TListNoeud listeNoeuds;
TpileSauvegarde pileSauvegarde;
bool anglais = false;
std::string codeLangue;
bool modeTikz = false;
bool symbolesSimples = false;
std::unordered_set<const TObjet*> entresParLaBorne2;
bool straight = false;
std::string dossierHome;
std::string fichierIni;
std::shared_ptr<TReglagesLus> cacheReglages;
std::string fichierAide;
TPointF pointOrigine;
std::array<int, nombreGenres> compteurGenre{};
float origineX = 0;
float origineY = 0;
std::vector<std::string> listeLatex;
std::string ligneSupplementaire;
float largeurPorte = 80;
float hauteurPorte = 40;
float demiLargeurQuadripole = 60;
float demiHauteurQuadripole = 60;
float largeurEcran = 1920;
char separateurDecimal = '.';
TLanceur lanceurDocument = nullptr;

const std::array<const char*, nombreDipoles> nomDipole{"R", "C", "L", "E",   "I", "A",   "V",   "Q",
                                                       "K", "E", "D", "Z",   "K", "LED", "K",   "D",
                                                       "D", "",  "",  "VCO", "",  "Mcc", "Not", "E"};

const std::array<char, nombreGenres> lettreGenre{'M', 'D', 'T', 'Q', 'L', 'N', 'V', 'A', 'F'};

TObjet* TListObjet::operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("element index " + std::to_string(index));
    return items[static_cast<std::size_t>(index)];
}

void TListObjet::Insert(int index, TObjet* o) {
    if (index < 0 || index > Count()) throw std::out_of_range("element index " + std::to_string(index));
    items.insert(items.begin() + index, o);
}

void TListObjet::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("element index " + std::to_string(index));
    items.erase(items.begin() + index);
}

void TListObjet::Remove(TObjet* o) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (*it == o) {
            items.erase(it);
            return;
        }
    }
}

TNoeud& TListNoeud::operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("node index " + std::to_string(index));
    return *items[static_cast<std::size_t>(index)];
}

int TListNoeud::Add(std::unique_ptr<TNoeud> n) {
    ++noms[n->Fnom];
    items.push_back(std::move(n));
    return Count() - 1;
}

void TListNoeud::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("node index " + std::to_string(index));
    const auto nom = noms.find(items[static_cast<std::size_t>(index)]->Fnom);
    if (nom != noms.end() && --nom->second == 0) noms.erase(nom);
    items.erase(items.begin() + index);
}

void reinitialiseDocument() {
    pileSauvegarde.Reset();
    for (TObjet* o : listeObjets) delete o;
    listeObjets.Clear();
}

int indexObjet(const TObjet* o) {
    for (int i = 0; i < listeObjets.Count(); ++i) {
        if (listeObjets[i] == o) return i;
    }
    return 0;
}

bool lanceDocument(const std::string& chemin) {
    return lanceurDocument != nullptr && lanceurDocument(chemin);
}

std::string dossierConfigurationUtilisateur() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.config/";
    return "/";  // no folder found: the settings file is looked up at the root
}

void demarreModele() {
    dossierHome = dossierConfigurationUtilisateur();
    fichierAide.clear();
    fichierIni = dossierHome + "voltaro.ini";
    cacheReglages.reset();
    pointOrigine = TPointF{};
    listeObjets.Clear();
    listeNoeuds.Clear();
    modeTikz = false;
    symbolesSimples = false;
    entresParLaBorne2.clear();
    pileSauvegarde.Reset();
}

void arreteModele() {
    cacheReglages.reset();
    listeNoeuds.Clear();
    reinitialiseDocument();
    listeLatex.clear();
}
