// Moving a name to another side of its element; see positions_noms.h.
#include "model/positions_noms.h"

#include <memory>

#include "model/undo.h"

bool nomDeplacable(const TObjet& o) {
    if (o.genreObjet() != Un_dipole || o.Fnom.empty()) return false;
    const auto* d = dynamic_cast<const TDipole*>(&o);
    return d != nullptr && d->Modele != dNot && d->Modele != dMotor;
}

std::optional<TPositionNom> coteDuPoint(const TDipole& d, TPointF p) {
    // The axis the last paint drew, which runs between the nodes the element is stretched to; the
    // terminals before any paint.
    const bool dessine = d.nomDessine.visible && !(d.nomDessine.axe1 == d.nomDessine.axe2);
    const TPointF a = dessine ? d.nomDessine.axe1 : d.getBorne(1);
    const TPointF b = dessine ? d.nomDessine.axe2 : d.getBorne(2);
    const double ux = static_cast<double>(b.X) - a.X, uy = static_cast<double>(b.Y) - a.Y;
    const double vx = static_cast<double>(p.X) - (a.X + b.X) / 2.0;
    const double vy = static_cast<double>(p.Y) - (a.Y + b.Y) / 2.0;
    // Screen y runs down: the left of a to b is where the cross product is negative.
    const double produit = ux * vy - uy * vx;
    if (!(produit != 0)) return std::nullopt;
    return produit < 0 ? pnDessus : pnDessous;
}

bool deplaceNom(TObjet& o, TPointF p) {
    if (!nomDeplacable(o)) return false;
    auto& d = static_cast<TDipole&>(o);
    const std::optional<TPositionNom> cote = coteDuPoint(d, p);
    if (!cote || *cote == d.positionNom) return false;
    // Left where each package put it, a name already shown on that side stays untouched.
    if (d.positionNom == pnDefaut && d.nomDessine.visible && d.nomDessine.cote == *cote) return false;
    auto record = std::make_unique<Tsauvegarde>(&d, uModif);
    d.positionNom = *cote;
    pileSauvegarde.push(std::move(record));
    return true;
}
