// LaTeX generation: node discovery, the four export commands and the helpers every emission shares.
#pragma once

#include <functional>
#include <string>

#include "model/positions_noms.h"
#include "model/voltaroker.h"

// Node discovery.
void preparerNoeuds();
int indexNoeud(TPointF point, const std::string& nom);
bool memePoint(TPointF a, TPointF b);
// Whether terminals i and j of o, at two points of their own, were bound to one node: an element
// wired to itself. Written between that node and itself it would have no length, so the exports draw
// it between its own terminals and join both to the node by wires, as the editor shows it.
bool bornesConfondues(const TObjet& o, int i, int j);
// Whether a dipole is drawn between its own terminals rather than between its nodes: wired to
// itself, or turned by an odd number of eighths and stretched, where the line between its nodes
// (wires reach it along the axes) would not run at the angle the user set. Wires then join the
// terminals to their nodes.
bool dipoleASesBornes(const TObjet& d);
// Ends a discovery run with tablesPasse.nomsOmis: asks, in order, for the terminal names its
// lookups left out, so that the elements keep the names a named discovery would have given them.
void nommeBornesDifferees();
// nom, or the first of nom_1, nom_2... that no node holds and no macro of the picture defines.
std::string nomLibre(const std::string& nom);
std::string nomImprimable(const std::string& s);

// Export commands; each hands its text to versPressePapier.
void preambulePST();
void schemaPST();
void preambuleTikz();
void schemaTikz();
void calculeOrigine();

// Sends listeLatex, lines joined by "\n", to the sink the host installed, then empties it.
void versPressePapier();
using TPuitsTexte = std::function<void(const std::string&)>;
extern TPuitsTexte puitsPressePapier;

// Helpers shared by the PSTricks and CircuiTikZ emissions.
std::string nombreLatex(float v);
std::string pointLatex(TPointF p);
// pointLatex and TNoeud::TexteCircuitikz appended to s: most lines are put together in place.
void ajoutePoint(std::string& s, TPointF p);
void ajouteCoordonnee(std::string& s, const TNoeud& n);
void ajouteOption(std::string& options, const std::string& option);
std::string texteMath(const std::string& s);
// A name pst-circ's gate macro prints as it stands, in text; any other is written in math.
bool lettresEtChiffres(const std::string& s);
// A text element's label: as typed when typed as words (tapeEnTexte), texteMath otherwise.
std::string texteOuMath(const std::string& s);
// Ends a CircuiTikZ piece (the element's text so far, unchanged) at noeud: the path goes on there.
void suiteChemin(const TNoeud& noeud, std::string& piece);
// The whole \draw path that starts with the piece of o at terminal j and follows the chain.
std::string cheminCircuitikz(TObjet& o, int j);
// A named junction's CircuiTikZ line with its pole set at its node, for a junction whose pole no
// path end drew.
std::string ligneCarrefourAvecPole(const TCarrefour& k);

// The bowed arrow that stands for a separate voltage arrow in PSTricks pictures, drawn as circuitikz
// draws its own (see libelles_pst.cpp), in page pixels. Not valide when the two nodes coincide.
struct TArcTension {
    bool valide = false;
    TPointF debut, controle1, controle2, fin;  // the Bezier curve, arrow head at fin
    TPointF sommet;                            // the middle of the curve, where its label stands
    float nx = 0, ny = 0;                      // unit vector from the line to the curve, on screen
};
TArcTension arcTension(TPointF a, TPointF b);
// The \uput angle, in degrees, that sets the label outside the curve.
int angleLibelleTension(const TArcTension& arc);
// The curve from node a to node b and its label at its place, one line each; false, writing
// nothing, when the nodes coincide.
bool ecritArcTension(TPointF a, TPointF b, const std::string& nom, TPlaceArc place = paDehors);
// A curved arrow's label moved from its first place, in PSTricks: \uput{2pt}[angle](point){label}
// beside its pose's point, \rput(point){label} centred on it.
std::string libelleArcPst(const TPoseArc& pose, const std::string& nom);
// The same label as a TikZ node set on the path: " node[anchor=...,inner sep=2pt] at (x,y) {label}",
// or centred at its point.
std::string noeudArcTikz(const TPoseArc& pose, const std::string& nom);
// A turned mixer's label, written upright beside it: \uput{...}[angle](point){label}.
std::string libelleMelangeurTourne(const TTripole& t);
// A turned element's name, upright, beside the point h pixels above its own point in its own frame.
std::string libelleAuDessusTourne(const TTripole& t, float h);
// A potentiometer's name, upright, half a centimetre beside its body between a and b, on the side
// away from its wiper's node c.
std::string libellePotentiometre(TPointF a, TPointF b, TPointF c, const std::string& nom);
// How wide a math label comes out, in pixels, erring on the wide side.
float largeurLibelle(const std::string& s);
// pst-circ centres a source's name 0.7 cm beside its line: beside an upright or slanted source, a
// name of more than two signs reaches into the circle. Such a name is left out of the macro and
// written beside the circle by libelleSourceACote.
bool nomDansLeCercle(const TDipole& d);
// 1 for a dipole's name on the left of the line from its first node to its second, where pst-circ
// puts it; -1 for one the user put on the other side.
float signeCoteNom(const TDipole& d);
std::string libelleSourceACote(const TDipole& d);
// A level or upside-down PSTricks gate whose name is wider than its box: the name goes beside the
// box's bottom edge, outside, instead of inside along it.
bool nomPorteDehors(const TTripole& t);
// How much further, in pixels, a slanted PSTricks motor's name stands off its line than another
// slanted name, to clear the motor's circle.
constexpr float ecartNomMoteur = 6;
// The offset, in pixels, at which a PSTricks dipole's name is set off its line where pst-circ's own
// 0.7 cm would bring it against the body; 0 where the macro's own placement stands.
float decalageNomPst(const TDipole& d);
// The same for a name the user put below the axis, away from the side an LED's or a cell's light
// arrows stand on.
float decalageNomDessous(const TDipole& d);
// The offset of a slanted dipole's name that the user took out of the body it is set in by default.
float decalageNomPenche(const TDipole& d);
