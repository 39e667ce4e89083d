// The labels users type, set as TeX would show them: text and $...$ math with subscripts and
// superscripts, Greek letters and common symbols, \mathrm and friends, spacing commands and accents.
// An unknown command shows as its name. Any byte string gives a result in time linear in its length:
// groups are kept on an explicit stack, never by recursion.
#pragma once

#include <string>
#include <unordered_map>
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

// Labels laid out once, for a canvas whose measures do not change from one paint to the next (a
// window's): a repaint then neither typesets a label again nor measures its runs, which for a label
// of megabytes costs seconds. Each layout is kept for its text, its math flag and its size, the only
// inputs of composeLibelle besides the canvas's faces; faces that change empty it. A change to a
// label is a new text, laid out at its first paint; the layouts of old texts go when the memory
// holds too much.
class TCacheLibelles {
public:
    struct TPose {
        TLibelle libelle;
        std::vector<TPointF> tailles;  // each run's width and height, as drawn
    };
    // The layout of s on canvas, made on first use.
    const TPose& libelle(TCanvas& canvas, const std::string& s, bool enMath, float taille);
    // What the canvas measures with (its faces' identity): a change empties the cache.
    void pourFaces(const std::string& signature);
    std::size_t nombre() const;

private:
    struct TVariante {
        bool enMath;
        float taille;
        TPose pose;
    };
    std::unordered_map<std::string, std::vector<TVariante>> poses;
    std::string faces;
    std::size_t octets = 0;  // text held, labels and their runs
};
// Draws s beside p, in the direction (dx, dy) from it, its nearest border point `ecart` pixels
// away as TeX's node anchors put it. (0, 0) centres it on p.
// When boite is given, it receives the box the label was drawn in. taille: the pixel size of its
// text, smaller where the export sets the label \small.
void traceLibelle(TPointF p, float dx, float dy, const std::string& s, bool enMath, float ecart = 3,
                  TRectF* boite = nullptr, float taille = tailleLibelle);
