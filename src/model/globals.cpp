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

// A lookup only ever answers a node whose coordinates lie in the same or a neighbouring run of 32
// Singles as the point's: that bounds it where the tolerance does not (an infinity counts as the same
// as any finite value), so a coordinate within 63 Singles of an infinity searches that far.
constexpr int bitsVoisinage = 5;
constexpr std::int64_t porteeVoisinage = 63;
// Two finite Singles that count as the same coordinate are at most 21 apart in the order of Singles
// (checked over every pair): the tolerance is under 21 steps of the larger one's binade, fewer steps
// of the binade below, and where it is itself subnormal its rounding adds the last one.
constexpr std::int64_t porteeFinie = 21;
constexpr std::int64_t rangInfini = 0x7F800000;
// The index groups 256 Singles per direction, so that most lookups read a single cell.
constexpr int bitsCase = 8;

std::int64_t portee(std::int64_t rang) {
    return std::abs(rang) < rangInfini - porteeVoisinage ? porteeFinie : porteeVoisinage;
}

bool voisins(std::int64_t rangA, std::int64_t rangB) {
    return std::abs((rangA >> bitsVoisinage) - (rangB >> bitsVoisinage)) <= 1;
}

std::uint64_t cle(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint32_t>(cy);
}

std::size_t place(std::uint64_t c, std::size_t masque) {
    std::uint64_t h = c * 0x9E3779B97F4A7C15u;
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & masque;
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
    suivants.push_back(-1);
    indexe(Count() - 1);
    return Count() - 1;
}

void TListNoeud::Clear() {
    items.clear();
    noms.clear();
    suffixes.clear();
    videCases();
}

// The table keeps its size: the next pass of the same diagram finds it ready, and emptying it costs
// only the cells used.
void TListNoeud::videCases() {
    for (std::uint32_t i : casesPrises) cases[i].premier = -1;
    casesPrises.clear();
    suivants.clear();
}

void TListNoeud::agranditCases(std::size_t taille) {
    std::vector<TCase> anciennes(taille);
    anciennes.swap(cases);
    std::vector<std::uint32_t> prises;
    prises.swap(casesPrises);
    casesPrises.reserve(taille / 2);
    const std::size_t masque = cases.size() - 1;
    for (std::uint32_t i : prises) {
        std::size_t j = place(anciennes[i].cle, masque);
        while (cases[j].premier != -1) j = (j + 1) & masque;
        cases[j] = anciennes[i];
        casesPrises.push_back(static_cast<std::uint32_t>(j));
    }
}

// Nodes are indexed in increasing order, so each cell's chain is too.
void TListNoeud::indexe(int k) {
    if (k == 0) return;  // the origin is never looked up
    if (2 * (casesPrises.size() + 1) > cases.size())
        agranditCases(std::max<std::size_t>(64, 2 * cases.size()));
    const TPointF p = items[static_cast<std::size_t>(k)]->FPointF;
    const std::uint64_t c = cle(rangSingle(p.X) >> bitsCase, rangSingle(p.Y) >> bitsCase);
    const std::size_t masque = cases.size() - 1;
    for (std::size_t i = place(c, masque);; i = (i + 1) & masque) {
        TCase& s = cases[i];
        if (s.premier == -1) {
            s = {c, k, k};
            casesPrises.push_back(static_cast<std::uint32_t>(i));
            return;
        }
        if (s.cle == c) {
            suivants[static_cast<std::size_t>(s.dernier)] = k;
            s.dernier = k;
            return;
        }
    }
}

int TListNoeud::Cherche(TPointF p) const {
    if (std::isnan(p.X) || std::isnan(p.Y) || casesPrises.empty()) return 0;  // NaN is the same as nothing
    const std::int64_t rx = rangSingle(p.X);
    const std::int64_t ry = rangSingle(p.Y);
    const std::int64_t px = portee(rx);
    const std::int64_t py = portee(ry);
    const std::size_t masque = cases.size() - 1;
    int trouve = 0;
    // Only the cells within reach of the point's coordinates can hold a node it meets: mostly one.
    for (std::int64_t cx = (rx - px) >> bitsCase; cx <= (rx + px) >> bitsCase; ++cx) {
        for (std::int64_t cy = (ry - py) >> bitsCase; cy <= (ry + py) >> bitsCase; ++cy) {
            const std::uint64_t c = cle(cx, cy);
            std::size_t i = place(c, masque);
            while (cases[i].premier != -1 && cases[i].cle != c) i = (i + 1) & masque;
            for (int k = cases[i].premier; k != -1; k = suivants[static_cast<std::size_t>(k)]) {
                if (trouve != 0 && k >= trouve) break;  // indices are in increasing order
                const TPointF& q = items[static_cast<std::size_t>(k)]->FPointF;
                if (memeCoordonnee(q.X, p.X) && memeCoordonnee(q.Y, p.Y) && voisins(rangSingle(q.X), rx) &&
                    voisins(rangSingle(q.Y), ry))
                    trouve = k;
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
    videCases();
    suivants.assign(items.size(), -1);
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
