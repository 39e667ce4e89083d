// CircuiTikZ emission of every element kind.
//
// The export asks each element twice. DessineCircuitikz gives the line drawn once per element: a
// node shape (amplifier, transistor, gate, transformer...), a label, a voltage arrow, a frame, or
// nothing. Then, while the element is still to draw, TexteCircuitikz(j) gives a path piece that
// starts at terminal j. Two-ended pieces end with suiteChemin on their other node, and the chaining
// (cheminCircuitikz) appends the piece of the next element still to draw there, so one \draw line
// follows a whole chain of dipoles and wires. Every piece clears the still-to-draw state it covers
// before the chain goes on, which is what keeps an element from being written twice and the chain
// finite.
//
// Terminals are written as coordinates (TNoeud::TexteCircuitikz, padded with a space on each side),
// node shapes as named TikZ nodes that the paths reach through their anchors with "-|" and "|-".
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "latex/a_ses_bornes.h"
#include "latex/circuitikz_outils.h"
#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/affichage.h"
#include "model/positions_noms.h"
#include "model/routes.h"
#include "model/voltaroker.h"

using namespace circuitikz;

namespace {

// Label side of a named junction, by Fangle (0 = right, counter-clockwise).
constexpr std::array<const char*, 8> positionLabel{"right", "above right", "above", "above left",
                                                   "left",  "below left",  "below", "below right"};

// Dipole end mark and voltage-arrow end circle, by the junction's Fconnected; diode fill by ison.
constexpr std::array<const char*, 2> marqueExtremite{"o", "*"};
constexpr std::array<const char*, 2> formeCercle{"ocirc", "circ"};
constexpr std::array<const char*, 2> remplissageDiode{"o", "*"};

constexpr std::array<const char*, nombreMasses> formeMasse{"ground", "rground", "sground", "cground"};

constexpr std::array<const char*, nombreFiltres> formeFiltre{"lowpass", "bandpass", "highpass", "bandstop"};

// When a dipole's name becomes its label: sources give way to a voltage label, the motor writes its
// name on a line of its own.
enum class Etiquette { toujours, sansTension, jamais };

struct FormeDipole {
    const char* code;  // bipole of the to[...] path
    bool rempli;       // takes the diode fill mark
    bool variable;     // has a variable ("v" prefixed) form
    Etiquette etiquette;
    bool oriente = false;  // the symbol points one way: anode to cathode, minus to plus, input to output
};

constexpr std::array<FormeDipole, nombreDipoles> formeDipole{{
    {"R", false, true, Etiquette::toujours},                  // dR
    {"C", false, true, Etiquette::toujours},                  // dC, "eC" when polarised
    {"L", false, true, Etiquette::toujours},                  // dL
    {"V", false, false, Etiquette::sansTension, true},        // dGT
    {"I", false, false, Etiquette::sansTension, true},        // dGC
    {"ammeter", false, false, Etiquette::toujours},           // dAm
    {"voltmeter", false, false, Etiquette::toujours},         // dVm
    {"PZ", false, false, Etiquette::toujours},                // dQuartz
    {"switch", false, false, Etiquette::toujours},            // dSwitch
    {"battery", false, false, Etiquette::sansTension, true},  // dBat
    {"D", true, false, Etiquette::toujours, true},            // dDiode
    {"zD", true, false, Etiquette::toujours, true},           // dZener
    {"Ty", true, false, Etiquette::toujours, true},           // dGTO
    {"leD", true, false, Etiquette::toujours, true},          // dLed
    {"Ty", false, false, Etiquette::toujours, true},          // dinterC
    {"pD", true, false, Etiquette::toujours, true},           // dPhotoDiode
    {"VC", true, false, Etiquette::toujours, true},           // dVaricap
    {"lamp", false, false, Etiquette::toujours},              // dLampe
    {"lowpass", false, false, Etiquette::toujours},           // dFilter, by filtre
    {"vco", false, false, Etiquette::toujours, true},         // dVCO
    {"amp", false, false, Etiquette::toujours, true},         // dAmpli
    {"Telmech", false, false, Etiquette::jamais},             // dMotor, labelled by ligneSupplementaire
    {"not port", false, false, Etiquette::jamais},            // dNot, a node shape, never a bipole
    {"sV", false, false, Etiquette::sansTension},             // dGTac
}};
static_assert(std::ranges::all_of(formeDipole, [](const FormeDipole& f) { return f.code != nullptr; }),
              "one shape per dipole model");

// The junction whose node is n, last in list order wins; null when there is none.
TCarrefour* carrefourDuNoeud(const TNoeud& n) {
    return tablesPasse.carrefours.dernier(n);
}

// Whether circuitikz's default alignment turns a bipole's label along the path from a to b: the
// path's direction, from 0 to 360 degrees, modulo a right angle and cut to whole degrees, lies
// strictly between 20 and 70.
bool labelTourneParCircuitikz(TPointF a, TPointF b) {
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(a.Y) - b.Y;
    if (dx == 0 && dy == 0) return false;
    double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const double reste = std::trunc(std::fmod(angle, 90));
    return reste > 20 && reste < 70;
}

}  // namespace

namespace circuitikz {

// Where a shape's own top faces once the shape is turned by Fangle, as a TikZ node position.
const char* coteHautTourne(int angle) {
    return positionLabel[static_cast<unsigned>(angle + 2) & 7u];
}

std::string T(const TNoeud& n) {
    return n.TexteCircuitikz();
}

// A terminal that no wire reached still needs a coordinate: it gets a node of its own, named as
// node discovery would name it. The dipole counter moves whatever the element's kind, which later
// base names can see.
void donneNoeud(TObjet& o, int i) {
    if (o.indexBorne(i) != 0) return;
    const std::string code = o.getCodeBorne(i);
    const int k = indexNoeud(o.getBorne(i), code);
    o.setIndexBorne(i, k);
    tablesPasse.adjacence.borneLiee(o, i, k);
    ++compteurGenre[Un_dipole];
}

// The rotation option of a node shape turned with its element, empty when it is not turned. A file
// may hold any angle.
std::string rotation(const TObjet& o) {
    if (o.Fangle % 8 == 0) return "";
    return ",rotate=" + std::to_string(45LL * o.Fangle);
}

// circuitikz prints a gate's symbol from the shape itself, turned with it ("1" upside down, "&"
// on its side): a turned gate gets its symbol again, upright, on a white disc over the turned one, in
// the box's middle (halfway between its north and south anchors). The disc fits inside the box at
// any angle and covers the turned symbol at any angle.
std::string symboleDroit(const TObjet& o, const std::string& nom, const char* symbole) {
    if (o.Fangle % 8 == 0) return "";
    return " ($(" + nom + ".north)!0.5!(" + nom +
           ".south)$) node[circle,fill=white,inner sep=0pt,minimum size=0.64cm] {" + symbole + "}";
}

}  // namespace circuitikz

std::string TObjet::DessineCircuitikz() {
    FaTracer = true;
    return "";
}

std::string TObjet::TexteCircuitikz(int) {
    FaTracer = false;
    return "";
}

std::string TDipole::DessineCircuitikz() {
    if (Modele != dNot) return "";
    setNomObjet("N");
    return "\\draw " + pointLatex(Point()) + " node[not port" + rotation(*this) + "] (" + FnomObjet +
           ") {} " + symboleDroit(*this, FnomObjet, "$1$") + " ;";
}

std::string TDipole::TexteCircuitikz(int j) {
    FaTracer = false;
    donneNoeud(*this, 1);
    donneNoeud(*this, 2);
    TNoeud& depart = getNoeud(j);
    TNoeud& arrivee = getNoeud(3 - j);

    if (Modele == dNot) {
        // Each terminal joins the anchor on its own side: terminal 1 is the input.
        const std::string cote = j == 1 ? ".in" : ".out";
        const std::string oppose = j == 1 ? ".out" : ".in";
        std::string piece = T(depart) + "-- (" + FnomObjet + cote + ")" + " (" + FnomObjet + oppose + ") -- ";
        suiteChemin(arrivee, piece);
        return piece;
    }

    const FormeDipole& forme = formeDipole[Modele];
    std::string c = forme.code;
    if (Modele == dC && capaChimique) c = "eC";
    if (Modele == dFilter) c = formeFiltre[filtre];
    if (forme.rempli) c += remplissageDiode[ison ? 1 : 0];
    if (Modele == dMotor && !Fnom.empty()) {
        // The motor's shape has no room for a label: its name goes on a line of its own, at the
        // node that names the shape.
        setNomObjet("M");
        ligneSupplementaire += "\\draw (" + FnomObjet + ") node[]{" + texteMath(Fnom) + "} ;";
        c += ",n=" + FnomObjet;
    }
    if (variable && forme.variable) c = "v" + c;
    // A path that enters at terminal 2 would draw the symbol backwards (a diode conducting from its
    // terminal 2): the bipole is turned back so that it still points from terminal 1 to terminal 2.
    if (j == 2 && forme.oriente) c += ",invert";
    // A meter drawn along a path that runs right to left would have its letter upside down and its
    // arrow pointing down-left: turned about its centre, it reads and points as on screen, with its
    // labels and arrows where they were.
    if ((Modele == dAm || Modele == dVm) && cheminVersLaGauche(depart.FPointF, arrivee.FPointF))
        c += ",invert,mirror";

    // A named junction at either end draws its dot through this path's end marks (the last one in
    // list order at that node gives it).
    const char* marqueDebut = nullptr;
    const char* marqueFin = nullptr;
    const TCarrefour* carrefourDebut = tablesPasse.carrefours.nommeDessine(depart);
    const TCarrefour* carrefourFin = tablesPasse.carrefours.nommeDessine(arrivee);
    // Drawn at its own terminals, the element's ends may lie away from the junctions: a junction's
    // dot is then a shape of its own on its node.
    const bool aSesBornes = dipoleASesBornes(*this);
    const TPointF bj = getBorne(j), bk = getBorne(3 - j);
    const char* pointDebut = nullptr;
    const char* pointFin = nullptr;
    if (carrefourDebut != nullptr) {
        if (aSesBornes && !memePoint(depart.FPointF, bj))
            pointDebut = formeCercle[carrefourDebut->Fconnected ? 1 : 0];
        else
            marqueDebut = marqueExtremite[carrefourDebut->Fconnected ? 1 : 0];
    }
    if (carrefourFin != nullptr) {
        if (aSesBornes && !memePoint(arrivee.FPointF, bk))
            pointFin = formeCercle[carrefourFin->Fconnected ? 1 : 0];
        else
            marqueFin = marqueExtremite[carrefourFin->Fconnected ? 1 : 0];
    }
    std::string m;
    if (marqueDebut != nullptr) m = std::string(",") + marqueDebut + "-";
    if (marqueFin != nullptr) m = (m.empty() ? std::string(",-") : m) + marqueFin;

    // Along an upright or slanted path the meter's letter turns with the shape and reads sideways,
    // and circuitikz keeps level text only for its other meters: the letter is set again, level, on
    // a white disc over the turned one (at the middle of the path, where the shape is centred), as
    // the screen shows it. The disc lies inside the circle.
    const TPointF debutPiece = aSesBornes ? bj : depart.FPointF;
    const TPointF finPiece = aSesBornes ? bk : arrivee.FPointF;
    if ((Modele == dAm || Modele == dVm) && debutPiece.Y != finPiece.Y) {
        ligneSupplementaire +=
            "\\draw " + pointLatex({(debutPiece.X + finPiece.X) / 2, (debutPiece.Y + finPiece.Y) / 2}) +
            " node[circle,fill=white,inner sep=0pt,minimum size=0.44cm]{\\textbf{" +
            (Modele == dAm ? "A" : "V") + "}} ;";
    }

    const bool etiquette = !Fnom.empty() && (forme.etiquette == Etiquette::toujours ||
                                             (forme.etiquette == Etiquette::sansTension && tension.empty()));
    // "l" sets the label on the left of the path, "l_" on its right: a name the user put on one side
    // of the axis (the left of terminal 1 to terminal 2 is its top) takes the one that brings it there.
    const bool aDroiteDuChemin =
        positionNom != pnDefaut && nomDeplacable(*this) && (positionNom == pnDessus) != (j == 1);
    if (etiquette) c += (aDroiteDuChemin ? ",l_=" : ",l=") + texteMath(Fnom);
    // circuitikz turns a label along a path between 20 and 70 degrees off the axes (its "smart"
    // alignment), where the editor keeps it level: it is asked for level text there.
    if (etiquette && labelTourneParCircuitikz(debutPiece, finPiece)) c += ",label/align=straight";
    // The path may run either way through the element: "<=" from terminal 1 and ">=" from
    // terminal 2 keep the arrow on the same side of the element; the user's inversion swaps them.
    // The voltage turns round with the current's inversion too, as the editor draws it.
    const bool tensionInversee = inverseTension != inverseCourant;
    const bool tensionVersJ = j == 1 ? tensionInversee : !tensionInversee;
    if (!tension.empty()) c += (tensionVersJ ? ",v>=" : ",v<=") + texteMath(tension);
    const bool courantVersJ = j == 1 ? inverseCourant : !inverseCourant;
    if (!courant.empty()) c += (courantVersJ ? ",i>=" : ",i<=") + texteMath(courant);

    std::string piece;
    piece.reserve(24 + c.size() + m.size());
    ajouteCoordonnee(piece, depart);
    if (aSesBornes) {
        ajouteBipoleASesBornes(piece, bj, bk, depart, arrivee, c + m, pointDebut, pointFin);
        suiteChemin(arrivee, piece);
        return piece;
    }
    piece += "to [";
    piece += c;
    piece += m;
    piece += "] ";
    suiteChemin(arrivee, piece);
    return piece;
}

// A wire writes its route corners joined by "--". Reached at its start it runs forward; reached at
// its last route node (a continuation arriving from the far end) it runs backward; reached at a
// middle node it writes nothing and waits to be reached at an end.
std::string Tlien::TexteCircuitikz(int j) {
    std::string piece;
    const int n = Nbornes;
    if (route) {
        // Ends are nodes 1 and 2, the corners between them.
        const std::vector<int> chemin = noeudsChemin();
        const bool avant = j == 1, arriere = !avant && j == 2 && FaTracer;
        if (!avant && !arriere) return piece;
        FaTracer = false;
        for (std::size_t k = 0; k + 1 < chemin.size(); ++k) {
            ajouteCoordonnee(piece, noeudDuChemin(chemin[avant ? k : chemin.size() - 1 - k]));
            piece += "--";
        }
        suiteChemin(noeudDuChemin(avant ? chemin.back() : chemin.front()), piece);
        return piece;
    }
    if (j == 1) {
        FaTracer = false;
        for (int k = 1; k <= n - 1; ++k) {
            ajouteCoordonnee(piece, getNoeud(k));
            piece += "--";
        }
        suiteChemin(getNoeud(n), piece);  // an absorbed wire (n = 0) continues at the origin node
    }
    if (j == n && FaTracer) {
        FaTracer = false;
        for (int k = n; k >= 2; --k) {
            ajouteCoordonnee(piece, getNoeud(k));
            piece += "--";
        }
        suiteChemin(getNoeud(1), piece);
    }
    return piece;
}

std::string TCarrefour::DessineCircuitikz() {
    FaTracer = true;
    if (Fnom.empty()) return "";
    // Only the label: the pole of a named junction comes from the end marks of the paths reaching it,
    // or, when none does, from ligneCarrefourAvecPole once every path is written.
    return "\\draw" + T(getNoeud(1)) + "node[" + positionLabel[static_cast<unsigned>(Fangle) & 7u] + "]{" +
           texteMath(Fnom) + "} ;";
}

std::string ligneCarrefourAvecPole(const TCarrefour& k) {
    return "\\draw" + T(k.getNoeud(1)) + "node[" + formeCercle[k.Fconnected ? 1 : 0] + "]{} node[" +
           positionLabel[static_cast<unsigned>(k.Fangle) & 7u] + "]{" + texteMath(k.Fnom) + "} ;";
}

// A junction writes nothing of its own: it only starts a path with the first element still to draw
// at its node.
std::string TCarrefour::TexteCircuitikz(int j) {
    FaTracer = false;
    std::string piece;
    suiteChemin(getNoeud(j), piece);
    return piece;
}

std::string TTexte::DessineCircuitikz() {
    FaTracer = false;
    return "\\draw " + T(getNoeud(1)) + " node[]{" + texteOuMath(Fnom) + "};";
}

// A ground ends the path that reaches it: no continuation.
std::string TMonopole::TexteCircuitikz(int) {
    FaTracer = false;
    std::string piece;
    piece.reserve(48);
    ajouteCoordonnee(piece, getNoeud(1));
    piece += "node [";
    piece += formeMasse[ModeleM];
    piece += rotation(*this);
    piece += "]{}";
    return piece;
}

std::string TTension::DessineCircuitikz() {
    FaTracer = false;
    // An end at a terminal that no wire reached points at the terminal; an end with no place has
    // nothing to point at, as in PSTricks.
    const std::optional<TPointF> p1 = boutFleche(*this, 1), p2 = boutFleche(*this, 2);
    if (!p1 || !p2) return "";
    const TNoeud libre1(*p1, ""), libre2(*p2, "");
    const TNoeud& n1 = FIndexNoeud[1] != 0 ? getNoeud(1) : libre1;
    const TNoeud& n2 = FIndexNoeud[2] != 0 ? getNoeud(2) : libre2;
    // Both ends draw a pole, curved or straight: a named junction there needs none of its own.
    tablesPasse.carrefours.poleDessine(n1);
    tablesPasse.carrefours.poleDessine(n2);
    const TCarrefour* k1 = carrefourDuNoeud(n1);
    const TCarrefour* k2 = carrefourDuNoeud(n2);
    const int c1 = (k1 != nullptr && k1->Fconnected) ? 1 : 0;
    const int c2 = (k2 != nullptr && k2->Fconnected) ? 1 : 0;

    if (!straight) {
        // The arrow points from the start to the end, as on screen, in PSTricks and as the straight
        // arrow below does: ">" turns circuitikz's voltage arrow toward the path's end.
        // circuitikz draws no voltage arrow for an empty label: an empty box keeps the arrow the user
        // placed, as the editor and PSTricks draw it.
        // A label moved off the bow's top is a node of its own, beside the bow that an empty label
        // leaves.
        const TPoseArc pose = poseNomArc(n1.FPointF, n2.FPointF, placeArc);
        const bool deplace = placeArc != paDehors && pose.valide && !Fnom.empty();
        std::string ligne;
        ligne.reserve(112 + Fnom.size());
        ligne += "\\draw node (A) at ";
        ajouteCoordonnee(ligne, n1);
        ligne += "{} node (B) at ";
        ajouteCoordonnee(ligne, n2);
        ligne += "{} (A) to[open,v>=";
        ligne += Fnom.empty() || deplace ? "\\mbox{}" : texteMath(Fnom);
        ligne += ',';
        ligne += marqueExtremite[c1];
        ligne += '-';
        ligne += marqueExtremite[c2];
        ligne += "] (B)";
        if (deplace) ligne += noeudArcTikz(pose, Fnom);
        ligne += ';';
        return ligne;
    }

    // A straight arrow stops 10 pixels short of each end, clear of the end circles.
    const TPointF A = n1.FPointF, B = n2.FPointF;
    const double alpha = std::atan2(static_cast<double>(B.Y) - A.Y, static_cast<double>(B.X) - A.X);
    const double dx = 10 * std::cos(alpha), dy = 10 * std::sin(alpha);
    const TPointF A2{static_cast<float>(A.X + dx), static_cast<float>(A.Y + dy)};
    const TPointF B2{static_cast<float>(B.X - dx), static_cast<float>(B.Y - dy)};
    const char* pos = LabelOffset < 0 ? ",above" : (LabelOffset == 0 ? "" : ",below");
    return std::string("\\draw node[") + formeCercle[c1] + "] (A) at " + T(n1) + "{}" + " node[" +
           formeCercle[c2] + "] (B) at " + T(n2) + "{}" + "[->,>=latex] " + pointLatex(A2) + " -- " +
           pointLatex(B2) + " node[midway" + pos + ",sloped] {" + texteMath(Fnom) + "};";
}

std::string TFrame::DessineCircuitikz() {
    FaTracer = false;
    // Dashed as in PSTricks and on screen: a frame groups elements, it is not a wire.
    return "\\draw[dashed] " + pointLatex(Debut) + " rectangle " + pointLatex(Fin) + ";";
}
