/*
 * Turns a model's enum value into the text shown to the user. Two constant tables hold French and
 * English pairs, and the enum value is the row number, so row order must follow the enums. The
 * language is read from the global anglais at each call.
 */
#include "model/libelles.h"

#include <array>

namespace {

// A table with fewer rows than its declared size still compiles, leaving null pointers in the last
// ones, from which choisit must not build a string.
struct TNomModele {
    const char* francais;
    const char* anglais;
};

// Indexed by gDipole.
constexpr std::array<TNomModele, nombreDipoles> nomsDipoles{{
    {"Résistance", "Resistor"},
    {"Capacité", "Capacitor"},
    {"Inductance", "Inductor"},
    {"Générateur de tension", "Voltage source"},
    {"Générateur de courant", "Current source"},
    {"Ampéremètre", "Ammeter"},
    {"Voltmètre", "Voltmeter"},
    {"Quartz", "Crystal"},
    {"Interrupteur", "Switch"},
    {"Batterie", "Battery"},
    {"Diode", "Diode"},
    {"Diode Zener", "Zener diode"},
    {"GTO", "GTO"},
    {"D.E.L.", "LED"},
    {"Interrupteur commandé", "Controlled switch"},
    {"Photodiode", "Photodiode"},
    {"Varicap", "Varicap"},
    {"Lampe", "Lamp"},
    {"Filtre", "Filter"},
    {"VCO", "VCO"},
    {"Amplificateur", "Amplifier"},
    {"Moteur cc", "DC motor"},
    {"NOT", "NOT"},
    {"Vac", "AC voltage source"},
}};

// Indexed by gTripole.
constexpr std::array<TNomModele, nombreTripoles> nomsTripoles{{
    {"AO", "Op-amp"},
    {"NPN", "NPN"},
    {"PNP", "PNP"},
    {"Potentiomètre", "Potentiometer"},
    {"Inverseur", "Changeover switch"},
    {"Mélangeur", "Mixer"},
    {"Circulateur", "Circulator"},
    {"AND", "AND"},
    {"OR", "OR"},
    {"NAND", "NAND"},
    {"NOR", "NOR"},
    {"XOR", "XOR"},
}};

// Returns a copy, so text obtained before anglais changes keeps its old language.
std::string choisit(const TNomModele& nom) {
    return anglais ? nom.anglais : nom.francais;
}

}  // namespace

std::string LibelleDipole(gDipole modele) {
    // at() throws std::out_of_range for a value beyond the table.
    return choisit(nomsDipoles.at(modele));
}

std::string LibelleTripole(gTripole modele) {
    return choisit(nomsTripoles.at(modele));
}

std::string nomNouveauDipole(gDipole modele) {
    // Tested before the lookup because nomDipole's entry does not depend on anglais.
    if (anglais && modele == dMotor) return "M";
    return nomDipole.at(modele);
}
