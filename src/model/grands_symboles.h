// Picking of the symbols drawn as a box larger than the picking radius around their centre.
#pragma once

#include "model/voltaroker.h"

// Whether the point lies inside the box drawn for a large symbol (op-amp, transistor, quadripole),
// most of which the picking radius around its centre does not reach; false for every other element.
bool dansGrandSymbole(const TObjet& o, float X, float Y);
