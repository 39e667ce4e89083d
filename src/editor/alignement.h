// Aligning and spacing the chosen elements. Each element is taken by its box: a frame's corners,
// every other element's point, where its terminals are set out from (so symbols aligned by their
// points keep the wires between them straight). Wires and voltage arrows have no place of their
// own: they follow their ends.
#pragma once

#include <cstdint>
#include <vector>

#include "model/voltaroker.h"

enum class TAlignement : std::uint8_t { gauche, droite, haut, bas, centreHorizontal, centreVertical };

// What each element of objets must be offset by, in the same order (wires and arrows by nothing).
// The centres land on the grid step pas; edges are those of the elements already.
std::vector<TPointF> decalagesAlignement(const std::vector<TObjet*>& objets, TAlignement alignement,
                                         float pas);
// The same for equal spacing along one axis: the first and last elements along it stay, the others'
// centres are set out evenly between them, each on the grid step pas.
std::vector<TPointF> decalagesRepartition(const std::vector<TObjet*>& objets, bool horizontal, float pas);
// How many elements of objets take part: spacing needs three, aligning two.
int nombreAlignables(const std::vector<TObjet*>& objets);
