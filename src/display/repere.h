// Drawing in a frame of any direction: the dialect symbols are drawn between the points the export
// joins, which need not be a multiple of 45 degrees apart, so every primitive here takes relative
// points (larg along the axis, haut across it, +haut on the right of the axis) and turns them itself.
// Arcs become short polylines for the same reason: the canvas arc does not turn.
#pragma once

#include <initializer_list>
#include <vector>

#include "display/primitives.h"

struct TRepere {
    TPointF origine;
    float ux = 1;  // unit vector along the axis
    float uy = 0;

    TPointF point(float larg, float haut) const {
        return {origine.X + larg * ux - haut * uy, origine.Y + larg * uy + haut * ux};
    }
    // The frame turned by a quarter turn counter-clockwise on screen, about the same origin.
    TRepere quart() const { return {origine, uy, -ux}; }
    // The same frame moved to a relative point.
    TRepere en(float larg, float haut) const { return {point(larg, haut), ux, uy}; }
};

// The frame of an element: its Point, its axis turned by Fangle as PointRel turns it.
TRepere repereObjet(const TObjet& o);
// The frame from a to b, centred between them; along Fangle's axis when the points coincide.
TRepere repereEntre(TPointF a, TPointF b, const TObjet& o);
float distance(TPointF a, TPointF b);

struct TPt {
    float l;
    float h;
};

void trait(const TRepere& r, TPt a, TPt b);
void polyligne(const TRepere& r, std::initializer_list<TPt> points);
void polyligne(const TRepere& r, const std::vector<TPt>& points);
// Closed outline, filled in the stroke colour when plein.
void polygone(const TRepere& r, const std::vector<TPt>& points, bool plein);
void rectangle(const TRepere& r, TPt a, TPt b, bool plein = false);
void cercle(const TRepere& r, TPt c, float rayon, bool plein = false);
// Elliptic arc about c, from debut sweeping balayage degrees, 0 along the axis, positive towards
// +haut; the points are appended to a polyline, or drawn at once.
void ajouteArc(std::vector<TPt>& points, TPt c, float rl, float rh, float debut, float balayage);
void arc(const TRepere& r, TPt c, float rl, float rh, float debut, float balayage);
// Arrow head: a filled triangle with its tip at `pointe`, pointing from `depuis`.
void pointeFleche(const TRepere& r, TPt depuis, TPt pointe, float longueur = 6, float demiLargeur = 2.5f);
// A word written level, centred on a relative point, at the given pixel size.
void mot(const TRepere& r, TPt p, const char* texte, float taille, bool gras = false);
