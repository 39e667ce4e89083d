// Terminal positions (getBorne), the direction a wire leaves each terminal (getOrientation), the
// node of a terminal (getNoeud), the element frame (PointRel) and where a voltage arrow's ends lie.
//
// Every terminal is an offset in the element's own frame, turned with the element by PointRel. The
// gate and quadripole sizes and modeTikz are read at every call, so switching the dialect moves the
// terminals of switches, gates and quadripoles without touching any element.
#include <cmath>
#include <numbers>

#include "model/affichage.h"
#include "model/voltaroker.h"

// Answers where the terminals of an element lie, which way a wire leaves them, and where the ends
// of a voltage arrow fall. The dipole, tripole and quadripole versions of getBorne pick an offset
// for the model and PointRel turns it about FPointF, so positions are worked out at each call and
// not stored. Terminal numbers start at 1, and in those versions one out of range gives
// pointOrigine. getOrientation uses the same numbers.
TPointF TObjet::PointRel(float larg, float haut) const {
    // Fangle counts eighths of a turn, so 2 is a quarter turn: the offset (-20, 0) then becomes
    // (0, 20).
    const double a = Fangle * std::numbers::pi / 4;
    const double dx = larg * std::cos(a) + haut * std::sin(a);
    const double dy = -larg * std::sin(a) + haut * std::cos(a);
    return TPointF{FPointF.X + static_cast<float>(dx), FPointF.Y + static_cast<float>(dy)};
}

// An index outside listeNoeuds falls back on node 0, the one Cherche answers for no match. The
// list must hold at least that node, since its operator[] throws when it is empty.
TNoeud& TObjet::getNoeud(int i) const {
    const int k = indexBorne(i);
    if (k >= 0 && k < listeNoeuds.Count()) return listeNoeuds[k];
    return listeNoeuds[0];
}

TPointF TObjet::getBorne(int) const {
    return FPointF;
}

Torientation TObjet::getOrientation(int) const {
    return oNone;
}

namespace {

// Wire direction of a dipole or quadripole lead: along the element's axis, free once the terminal
// already has a node.
Torientation orientationAxe(const TObjet& o, int i) {
    if (o.indexBorne(i) != 0) return oNone;
    return (o.Fangle == 2 || o.Fangle == 6) ? oVert : oHoriz;
}

bool diodeCourte(gDipole m) {
    switch (m) {
        case dDiode:
        case dZener:
        case dGTO:
        case dLed:
        case dinterC:
        case dPhotoDiode:
        case dVaricap:
            return true;
        case dR:
        case dC:
        case dL:
        case dGT:
        case dGC:
        case dAm:
        case dVm:
        case dQuartz:
        case dSwitch:
        case dBat:
        case dLampe:
        case dFilter:
        case dVCO:
        case dAmpli:
        case dMotor:
        case dNot:
        case dGTac:
            return false;
    }
    // Reached only by a value that is none of the models named above.
    return false;
}

}  // namespace

TPointF TDipole::getBorne(int i) const {
    if (i != 1 && i != 2) return pointOrigine;
    // Leads run 20 each way unless the model says otherwise: a dR at (100, 100) has its terminals
    // at (80, 100) and (120, 100), and with Fangle 2 at (100, 120) and (100, 80).
    float gauche = -20, droite = 20;
    if (diodeCourte(Modele)) {
        gauche = -10;
        droite = 10;
    } else if (Modele == dNot) {
        gauche = -70;
        droite = 10;
    }
    return PointRel(i == 1 ? gauche : droite, 0);
}

Torientation TDipole::getOrientation(int i) const {
    return orientationAxe(*this, i);
}

TPointF TTripole::getBorne(int i) const {
    if (i < 1 || i > 3) return pointOrigine;
    const float W = largeurPorte, H = hauteurPorte;
    struct Decalage {
        float x, y;
    };
    // The zeros put all three terminals on FPointF for a Modele that no case sets.
    std::array<Decalage, 3> b{};
    switch (Modele) {
        case AO:
            b = {{{-40, -20}, {-40, 20}, {40, 0}}};
            break;
        case tnpn:
        case tpnp:
            b = {{{-40, 0}, {40, 40}, {40, -40}}};
            break;
        case tpotar:
            b = {{{-20, 0}, {20, 0}, {0, 30}}};
            break;
        case tSwitch:
            if (modeTikz)
                b = {{{-20, 0}, {20, 10}, {20, -10}}};
            else
                b = {{{-20, 0}, {20, 0}, {0, 40}}};
            break;
        case tMixer:
        case tCirculator:
            b = {{{-20, 0}, {20, 0}, {0, SortieEnHaut ? -20.0f : 20.0f}}};
            break;
        case tAND:
        case tOR:
        case tXOR:
            // With W at 80 and H at 40 the offsets are (0, -10), (0, -30) and (80, -20). FPointF
            // is thus a corner of the gate, which is why Proche adds half of each size to reach
            // its middle.
            b = {{{0, -H / 4}, {0, -3 * H / 4}, {W, -H / 2}}};
            break;
        case tNAND:
        case tNOR:
            b = {{{0, -H / 4}, {0, -3 * H / 4}, {W + 10, -H / 2}}};
            break;
    }
    const Decalage& d = b[static_cast<std::size_t>(i - 1)];
    return PointRel(d.x, d.y);
}

Torientation TTripole::getOrientation(int i) const {
    const Torientation o = orientationAxe(*this, i);
    // These models have terminal 3 off the axis, so its wire leaves at a right angle: a tMixer
    // with Fangle 0 has it straight above or below FPointF and answers oVert.
    const bool borneLaterale = i == 3 && (Modele == tpotar || Modele == tMixer || Modele == tCirculator);
    if (!borneLaterale || o == oNone) return o;
    return o == oVert ? oHoriz : oVert;
}

TPointF TQuadripole::getBorne(int i) const {
    if (i < 1 || i > 4) return pointOrigine;
    const float w = demiLargeurQuadripole;
    const float h = (Modele == qGenerique && !modeTikz) ? 40 : demiHauteurQuadripole;
    const bool demi = modeTikz && (Modele == qOptoC || Modele == qGenerique);
    // The halving applies after the choice of h, so in modeTikz a half height of 60 puts these two
    // models' terminals at -30 and 30.
    const float y = demi ? h / 2 : h;
    const float x = (i <= 2) ? -w : w;
    // Before turning, 1 and 2 are on the left and 3 and 4 on the right, with odd numbers at -y.
    return PointRel(x, (i % 2 == 1) ? -y : y);
}

Torientation TQuadripole::getOrientation(int i) const {
    return orientationAxe(*this, i);
}

TPointF Tlien::getBorne(int i) const {
    if (i < 1 || i > maxBornes) return pointOrigine;
    return getNoeud(i).FPointF;
}

// Strict, so a path between equal X values does not count as going left.
bool cheminVersLaGauche(TPointF depart, TPointF arrivee) {
    return arrivee.X < depart.X;
}

std::optional<TPointF> boutFleche(const TTension& t, int i) {
    const int k = t.indexBorne(i);
    // Node 0 means no node here, so such an end is looked for on its element instead.
    if (k > 0 && k < listeNoeuds.Count()) return listeNoeuds[k].FPointF;
    const TObjet* o = i == 1 ? t.Debut : t.Fin;
    const int b = i == 1 ? t.BorneDebut : t.BorneFin;
    // Without this check a bad terminal number would come back from getBorne as pointOrigine and
    // pass for a real place.
    if (o == nullptr || b < 1 || b > o->Nbornes) return std::nullopt;
    switch (o->genreObjet()) {
        case Un_dipole:
        case Un_tripole:
        case Un_quadripole:
            return o->getBorne(b);
        case Un_monopole:
        case Un_lien:
        case Un_Carrefour:
        case Une_tension:
        case Un_texte:
        case Un_frame:
            break;
    }
    return std::nullopt;
}
