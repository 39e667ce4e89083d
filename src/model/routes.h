// The route a user gives a wire: its corners, and the edits a drag makes on them.
//
// A wire's path runs from the place of its first end through its corners to the place of its last
// end, every segment horizontal or vertical; an end's place is where the wire is seen to meet the
// element, which the layout may have drawn stretched up to the wire's first corner. Until the user edits it,
// a wire routes itself in each node pass (latex/noeuds.cpp); the first edit takes the path of the last pass
// as its starting route. The edits work on whole paths, ends included, so that the ends stay where they are:
// a segment that touches an end, moved, leaves a new segment behind from the end to where it went. Corners
// are kept on the grid of 20 pixels.
#pragma once

#include <memory>
#include <vector>

#include "model/undo.h"
#include "model/voltaroker.h"

using TChemin2D = std::vector<TPointF>;

// The corners a route has once its ends are where they are now. The corner next to an end follows
// that end along the coordinate their segment shares, so the segments stay straight when an element
// moves; a route without a corner between ends that no longer line up gets one, turned the way the
// first end's lead leaves.
std::vector<TPointF> coinsAjustes(TPointF debut, TPointF fin, const std::vector<TPointF>& coins,
                                  Torientation orientationDebut);

// The path of the wire as the last node pass laid it out, ends included (where the wire meets its
// elements as drawn), with no point twice in a
// row; a wire that routes itself also loses the corners that lie straight between their neighbours.
TChemin2D cheminLien(const Tlien& l);

// The path with segment k (from point k to point k+1) moved perpendicular to itself by decalage.
TChemin2D cheminSegmentDeplace(const TChemin2D& chemin, int k, float decalage);
// The path with a corner put on segment k at the grid point of it nearest p.
TChemin2D cheminCoinAjoute(const TChemin2D& chemin, int k, TPointF p);
// The path with corner k (an inner point) taken out, the segments around it kept straight.
TChemin2D cheminCoinRetire(const TChemin2D& chemin, int k);
// The path with corner k moved to p (its two segments move with it); a corner brought onto a
// neighbour is taken out.
TChemin2D cheminCoinDeplace(const TChemin2D& chemin, int k, TPointF p);

// Node k of the current pass; the origin node for an index that names none.
const TNoeud& noeudDuChemin(int k);

// The segment of the path nearest (x, y) within tolerance, -1 for none; the same for a corner.
int segmentProche(const TChemin2D& chemin, float x, float y, float tolerance);
int coinProche(const TChemin2D& chemin, float x, float y, float tolerance);
bool segmentHorizontal(const TChemin2D& chemin, int k);

// One edit of a route, live while the mouse drags and one undo record at the end. commence copies
// the wire as it is; montre gives it the corners of a path; finit pushes the record when the route
// changed, annule puts the wire back.
class TEditionRoute {
public:
    bool enCours() const { return Flien != nullptr; }
    Tlien* lien() const { return Flien; }
    const TChemin2D& depart() const { return Fdepart; }
    void commence(Tlien& l);
    void montre(const TChemin2D& chemin);
    // True when a record was pushed.
    bool finit();
    void annule();

private:
    // The route and its ends as they were at commence.
    void remetRoute();

    Tlien* Flien = nullptr;
    TChemin2D Fdepart;
    std::unique_ptr<Tsauvegarde> Favant;
};

// The whole edit at once: commence, montre, finit.
bool modifieRoute(Tlien& l, const TChemin2D& chemin);
