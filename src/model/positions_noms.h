// Moving an element's name to another place beside it: which elements let their name move, which
// place a point calls for, and the move itself as one undo record.
//
// A dipole's name goes to one side of its axis (TPositionNom); a named junction's to one of the
// eight directions its angle holds; a voltage arrow's to one of the offsets across its line. The
// paint tells where each name was drawn (TObjet::nomDessine), so that a drag that ends where the name
// already shows changes nothing, in the file as on screen.
// A tripole's name goes beside one of the four sides of its body (noms_tripoles.h).
#pragma once

#include <optional>

#include "model/voltaroker.h"

// Whether the user may move o's name: a dipole with a name, except the inverter (no name in either
// picture) and the motor (its name is written in its own way by each package); a named junction; a
// tripole whose name both pictures show (see noms_tripoles.h).
// A named two-port's too, beyond a side of its body (model/noms_quadripoles.h).
bool nomDeplacable(const TObjet& o);
// Whether the last paint set o's name on o's own body (a resistor's box, a meter's circle, a gate's
// box): a press there is on the element.
bool nomSurLeCorps(const TObjet& o);
// The side of d's axis that p lies on, the axis the last paint drew (else the terminals'); nothing
// for a point on the axis or an element of no length.
std::optional<TPositionNom> coteDuPoint(const TDipole& d, TPointF p);
// The eighth of a turn (0 = right, counter-clockwise) nearest the direction from c to p; nothing
// for p on c.
std::optional<int> huitiemeVers(TPointF c, TPointF p);
// The offsets a voltage arrow's label may take, as its dialog offers them.
constexpr int decalageNomMin = -6;
constexpr int decalageNomMax = 6;
// The offset, within that range, whose label as the current picture draws it has its centre nearest
// p, from where and how the last paint drew t's label; t's own offset when another draws the label
// as near (circuitikz only tells above from below); nothing before a paint drew it at its offset.
std::optional<int> decalageVers(const TObjet& t, TPointF p);
// Puts o's name at the place nearest p and pushes one undo record; false, with nothing recorded, when
// the name cannot move or would stay where the last paint showed it.
bool deplaceNom(TObjet& o, TPointF p);
