// The labels users type, set as TeX would show them: text and $...$ math with subscripts and
// superscripts, Greek letters and common symbols, \mathrm and friends, spacing commands and accents.
// An unknown command shows as its name. Any byte string gives a result in time linear in its length:
// groups are kept on an explicit stack, never by recursion.
#pragma once

#include <string>
#include <vector>

#include "display/canvas.h"

// Pixel size of a label at 40 pixels per centimetre: TeX's 10 points.
constexpr float tailleLibelle = 14;

struct TMorceau {
    std::string texte;
    float x = 0;   // left end, from the label's left end
    float dy = 0;  // baseline shift, positive downwards
    float taille = tailleLibelle;
    bool italique = false;
    bool gras = false;
    friend bool operator==(const TMorceau&, const TMorceau&) = default;
};

struct TLibelle {
    std::vector<TMorceau> morceaux;
    float largeur = 0;
    float haut = 0;  // extent above the baseline
    float bas = 0;   // extent below the baseline
};

// Lays out s, measuring with the canvas's current font settings. A string without "$" is math when
// enMath is set (the export wraps such labels in $...$), text otherwise.
TLibelle composeLibelle(TCanvas& canvas, const std::string& s, bool enMath, float taille = tailleLibelle);

// Draws a laid-out label with its box centred on c.
void traceLibelleCentre(TCanvas& canvas, const TLibelle& l, TPointF c);
// Draws s beside p, in the direction (dx, dy) from it, its nearest border point `ecart` pixels
// away as TeX's node anchors put it. (0, 0) centres it on p.
void traceLibelle(TPointF p, float dx, float dy, const std::string& s, bool enMath, float ecart = 3);
