// Where the paint's layout would move elements if some elements not yet in the diagram (a wire being
// drawn, the junction its click would make) joined it. The layout centres a dipole, or a
// potentiometer, between the junctions it is wired to, so the wire that reaches the second junction
// moves it; the editor shows that before the click. The answer comes from running the layout itself
// on copies of the diagram, never from a rule of its own.
#pragma once

#include <memory>
#include <vector>

#include "model/voltaroker.h"

struct TPlacementPrevu {
    TObjet* objet;  // an element of listeObjets, never a wire or an arrow (they follow their ends)
    TPointF point;  // where the layout would put it
};

// ajouts join the end of the list in that order; they may point at elements of the list and at each
// other. Paints until the copies stop moving, at most a few times. listeObjets, its elements and
// canvasCourant are left as they were, and the node tables as a paint's discovery of the diagram
// leaves them. Elements that would stay put are not listed.
std::vector<TPlacementPrevu> placementsPrevus(const std::vector<const TObjet*>& ajouts);

// An element the layout changed, and a copy of it as it was before.
struct TAvantDisposition {
    TObjet* objet;
    std::unique_ptr<TObjet> avant;
};

// The same layout run on the diagram itself, as the paint after an edit would run it, until it stops
// moving (the same few paints at most). Lists every element it moved or turned, in list order, with
// its state from before. The list keeps its elements and their order; canvasCourant is left as it was,
// the node tables as the last paint's discovery leaves them.
std::vector<TAvantDisposition> disposeSchema();
