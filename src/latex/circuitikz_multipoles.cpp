// CircuiTikZ emission of the three- and four-terminal kinds: node shapes (op-amp, transistor, gate,
// mixer, switch, potentiometer, transformer...) placed at the element's anchor point and turned with
// it, which the path pieces of TexteCircuitikz reach through their anchors (see circuitikz.cpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "latex/a_ses_bornes.h"
#include "latex/circuitikz_outils.h"
#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/affichage.h"
#include "model/noms_quadripoles.h"
#include "model/noms_tripoles.h"
#include "model/voltaroker.h"

using namespace circuitikz;

namespace {

// Transistor technology: the kind that follows "n" or "p" in the shape name, and the anchors of
// terminals 1, 2 and 3.
struct Technologie {
    const char* genre;
    std::array<const char*, 3> ancres;
};

constexpr std::array<Technologie, nombreTransistors> technologie{{
    {"pn", {"B", "E", "C"}},        // tBipolaire
    {"fet", {"G", "S", "D"}},       // tFet
    {"mos", {"G", "S", "D"}},       // tMos
    {"igbt", {"B", "E", "C"}},      // tigbt
    {"pn,photo", {"B", "E", "C"}},  // tPhoto
}};
static_assert(std::ranges::all_of(technologie, [](const Technologie& t) { return t.genre != nullptr; }),
              "one entry per transistor technology");

// Gate shapes, from tAND on in enum order.
constexpr std::array<const char*, 5> formePorte{"and", "or", "nand", "nor", "xor"};
static_assert(static_cast<std::size_t>(tXOR - tAND + 1) == formePorte.size(), "one shape per gate");

struct FormeQuadripole {
    const char* forme;
    const char* echelle;
    const char* nom;
    std::array<const char*, 4> ancres;  // anchors of terminals 1 to 4
    bool labelSurBase;                  // the label sits at the shape's base, not inside it
};

constexpr std::array<FormeQuadripole, nombreQuadripoles> formeQuadripole{{
    {"transformer", ",yscale=0.952", "T", {"A1", "A2", "B1", "B2"}, true},  // qTransfo
    {"gyrator", ",yscale=0.952", "G", {"A1", "A2", "B1", "B2"}, true},      // qGyrator
    {"coupler", ",yscale=1.1", "C", {"4", "1", "3", "2"}, false},           // qOptoC
    {"coupler2", ",yscale=1.1", "C", {"4", "1", "3", "2"}, false},          // qGenerique
}};
static_assert(std::ranges::all_of(formeQuadripole, [](const FormeQuadripole& f) { return f.nom != nullptr; }),
              "one shape per quadripole model");

// The op-amp's signs turn with its shape: a quarter turn makes the minus a bar, an eighth the plus a
// cross. They are turned back to stand level; a mirror in the shape's frame reverses the turn that
// undoes the shape's.
std::string signesDroits(const TObjet& o, bool miroir) {
    if (o.Fangle % 4 == 0) return "";
    const std::string angle = std::to_string((miroir ? 45LL : -45LL) * o.Fangle);
    return ",amp plus={\\rotatebox{" + angle + "}{$+$}},amp minus={\\rotatebox{" + angle + "}{$-$}}";
}

// The symbol circuitikz's European gate prints, by model from tAND on.
constexpr std::array<const char*, 5> symbolePorte{"\\&", "$\\ge 1$", "\\&", "$\\ge 1$", "$=1$"};

// How a path reaches an anchor from a terminal: "-|" goes along the element's leads first and then
// across. A quarter turn exchanges the two, and a slanted element is reached straight.
const char* coude(const TObjet& o, const char* droit) {
    const int k = ((o.Fangle % 8) + 8) % 8;
    if (k % 2 == 1) return "--";
    if (k % 4 == 0) return droit;
    return std::string_view(droit) == "-|" ? "|-" : "-|";
}

}  // namespace

std::string TTripole::DessineCircuitikz() {
    for (int i = 1; i <= maxBornes; ++i) BorneATracer[static_cast<std::size_t>(i)] = true;
    for (int i = 1; i <= 3; ++i) donneNoeud(*this, i);
    FaTracer = false;
    TPointF q = Point();
    // A turned shape turns about its own centre, placed where the element's turn takes it; the
    // rotation comes before any mirror or scale, so that these act in the element's own frame.
    const std::string r = rotation(*this);
    const bool tourne = !r.empty();
    bool miroir = false;  // the shape is mirrored, and its text with it

    std::string s;
    switch (Modele) {
        case AO:
            s = "op amp" + r;
            if (!inversion) s += ",yscale=-1";
            s += signesDroits(*this, !inversion);
            if (alimentation) s = "fd " + s;
            setNomObjet("AO");
            if (!tourne) q = TPointF{(getBorne(1).X + getBorne(3).X) / 2, getBorne(1).Y + 20};
            break;
        case tnpn:
            s = std::string("n") + technologie[ModeleTransistor].genre + r;
            if (withDiode) s += ",bodydiode";
            if (inversion) s += ",yscale=-1";
            miroir = inversion;
            setNomObjet("npn");
            if (ModeleTransistor == tPhoto) BorneATracer[1] = false;  // light drives the base
            break;
        case tpnp:
            if (ModeleTransistor == tBipolaire)
                s = "pnp";
            else if (ModeleTransistor == tPhoto)
                s = "pnp,photo";
            else
                s = std::string("p") + technologie[ModeleTransistor].genre;
            s += r;
            if (withDiode) s += ",bodydiode";
            if (inversion) s += ",yscale=-1";
            miroir = inversion;
            setNomObjet("pnp");
            if (ModeleTransistor == tPhoto) BorneATracer[1] = false;
            break;
        case tpotar:
            s = zigzag ? "american potentiometer" : "pR";
            setNomObjet("Pot");
            break;
        case tSwitch:
            s = "spdt,scale=0.8";
            if (Fangle != 0) s += ",rotate=" + std::to_string(45LL * Fangle);  // a file may hold any angle
            setNomObjet("Sw");
            break;
        case tMixer:
            s = "mixer" + r;
            setNomObjet("M");
            break;
        case tCirculator:
            s = "circulator" + r;
            if (SortieEnHaut) s += ",yscale=-1";
            miroir = SortieEnHaut;
            setNomObjet("C");
            break;
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            s = std::string(formePorte[Modele - tAND]) + " port" + r + ",yscale=0.9";
            setNomObjet("porte");
            q = tourne ? PointRel(largeurPorte, -hauteurPorte / 2)
                       : TPointF{Point().X + largeurPorte, Point().Y - hauteurPorte / 2};
            break;
    }

    if (Modele == tpotar) {
        // The body is a bipole between the two ends; only the wiper is left for a path. With both
        // ends on one node it goes between its own terminals, wired to the node, or the bipole would
        // have no length and its wiper no side.
        if (bornesConfondues(*this, 1, 2)) {
            listeLatex.push_back(potentiometreSurUnNoeud(*this, s + ",n=" + FnomObjet));
            return "";
        }
        listeLatex.push_back("\\draw " + T(getNoeud(2)) + " to [" + s + ",n=" + FnomObjet + "] " +
                             T(getNoeud(1)) + " ;");
        return "";
    }
    // A name the user moved stands beyond the anchor of the side chosen, laid the way that side faces
    // once the shape is turned. A circulator's own name that circuitikz would hang over its ring
    // stands above it so, where the editor shows it.
    const TCoteNom cote = coteNom == cnDefaut && nomCirculateurSurAnneauTikz(*this) ? cnDessus : coteNom;
    if (cote != cnDefaut && nomTripoleDeplacable(*this))
        return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet + "." +
               ancreNomTripole(*this, cote) + ") node[" +
               coteHautTourne(placeNomTripole(*this, cote, true).huitieme - 2) + "] {" + texteMath(Fnom) +
               "};";
    // A turned gate or mixer would still set its label on its outline or over its symbol: the label
    // goes beside the side the shape's top now faces, upright.
    if (!Fnom.empty() && tourne && (estPorte(Modele) || Modele == tMixer))
        return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet +
               (Modele == tMixer ? ".text" : ".north") + ") node[" + coteHautTourne(Fangle) + "] {" +
               texteMath(Fnom) + "};";
    // A mirrored or turned shape would mirror or turn its text too: the label is a node of its own,
    // upright, where the shape puts its text.
    if (!Fnom.empty() && (Modele != AO || tourne) && (miroir || tourne)) {
        const char* ancre =
            Modele == tCirculator ? "[anchor=north]" : (Modele == tMixer || tourne ? "" : "[anchor=west]");
        return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet +
               ".text) node" + ancre + " {" + texteMath(Fnom) + "};";
    }
    // circuitikz prints a node's text in the middle of a European gate's box, over the gate's own
    // symbol: the name goes above the box, where the editor shows it.
    if (estPorte(Modele) && !Fnom.empty())
        return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet +
               ".north) node[above] {" + texteMath(Fnom) + "};";
    if (Modele != AO || inversion || Fnom.empty())
        return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") " + "{" + texteMath(Fnom) +
               "};";
    // The mirrored amplifier would mirror its own label too: the label goes on a node of its own.
    return "\\draw " + pointLatex(q) + " node[" + s + "] (" + FnomObjet + ") {} " + pointLatex(q) +
           " node[right] {" + texteMath(Fnom) + "};";
}

std::string TTripole::TexteCircuitikz(int j) {
    if (j < 1 || j > maxBornes || !BorneATracer[static_cast<std::size_t>(j)]) return "";
    BorneATracer[static_cast<std::size_t>(j)] = false;
    if (j > 3) return "";

    const auto& ancre = technologie[ModeleTransistor].ancres;
    std::string a;
    switch (Modele) {
        case AO:
            // Unless the inputs are swapped, terminal 1 (drawn on top) is the + input.
            if (j == 1) a = inversion ? "-" : "+";
            if (j == 2) a = inversion ? "+" : "-";
            if (j == 3) a = "out";
            break;
        case tnpn:
            if (j == 1) a = ancre[0];
            if (j == 2) a = inversion ? ancre[2] : ancre[1];
            if (j == 3) a = inversion ? ancre[1] : ancre[2];
            break;
        case tpnp:
            if (j == 1) a = ancre[0];
            if (j == 2) a = inversion ? ancre[1] : ancre[2];
            if (j == 3) a = inversion ? ancre[2] : ancre[1];
            break;
        case tpotar:
            if (j != 3) return "";  // the ends belong to the body line
            a = "wiper";
            break;
        case tSwitch:
            a = j == 1 ? "in" : (j == 2 ? "out 2" : "out 1");
            break;
        case tMixer:
            a = j == 1 ? "1" : (j == 2 ? "3" : (SortieEnHaut ? "4" : "2"));
            break;
        case tCirculator:
            // circuitikz numbers the circle's anchors left, down, right, up: terminal 2 is on the
            // right and terminal 3 below (above through the shape's mirror when it leaves at the top).
            a = j == 1 ? "1" : (j == 2 ? "3" : "2");
            break;
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            a = j == 1 ? "in 2" : (j == 2 ? "in 1" : "out");
            break;
    }
    donneNoeud(*this, j);
    std::string piece;
    piece.reserve(24 + FnomObjet.size() + a.size());
    ajouteCoordonnee(piece, getNoeud(j));
    piece += coude(*this, "-|");
    piece += " (";
    piece += FnomObjet;
    piece += '.';
    piece += a;
    piece += ')';
    if (j == 3 && estPorte(Modele)) piece += symboleDroit(*this, FnomObjet, symbolePorte[Modele - tAND]);
    return piece;
}

std::string TQuadripole::DessineCircuitikz() {
    FaTracer = true;
    for (int i = 1; i <= 4; ++i) donneNoeud(*this, i);
    const FormeQuadripole& f = formeQuadripole[Modele];
    std::string s = f.forme;
    if (Modele == qTransfo && noyau) s += " core";
    const std::string r = rotation(*this);
    s += r + f.echelle;
    // Turned, the transformer's coils come out sheared by the scale unless the scale and the turn
    // both act on the whole shape; its anchors stay where they were.
    if (Modele == qTransfo && !r.empty()) s += ",transform shape";
    setNomObjet(f.nom);
    const float x = (getBorne(1).X + getBorne(3).X) / 2;
    // Every shape is centred on the element's point: the transformer's and gyrator's anchors then
    // fall on the terminals, a centimetre above and below. Set on the first terminal's line, they
    // stood a centimetre too high and the wires reached them with steps the editor does not show.
    // A turned shape sits where the element's turn takes it, which is its point too.
    const TPointF lieu = r.empty() ? TPointF{x, Point().Y} : PointRel(0, 0);
    std::string ligne;
    if (coteNom != cnDefaut && !Fnom.empty()) {
        // Moved by the user, the name stands level beyond the middle of that side of the shape,
        // whose anchors turn with it.
        constexpr std::array<const char*, 4> ancreCote{"north", "west", "south", "east"};
        const int quarts = quartsDuCote(coteNom);
        ligne = "\\draw " + pointLatex(lieu) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet + "." +
                ancreCote[static_cast<std::size_t>(quarts)] + ") node[" +
                coteHautTourne(Fangle + 2 * quarts) + "]{" + texteMath(Fnom) + "} ;";
    } else if (f.labelSurBase) {
        ligne = "\\draw " + pointLatex(lieu) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet +
                ".base) node{" + texteMath(Fnom) + "} ;";
    } else if (!r.empty() && !Fnom.empty()) {
        // The coupler's own text would turn with it; at its middle it lies over the arrows. It is
        // written upright beyond the side the shape's top faces, where the editor shows it.
        ligne = "\\draw " + pointLatex(lieu) + " node[" + s + "] (" + FnomObjet + ") {} (" + FnomObjet +
                ".north) node[" + coteHautTourne(Fangle) + "]{" + texteMath(Fnom) + "} ;";
    } else {
        ligne =
            "\\draw " + pointLatex(lieu) + " node[" + s + "] (" + FnomObjet + ") {" + texteMath(Fnom) + "} ;";
    }
    primaireAtracer = true;
    secondaireAtracer = true;
    return ligne;
}

// One call draws one whole side: from terminal j to its anchor, then from the side's other anchor
// to the side's other terminal, where the path goes on.
std::string TQuadripole::TexteCircuitikz(int j) {
    int autre = 0;
    if ((j == 1 || j == 2) && primaireAtracer) {
        primaireAtracer = false;
        autre = 3 - j;
    } else if ((j == 3 || j == 4) && secondaireAtracer) {
        secondaireAtracer = false;
        autre = 7 - j;
    } else {
        return "";
    }
    const auto& ancre = formeQuadripole[Modele].ancres;
    std::string piece = T(getNoeud(j)) + coude(*this, "-|") + " (" + FnomObjet + "." +
                        ancre[static_cast<std::size_t>(j - 1)] + ") (" + FnomObjet + "." +
                        ancre[static_cast<std::size_t>(autre - 1)] + ") " + coude(*this, "|-");
    suiteChemin(getNoeud(autre), piece);
    return piece;
}
