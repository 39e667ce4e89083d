// Which way circuitikz's paths run through each two-terminal component.
//
// The TikZ export writes chains: it starts at each element still to draw, in list order, and goes on
// from the far node of each piece with the first element still to draw there. A component's label
// sits on the left of the path, so the screen needs to know which terminal the path enters by. This
// walks the same chains without writing anything, with the elements' still-to-draw state kept here
// rather than on the elements, and with a table of what meets at each node instead of a scan of the
// list, so a paint stays linear in the diagram's size, however many elements share one node.
#include <array>
#include <unordered_map>
#include <vector>

#include "display/dialecte.h"
#include "model/voltaroker.h"

namespace {

struct Etat {
    bool aTracer = false;
    std::array<bool, maxBornes + 1> bornes{};  // tripoles, terminal by terminal
    bool primaire = false, secondaire = false;
};

struct Entree {
    int element;
    int borne;
};

// What meets at one node, in list order. A drawn element is never to draw again, so the entries in
// front of the first still to draw stay out for good: `tete` skips them, and each is passed over
// once in the whole walk rather than at every step that reaches the node.
struct AuNoeud {
    std::vector<Entree> entrees;
    std::size_t tete = 0;
};

const TNoeud* noeudOuRien(const TObjet& o, int i) {
    const int k = o.indexBorne(i);
    return (k > 0 && k < listeNoeuds.Count()) ? &listeNoeuds[k] : nullptr;
}

class Parcours {
public:
    Parcours() : etats(static_cast<std::size_t>(listeObjets.Count())) {
        int k = 0;
        for (TObjet* o : listeObjets) {
            elements.push_back(o);
            Etat& e = etats[static_cast<std::size_t>(k)];
            switch (o->genreObjet()) {
                case Un_dipole:
                case Un_lien:
                case Un_Carrefour:
                case Un_monopole:
                    e.aTracer = true;
                    break;
                case Un_tripole: {
                    const auto* t = static_cast<const TTripole*>(o);
                    e.bornes = {false, true, true, true, true};
                    if ((t->Modele == tnpn || t->Modele == tpnp) && t->ModeleTransistor == tPhoto)
                        e.bornes[1] = false;
                    break;
                }
                case Un_quadripole:
                    e.primaire = e.secondaire = true;
                    break;
                default:
                    break;
            }
            for (int i = 1; i <= o->Nbornes && i <= maxBornes; ++i)
                if (const TNoeud* n = noeudOuRien(*o, i)) aNoeud[n].entrees.push_back({k, i});
            if (o->genreObjet() == Un_Carrefour && !o->Fnom.empty())
                if (const TNoeud* n = noeudOuRien(*o, 1)) nommes[n].push_back(k);
            ++k;
        }
    }

    void parcourt() {
        for (int k = 0; k < static_cast<int>(elements.size()); ++k)
            for (int j = 1; j <= maxBornes && aTracer(k); ++j) {
                const TNoeud* suite = piece(k, j);
                // Each piece clears some still-to-draw state, so a chain ends.
                while (suite != nullptr) {
                    const Entree* e = premier(suite);
                    if (e == nullptr) break;
                    suite = piece(e->element, e->borne);
                }
            }
    }

private:
    bool aTracer(int k) const {
        const Etat& e = etats[static_cast<std::size_t>(k)];
        switch (elements[static_cast<std::size_t>(k)]->genreObjet()) {
            case Un_tripole:
                return e.bornes[1] || e.bornes[2] || e.bornes[3];
            case Un_quadripole:
                return e.primaire || e.secondaire;
            default:
                return e.aTracer;
        }
    }

    const Entree* premier(const TNoeud* n) {
        const auto it = aNoeud.find(n);
        if (it == aNoeud.end()) return nullptr;
        AuNoeud& a = it->second;
        while (a.tete < a.entrees.size() && !aTracer(a.entrees[a.tete].element)) ++a.tete;
        return a.tete < a.entrees.size() ? &a.entrees[a.tete] : nullptr;
    }

    // The piece from terminal j of element k: updates the state, answers the node it goes on from.
    const TNoeud* piece(int k, int j) {
        TObjet& o = *elements[static_cast<std::size_t>(k)];
        Etat& e = etats[static_cast<std::size_t>(k)];
        switch (o.genreObjet()) {
            case Un_dipole: {
                e.aTracer = false;
                if (j == 2) entresParLaBorne2.insert(&o);
                const TNoeud* depart = noeudOuRien(o, j);
                const TNoeud* arrivee = noeudOuRien(o, 3 - j);
                // Named junctions at either end are drawn by this path's end marks. Drawing them
                // again changes nothing, so a node's list is emptied once done.
                for (const TNoeud* n : {depart, arrivee}) {
                    const auto it = nommes.find(n);
                    if (n == nullptr || it == nommes.end()) continue;
                    for (const int c : it->second) etats[static_cast<std::size_t>(c)].aTracer = false;
                    it->second.clear();
                }
                return arrivee;
            }
            case Un_lien: {
                const int n = o.Nbornes;
                const TNoeud* suite = nullptr;
                if (j == 1) {
                    e.aTracer = false;
                    suite = n > 0 ? noeudOuRien(o, n) : nullptr;
                }
                if (j == n && e.aTracer) {
                    e.aTracer = false;
                    suite = noeudOuRien(o, 1);
                }
                return suite;
            }
            case Un_Carrefour:
                e.aTracer = false;
                return noeudOuRien(o, j);
            case Un_monopole:
                e.aTracer = false;
                return nullptr;
            case Un_tripole:
                if (j >= 1 && j <= maxBornes) e.bornes[static_cast<std::size_t>(j)] = false;
                return nullptr;
            case Un_quadripole:
                if ((j == 1 || j == 2) && e.primaire) {
                    e.primaire = false;
                    return noeudOuRien(o, 3 - j);
                }
                if ((j == 3 || j == 4) && e.secondaire) {
                    e.secondaire = false;
                    return noeudOuRien(o, 7 - j);
                }
                return nullptr;
            default:
                return nullptr;
        }
    }

    std::vector<TObjet*> elements;
    std::vector<Etat> etats;
    std::unordered_map<const TNoeud*, AuNoeud> aNoeud;
    std::unordered_map<const TNoeud*, std::vector<int>> nommes;
};

}  // namespace

void calculeDepartsTikz() {
    entresParLaBorne2.clear();
    Parcours().parcourt();
}
