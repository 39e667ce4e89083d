// Names of the dipole and tripole models as the options dialogs list them, in the interface language
// (anglais).
#pragma once

#include <string>

#include "model/voltaroker.h"

std::string LibelleDipole(gDipole modele);
std::string LibelleTripole(gTripole modele);
// The name the editor gives a new dipole of the model, in the interface language: the letters of its
// symbol, which only the DC motor's differ by ("Mcc", moteur à courant continu, is "M" in English).
// Files and the command line keep nomDipole, which reading a file without a name falls back on.
std::string nomNouveauDipole(gDipole modele);
