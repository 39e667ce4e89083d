// Picking a name by the box its paint drew it in; see noms_dessines.h.
#include "display/noms_dessines.h"

#include "model/positions_noms.h"

TObjet* nomSousLePoint(TPointF p, float marge) {
    TObjet* trouve = nullptr;
    for (TObjet* o : listeObjets) {
        if (!nomDeplacable(*o)) continue;
        const TNomDessine& n = o->nomDessine;
        if (n.visible && p.X >= n.coin1.X - marge && p.X <= n.coin2.X + marge && p.Y >= n.coin1.Y - marge &&
            p.Y <= n.coin2.Y + marge)
            trouve = o;
    }
    return trouve;
}
