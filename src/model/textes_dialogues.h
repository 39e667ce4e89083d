// The fixed texts of the options dialogs and of the about and help boxes: captions, the texts the
// dialogs choose by model, the translation resource of each window and the help text.
//
// A window's controls are designed with their French texts; its resource holds, per language code,
// the lines that turn those source texts into the shown ones ("fr" only renames the few controls
// designed with English texts). Texts a dialog builds itself are chosen here by anglais, except the
// few that pass through the window's table like its fixed texts (see texteInversion, texteCoupleurs).
#pragma once

#include <array>
#include <string>
#include <utility>

#include "model/traduction.h"
#include "model/voltaroker.h"

struct TTexteBilingue {
    const char* francais;
    const char* anglais;
};
// The variant of the interface language (anglais).
std::string texteLangue(const TTexteBilingue& texte);

// Captions of the windows.
inline constexpr TTexteBilingue titreDipole{"Options dipole", "Two-terminal options"};
inline constexpr TTexteBilingue titreTripole{"Options tripole", "Three-terminal options"};
inline constexpr TTexteBilingue titreQuadripole{"Options quadripole", "Two-port options"};
inline constexpr TTexteBilingue titreMasse{"Options masse", "Ground options"};
inline constexpr TTexteBilingue titreTension{"Options tension", "Voltage options"};
inline constexpr TTexteBilingue titreCarrefour{"Options noeud", "Node options"};
inline constexpr TTexteBilingue titreAPropos{"Voltaro", "Voltaro"};
inline constexpr TTexteBilingue titreAide{"Aide Voltaro", "Voltaro help"};

// Lines of the "en" and "fr" tables that every window shares.
TTableTraduction tableAnglaisCommune();
TTableTraduction tableFrancaisCommune();

// Translation resource of each window.
const TRessourceTraduction& traductionDipole();
const TRessourceTraduction& traductionTripole();
const TRessourceTraduction& traductionQuadripole();
const TRessourceTraduction& traductionMasse();
const TRessourceTraduction& traductionTension();
const TRessourceTraduction& traductionCarrefour();
const TRessourceTraduction& traductionAPropos();
const TRessourceTraduction& traductionAide();

// Example label of the dipole dialog for a model: the resistor, capacitor and inductor only.
std::string exempleLabel(gDipole modele);

// Which wording the transistor's inversion box takes: the emitter's or the drain's. On opening,
// photo-transistors read as bipolar ones; once the user touches the selection they read as FETs.
bool libelleDrainOuverture(gTransistor technologie);
bool libelleDrainChangement(gTransistor technologie);
// Text of the inversion box. For the op-amp it is the French source text, to be shown through the
// window's table; for transistors the variant of anglais; empty for the other models, which hide it.
std::string texteInversion(gTripole modele, bool libelleDrain);

// Source texts of the quadripole items 3 and 4, which name the models differently by dialect; they are
// shown through the window's table.
std::pair<std::string, std::string> texteCoupleurs(bool pstricks);

// The about box.
inline constexpr const char* titreVersion = "Voltaro";
inline constexpr const char* ligneDialectes = "Code LaTeX pour CircuiTikZ et pst-circ";
inline constexpr std::array<const char*, 2> lignesCredits{
    "Idée : les enseignants qui dessinent des circuits",
    "Contributions : les utilisateurs de Voltaro",
};
// "Version 0.1, built on 2027-01-01", in the interface language; the build gives both.
std::string ligneVersion(const std::string& version, const std::string& date);

// The help box's text, one entry per line, an empty entry for an empty line.
extern const std::array<const char*, 24> aideFrancais;
extern const std::array<const char*, 24> aideAnglais;
