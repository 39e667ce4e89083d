// A two-port's name put beyond one side of its body: the side a point calls for, the direction that
// side faces on the page, and where pst-circ's picture sets the name off from. The sides are those
// of the element's own frame, turned with it, and the name stays level: dragged towards the top of
// a transformer turned a quarter turn, it goes to the left of the page, beyond the turned top.
#pragma once

#include <optional>

#include "model/positions_noms.h"
#include "model/voltaroker.h"

// The side of q's body that p lies beyond, by the quarter of q's frame around its point that holds
// p; nothing for p on the point.
std::optional<TCoteNom> coteQuadripoleVers(const TQuadripole& q, TPointF p);
// The middle of side c of the body pst-circ draws for q, in q's frame (pixels, y down, from its
// point), from where the PSTricks picture sets the name off.
TPointF milieuCotePst(const TQuadripole& q, TCoteNom c);
// Puts q's name beyond the side p calls for, one undo record; false, with nothing recorded, when it
// already stands there.
bool deplaceNomQuadripole(TQuadripole& q, TPointF p);
