// Moving an element's name to another place beside it: which elements let their name move, which
// place a point calls for, and the move itself as one undo record.
//
// A dipole's name goes to one side of its axis (TPositionNom); a named junction's to one of the
// eight directions its angle holds; a voltage arrow's to one of the offsets across its line, or,
// drawn curved, to one of the places about its bow (TPlaceArc). The
// paint tells where each name was drawn (TObjet::nomDessine), so that a drag that ends where the name
// already shows changes nothing, in the file as on screen. A dipole's voltage and current labels go to
// a side of its axis the same way (TDipole::valeursDessinees for where they were drawn).
// A tripole's name goes beside one of the four sides of its body (noms_tripoles.h).
#pragma once

#include <memory>
#include <optional>

#include "model/undo.h"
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
// Whether the user may move d's voltage or current label: one with a text, on a dipole that draws
// its arrows (not the inverter).
bool valeurDeplacable(const TDipole& d, TValeur v);
// The label of d that v names, and the side it was set on.
const std::string& texteValeur(const TDipole& d, TValeur v);
TPositionNom& positionValeur(TDipole& d, TValeur v);
// The side of the axis the last paint drew d's label v along that p lies on, as coteDuPoint.
std::optional<TPositionNom> coteDuPoint(const TDipole& d, TValeur v, TPointF p);
// Whether p lies on the other half of the axis from d's current label as the last paint drew it, in
// a picture that lets the arrow change lead (circuitikz's).
bool courantChangeDeBout(const TDipole& d, TPointF p);
// Whether d's current label is untouched and drawn where circuitikz lets it move; and whether it
// is then drawn on the other lead than the one its keys take once moved (a voltage source's, which
// its voltage may send there).
bool courantIntact(const TDipole& d);
bool courantAilleursQuePlace(const TDipole& d);
// Puts d's label v on the side of its axis p lies on, and the current arrow on the lead p is beside
// where the picture allows it, and pushes one undo record; false, with nothing recorded, when the
// label cannot move or would stay where the last paint showed it.
bool deplaceValeur(TDipole& d, TValeur v, TPointF p);
// Where a curved voltage arrow's label goes for a place, in screen pixels: its box kept `ecart`
// pixels off `point` in the direction (dx, dy), as a TeX node anchored on its border (a diagonal
// puts its corner there), or centred on `point` for (0, 0). The bow over the middle 70 % of the
// line from a to b, bowed to its right, as both pictures draw it; not valide for a and b together.
struct TPoseArc {
    bool valide = false;
    TPointF point;
    float dx = 0, dy = 0;
    float ecart = 0;
};
TPoseArc poseNomArc(TPointF a, TPointF b, TPlaceArc place);
// The centre of a box of half width w and half height h set by that pose.
TPointF centreNomArc(const TPoseArc& pose, float w, float h);
// Whether voltage arrows are drawn curved: the dialects' symbols without straight voltages.
bool flechesCourbes();
// The place whose label, of the size the last paint drew t's, has its centre nearest p, from the
// line the last paint bowed (axe1 to axe2); t's own place when another is as near; nothing before a
// paint drew the label.
std::optional<TPlaceArc> placeArcVers(const TTension& t, TPointF p);
// Puts o's name at the place nearest p and pushes one undo record; false, with nothing recorded, when
// the name cannot move or would stay where the last paint showed it.
bool deplaceNom(TObjet& o, TPointF p);
// The quarter turns from a tripole's or two-port's top to side c, counter-clockwise: 0 for the
// top, 1 for the left...
int quartsDuCote(TCoteNom c);
// The eighth of a turn (0 = right, counter-clockwise) that side c of o faces on the page, o's own
// turn included.
int huitiemeDuCote(const TObjet& o, TCoteNom c);
// Gives champ, a field of o, the value v as one undo record of o; true, as the moves that end with
// it answer.
template <class T>
bool changeEnUnPas(TObjet& o, T& champ, T v) {
    auto record = std::make_unique<Tsauvegarde>(&o, uModif);
    champ = v;
    pileSauvegarde.push(std::move(record));
    return true;
}
