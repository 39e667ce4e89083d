// What the two-click tools (wire, voltage arrow, frame) point at while the mouse moves: the
// terminal or node under it becomes objetCourant and borneCourante, and the marker shows on it.
#pragma once

#include "model/voltaroker.h"

class TVoltaroMainForm;

enum class TCible : std::uint8_t {
    borne,         // a wire ends on a terminal
    noeud,         // a frame's tool marks nodes only
    noeudOuBorne,  // an arrow ends on a node, or on a symbol's terminal that stands for it
};

void pointeCible(TVoltaroMainForm& f, TPointF p, TCible cible);
