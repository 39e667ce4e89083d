// Names of the dipole and tripole models as the options dialogs list them, in the interface language
// (anglais).
#pragma once

#include <string>

#include "model/voltaroker.h"

std::string LibelleDipole(gDipole modele);
std::string LibelleTripole(gTripole modele);
