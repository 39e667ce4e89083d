// Picking a name by the box its paint drew it in; see noms_dessines.h.
#include "display/noms_dessines.h"

#include "model/positions_noms.h"

// Scans the whole list with no early return, so a later match overwrites an earlier one; a name
// that cannot be moved is skipped and hides nothing beneath it.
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

TLibellePris libelleSousLePoint(TPointF p, float marge) {
    // Edges count as inside, and coin1 must hold the smaller coordinates: with coin1.X at 10 and
    // marge 3, x = 7 still hits.
    const auto contient = [&](const TNomDessine& n) {
        return n.visible && p.X >= n.coin1.X - marge && p.X <= n.coin2.X + marge &&
               p.Y >= n.coin1.Y - marge && p.Y <= n.coin2.Y + marge;
    };
    TLibellePris trouve;
    for (TObjet* o : listeObjets) {
        if (nomDeplacable(*o) && contient(o->nomDessine)) trouve = {o, std::nullopt};
        // Comes after the name test so that other kinds of element can still be picked by name.
        if (o->genreObjet() != Un_dipole) continue;
        const auto* d = dynamic_cast<const TDipole*>(o);
        if (d == nullptr) continue;
        // A later match replaces trouve, so vCourant has to stay last.
        for (const TValeur v : {vTension, vCourant})
            if (valeurDeplacable(*d, v) && contient(d->valeursDessinees[v])) trouve = {o, v};
    }
    return trouve;
}
