// PSTricks emission of the tripoles: the pst-circ macro on the element's three nodes, turned with
// the element; a switch and a gate in their own turned frame, from nodes relative to their point.
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "latex/a_ses_bornes.h"
#include "latex/latex.h"
#include "latex/pstricks_outils.h"
#include "model/noms_tripoles.h"
#include "model/voltaroker.h"

using namespace pstricks;

namespace {

// Shortest decimal text of x with at most 15 significant digits, exponent as in 1.5E-5.
std::string texteGeneral(double x) {
    if (x == 0) return "0";
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 15);
    std::string s(tampon, r.ptr);
    const std::size_t e = s.find('e');
    if (e == std::string::npos) return s;
    return s.substr(0, e) + "E" + std::to_string(std::stoi(s.substr(e + 1)));
}

// The symbol the gate macro prints at the top of its box.
const char* symbolePorte(gTripole m) {
    switch (m) {
        case tOR:
        case tNOR:
            return "$\\ge\\kern-5pt 1$";
        case tXOR:
            return "=1";
        default:
            return "\\&";
    }
}

// The gate's name where the editor shows it: centred along the box's bottom edge, 9 pixels inside.
// A turn by an odd number of eighths slants that edge and a quarter turn stands it upright, so that
// a level name across it runs out of the box over the edge; a name wider than the box crosses its
// sides. Those are written level beside the edge's middle, outside, by the corner or side that
// faces it.
std::string nomPorte(const TTripole& t, const std::string& texte) {
    const int huitiemes = ((t.Fangle % 8) + 8) % 8;
    if (huitiemes % 4 != 0 || nomPorteDehors(t)) {
        const TPointF bord = t.PointRel(largeurPorte / 2, 0);
        const TPointF dehors =
            t.PointRel(largeurPorte / 2, huitiemes % 2 == 1 ? 3 * std::numbers::sqrt2_v<float> : 3);
        std::string ancre;
        if (dehors.Y > bord.Y + 0.5f) ancre += 't';
        if (dehors.Y < bord.Y - 0.5f) ancre += 'b';
        if (dehors.X > bord.X + 0.5f) ancre += 'l';
        if (dehors.X < bord.X - 0.5f) ancre += 'r';
        return "\\rput[" + ancre + "]" + pointLatex(dehors) + "{\\small " + texte + "}";
    }
    return "\\rput" + pointLatex(t.PointRel(largeurPorte / 2, -9)) + "{\\small " + texte + "}";
}

// A name the user moved: level beside the side chosen, the way that side faces once turned, as the
// editor shows it.
std::string nomDeplace(const TTripole& t, const std::string& texte) {
    const TPlaceNom place = placeNomTripole(t, t.coteNom, false);
    return "\\uput{2pt}[" + std::to_string(45 * place.huitieme) + "]" + pointLatex(place.point) + "{" +
           texte + "}";
}

}  // namespace

bool lettresEtChiffres(const std::string& s) {
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

namespace pstricks {

// Position of terminal i's node relative to the switch's own point, y upward, in the switch's own
// frame: the \rput around the switch turns these points with the body, so they are turned back here
// by the same angle, or a turned switch would have its nodes turned twice.
std::string relatif(const TObjet& t, int i, const char* nom) {
    return relatifPoint(t, t.getNoeud(i).FPointF, nom);
}

std::string relatifPoint(const TObjet& t, TPointF p, const char* nom) {
    const double x = static_cast<double>(p.X) - t.Point().X;
    const double y = -(static_cast<double>(p.Y) - t.Point().Y);
    const double a = t.Fangle * std::numbers::pi / 4;
    const auto xPropre = static_cast<float>(x * std::cos(a) + y * std::sin(a));
    const auto yPropre = static_cast<float>(-x * std::sin(a) + y * std::cos(a));
    return "(" + nombreLatex(xPropre) + "," + nombreLatex(yPropre) + "){" + nom + "}";
}

// pst-circ prints the op-amp's signs and its infinity turned with the body (a quarter turn makes
// the minus a bar): they are written again, upright ("*0"), on white discs over the turned ones, at
// the places the macro puts them about its centre C@.
std::string signesDroitsOA(const TTripole& t) {
    if (t.Modele != AO || t.Fangle % 4 == 0) return "";
    const char* haut = t.inversion ? "$-$" : "$+$";
    const char* bas = t.inversion ? "$+$" : "$-$";
    std::string s = "\\rput(C@){";
    for (const auto& [y, signe] : {std::pair{"0.5", haut}, std::pair{"-0.5", bas}})
        s += std::string("\\pscircle*[linecolor=white](-0.76,") + y + "){0.17}\\rput{*0}(-0.76," + y + "){" +
             signe + "}";
    if (t.ideal) s += "\\pscircle*[linecolor=white](0.25,0){0.2}\\rput{*0}(0.25,0){$\\infty$}";
    return s + "}";
}

}  // namespace pstricks

void TTripole::EcritLatex() {
    for (int i = 1; i <= 3; ++i) declareBorneLibre(*this, i);

    // A \rput around a transistor turns it about the picture's origin, its leads still reaching the
    // unturned nodes: at a quarter turn the body lands away from them. pst-circ's own TRot turns it
    // about its base instead, as the editor does. An eighth turn keeps the \rput, which lands where
    // the editor draws it.
    const int huitiemes = ((Fangle % 8) + 8) % 8;
    const bool parTRot = (Modele == tnpn || Modele == tpnp) && huitiemes != 0 && huitiemes % 2 == 0;
    // Distance between base and collector lead, as the transistor macro measures it: along the body,
    // in the element's own frame once it is turned.
    auto basesep = [&] {
        double dx = static_cast<double>(getNoeud(2).FPointF.X) - getNoeud(1).FPointF.X;
        if (parTRot) {
            const double a = Fangle * std::numbers::pi / 4;
            auto xPropre = [&](int i) {
                const TPointF n = getNoeud(i).FPointF;
                return (static_cast<double>(n.X) - FPointF.X) * std::cos(a) -
                       (static_cast<double>(n.Y) - FPointF.Y) * std::sin(a);
            };
            dx = std::round((xPropre(2) - xPropre(1)) * 1000) /
                 1000;  // cos and sin of a quarter turn are not exact
        }
        std::string s = "basesep=" + texteGeneral(dx / 40 - 0.5);
        if (parTRot) s += ",TRot=" + degres(Fangle);
        return s;
    };
    auto style = [&](const char* s) { return std::string("tripolestyle=") + s; };

    std::string macro;
    std::string options;
    switch (Modele) {
        case AO:
            macro = "\\OA";
            if (french) ajouteOption(options, "tripolestyle=french");
            if (!inversion) ajouteOption(options, "OAinvert=false");
            if (alimentation) ajouteOption(options, "OApower=true");
            if (!ideal) ajouteOption(options, "OAperfect=false");
            break;
        case tnpn:
            macro = "\\transistor";
            ajouteOption(options, basesep());
            if (ModeleTransistor == tFet) ajouteOption(options, "transistortype=FET");
            if (ModeleTransistor == tMos) ajouteOption(options, "transistortype=NMOS");
            break;
        case tpnp:
            macro = "\\transistor";
            ajouteOption(options, "transistortype=PNP");
            ajouteOption(options, basesep());
            if (ModeleTransistor == tFet) ajouteOption(options, "transistortype=FET");
            if (ModeleTransistor == tMos) ajouteOption(options, "transistortype=PMOS");
            break;
        case tpotar:
            macro = "\\potentiometer";
            if (zigzag) ajouteOption(options, "dipolestyle=zigzag");
            break;
        case tSwitch:
            macro = "\\Tswitch";
            switch (DroiteGauche) {
                case aDroite:
                    ajouteOption(options, style("right"));
                    break;
                case aGauche:
                    ajouteOption(options, style("left"));
                    break;
                case aCentre:
                    break;
            }
            break;
        case tMixer:
            macro = "\\mixer";
            ajouteOption(options, style(SortieEnHaut ? "top" : "bottom"));
            break;
        case tCirculator:
            macro = "\\circulator";
            ajouteOption(options, style(SortieEnHaut ? "top" : "bottom"));
            break;
        case tAND:
            macro = "\\logic";
            ajouteOption(options, "logicType=and");
            break;
        case tOR:
            macro = "\\logic";
            ajouteOption(options, "logicType=or");
            break;
        case tNAND:
            macro = "\\logic";
            ajouteOption(options, "logicType=nand");
            ajouteOption(options, "invertoutput=true");
            break;
        case tNOR:
            macro = "\\logic";
            ajouteOption(options, "logicType=nor");
            ajouteOption(options, "invertoutput=true");
            break;
        case tXOR:
            macro = "\\logic";
            // pst-circ names this gate "exor"; an unknown type silently draws an AND gate.
            ajouteOption(options, "logicType=exor");
            break;
    }
    std::string trois;
    for (int i = 1; i <= 3; ++i) ajouteNomNoeud(trois, *this, i);
    std::string label;
    ajouteLibelle(label, Fnom);
    const bool deplace = coteNom != cnDefaut && nomTripoleDeplacable(*this);
    std::string ligne;
    bool filsPotentiometre = false;           // a potentiometer drawn at its own terminals
    std::string prefixe;                      // of a gate's connection points
    std::vector<std::string> etiquettePorte;  // a gate's symbol and name, a mixer's name, upright
    switch (Modele) {
        case AO:
        case tnpn:
        case tpnp:
            ligne = macro + fermeOptions(options) + trois;
            break;
        case tpotar:
            // With both ends on one node, pst-circ would take the angle of a line of no length, which
            // stops Ghostscript: the body goes between its own terminals, wired to the node.
            if (bornesConfondues(*this, 1, 2)) {
                trois.clear();
                ajouteBornesPropres(trois, *this, 2);
                ajouteNomNoeud(trois, *this, 3);
                filsPotentiometre = true;
            }
            // The \rput that turns the wiper's arrow would turn the name too: a turned potentiometer's
            // name is written upright beside its body, on the side away from the wiper, as the editor
            // shows it.
            if (Fangle != 0 && !Fnom.empty()) {
                ligne = macro + fermeOptions(options) + trois + "{}";
                const TPointF a = filsPotentiometre ? getBorne(1) : getNoeud(1).FPointF;
                const TPointF b = filsPotentiometre ? getBorne(2) : getNoeud(2).FPointF;
                etiquettePorte.push_back(libellePotentiometre(a, b, getNoeud(3).FPointF, Fnom));
            } else {
                ligne = macro + fermeOptions(options) + trois + label;
            }
            break;
        case tSwitch:
            ligne = "\\pnodes" + relatif(*this, 1, "A") + relatif(*this, 2, "B") + relatif(*this, 3, "C") +
                    macro + fermeOptions(options) + "(A)(B)(C)" + (Fangle != 0 || deplace ? "{}" : label);
            // Turned, the macro's name would turn with the \rput: it is written upright above.
            if (deplace)
                etiquettePorte.push_back(nomDeplace(*this, texteMath(Fnom)));
            else if (Fangle != 0 && !Fnom.empty())
                etiquettePorte.push_back(libelleAuDessusTourne(*this, 12));
            break;
        // Both macros take the circle's options after the label, and the circulator a rotation before
        // its nodes; the \rput around the line does the turning.
        case tMixer:
            ligne = macro + fermeOptions(options) + trois + (Fangle != 0 || deplace ? "{}" : label) + "{}";
            if (deplace)
                etiquettePorte.push_back(nomDeplace(*this, texteMath(Fnom)));
            else if (Fangle != 0 && !Fnom.empty())
                etiquettePorte.push_back(libelleMelangeurTourne(*this));
            break;
        case tCirculator:
            ligne = macro + fermeOptions(options) + "{0}" + trois + (Fangle != 0 || deplace ? "{}" : label) +
                    "{}";
            if (deplace)
                etiquettePorte.push_back(nomDeplace(*this, texteMath(Fnom)));
            else if (Fangle != 0 && !Fnom.empty())
                etiquettePorte.push_back(libelleMelangeurTourne(*this));
            break;
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            // The last argument is the prefix of the gate's connection points (name1, name2, nameQ),
            // which the \wire lines below reach by the terminal codes: both come from the same base.
            // The gate is placed by coordinates, so a turned gate turns about its own corner.
            prefixe = prefixePorte(*this, {{"1", 1, true}, {"2", 2, true}, {"Q", 3, true}});
            // The macro prints the prefix in the box, turned with it; the editor shows the element's
            // name (or nothing) and the gate's symbol upright. Where they differ the macro prints
            // neither and both are written upright at the places it would have used.
            if (Fangle != 0) {
                ajouteOption(options, "logicSymbolstyle=");
                etiquettePorte.push_back("\\rput" +
                                         pointLatex(PointRel(largeurPorte / 2, 12 - hauteurPorte)) +
                                         "{\\large\\textbf{" + symbolePorte(Modele) + "}}");
            }
            if (Fangle != 0 || Fnom != prefixe || deplace) {
                ajouteOption(options, "logicLabelstyle=");
                const std::string texte = lettresEtChiffres(Fnom) ? Fnom : texteMath(Fnom);
                if (deplace)
                    etiquettePorte.push_back(nomDeplace(*this, "\\small " + texte));
                else if (!Fnom.empty())
                    etiquettePorte.push_back(nomPorte(*this, texte));
            }
            if (Fangle == 0)
                ligne = macro + fermeOptions(options) + pointLatex(FPointF) + "{" + prefixe + "}";
            else
                ligne = "\\rput{" + degres(Fangle) + "}" + pointLatex(FPointF) + "{" + macro +
                        fermeOptions(options) + "(0,0){" + prefixe + "}}";
            break;
    }
    if (Modele == tSwitch)
        ligne = "\\rput{" + degres(Fangle) + "}" + pointLatex(FPointF) + "{" + ligne + "}";
    else if (Fangle != 0 && !estPorte(Modele) && !parTRot)
        ligne = "\\rput{" + degres(Fangle) + "}{" + ligne + signesDroitsOA(*this) + "}";
    listeLatex.push_back(std::move(ligne));
    for (std::string& l : etiquettePorte) listeLatex.push_back(std::move(l));
    if (filsPotentiometre) fileVersBornes(*this, 2);

    if (estPorte(Modele)) {
        constexpr std::array<const char*, 3> suffixe{"1", "2", "Q"};
        for (int i = 1; i <= 3; ++i) {
            const std::string noeud = getNoeud(i).Fnom;
            const std::string borne = prefixe + suffixe[static_cast<std::size_t>(i - 1)];
            if (noeud != borne) listeLatex.push_back("\\wire(" + noeud + ")(" + borne + ")");
        }
    }
}
