// Moving an element's name to another side: which elements let their name move, which side of them
// a point is on, and the move itself as one undo record.
//
// The sides are those of the element's axis (TPositionNom). The paint tells where each name was
// drawn (TDipole::nomDessine), so that a drag that ends on the side the name already shows changes
// nothing, in the file as on screen.
#pragma once

#include <optional>

#include "model/voltaroker.h"

// Whether the user may move o's name: a dipole with a name, except the inverter (no name in either
// picture) and the motor (its name is written in its own way by each package).
bool nomDeplacable(const TObjet& o);
// The side of d's axis that p lies on, the axis the last paint drew (else the terminals'); nothing
// for a point on the axis or an element of no length.
std::optional<TPositionNom> coteDuPoint(const TDipole& d, TPointF p);
// Puts o's name on the side nearest p and pushes one undo record; false, with nothing recorded, when
// the name cannot move or would stay where the last paint showed it.
bool deplaceNom(TObjet& o, TPointF p);
