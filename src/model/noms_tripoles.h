// Where a three-terminal element's name goes once the user moved it beside a side of its body, in
// each dialect's picture: the editor draws it there and both exports write it there, so that the
// three agree.
//
// A side is one of the element's own frame (TCoteNom), turned with it. circuitikz's name is a node at
// the shape's anchor of that side, laid beyond it; pst-circ's an \uput at the matching point, in the
// direction the side faces once turned.
#pragma once

#include <optional>

#include "model/voltaroker.h"

// Whether t's name may move: a switch's, a mixer's, a circulator's and a gate's, which both pictures
// write from the element's name. The op-amp and the transistors have none in pst-circ's picture, the
// potentiometer none in circuitikz's.
bool nomTripoleDeplacable(const TTripole& t);
// Whether a tripole of model m, once named, may move its name.
bool modeleANomDeplacable(gTripole m);

struct TPlaceNom {
    TPointF point;  // on screen, where the label's anchor stands
    int huitieme;   // the eighth of a turn (0 = right, counter-clockwise) the label lies towards
};
// Where the name moved to side c stands in the picture of the dialect (circuitikz when tikz); c is
// not cnDefaut.
TPlaceNom placeNomTripole(const TTripole& t, TCoteNom c, bool tikz);
// The circuitikz anchor of side c: a shape mirrored by its yscale has its north below.
const char* ancreNomTripole(const TTripole& t, TCoteNom c);
// circuitikz hangs a turned or mirrored circulator's own name below the shape's text anchor, which
// the turn takes round the top of the ring: whether that puts it over the ring, the anchor being
// anywhere but at the bottom.
bool nomCirculateurSurAnneauTikz(const TTripole& t);
// The side of t's body beside which circuitikz's picture shows its unmoved name, placed as a name
// moved there: a turned or mirrored circulator's (above in its frame, or below the level mirrored
// one, whose text anchor is at the bottom); cnDefaut where the name is the shape's own text.
TCoteNom coteNomCirculateurTikz(const TTripole& t);
// The side whose place in that picture is nearest p; nothing for a point off the plane.
std::optional<TCoteNom> coteTripoleVers(const TTripole& t, TPointF p, bool tikz);
