// Lookup tables of one discovery or export pass, so that no element searches the whole list: the
// names already given to terminals and shapes, the elements at each node for the CircuiTikZ path
// chaining, and the junctions at each node.
//
// Every table answers exactly what the scan it replaces answered, in the same list order. They are
// built on first use, emptied by preparerNoeuds and whenever the element list changes, and kept up
// to date by the few places that change what they hold (a name given, a free terminal bound to a
// node). Like listeNoeuds they are document state: one for the whole program.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/voltaroker.h"

// Names held in one string field of the elements (FnomBorne or FnomObjet), by list position.
class TTableNoms {
public:
    explicit TTableNoms(std::string TObjet::*champ) : champ(champ) {}
    // The name o ends with when it starts from `nom` and, walking the list in order, takes a new
    // name from `renomme` at each element that holds its current name (o itself excepted), the walk
    // starting again from the beginning after any round that renamed it, until a whole round
    // renames nothing. The table then holds o under its new name.
    template <typename Renomme>
    std::string donneNom(TObjet& o, std::string nom, Renomme renomme);
    void vide() { valide = false; }

private:
    // The list positions that hold one name. Most names have one holder, kept without a set of its
    // own: a rebuild then costs one table entry per named element.
    class TDetenteurs {
    public:
        // The first holder at or after depuis other than moi, -1 when there is none.
        int suivant(int depuis, int moi) const;
        void ajoute(int p);
        void retire(int p);
        bool vide() const { return seul < 0 && plusieurs.empty(); }

    private:
        int seul = -1;            // the holder while there is only one
        std::set<int> plusieurs;  // every holder once there have been two
    };
    void prepare();
    std::string TObjet::*champ;
    bool valide = false;
    std::uint64_t version = 0;
    // An empty name is never asked for (every name asked for has a letter), so it is not kept.
    std::unordered_map<std::string, TDetenteurs> positions;
};

// The elements whose terminals sit at each node, in list order, for the path chaining; the pending
// continuation of the piece being written.
class TAdjacence {
public:
    // The first element still to draw with a terminal at node n, and that terminal (its lowest);
    // {nullptr, 0} when there is none.
    std::pair<TObjet*, int> premierATracer(const TNoeud& n);
    // Terminal i of o has just been bound to node k.
    void borneLiee(const TObjet& o, int i, int k);
    void vide() { construite = false; }
    const TNoeud* suite = nullptr;

private:
    using Entree = std::pair<int, int>;  // (list position, terminal)
    void construit();
    void agrandit(std::size_t n);
    bool construite = false;
    std::uint64_t version = 0;
    // Every node's entries in one array, node after node, each run sorted: one allocation for the
    // whole diagram instead of one per node. A node that gains a terminal after the build gets a run
    // of its own in `ajoutees`, which `propre` names (-1 while it has none).
    std::vector<Entree> entrees;
    std::vector<std::size_t> fin;   // end of each node's run
    std::vector<std::size_t> tete;  // entries before it no longer count
    std::vector<int> propre;
    std::vector<std::vector<Entree>> ajoutees;
};

// Junctions by node: the last one at each node (what a voltage arrow's end shows), the last named
// one (the end mark of a dipole's path), whether a named one is still to draw and whether a path
// end has drawn a pole there.
class TCarrefours {
public:
    TCarrefour* dernier(const TNoeud& n);
    // The end mark of the last named junction at n, null when none; every named junction at n is
    // then drawn (its dot comes from this mark).
    TCarrefour* nommeDessine(const TNoeud& n);
    // Whether a junction's own node (a valid index beyond the origin) is n.
    bool aUnCarrefour(const TNoeud& n);
    // A voltage arrow's end has drawn a pole at n.
    void poleDessine(const TNoeud& n);
    // Whether k, named, must draw its own pole: it is the last named junction at its node (the one
    // whose pole the marks would show) and no path end drew a pole there.
    bool poleOublie(const TCarrefour& k);
    void vide() { construite = false; }

private:
    void construit();
    bool construite = false;
    std::uint64_t version = 0;
    std::vector<TCarrefour*> derniers;
    std::vector<TCarrefour*> derniersNommes;
    std::vector<std::vector<TCarrefour*>> nommes;
    std::vector<char> avecCarrefour;
    std::vector<char> avecPole;
};

struct TTablesPasse {
    TTableNoms nomsBornes{&TObjet::FnomBorne};
    TTableNoms nomsObjets{&TObjet::FnomObjet};
    TAdjacence adjacence;
    TCarrefours carrefours;
    // A discovery whose node names nothing reads (a window's paint) gives none. Asking for a
    // terminal's name renames its element for good (FnomBorne, which later passes start from), so the
    // terminals a lookup would have asked for are kept in order and asked for once it is over.
    bool nomsOmis = false;
    std::vector<std::pair<TObjet*, int>> bornesANommer;
    void vide() {
        nomsBornes.vide();
        nomsObjets.vide();
        adjacence.vide();
        carrefours.vide();
        nomsOmis = false;
        bornesANommer.clear();
    }
};
extern TTablesPasse tablesPasse;

template <typename Renomme>
std::string TTableNoms::donneNom(TObjet& o, std::string nom, Renomme renomme) {
    for (;;) {
        prepare();
        const std::string ancien = o.*champ;
        const int moi = listeObjets.IndexOf(&o);
        std::string courant = nom;
        int depuis = 0;
        bool renommeCeTour = false;
        bool perime = false;
        for (;;) {
            const auto it = positions.find(courant);
            const int p = it == positions.end() ? -1 : it->second.suivant(depuis, moi);
            if (p < 0) {
                // The end of the list: a name taken during this round may belong to an element
                // passed earlier, so another round starts from the beginning.
                if (!renommeCeTour) break;
                renommeCeTour = false;
                depuis = 0;
                continue;
            }
            // A name written by hand since the table was built: the table is rebuilt, the walk
            // starts again.
            if (listeObjets[p]->*champ != courant) {
                perime = true;
                break;
            }
            courant = renomme(courant);
            renommeCeTour = true;
            depuis = p + 1;
        }
        if (perime) {
            valide = false;
            continue;
        }
        if (moi >= 0 && ancien != courant) {
            const auto it = positions.find(ancien);
            if (it != positions.end()) {
                it->second.retire(moi);
                if (it->second.vide()) positions.erase(it);
            }
            positions[courant].ajoute(moi);
        }
        o.*champ = courant;
        return courant;
    }
}
