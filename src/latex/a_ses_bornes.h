// Elements that the exports draw at their own terminals rather than between the nodes their
// terminals were bound to (an element wired to itself, a dipole turned by an odd number of eighths
// and stretched, a stretched PSTricks coupler, a potentiometer with both ends on one node): the
// pieces of both dialects that put them there and wire their terminals to those nodes.
#pragma once

#include <string>

#include "model/voltaroker.h"

// PSTricks: a \wire from each of the first `bornes` terminals' nodes out to the terminal, where the
// node is elsewhere.
void fileVersBornes(const TObjet& o, int bornes);
// PSTricks: "(name)" of each of the first `bornes` terminals appended to ligne: its node's name where
// the node is on the terminal, else that of a node declared there now, under a name no other node
// holds. The macros reach their ends through node connections, which take names only.
void ajouteBornesPropres(std::string& ligne, TObjet& o, int bornes);
double distanceLatex(TPointF a, TPointF b);

// CircuiTikZ: the rest of a bipole piece that starts at depart (already written): out to terminal
// bj, the bipole with its options between bj and bk, and on to arrivee; a junction's dot (its shape
// given) where its node lies away from the terminal.
void ajouteBipoleASesBornes(std::string& piece, TPointF bj, TPointF bk, const TNoeud& depart,
                            const TNoeud& arrivee, const std::string& options, const char* pointDebut,
                            const char* pointFin);
// CircuiTikZ: the \draw line of a potentiometer's body between its own terminals, joined to the one
// node of both its ends.
std::string potentiometreSurUnNoeud(const TTripole& t, const std::string& options);
