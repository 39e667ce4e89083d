// Which elements are chosen: a list of pointers into listeObjets, kept in list order. It holds
// elements and the wires and arrows whose both ends it holds; a wire or arrow follows its ends, so
// whatever moves the group moves what it draws between them. It owns nothing and edits nothing:
// the window's group commands act on what it holds.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/voltaroker.h"

class TSelection {
public:
    using const_iterator = std::vector<TObjet*>::const_iterator;

    const std::vector<TObjet*>& elements() const { return Felements; }
    operator const std::vector<TObjet*>&() const { return Felements; }
    const_iterator begin() const { return Felements.begin(); }
    const_iterator end() const { return Felements.end(); }
    bool empty() const { return Felements.empty(); }
    std::size_t size() const { return Felements.size(); }
    friend bool operator==(const TSelection& s, const std::vector<TObjet*>& v) { return s.Felements == v; }

    bool contient(const TObjet* o) const;
    void vide() { Felements.clear(); }
    // Every element whose points all lie in the rectangle, then the wires and arrows between them.
    void choisitDans(float x1, float y1, float x2, float y2);
    // Adds the element, or takes it out with the wires and arrows that hung on it.
    void bascule(TObjet* o);
    void choisitTout();
    // Pasted elements join in the order they were added to the list.
    void ajoute(TObjet* o) { Felements.push_back(o); }
    // The group's grid step: 20, the step of the elements, unless it holds only junctions and frames.
    float pas() const;

private:
    std::vector<TObjet*> Felements;
};

// Wires and voltage arrows: what follows its two ends rather than having a place of its own.
bool estLien(const TObjet& o);
// The two ends of a wire or arrow, nullptr for every other element.
std::pair<TObjet*, TObjet*> bouts(const TObjet& o);
// The points that must lie inside a band for the element to be taken: its position and terminals,
// a frame's two corners.
std::vector<TPointF> pointsDe(const TObjet& o);
