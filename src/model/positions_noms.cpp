// Moving a name to another place beside its element; see positions_noms.h.
#include "model/positions_noms.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "model/affichage.h"
#include "model/noms_quadripoles.h"
#include "model/noms_tripoles.h"
#include "model/undo.h"

namespace {

std::optional<TPositionNom> coteDeLAxe(const TDipole& d, const TNomDessine& n, TPointF p);

bool deplaceNomDipole(TDipole& d, TPointF p) {
    const std::optional<TPositionNom> cote = coteDuPoint(d, p);
    if (!cote || *cote == d.positionNom) return false;
    // Left where each package put it, a name already shown on that side stays untouched.
    if (d.positionNom == pnDefaut && d.nomDessine.visible && d.nomDessine.cote == *cote) return false;
    return changeEnUnPas(d, d.positionNom, *cote);
}

// A junction's angle is the direction of its name and nothing else: it takes the eighth asked for.
bool deplaceNomCarrefour(TObjet& c, TPointF p) {
    const std::optional<int> huitieme = huitiemeVers(c.Point(), p);
    if (!huitieme || (c.Fangle & 7) == *huitieme) return false;
    return changeEnUnPas(c, c.Fangle, *huitieme);
}

bool deplaceNomFleche(TObjet& t, TPointF p) {
    const std::optional<int> decalage = decalageVers(t, p);
    if (!decalage || *decalage == t.LabelOffset) return false;
    return changeEnUnPas(t, t.LabelOffset, *decalage);
}

bool deplaceNomArc(TTension& t, TPointF p) {
    const std::optional<TPlaceArc> place = placeArcVers(t, p);
    if (!place || *place == t.placeArc) return false;
    return changeEnUnPas(t, t.placeArc, *place);
}

// A tripole's name goes beside the side of its body nearest p, in the picture shown. Left where the
// package put it, a name already shown beside that side stays untouched.
bool deplaceNomTripole(TTripole& t, TPointF p) {
    const std::optional<TCoteNom> cote = coteTripoleVers(t, p, modeTikz);
    if (!cote || *cote == t.coteNom) return false;
    if (t.coteNom == cnDefaut && t.nomDessine.visible &&
        ((*cote == cnDessus && t.nomDessine.cote == pnDessus) ||
         (*cote == cnDessous && t.nomDessine.cote == pnDessous)))
        return false;
    return changeEnUnPas(t, t.coteNom, *cote);
}

// Where the label's anchor stands across the arrow for an offset k (+: the right of the line from the
// first node to the second), and to which side of the anchor its box goes (-1, 0 centred, +1), in
// the picture shown: the sketch centres it 4 pixels a step, pst-circ's \tension 8 pixels a step the
// other way, circuitikz only puts it above or below the line.
struct TPoseFleche {
    float ancre;
    float cote;
};
TPoseFleche poseFleche(int k) {
    if (symbolesSimples) return {-4.0f * static_cast<float>(k), 0};
    if (!modeTikz) return {8.0f * static_cast<float>(k), 0};
    return {0, k < 0 ? -1.0f : k > 0 ? 1.0f : 0.0f};
}

}  // namespace

bool nomDeplacable(const TObjet& o) {
    if (o.Fnom.empty()) return false;
    if (o.genreObjet() == Un_Carrefour || o.genreObjet() == Une_tension) return true;
    if (o.genreObjet() == Un_quadripole) return true;
    if (o.genreObjet() == Un_tripole) return nomTripoleDeplacable(static_cast<const TTripole&>(o));
    if (o.genreObjet() != Un_dipole) return false;
    const auto* d = dynamic_cast<const TDipole*>(&o);
    return d != nullptr && d->Modele != dNot && d->Modele != dMotor;
}

bool nomSurLeCorps(const TObjet& o) {
    return (o.genreObjet() == Un_dipole || o.genreObjet() == Un_tripole) && o.nomDessine.cote == pnDefaut;
}

std::optional<TPositionNom> coteDuPoint(const TDipole& d, TPointF p) {
    return coteDeLAxe(d, d.nomDessine, p);
}

std::optional<TPositionNom> coteDuPoint(const TDipole& d, TValeur v, TPointF p) {
    return coteDeLAxe(d, d.valeursDessinees[v], p);
}

bool valeurDeplacable(const TDipole& d, TValeur v) {
    return d.Modele != dNot && !texteValeur(d, v).empty();
}

const std::string& texteValeur(const TDipole& d, TValeur v) {
    return v == vTension ? d.tension : d.courant;
}

TPositionNom& positionValeur(TDipole& d, TValeur v) {
    return v == vTension ? d.positionTension : d.positionCourant;
}

namespace {

// How far along the drawn axis a point lies from its middle: below 0 on terminal 1's half.
double leLongDeLAxe(const TNomDessine& n, double x, double y) {
    const double ux = static_cast<double>(n.axe2.X) - n.axe1.X, uy = static_cast<double>(n.axe2.Y) - n.axe1.Y;
    const double mx = (static_cast<double>(n.axe1.X) + n.axe2.X) / 2,
                 my = (static_cast<double>(n.axe1.Y) + n.axe2.Y) / 2;
    return (x - mx) * ux + (y - my) * uy;
}

double milieuLeLong(const TNomDessine& n) {
    return leLongDeLAxe(n, (static_cast<double>(n.coin1.X) + n.coin2.X) / 2,
                        (static_cast<double>(n.coin1.Y) + n.coin2.Y) / 2);
}

}  // namespace

bool courantChangeDeBout(const TDipole& d, TPointF p) {
    // circuitikz alone sets the current arrow on either lead, pointing the same way; pst-circ ties
    // its lead to its direction.
    const TNomDessine& n = d.valeursDessinees[vCourant];
    if (!modeTikz || symbolesSimples || !n.visible || !valeurDeplacable(d, vCourant)) return false;
    const double souris = leLongDeLAxe(n, p.X, p.Y);
    const double libelle = milieuLeLong(n);
    return std::isfinite(souris) && std::isfinite(libelle) &&
           ((souris < 0 && libelle > 0) || (souris > 0 && libelle < 0));
}

bool courantIntact(const TDipole& d) {
    return modeTikz && !symbolesSimples && d.valeursDessinees[vCourant].visible &&
           valeurDeplacable(d, vCourant) && d.positionCourant == pnDefaut && !d.courantAutreBout;
}

bool courantAilleursQuePlace(const TDipole& d) {
    // Placed by hand, circuitikz's arrow stands on the lead it points to (terminal 1's unless
    // inverted), or on the other one; untouched, a voltage source's may not.
    if (!courantIntact(d)) return false;
    const double libelle = milieuLeLong(d.valeursDessinees[vCourant]);
    return std::isfinite(libelle) && libelle != 0 && (libelle > 0) != d.inverseCourant;
}

bool deplaceValeur(TDipole& d, TValeur v, TPointF p) {
    if (!valeurDeplacable(d, v)) return false;
    const std::optional<TPositionNom> cote = coteDuPoint(d, v, p);
    TPositionNom& position = positionValeur(d, v);
    TPositionNom nouvelle = position;
    // Left where each package put it, a label already shown on that side stays untouched.
    const TNomDessine& dessine = d.valeursDessinees[v];
    if (cote && *cote != position && !(position == pnDefaut && dessine.visible && dessine.cote == *cote))
        nouvelle = *cote;
    bool autreBout = v == vCourant && courantChangeDeBout(d, p) ? !d.courantAutreBout : d.courantAutreBout;
    if (nouvelle == position && autreBout == d.courantAutreBout) return false;
    // Moved, an untouched arrow stands on the lead and the side it was dropped on, though its keys
    // once moved start from another lead (a voltage source's) or from the top.
    if (v == vCourant && courantIntact(d)) {
        if (courantAilleursQuePlace(d)) autreBout = !autreBout;
        if (nouvelle == pnDefaut && !(autreBout && dessine.cote == pnDessus)) nouvelle = dessine.cote;
    }
    auto record = std::make_unique<Tsauvegarde>(&d, uModif);
    position = nouvelle;
    d.courantAutreBout = autreBout;
    pileSauvegarde.push(std::move(record));
    return true;
}

namespace {

std::optional<TPositionNom> coteDeLAxe(const TDipole& d, const TNomDessine& n, TPointF p) {
    // The axis the last paint drew, which runs between the nodes the element is stretched to; the
    // terminals before any paint.
    const bool dessine = n.visible && !(n.axe1 == n.axe2);
    const TPointF a = dessine ? n.axe1 : d.getBorne(1);
    const TPointF b = dessine ? n.axe2 : d.getBorne(2);
    const double ux = static_cast<double>(b.X) - a.X, uy = static_cast<double>(b.Y) - a.Y;
    const double vx = static_cast<double>(p.X) - (a.X + b.X) / 2.0;
    const double vy = static_cast<double>(p.Y) - (a.Y + b.Y) / 2.0;
    // Screen y runs down: the left of a to b is where the cross product is negative.
    const double produit = ux * vy - uy * vx;
    if (!(produit != 0)) return std::nullopt;
    return produit < 0 ? pnDessus : pnDessous;
}

}  // namespace

std::optional<int> huitiemeVers(TPointF c, TPointF p) {
    const double dx = static_cast<double>(p.X) - c.X, dy = static_cast<double>(c.Y) - p.Y;  // y up
    if (!(dx != 0 || dy != 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    const long k = std::lround(std::atan2(dy, dx) / (std::numbers::pi / 4));
    return static_cast<int>(((k % 8) + 8) % 8);
}

std::optional<int> decalageVers(const TObjet& t, TPointF p) {
    // The paint leaves the anchor of offset 0 in axe1, and in axe2 the point one pixel from it across
    // the line, on its right (the sketch: its frame's right, turned by eighths of a turn).
    const TNomDessine& n = t.nomDessine;
    const double nx = static_cast<double>(n.axe2.X) - n.axe1.X, ny = static_cast<double>(n.axe2.Y) - n.axe1.Y;
    const double longueur = std::hypot(nx, ny);
    if (!n.visible || !(longueur > 1e-6) || !std::isfinite(longueur)) return std::nullopt;
    const auto travers = [&](double x, double y) {
        return ((x - n.axe1.X) * nx + (y - n.axe1.Y) * ny) / longueur;
    };
    const double souris = travers(p.X, p.Y);
    if (!std::isfinite(souris)) return std::nullopt;
    // How far a box beside its anchor has its centre, as the last paint measured it; for a box
    // centred on its anchor, how far circuitikz's above or below would set it: out from the anchor
    // until its border, 2 pixels wider, reaches it, or its corner on a diagonal.
    const TPoseFleche maintenant = poseFleche(t.LabelOffset);
    double ecart = 0;
    if (maintenant.cote != 0) {
        ecart = std::fabs(travers((static_cast<double>(n.coin1.X) + n.coin2.X) / 2,
                                  (static_cast<double>(n.coin1.Y) + n.coin2.Y) / 2) -
                          maintenant.ancre);
    } else {
        const double ux = std::fabs(nx / longueur), uy = std::fabs(ny / longueur);
        const double w = (static_cast<double>(n.coin2.X) - n.coin1.X) / 2 + 2;
        const double h = (static_cast<double>(n.coin2.Y) - n.coin1.Y) / 2 + 2;
        if (std::fabs(ux - uy) < 1e-3)
            ecart = w * ux + h * uy;
        else
            ecart = std::min(ux > 1e-6 ? w / ux : 1e30, uy > 1e-6 ? h / uy : 1e30);
    }
    const auto distance = [&](int k) {
        const TPoseFleche pose = poseFleche(k);
        return std::fabs(souris - (pose.ancre + pose.cote * ecart));
    };
    // A release on the label where it shows keeps its offset, even one the file held out of range.
    int meilleur = t.LabelOffset;
    double plusPres = distance(meilleur);
    // Nearer to zero first, so that among offsets drawn alike the smallest wins.
    for (int m = 0; m <= decalageNomMax - decalageNomMin; ++m) {
        for (const int k : {m, -m}) {
            if (k < decalageNomMin || k > decalageNomMax) continue;
            const double d = distance(k);
            if (d < plusPres - 1e-6) {
                plusPres = d;
                meilleur = k;
            }
        }
    }
    return meilleur;
}

TPoseArc poseNomArc(TPointF a, TPointF b, TPlaceArc place) {
    TPoseArc pose;
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double d = std::hypot(dx, dy);
    if (!(d > 1e-3) || !std::isfinite(d)) return pose;
    pose.valide = true;
    // Along the line, and across it to its right on screen (y downwards), where the bow stands; the
    // bow's ends at 35 % of the length either side of the middle, its height a third of a
    // centimetre, less on a short line.
    const double ux = dx / d, uy = dy / d, nx = -uy, ny = ux;
    const double l = 0.35 * d, bombe = std::min(14.0, 0.85 * l);
    const double mx = (static_cast<double>(a.X) + b.X) / 2, my = (static_cast<double>(a.Y) + b.Y) / 2;
    const auto point = [&](double larg, double haut) {
        return TPointF{static_cast<float>(mx + larg * ux + haut * nx),
                       static_cast<float>(my + larg * uy + haut * ny)};
    };
    const auto vers = [&](double x, double y) {
        pose.dx = static_cast<float>(x);
        pose.dy = static_cast<float>(y);
        pose.ecart = 2;
    };
    // Beside a bow's end, the nearest of the eight directions: an edge's middle or a corner is where
    // TeX's anchors and pstricks' \uput agree, whatever the line's slope.
    const auto versHuitieme = [&](double x, double y) {
        const long k = std::lround(std::atan2(y, x) / (std::numbers::pi / 4));
        const int h = static_cast<int>(((k % 8) + 8) % 8);
        constexpr int cx[8] = {1, 1, 0, -1, -1, -1, 0, 1}, cy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        vers(cx[h], cy[h]);
    };
    switch (place) {
        case paDehors:
            // A pixel past the top of the bow, as the editor always drew it.
            pose.point = point(0, bombe + 1);
            vers(nx, ny);
            break;
        case paDedans:
            pose.point = point(0, bombe / 2);
            break;
        case paDebut:
            // Out from the bow's end and back along the line: clear of the bow, on its side.
            pose.point = point(-l, 0);
            versHuitieme(nx - ux, ny - uy);
            break;
        case paFin:
            pose.point = point(l, 0);
            versHuitieme(nx + ux, ny + uy);
            break;
    }
    return pose;
}

TPointF centreNomArc(const TPoseArc& pose, float w, float h) {
    const double n = std::hypot(static_cast<double>(pose.dx), static_cast<double>(pose.dy));
    if (!(n > 1e-6) || !std::isfinite(n)) return pose.point;
    const double ux = pose.dx / n, uy = pose.dy / n;
    const double bw = static_cast<double>(w) + pose.ecart, bh = static_cast<double>(h) + pose.ecart;
    // As the paint sets a box beside a point: a diagonal puts its corner there, another direction
    // the point of its border that the direction leaves by.
    if (std::fabs(std::fabs(ux) - std::fabs(uy)) < 1e-3)
        return {static_cast<float>(pose.point.X + (ux > 0 ? bw : -bw)),
                static_cast<float>(pose.point.Y + (uy > 0 ? bh : -bh))};
    const double t = std::min(std::fabs(ux) > 1e-6 ? bw / std::fabs(ux) : 1e30,
                              std::fabs(uy) > 1e-6 ? bh / std::fabs(uy) : 1e30);
    return {static_cast<float>(pose.point.X + ux * t), static_cast<float>(pose.point.Y + uy * t)};
}

bool flechesCourbes() {
    return !symbolesSimples && !straight;
}

std::optional<TPlaceArc> placeArcVers(const TTension& t, TPointF p) {
    const TNomDessine& n = t.nomDessine;
    if (!n.visible || !std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    const float w = (n.coin2.X - n.coin1.X) / 2, h = (n.coin2.Y - n.coin1.Y) / 2;
    const auto distance = [&](TPlaceArc place) -> std::optional<double> {
        const TPoseArc pose = poseNomArc(n.axe1, n.axe2, place);
        if (!pose.valide) return std::nullopt;
        const TPointF c = centreNomArc(pose, w, h);
        return std::hypot(static_cast<double>(p.X) - c.X, static_cast<double>(p.Y) - c.Y);
    };
    const std::optional<double> ici = distance(t.placeArc);
    if (!ici) return std::nullopt;
    TPlaceArc meilleure = t.placeArc;
    double plusPres = *ici;
    for (int k = 0; k < nombrePlacesArc; ++k) {
        const auto place = static_cast<TPlaceArc>(k);
        if (const std::optional<double> d = distance(place); d && *d < plusPres - 1e-6) {
            plusPres = *d;
            meilleure = place;
        }
    }
    return meilleure;
}

bool deplaceNom(TObjet& o, TPointF p) {
    if (!nomDeplacable(o)) return false;
    if (o.genreObjet() == Un_Carrefour) return deplaceNomCarrefour(o, p);
    if (o.genreObjet() == Une_tension && flechesCourbes()) return deplaceNomArc(static_cast<TTension&>(o), p);
    if (o.genreObjet() == Une_tension) return deplaceNomFleche(o, p);
    if (o.genreObjet() == Un_quadripole) return deplaceNomQuadripole(static_cast<TQuadripole&>(o), p);
    if (o.genreObjet() == Un_tripole) return deplaceNomTripole(static_cast<TTripole&>(o), p);
    return deplaceNomDipole(static_cast<TDipole&>(o), p);
}

int quartsDuCote(TCoteNom c) {
    switch (c) {
        case cnDefaut:
        case cnDessus:
            return 0;
        case cnGauche:
            return 1;
        case cnDessous:
            return 2;
        case cnDroite:
            return 3;
    }
    return 0;
}

int huitiemeDuCote(const TObjet& o, TCoteNom c) {
    return (o.Fangle + 2 + 2 * quartsDuCote(c)) & 7;
}
