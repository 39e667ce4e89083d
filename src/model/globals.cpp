// Document globals, the two list classes, the document reset and the model's start-up.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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
    ++version;
}

void TListObjet::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("element index " + std::to_string(index));
    items.erase(items.begin() + index);
    ++version;
}

void TListObjet::Remove(TObjet* o) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (*it == o) {
            items.erase(it);
            ++version;
            return;
        }
    }
}

int TListObjet::IndexOf(const TObjet* o) const {
    if (versionPositions != version) {
        positions.clear();
        positions.reserve(items.size());
        for (int i = 0; i < Count(); ++i) positions.emplace(items[static_cast<std::size_t>(i)], i);
        versionPositions = version;
    }
    const auto it = positions.find(o);
    return it == positions.end() ? -1 : it->second;
}

bool memeCoordonnee(float a, float b) {
    const float ecart = std::fabs(a - b);
    return ecart <= 1.25e-6f * std::max(std::fabs(a), std::fabs(b));
}

namespace {

// Singles in increasing order as consecutive integers: neighbouring values differ by one, and both
// zeros are the same.
std::int64_t rangSingle(float v) {
    const auto bits = std::bit_cast<std::int32_t>(v);
    return bits >= 0 ? bits : -static_cast<std::int64_t>(bits & 0x7FFFFFFF);
}

std::uint64_t cle(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xFFFFFFFF);
}

}  // namespace

TNoeud& TListNoeud::operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("node index " + std::to_string(index));
    return *items[static_cast<std::size_t>(index)];
}

int TListNoeud::Add(std::unique_ptr<TNoeud> n) {
    ++noms[n->Fnom];
    n->Frang = Count();
    items.push_back(std::move(n));
    indexe(Count() - 1);
    return Count() - 1;
}

void TListNoeud::indexe(int k) {
    if (k == 0) return;  // the origin is never looked up
    const TPointF p = items[static_cast<std::size_t>(k)]->FPointF;
    cases[cle(rangSingle(p.X) >> 5, rangSingle(p.Y) >> 5)].push_back(k);
}

int TListNoeud::Cherche(TPointF p) const {
    const std::int64_t cx = rangSingle(p.X) >> 5;
    const std::int64_t cy = rangSingle(p.Y) >> 5;
    int trouve = 0;
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto it = cases.find(cle(cx + dx, cy + dy));
            if (it == cases.end()) continue;
            for (int k : it->second) {
                if (trouve != 0 && k >= trouve) break;  // indices are in increasing order
                const TPointF& q = items[static_cast<std::size_t>(k)]->FPointF;
                if (memeCoordonnee(q.X, p.X) && memeCoordonnee(q.Y, p.Y)) trouve = k;
            }
        }
    }
    return trouve;
}

std::string TListNoeud::NomLibre(const std::string& nom) {
    if (!NomPris(nom)) return nom;
    int& pris = suffixes[nom];  // nom_1 to nom_pris are all taken
    for (int k = pris + 1;; ++k) {
        std::string essai = nom + "_" + std::to_string(k);
        if (!NomPris(essai)) {
            pris = k - 1;  // the name answered may be left unused: it is tried again next time
            return essai;
        }
    }
}

void TListNoeud::Delete(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("node index " + std::to_string(index));
    suffixes.clear();  // a name may become free again
    const auto nom = noms.find(items[static_cast<std::size_t>(index)]->Fnom);
    if (nom != noms.end() && --nom->second == 0) noms.erase(nom);
    items[static_cast<std::size_t>(index)]->Frang = -1;
    items.erase(items.begin() + index);
    cases.clear();
    for (int k = 0; k < Count(); ++k) {
        items[static_cast<std::size_t>(k)]->Frang = k;
        indexe(k);
    }
}

void reinitialiseDocument() {
    pileSauvegarde.Reset();
    for (TObjet* o : listeObjets) delete o;
    listeObjets.Clear();
}

int indexObjet(const TObjet* o) {
    return std::max(listeObjets.IndexOf(o), 0);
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
