// PSTricks emission: the pst-circ line(s) each kind writes for the picture.
//
// By the time EcritLatex runs, discovery has bound terminals to nodes and every node has its \pnode
// line, so elements name their terminals "(name)". A dipole, tripole or quadripole terminal that no
// wire reached has no node yet: the element creates it at the terminal and declares it right before
// its own line, so every name it writes is a declared node.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "latex/a_ses_bornes.h"
#include "latex/latex.h"
#include "latex/pstricks_outils.h"
#include "model/positions_noms.h"
#include "model/routes.h"
#include "model/voltaroker.h"

namespace pstricks {

// Label direction of \uput, by Fangle (0 = right, counter-clockwise).
constexpr std::array<const char*, 8> directionLabel{"r", "ur", "u", "ul", "l", "dl", "d", "dr"};

constexpr std::array<const char*, 4> styleMasse{"ads", "old", "triangle", "chassis"};  // by gMasse

constexpr std::array<const char*, 4> styleFiltre{"lowpass", "bandpass", "highpass",
                                                 "bandstop"};  // by gFiltre

// Fangle is counted in eighths of a turn; the dialog stores any angle, so it is read modulo a turn.
const char* direction(int angle) {
    return directionLabel[static_cast<std::size_t>(angle & 7)];
}

// The rotation of \rput in degrees; wide enough for any angle a file can carry.
std::string degres(int angle) {
    return std::to_string(45 * static_cast<std::int64_t>(angle));
}

// "(name)" of terminal i's node, appended to s.
void ajouteNomNoeud(std::string& s, const TObjet& o, int i) {
    s += '(';
    s += o.getNoeud(i).Fnom;
    s += ')';
}

std::string nomNoeud(const TObjet& o, int i) {
    std::string r;
    ajouteNomNoeud(r, o, i);
    return r;
}

// The math text of a label appended to s in braces, "{$...$}".
void ajouteLibelle(std::string& s, const std::string& texte) {
    s += '{';
    s += texteMath(texte);
    s += '}';
}

std::string fermeOptions(const std::string& options) {
    return options.empty() ? "" : options + "]";
}

// A terminal that no wire reached gets its node now, declared at once before the line that uses it.
void declareBorneLibre(TObjet& o, int i) {
    if (o.indexBorne(i) != 0) return;
    const int k = indexNoeud(o.getBorne(i), o.getCodeBorne(i));
    o.setIndexBorne(i, k);
    ++compteurGenre[Un_dipole];
    listeNoeuds[k].EcritLatex();
}

// The prefix of the connection points a gate macro defines itself (prefix1, prefix2, prefixQ): the
// element's base name, unless one of those names already belongs to a node at another point, which
// the macro would move (a wire corner named after the gate's terminal, or the junction N1 below an
// unnamed gate "N"); then the base followed by the first number that frees them all. They are
// reserved, so that no node created later takes them. The macro prints the prefix in the figure:
// only letters and digits.
std::string prefixePorte(TObjet& o, const std::vector<PointPorte>& points) {
    const std::string base = o.getNomBorne();
    auto libre = [&](const std::string& prefixe) {
        for (const PointPorte& p : points) {
            const std::string nom = prefixe + p.suffixe;
            if (!listeNoeuds.NomPris(nom)) continue;
            // Taken, which is harmless only when it names the very node on the gate's terminal (a
            // node's name is held by no other node). Looked up by the terminal's point: a scan of
            // the node list for each gate made the export quadratic in the number of gates.
            if (!p.surLaBorne) return false;
            const int k = listeNoeuds.Cherche(o.getBorne(p.borne));
            if (k <= 0 || listeNoeuds[k].Fnom != nom) return false;
        }
        return true;
    };
    std::string prefixe = base;
    for (int k = 1; !libre(prefixe); ++k) prefixe = base + std::to_string(k);
    for (const PointPorte& p : points) listeNoeuds.ReserveNom(prefixe + p.suffixe);
    return prefixe;
}

// The offset option of a name the user put on one side: the package's own offset (0.7 cm) unless
// the element needs a larger one, negative below the axis; nothing where the default says it all.
std::string decalageNomChoisi(const TDipole& d, float decalage) {
    constexpr float defautPstCirc = 28;  // 0.7 cm
    const bool dedans = (d.Modele == dR && !d.zigzag) || d.Modele == dAm || d.Modele == dVm;
    // The resistor's box has no offset of its own to start from: slanted, its name takes that of any
    // slanted body.
    if (d.Modele == dR && !d.zigzag && ((d.Fangle % 8) + 8) % 8 % 2 == 1) decalage = decalageNomPenche(d);
    if (d.positionNom == pnDessous) {
        const float dessous = d.Modele == dR ? decalage : decalageNomDessous(d);
        return "labeloffset=" + nombreLatex(-(dessous > 0 ? dessous : defautPstCirc));
    }
    const float distance = decalage > 0 ? decalage : defautPstCirc;
    if (decalage > 0 || dedans) return "labeloffset=" + nombreLatex(distance);
    return "";
}

}  // namespace pstricks

using namespace pstricks;

void TDipole::EcritLatex() {
    for (int i = 1; i <= 2; ++i) declareBorneLibre(*this, i);
    // pst-circ turns its current and voltage arrows along the leads from each node to the body;
    // a node on the terminal itself leaves a lead of no length, and the arrows come out turned
    // anyhow. That end is then given half a centimetre of lead, where the editor draws the
    // current arrow. Drawn at its own terminals, the element ends there whatever its nodes, and has
    // its leads lengthened like an end on its node.
    const bool fleches = !tension.empty() || !courant.empty();
    const bool aSesBornes = dipoleASesBornes(*this);
    std::array<std::string, 2> bouts;  // the ends the macro is drawn between, as written
    std::array<TPointF, 2> lieux;      // and where they lie
    for (int i = 1; i <= 2 && Modele != dNot; ++i) {
        std::string& bout = bouts[static_cast<std::size_t>(i - 1)];
        TPointF& lieu = lieux[static_cast<std::size_t>(i - 1)];
        const TPointF b = getBorne(i);
        const bool surLaBorne = memePoint(getNoeud(i).FPointF, b);
        const float dx = b.X - FPointF.X, dy = b.Y - FPointF.Y;
        const float n = std::hypot(dx, dy);
        const TPointF prolonge{b.X + 20 * dx / n, b.Y + 20 * dy / n};
        // The other end stretched back past this one to where the lead would stop: the lead it
        // already has is kept, or the element would have no length.
        const bool surLAutre = memePoint(prolonge, getNoeud(3 - i).FPointF);
        if ((surLaBorne || aSesBornes) && fleches && !surLAutre) {
            ajoutePoint(bout, prolonge);
            lieu = prolonge;
        } else if (surLaBorne || !aSesBornes) {
            ajouteNomNoeud(bout, *this, i);
            lieu = getNoeud(i).FPointF;
        } else {
            ajoutePoint(bout, b);
            lieu = b;
        }
    }
    // The motor macro sets its M in the frame it turns the body into: along a path that does not
    // run level to the right it would read sideways or upside down. It is then set upright apart.
    const bool mDroit =
        Modele == dMotor && !(memeCoordonnee(lieux[0].Y, lieux[1].Y) && lieux[1].X > lieux[0].X);
    // A name the user put on one side of the axis: pst-circ sets it on the left of the line from the
    // first node to the second at a positive offset, on the right at a negative one.
    const bool nomChoisi = positionNom != pnDefaut && nomDeplacable(*this);
    std::string macro;
    std::string options;
    auto surCommande = [&] {
        if (!ison) ajouteOption(options, "ison=false");
    };
    switch (Modele) {
        case dR:
            macro = "\\resistor";
            // The name goes in the box; a zigzag has none, and its name goes beside it.
            if (!zigzag && !nomChoisi) ajouteOption(options, "labeloffset=0");
            if (zigzag) ajouteOption(options, "dipolestyle=zigzag");
            break;
        case dC:
            macro = "\\capacitor";
            if (capaChimique) ajouteOption(options, "dipolestyle=chemical");
            break;
        case dL:
            macro = "\\coil";
            ajouteOption(options, "dipolestyle=curved");
            break;
        case dGT:
            if (variable) {
                macro = "\\vac";
            } else {
                macro = "\\Ucc";
                ajouteOption(options, "dipoleconvention=generator");
                ajouteOption(options, "labelInside=1");
            }
            break;
        case dGC:
            macro = "\\Icc";
            ajouteOption(options, "dipoleconvention=generator");
            break;
        case dAm:
        case dVm:
            macro = "\\circledipole";
            LabelOffset = 0;  // the meter's label sits inside its circle
            if (!nomChoisi) ajouteOption(options, labelOffsetLatex());
            break;
        case dQuartz:
            macro = "\\capacitor";
            if (capaChimique) ajouteOption(options, "dipolestyle=chemical");
            ajouteOption(options, "dipolestyle=crystal");
            break;
        case dSwitch:
            macro = "\\newSwitch";
            surCommande();
            break;
        case dBat:
            macro = "\\battery";
            break;
        case dDiode:
        case dVaricap:
            macro = "\\newdiode";
            surCommande();
            break;
        case dZener:
            macro = "\\newZener";
            surCommande();
            break;
        case dGTO:
            macro = "\\newdiode";
            surCommande();
            ajouteOption(options, "dipolestyle=GTO");
            break;
        case dLed:
            macro = "\\newLED";
            surCommande();
            break;
        case dinterC:
            macro = "\\interC";
            break;
        case dPhotoDiode:
            macro = "\\cell";
            break;
        case dLampe:
            macro = "\\lamp";
            break;
        case dFilter:
            macro = "\\filter";
            ajouteOption(options, std::string("dipolestyle=") + styleFiltre[filtre]);
            break;
        case dVCO:
            macro = "\\vco";
            break;
        case dAmpli:
            macro = "\\amplifier";
            break;
        case dMotor:
            macro = "\\newarmature";
            if (!mDroit) ajouteOption(options, "labelInside=1");
            break;
        case dNot:
            macro = "\\logic";
            // Without a type the gate macro draws a two-input AND gate.
            ajouteOption(options, "logicType=not");
            ajouteOption(options, "invertoutput=true");
            break;
        case dGTac:
            macro = "\\vac";
            break;
    }
    // The editor draws the current arrow beyond terminal 2 pointing back at the element, beyond
    // terminal 1 when inverted, and the voltage arrow towards terminal 1 when both inversions are
    // alike, towards terminal 2 when only one is set. pst-circ puts the current on the first lead
    // with "directconvention", on the second without, and points the voltage at its first node when
    // "directconvention" and "generator" are both set or both unset. A generator's own "generator"
    // convention is undone when only the current is inverted or when its current label brings
    // "directconvention" off; a voltage without a current label still needs the second convention
    // (which then moves no current arrow) when it is inverted, and on a receptor.
    const bool generateur = (Modele == dGT && !variable) || Modele == dGC;
    if (!tension.empty()) {
        ajouteOption(options, "tensionlabel=" + texteMath(tension));
        if (inverseTension)
            ajouteOption(options, "dipoleconvention=generator");
        else if (generateur && (inverseCourant || !courant.empty()))
            ajouteOption(options, "dipoleconvention=receptor");
    }
    if (!courant.empty()) {
        ajouteOption(options, "intensitylabel=" + texteMath(courant));
        if (!inverseCourant) ajouteOption(options, "directconvention=false");
    } else if (!tension.empty() && !inverseCourant && (inverseTension || !generateur)) {
        ajouteOption(options, "directconvention=false");
    }
    if (variable) ajouteOption(options, "variable");
    // A source's name set beside its circle apart takes its side there.
    if (const float decalage = decalageNomPst(*this); nomChoisi && !nomDansLeCercle(*this)) {
        if (const std::string o = decalageNomChoisi(*this, decalage); !o.empty()) ajouteOption(options, o);
    } else if (decalage > 0 && options.find("labeloffset=") == std::string::npos) {
        ajouteOption(options, "labeloffset=" + nombreLatex(decalage));
    }

    std::string ligne;
    if (Modele == dNot) {
        // The inverter is turned with the element and joined to both its nodes by wires. Its last
        // argument names its connection points and is printed in its box: the base name, never in
        // math mode and never empty.
        const std::string prefixe = prefixePorte(*this, {{"1", 1, false}, {"Q", 2, false}});
        // The inverter stays between its own terminals, where the editor and circuitikz draw it,
        // whatever its nodes: the middle of nodes closer together would leave its wires inside its
        // box, and that of nodes stretched apart lies away from the box the user placed.
        const TPointF a = getBorne(1);
        const TPointF b = getBorne(2);
        const TPointF milieu{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        // The editor shows no name on an inverter and its "1" upright: the macro prints no name, and
        // a turned inverter's "1" is written upright where the macro would have put it.
        const bool tourne = Fangle != 0;
        std::string dessin = options + ",logicWidth=1,logicHeight=1,logicWireLength=0,logicLabelstyle=";
        if (tourne) dessin += ",logicSymbolstyle=";
        ligne = "\\rput{" + degres(Fangle) + "}" + pointLatex(milieu) + "{" + macro + fermeOptions(dessin) +
                "(-0.6,-0.5){" + prefixe + "}}";
        listeLatex.push_back(ligne);
        if (tourne) {
            const TPointF p = PointRel(-4, -8);
            const TPointF symbole{p.X - FPointF.X + milieu.X, p.Y - FPointF.Y + milieu.Y};
            listeLatex.push_back("\\rput" + pointLatex(symbole) + "{\\large\\textbf{1}}");
        }
        listeLatex.push_back("\\wire" + nomNoeud(*this, 1) + "(" + prefixe + "1)");
        listeLatex.push_back("\\wire(" + prefixe + "Q)" + nomNoeud(*this, 2));
        return;
    } else {
        ligne.reserve(macro.size() + options.size() + Fnom.size() + 48);
        ligne += macro;
        if (!options.empty()) {
            ligne += options;
            ligne += ']';
        }
        ligne += bouts[0];
        ligne += bouts[1];
        ajouteLibelle(ligne, nomDansLeCercle(*this) ? std::string() : Fnom);
        listeLatex.push_back(std::move(ligne));
        if (mDroit)
            listeLatex.push_back("\\rput" +
                                 pointLatex({(lieux[0].X + lieux[1].X) / 2, (lieux[0].Y + lieux[1].Y) / 2}) +
                                 "{\\large\\bf M}");
        if (nomDansLeCercle(*this)) listeLatex.push_back(libelleSourceACote(*this));
        if (aSesBornes) fileVersBornes(*this, 2);
        return;
    }
}

void TMonopole::EcritLatex() {
    std::string options;
    // pst-circ has no chassis style (it would draw the stub alone): the bar of the "old" style, and
    // the chassis' slanted strokes drawn below it, turned with the ground.
    const bool chassis = ModeleM == mChassis;
    ajouteOption(options, std::string("groundstyle=") + (chassis ? "old" : styleMasse[ModeleM]));
    if (!connectingDot) ajouteOption(options, "connectingdot=false");
    std::string ligne;
    ligne.reserve(48 + options.size());
    ligne += "\\newground";
    ligne += options;
    ligne += ']';  // a ground always has its style
    if (Fangle != 0) {
        ligne += '{';
        ligne += degres(Fangle);
        ligne += '}';
    }
    ajouteNomNoeud(ligne, *this, 1);
    listeLatex.push_back(std::move(ligne));
    if (chassis) {
        std::string traits = "\\rput{" + degres(Fangle) + "}" + nomNoeud(*this, 1) + "{";
        constexpr std::array<const char*, 6> x{"-0.5", "-0.25", "0", "0.25", "0.5", "0.75"};
        for (std::size_t k = 0; k + 1 < x.size(); ++k)
            traits += std::string("\\psline[linewidth=1.5\\pslinewidth](") + x[k] + ",-0.5)(" + x[k + 1] +
                      ",-0.75)";
        listeLatex.push_back(traits + "}");
    }
}

void Tlien::EcritLatex() {
    if (route) {
        const std::vector<int> chemin = noeudsChemin();
        for (std::size_t k = 0; k + 1 < chemin.size(); ++k)
            listeLatex.push_back("\\wire(" + noeudDuChemin(chemin[k]).Fnom + ")(" +
                                 noeudDuChemin(chemin[k + 1]).Fnom + ")");
        return;
    }
    for (int k = 1; k < Nbornes; ++k) {
        std::string& ligne = listeLatex.emplace_back();
        ligne.reserve(10 + getNoeud(k).Fnom.size() + getNoeud(k + 1).Fnom.size());
        ligne += "\\wire";
        ajouteNomNoeud(ligne, *this, k);
        ajouteNomNoeud(ligne, *this, k + 1);
    }
}

void TTension::EcritLatex() {
    // An end at a terminal that no wire reached points at the node the component declares there
    // (declared now when the component comes later in the list).
    for (int i = 1; i <= 2; ++i) {
        TObjet* o = i == 1 ? Debut : Fin;
        const int b = i == 1 ? BorneDebut : BorneFin;
        if (FIndexNoeud[static_cast<std::size_t>(i)] != 0 || !boutFleche(*this, i)) continue;
        declareBorneLibre(*o, b);
        FIndexNoeud[static_cast<std::size_t>(i)] = o->indexBorne(b);
    }
    if (FIndexNoeud[1] == 0 || FIndexNoeud[2] == 0) return;  // an end with no place: nothing to point at
    if (!straight && ecritArcTension(getNoeud(1).FPointF, getNoeud(2).FPointF, Fnom, placeArc)) return;
    std::string& ligne = listeLatex.emplace_back();
    ligne.reserve(48 + Fnom.size());
    ligne += "\\tension[";
    ligne += labelOffsetLatex();
    ligne += ']';
    ajouteNomNoeud(ligne, *this, 1);
    ajouteNomNoeud(ligne, *this, 2);
    ajouteLibelle(ligne, Fnom);
}

namespace {

// "\uput[direction](node){label}" of a text or a named junction; a text typed as words stays words.
std::string uput(const TObjet& o) {
    std::string ligne;
    ligne.reserve(32 + o.Fnom.size());
    ligne += "\\uput[";
    ligne += direction(o.Fangle);
    ligne += ']';
    ajouteNomNoeud(ligne, o, 1);
    ligne += '{' + (o.genreObjet() == Un_texte ? texteOuMath(o.Fnom) : texteMath(o.Fnom)) + '}';
    return ligne;
}

}  // namespace

void TCarrefour::EcritLatex() {
    if (Fnom.empty()) return;  // a plain junction writes nothing
    listeLatex.push_back(uput(*this));
    std::string& point = listeLatex.emplace_back("\\pscircle*");
    ajouteNomNoeud(point, *this, 1);
    point += "{2\\pslinewidth}";
}

void TTexte::EcritLatex() {
    listeLatex.push_back(uput(*this));
}

void TFrame::EcritLatex() {
    listeLatex.push_back("\\psframe[linestyle=dashed]" + pointLatex(Debut) + pointLatex(Fin));
}
