/*
 * Answers name, node and junction lookups from tables filled by walking listeObjets. A query first
 * compares its stored version with the list's and rebuilds on a mismatch; a change that leaves the
 * version alone has to be passed on by hand, through borneLiee for a bound terminal, ajoute and
 * retire for a name. donneNom walks the holders of a name with suivant, the path chaining takes
 * its next element from premierATracer, and poleOublie reads the pole marks that nommeDessine and
 * poleDessine leave, so it belongs after them.
 */
#include "latex/tables_passe.h"

#include <algorithm>
#include <typeinfo>

TTablesPasse tablesPasse;

void TTableNoms::prepare() {
    if (valide && version == listeObjets.Version()) return;
    positions.clear();
    positions.reserve(static_cast<std::size_t>(listeObjets.Count()));
    int p = 0;
    for (const TObjet* o : listeObjets) {
        const std::string& nom = o->*champ;
        if (!nom.empty()) positions[nom].ajoute(p);
        // Unnamed elements count too: p must stay the index that donneNom passes to listeObjets.
        ++p;
    }
    valide = true;
    version = listeObjets.Version();
}

// With holders 2, 5 and 9, suivant(3, 5) lands on 5, skips it and gives 9. One step is enough, as
// the set holds each position once.
int TTableNoms::TDetenteurs::suivant(int depuis, int moi) const {
    if (plusieurs.empty()) return seul >= depuis && seul != moi ? seul : -1;
    auto it = plusieurs.lower_bound(depuis);
    if (it != plusieurs.end() && *it == moi) ++it;
    return it == plusieurs.end() ? -1 : *it;
}

// A second, different holder moves both into the set and puts seul back to -1: 4 then 7 gives {4,
// 7}. The set stays in use, even with one entry left, until retire empties it.
void TTableNoms::TDetenteurs::ajoute(int p) {
    if (plusieurs.empty() && (seul < 0 || seul == p)) {
        seul = p;
        return;
    }
    if (seul >= 0) plusieurs.insert(seul);
    seul = -1;
    plusieurs.insert(p);
}

void TTableNoms::TDetenteurs::retire(int p) {
    if (plusieurs.empty()) {
        if (seul == p) seul = -1;
        return;
    }
    plusieurs.erase(p);
}

// Only ever grows, and keeps the three arrays at one length. A new node gets the empty run from 0
// to 0.
void TAdjacence::agrandit(std::size_t n) {
    if (fin.size() < n) {
        fin.resize(n, 0);
        tete.resize(n, 0);
        propre.resize(n, -1);
    }
}

void TAdjacence::construit() {
    const auto n = static_cast<std::size_t>(listeNoeuds.Count());
    // Counted first, so that each node's run starts where the runs before it end.
    std::vector<std::size_t>& compte = tete;
    // compte is tete under another name: it holds the counts, then the write positions, and the
    // starts of the runs only at the end.
    compte.assign(n, 0);
    for (const TObjet* e : listeObjets) {
        // An element already drawn never becomes still to draw again during the chaining.
        if (!e->Atracer()) continue;
        for (int i = 1; i <= e->Nbornes; ++i) {
            const auto r = static_cast<std::size_t>(e->getNoeud(i).Rang());
            if (r >= compte.size()) compte.resize(r + 1, 0);
            ++compte[r];
        }
    }
    fin.assign(compte.size(), 0);
    std::size_t total = 0;
    for (std::size_t r = 0; r < compte.size(); ++r) {
        // Counts 2, 0 and 3 give starts 0, 2 and 2, and ends 2, 2 and 5.
        const std::size_t c = compte[r];
        compte[r] = total;  // now where the next entry of node r goes
        total += c;
        fin[r] = total;
    }
    entrees.resize(total);
    int p = 0;
    // This walk must select exactly the terminals counted above, or a run would spill into the
    // next. Rising p and i leave each run sorted, which borneLiee's search relies on.
    for (const TObjet* e : listeObjets) {
        if (e->Atracer()) {
            for (int i = 1; i <= e->Nbornes; ++i) {
                const auto r = static_cast<std::size_t>(e->getNoeud(i).Rang());
                entrees[compte[r]++] = {p, i};
            }
        }
        ++p;
    }
    // Filling has pushed each start to its run's end, so the starts are taken again from the
    // previous node's end.
    for (std::size_t r = 0; r < fin.size(); ++r) tete[r] = r == 0 ? 0 : fin[r - 1];
    propre.assign(fin.size(), -1);
    ajoutees.clear();
    construite = true;
    version = listeObjets.Version();
}

std::pair<TObjet*, int> TAdjacence::premierATracer(const TNoeud& n) {
    if (!construite || version != listeObjets.Version()) construit();
    if (n.Rang() < 0 || static_cast<std::size_t>(n.Rang()) >= fin.size()) return {nullptr, 0};
    const auto r = static_cast<std::size_t>(n.Rang());
    const bool aPart = propre[r] >= 0;
    const std::vector<Entree>& liste = aPart ? ajoutees[static_cast<std::size_t>(propre[r])] : entrees;
    // Once a node has its own run, fin still describes its old place in entrees and no longer
    // bounds it.
    const std::size_t bout = aPart ? liste.size() : fin[r];
    for (std::size_t k = tete[r]; k < bout; ++k) {
        const auto [p, i] = liste[k];
        TObjet* e = listeObjets[p];
        // Drawn elements and terminals bound to another node since stay out for good: the entries
        // in front of the first that still counts are dropped, so each is passed over once.
        if (!e->Atracer() || i > e->Nbornes || &e->getNoeud(i) != &n) {
            if (k == tete[r]) ++tete[r];
            continue;
        }
        return {e, i};
    }
    return {nullptr, 0};
}

void TAdjacence::borneLiee(const TObjet& o, int i, int k) {
    // Before the first build there is nothing to update: construit will read the binding from the
    // element itself.
    if (!construite || k < 0) return;
    const int p = listeObjets.IndexOf(&o);
    if (p < 0) return;
    const auto r = static_cast<std::size_t>(k);
    agrandit(r + 1);
    if (propre[r] < 0) {
        // The node's run moves out of the shared array, the entries that still count with it.
        const auto de = static_cast<std::ptrdiff_t>(tete[r]);
        const auto a = static_cast<std::ptrdiff_t>(std::max(fin[r], tete[r]));
        ajoutees.emplace_back(entrees.begin() + de, entrees.begin() + a);
        // An index, not a pointer, since ajoutees may move its vectors as it grows.
        propre[r] = static_cast<int>(ajoutees.size() - 1);
        tete[r] = 0;
    }
    auto& liste = ajoutees[static_cast<std::size_t>(propre[r])];
    const Entree entree{p, i};
    const auto debut = liste.begin() + static_cast<std::ptrdiff_t>(tete[r]);
    // The search starts at tete, so an entry sorting before dropped ones is still seen: with (3,
    // 1) dropped, (1, 2) goes in at tete.
    liste.insert(std::upper_bound(debut, liste.end(), entree), entree);
}

void TCarrefours::construit() {
    const auto n = static_cast<std::size_t>(listeNoeuds.Count());
    derniers.assign(n, nullptr);
    derniersNommes.assign(n, nullptr);
    nommes.assign(n, {});
    avecCarrefour.assign(n, 0);
    avecPole.assign(n, 0);
    for (TObjet* o : listeObjets) {
        // No kind derives from a junction: comparing the types is the cast without its search.
        if (typeid(*o) != typeid(TCarrefour)) continue;
        auto* k = static_cast<TCarrefour*>(o);
        const int brut = k->indexBorne(1);
        if (brut > 0 && brut < listeNoeuds.Count() && k->genreObjet() == Un_Carrefour)
            avecCarrefour[static_cast<std::size_t>(brut)] = 1;
        const auto r = static_cast<std::size_t>(k->getNoeud(1).Rang());
        // Later junctions overwrite earlier ones, which leaves the last in list order.
        derniers[r] = k;
        if (!k->Fnom.empty()) {
            derniersNommes[r] = k;
            nommes[r].push_back(k);
        }
    }
    construite = true;
    version = listeObjets.Version();
}

TCarrefour* TCarrefours::dernier(const TNoeud& n) {
    if (!construite || version != listeObjets.Version()) construit();
    const auto r = static_cast<std::size_t>(n.Rang());
    return n.Rang() >= 0 && r < derniers.size() ? derniers[r] : nullptr;
}

TCarrefour* TCarrefours::nommeDessine(const TNoeud& n) {
    if (!construite || version != listeObjets.Version()) construit();
    const auto r = static_cast<std::size_t>(n.Rang());
    if (n.Rang() < 0 || r >= derniers.size()) return nullptr;
    // Drawing a junction twice changes nothing: the list is emptied once done.
    for (TCarrefour* k : nommes[r]) k->FaTracer = false;
    // derniersNommes is left alone, so a later call for the same node still returns its mark.
    nommes[r].clear();
    // Whatever its place, the path draws the pole, by its end mark or by a circle of its own.
    if (derniersNommes[r] != nullptr) avecPole[r] = 1;
    return derniersNommes[r];
}

bool TCarrefours::aUnCarrefour(const TNoeud& n) {
    if (!construite || version != listeObjets.Version()) construit();
    const auto r = static_cast<std::size_t>(n.Rang());
    return n.Rang() >= 0 && r < avecCarrefour.size() && avecCarrefour[r] != 0;
}

void TCarrefours::poleDessine(const TNoeud& n) {
    if (!construite || version != listeObjets.Version()) construit();
    const auto r = static_cast<std::size_t>(n.Rang());
    if (n.Rang() >= 0 && r < avecPole.size()) avecPole[r] = 1;
}

// An unnamed k gives false, as derniersNommes holds only named junctions.
bool TCarrefours::poleOublie(const TCarrefour& k) {
    if (!construite || version != listeObjets.Version()) construit();
    const TNoeud& n = k.getNoeud(1);
    const auto r = static_cast<std::size_t>(n.Rang());
    if (n.Rang() < 0 || r >= derniersNommes.size()) return false;
    return derniersNommes[r] == &k && avecPole[r] == 0;
}
