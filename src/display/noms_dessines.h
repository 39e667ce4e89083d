// Which element's name is under a point, from where the last paint drew each name.
#pragma once

#include <optional>

#include "model/voltaroker.h"

// The element whose movable name's box, grown by marge on every side, holds p; the last one in list
// order (drawn on top) when several do; null when none does. Asks the boxes the last paint left.
TObjet* nomSousLePoint(TPointF p, float marge);

// A label picked under a point: the element, and which of its labels (its name when valeur is
// empty).
struct TLibellePris {
    TObjet* objet = nullptr;
    std::optional<TValeur> valeur;
};
// As nomSousLePoint, over names and a dipole's movable voltage and current labels alike: the last
// box that holds p in list order, and for one element its current over its voltage over its name,
// the order the paint draws them in.
TLibellePris libelleSousLePoint(TPointF p, float marge);
