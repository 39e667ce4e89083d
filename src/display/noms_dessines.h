// Which element's name is under a point, from where the last paint drew each name.
#pragma once

#include "model/voltaroker.h"

// The element whose movable name's box, grown by marge on every side, holds p; the last one in list
// order (drawn on top) when several do; null when none does. Asks the boxes the last paint left.
TObjet* nomSousLePoint(TPointF p, float marge);
