// Places of a tripole's moved name; see noms_tripoles.h.
#include "model/noms_tripoles.h"

#include <cmath>
#include <numbers>

#include "model/positions_noms.h"

namespace {

// The anchors circuitikz gives the shapes as the export sets them (the switch at scale 0.8, the gates
// at yscale 0.9), in centimetres from the node's centre, y up, before the turn: north, south, west,
// east.
struct TAncres {
    float nord, sud, ouest, est, x;  // x: the abscissa of north and south
};
TAncres ancresTikz(const TTripole& t) {
    switch (t.Modele) {
        case tSwitch:
            return {0.252f, -0.252f, -0.476f, 0.476f, 0};
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            return {0.40948f, -0.40948f, -1.76398f, 0.19598f, -0.784f};
        case AO:
        case tnpn:
        case tpnp:
        case tpotar:
        case tMixer:
        case tCirculator:
            break;
    }
    return {0.49f, -0.49f, -0.49f, 0.49f, 0};
}

// The sides pst-circ's body offers, in the element's own frame as PointRel takes it (pixels, y
// down), clear of the leads the macros draw: the switch's and the mixer's out to their terminals,
// the switch's top where the macro writes its name, the circulator's circle, the gate's box with its
// inverting dot.
struct TCorps {
    float haut, bas, gauche, droite;
    float x, y;  // the abscissa of the top and bottom places, the ordinate of the side ones
};
TCorps corpsPst(const TTripole& t) {
    switch (t.Modele) {
        case tSwitch:
            // Beyond the ends of the leads, level with the contacts and below the pivot's.
            return {-12, 62, -40, 40, 0, 0};
        case tAND:
        case tOR:
        case tXOR:
            return {-hauteurPorte, 0, 0, largeurPorte, largeurPorte / 2, -hauteurPorte / 2};
        case tNAND:
        case tNOR:
            return {-hauteurPorte, 0, 0, largeurPorte + 8, largeurPorte / 2, -hauteurPorte / 2};
        case AO:
        case tnpn:
        case tpnp:
        case tpotar:
        case tCirculator:
            break;
        case tMixer:
            // Its leads run half a centimetre out of the circle to the inputs and to the output, below
            // it or above.
            return {t.SortieEnHaut ? -40.0f : -20.0f, t.SortieEnHaut ? 20.0f : 40.0f, -40, 40, 0, 0};
    }
    return {-20, 20, -20, 20, 0, 0};
}

}  // namespace

bool modeleANomDeplacable(gTripole m) {
    switch (m) {
        case tSwitch:
        case tMixer:
        case tCirculator:
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            return true;
        case AO:
        case tnpn:
        case tpnp:
        case tpotar:
            return false;
    }
    return false;
}

bool nomTripoleDeplacable(const TTripole& t) {
    return !t.Fnom.empty() && modeleANomDeplacable(t.Modele);
}

TPlaceNom placeNomTripole(const TTripole& t, TCoteNom c, bool tikz) {
    const int huitieme = huitiemeDuCote(t, c);
    if (!tikz) {
        const TCorps b = corpsPst(t);
        TPointF p = t.PointRel(b.x, b.haut);
        if (c == cnDessous) p = t.PointRel(b.x, b.bas);
        if (c == cnGauche) p = t.PointRel(b.gauche, b.y);
        if (c == cnDroite) p = t.PointRel(b.droite, b.y);
        return {p, huitieme};
    }
    // The node stands where the export puts it: a gate's on its output, the others on their point.
    const TPointF centre = estPorte(t.Modele) ? t.PointRel(largeurPorte, -hauteurPorte / 2) : t.Point();
    const TAncres a = ancresTikz(t);
    float x = a.x, y = a.nord;
    if (c == cnDessous) y = a.sud;
    if (c == cnGauche || c == cnDroite) {
        x = c == cnGauche ? a.ouest : a.est;
        y = 0;
    }
    const double angle = t.Fangle * std::numbers::pi / 4;
    const double xt = x * std::cos(angle) - y * std::sin(angle),
                 yt = x * std::sin(angle) + y * std::cos(angle);
    return {{centre.X + static_cast<float>(40 * xt), centre.Y - static_cast<float>(40 * yt)}, huitieme};
}

const char* ancreNomTripole(const TTripole& t, TCoteNom c) {
    const bool miroir = t.Modele == tCirculator && t.SortieEnHaut;
    switch (c) {
        case cnGauche:
            return "west";
        case cnDroite:
            return "east";
        case cnDessous:
            return miroir ? "north" : "south";
        case cnDessus:
        case cnDefaut:
            break;
    }
    return miroir ? "south" : "north";
}

namespace {

// Whether t is a named circulator whose shape circuitikz turns or mirrors, so that its name is a
// node of its own.
bool circulateurTikzNomSepare(const TTripole& t) {
    return t.Modele == tCirculator && !t.Fnom.empty() && (t.SortieEnHaut || (t.Fangle & 7) != 0);
}

}  // namespace

bool nomCirculateurSurAnneauTikz(const TTripole& t) {
    if (!circulateurTikzNomSepare(t)) return false;
    // The anchor stands at the top of the ring, at its bottom once mirrored, then turns with it.
    const int k = t.Fangle & 7;
    return t.SortieEnHaut ? k != 0 : k != 4;
}

TCoteNom coteNomCirculateurTikz(const TTripole& t) {
    if (!circulateurTikzNomSepare(t)) return cnDefaut;
    return t.SortieEnHaut && (t.Fangle & 7) == 0 ? cnDessous : cnDessus;
}

std::optional<TCoteNom> coteTripoleVers(const TTripole& t, TPointF p, bool tikz) {
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    std::optional<TCoteNom> meilleur;
    double plusPres = 0;
    for (const TCoteNom c : {cnDessus, cnDessous, cnGauche, cnDroite}) {
        const TPointF q = placeNomTripole(t, c, tikz).point;
        const double d = std::hypot(static_cast<double>(p.X) - q.X, static_cast<double>(p.Y) - q.Y);
        if (!meilleur || d < plusPres) {
            meilleur = c;
            plusPres = d;
        }
    }
    return meilleur;
}
