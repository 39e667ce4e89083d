// Helpers shared by the symbol files: symbols are written as lists of points relative to the
// element (larg along its axis, haut across it), turned onto the screen by PointRel.
#pragma once

#include <initializer_list>
#include <utility>

#include "display/primitives.h"

struct TPointRel {
    float larg;
    float haut;
};

// Line between two relative points.
void ligneRel(const TObjet& o, TPointRel a, TPointRel b);
// Rectangle between two relative corners (outline: the prologue left the fill kind at none).
void rectangleRel(const TObjet& o, TPointRel a, TPointRel b);
// Adds relative points to a path: the first moves, the others draw.
void ajouteTrait(TChemin& chemin, const TObjet& o, std::initializer_list<TPointRel> points);
// Triangle stroked and filled in the element's colour.
void triangleRel(const TObjet& o, TPointRel a, TPointRel b, TPointRel c);
// Moves a dipole or potentiometer wired from two junction nodes to the middle of those nodes.
void recentreEntreCarrefours(TObjet& o);
