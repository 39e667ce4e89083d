// PSTricks labels that pst-circ's own macros would set over other labels or symbols.
//
// circuitikz draws a separate voltage arrow as "to[open, v>=...]": an arc beside the line between
// its nodes, its label beyond the arc. pst-circ's \tension lies on that line, over the wire, the
// element and the element's own label. So PSTricks pictures draw the arc themselves, as a Bezier
// curve of the same size and on the same side, and the picture frame takes in its label.
// A turned mixer would turn its label with it, and a long name beside an upright source reaches into
// the circle: those labels are written on their own, beside the symbol as the editor shows them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "latex/latex.h"
#include "model/positions_noms.h"

TArcTension arcTension(TPointF a, TPointF b) {
    TArcTension arc;
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double d = std::hypot(dx, dy);
    if (!(d > 1e-3) || !std::isfinite(d)) return arc;
    arc.valide = true;
    // Along the line and to its right on screen (y downwards), as the editor draws the arc.
    const double ux = dx / d, uy = dy / d;
    arc.nx = static_cast<float>(-uy);
    arc.ny = static_cast<float>(ux);
    // The middle 70 % of the line, bowed a third of a centimetre, less on a short line.
    const double l = 0.35 * d, bombe = std::min(14.0, 0.85 * l);
    const double mx = (static_cast<double>(a.X) + b.X) / 2, my = (static_cast<double>(a.Y) + b.Y) / 2;
    const auto point = [&](double larg, double haut) {
        return TPointF{static_cast<float>(mx + larg * ux - haut * uy),
                       static_cast<float>(my + larg * uy + haut * ux)};
    };
    // A symmetric cubic whose middle is the apex: control points at four thirds of its height, and
    // where the arc's end tangents point.
    arc.debut = point(-l, 0);
    arc.controle1 = point(-5 * l / 9, 4 * bombe / 3);
    arc.controle2 = point(5 * l / 9, 4 * bombe / 3);
    arc.fin = point(l, 0);
    arc.sommet = point(0, bombe);
    return arc;
}

int angleLibelleTension(const TArcTension& arc) {
    // Screen y runs down, PSTricks' up.
    const double degres = std::atan2(-static_cast<double>(arc.ny), arc.nx) * 180 / 3.14159265358979323846;
    const int a = static_cast<int>(std::lround(degres));
    return a < 0 ? a + 360 : a;
}

bool ecritArcTension(TPointF a, TPointF b, const std::string& nom, TPlaceArc place) {
    const TArcTension arc = arcTension(a, b);
    if (!arc.valide) return false;
    std::string ligne = "\\psbezier[arrowinset=0]{->}";
    for (const TPointF p : {arc.debut, arc.controle1, arc.controle2, arc.fin}) ajoutePoint(ligne, p);
    listeLatex.push_back(std::move(ligne));
    // An empty label leaves the arrow alone, as the editor and circuitikz draw it.
    if (!nom.empty() && place != paDehors)
        listeLatex.push_back(libelleArcPst(poseNomArc(a, b, place), nom));
    else if (!nom.empty())
        listeLatex.push_back("\\uput{2pt}[" + std::to_string(angleLibelleTension(arc)) + "]" +
                             pointLatex(arc.sommet) + "{" + texteMath(nom) + "}");
    return true;
}

namespace {
// The direction from a pose's point to its box, in degrees counter-clockwise from the right, y up.
int degresPose(const TPoseArc& pose) {
    const long a = std::lround(std::atan2(-static_cast<double>(pose.dy), pose.dx) * 180 / std::numbers::pi);
    return static_cast<int>((a % 360 + 360) % 360);
}
}  // namespace

std::string libelleArcPst(const TPoseArc& pose, const std::string& nom) {
    if (!(pose.dx != 0 || pose.dy != 0))
        return "\\rput" + pointLatex(pose.point) + "{" + texteMath(nom) + "}";
    return "\\uput{2pt}[" + std::to_string(degresPose(pose)) + "]" + pointLatex(pose.point) + "{" +
           texteMath(nom) + "}";
}

std::string noeudArcTikz(const TPoseArc& pose, const std::string& nom) {
    if (!(pose.dx != 0 || pose.dy != 0))
        return " node at " + pointLatex(pose.point) + " {" + texteMath(nom) + "}";
    // The border point that faces the pose's point: a corner on a diagonal, as pstricks' \uput sets
    // it, else where the direction leaves the box.
    const int vers = degresPose(pose);
    std::string ancre = std::to_string((vers + 180) % 360);
    if (vers == 45) ancre = "south west";
    if (vers == 135) ancre = "south east";
    if (vers == 225) ancre = "north east";
    if (vers == 315) ancre = "north west";
    return " node[anchor=" + ancre + ",inner sep=2pt] at " + pointLatex(pose.point) + " {" + texteMath(nom) +
           "}";
}

std::string libelleAuDessusTourne(const TTripole& t, float h) {
    // On the side the top faces once turned, as the editor shows it.
    return "\\uput{2pt}[" + std::to_string((90 + 45 * (t.Fangle & 7)) % 360) + "]" +
           pointLatex(t.PointRel(0, -h)) + "{" + texteMath(t.Fnom) + "}";
}

std::string libelleMelangeurTourne(const TTripole& t) {
    return libelleAuDessusTourne(t, 20);  // beside the top of the circle
}

std::string libellePotentiometre(TPointF a, TPointF b, TPointF c, const std::string& nom) {
    // In the picture's frame, y upward.
    const double ux = static_cast<double>(b.X) - a.X, uy = -(static_cast<double>(b.Y) - a.Y);
    const double mx = (static_cast<double>(a.X) + b.X) / 2, my = (static_cast<double>(a.Y) + b.Y) / 2;
    double nx = -uy, ny = ux;  // the left of a to b
    if (nx * (c.X - mx) + ny * -(c.Y - my) > 0) {
        nx = -nx;
        ny = -ny;
    }
    const long angle = (std::lround(std::atan2(ny, nx) * 180 / std::numbers::pi) % 360 + 360) % 360;
    return "\\uput{0.5}[" + std::to_string(angle) + "]" +
           pointLatex({static_cast<float>(mx), static_cast<float>(my)}) + "{" + texteMath(nom) + "}";
}

float signeCoteNom(const TDipole& d) {
    return d.positionNom == pnDessous && nomDeplacable(d) ? -1.0f : 1.0f;
}

bool nomDansLeCercle(const TDipole& d) {
    if (d.Modele != dGT || d.variable || d.Fnom.empty()) return false;
    const TPointF a = d.getNoeud(1).FPointF, b = d.getNoeud(2).FPointF;
    // Level, the name stands above or below the circle, clear of it at any length.
    return a.Y != b.Y && largeurLibelle(d.Fnom) > 20;
}

std::string libelleSourceACote(const TDipole& d) {
    const TPointF a = d.getNoeud(1).FPointF, b = d.getNoeud(2).FPointF;
    // On the left of the line from the first node to the second, where pst-circ puts the name,
    // its near side just outside the half-centimetre circle, as the editor draws it.
    const double degres = std::atan2(-(static_cast<double>(b.Y) - a.Y), static_cast<double>(b.X) - a.X) *
                              180 / 3.14159265358979323846 +
                          90 * signeCoteNom(d);
    const int angle = (static_cast<int>(std::lround(degres)) % 360 + 360) % 360;
    return "\\uput{0.58}[" + std::to_string(angle) + "]" + pointLatex({(a.X + b.X) / 2, (a.Y + b.Y) / 2}) +
           "{" + texteMath(d.Fnom) + "}";
}

bool nomPorteDehors(const TTripole& t) {
    // \small text, some seven tenths of the width a name takes at the labels' size.
    return ((t.Fangle % 8) + 8) % 8 % 4 == 0 && 0.7f * largeurLibelle(t.Fnom) > largeurPorte;
}

float decalageNomPst(const TDipole& d) {
    // A resistor's name goes in its box, with an offset of nothing.
    if (d.Fnom.empty() || d.Modele == dNot || (d.Modele == dR && !d.zigzag)) return 0;
    const int huitiemes = ((d.Fangle % 8) + 8) % 8;
    // pst-circ centres the name 0.7 cm off the line: along a slanted line that brings a word's
    // corner against the body, where the editor keeps it as far out as a level name's edge (0.575
    // cm). The offset takes half the name's reach across the line on top of that.
    if (huitiemes % 2 == 1) {
        if (nomDansLeCercle(d)) return 0;
        const float portee = (largeurLibelle(d.Fnom) + 12) / 2 * std::numbers::sqrt2_v<float> / 2;
        // The motor's half-centimetre circle comes up to that corner: its name stands 0.15 cm further.
        // The cell's light arrows reach a centimetre out: its name's corner goes past their tails,
        // 3 pixels out on both axes, as the editor sets it.
        float bord = d.Modele == dMotor ? 23 + ecartNomMoteur : 23;
        if (d.Modele == dPhotoDiode) bord = 40 + 3 * std::numbers::sqrt2_v<float>;
        return bord + portee;
    }
    // The LED's and the cell's light arrows stand on the name's side and reach past those 0.7 cm
    // (0.6 cm and 1 cm out): a level name lies on their heads, an upright one's middle on their
    // shafts. The name goes where the editor sets it, its near side 3 pixels past the heads, its
    // reach across the line (half its height level, half its width upright) on top of that.
    if (d.Modele == dLed || d.Modele == dPhotoDiode) {
        const float fleches = d.Modele == dLed ? 24 : 40;
        const float portee = huitiemes % 4 == 2 ? (largeurLibelle(d.Fnom) + 12) / 2 : 8;
        return fleches + 3 + portee;
    }
    return 0;
}

float decalageNomPenche(const TDipole& d) {
    // As decalageNomPst sets a slanted plain body's name: its corner as far out as a level name's edge.
    return 23 + (largeurLibelle(d.Fnom) + 12) / 2 * std::numbers::sqrt2_v<float> / 2;
}

float decalageNomDessous(const TDipole& d) {
    if (d.Modele != dLed && d.Modele != dPhotoDiode) return decalageNomPst(d);
    // The light arrows stand on the top side only: below the axis the name takes a plain diode's place.
    if (((d.Fangle % 8) + 8) % 8 % 2 == 0) return 0;
    return decalageNomPenche(d);
}
