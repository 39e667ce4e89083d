// Moving a name to another place beside its element; see positions_noms.h.
#include "model/positions_noms.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "model/undo.h"

namespace {

bool deplaceNomDipole(TDipole& d, TPointF p) {
    const std::optional<TPositionNom> cote = coteDuPoint(d, p);
    if (!cote || *cote == d.positionNom) return false;
    // Left where each package put it, a name already shown on that side stays untouched.
    if (d.positionNom == pnDefaut && d.nomDessine.visible && d.nomDessine.cote == *cote) return false;
    auto record = std::make_unique<Tsauvegarde>(&d, uModif);
    d.positionNom = *cote;
    pileSauvegarde.push(std::move(record));
    return true;
}

// A junction's angle is the direction of its name and nothing else: it takes the eighth asked for.
bool deplaceNomCarrefour(TObjet& c, TPointF p) {
    const std::optional<int> huitieme = huitiemeVers(c.Point(), p);
    if (!huitieme || (c.Fangle & 7) == *huitieme) return false;
    auto record = std::make_unique<Tsauvegarde>(&c, uModif);
    c.Fangle = *huitieme;
    pileSauvegarde.push(std::move(record));
    return true;
}

}  // namespace

bool nomDeplacable(const TObjet& o) {
    if (o.Fnom.empty()) return false;
    if (o.genreObjet() == Un_Carrefour) return true;
    if (o.genreObjet() != Un_dipole) return false;
    const auto* d = dynamic_cast<const TDipole*>(&o);
    return d != nullptr && d->Modele != dNot && d->Modele != dMotor;
}

bool nomSurLeCorps(const TObjet& o) {
    return o.genreObjet() == Un_dipole && o.nomDessine.cote == pnDefaut;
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

std::optional<int> huitiemeVers(TPointF c, TPointF p) {
    const double dx = static_cast<double>(p.X) - c.X, dy = static_cast<double>(c.Y) - p.Y;  // y up
    if (!(dx != 0 || dy != 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    const long k = std::lround(std::atan2(dy, dx) / (std::numbers::pi / 4));
    return static_cast<int>(((k % 8) + 8) % 8);
}

bool deplaceNom(TObjet& o, TPointF p) {
    if (!nomDeplacable(o)) return false;
    if (o.genreObjet() == Un_Carrefour) return deplaceNomCarrefour(o, p);
    return deplaceNomDipole(static_cast<TDipole&>(o), p);
}
