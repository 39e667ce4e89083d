// The symbols as the chosen dialect draws them (modeTikz): the shapes and sizes of circuitikz with
// the options the export writes, or of pst-circ, at 40 pixels per centimetre. Each kind's Affiche
// calls its function here unless the user chose the simple symbols.
#pragma once

#include "display/repere.h"
#include "model/affichage.h"

void dipoleDialecte(TDipole& d);
void tripoleDialecte(TTripole& t);
void quadripoleDialecte(TQuadripole& q);
void monopoleDialecte(TMonopole& m);
void carrefourDialecte(TCarrefour& c);
void tensionDialecte(TTension& t);

// Finds the dipoles circuitikz's paths enter by terminal 2 (entresParLaBorne2); runs after node
// discovery.
void calculeDepartsTikz();

// Where the export joins terminal i: the node it was bound to, or the terminal itself when it has
// none yet (the export then creates the node there).
TPointF extremiteExportee(const TObjet& o, int i);
// Whether the dialect drawing of e reaches terminal b's node itself (a body stretched between the
// nodes, a connector from the node to an anchor): its wire and its terminal dot are then at the node,
// not at the terminal.
bool atteintSonNoeud(const TObjet& e, int b);
// A disc with no outline in the colour of what lies under it where nothing is drawn (see
// TCanvas::couleurFond): what TeX hides under a white disc on white paper.
void disqueDuFond(TPointF centre, float rayon);
// circuitikz's cute inductor along r's axis, centred on its origin, its arches on the left.
void bobineTikz(const TRepere& r);
// A sine period across (-l, l) at amplitude a, for generators and oscillators.
void sinusoide(const TRepere& r, float l, float a, bool travers = false);

// The frame of a node shape the export turns with its element, placed at lieu.
TRepere repereTikz(const TObjet& o, TPointF lieu);
// The export's join from de to an anchor at vers: "-|" (across first) when traversDabord, "|-"
// otherwise, as a turned element swaps them.
void joinTikz(const TObjet& o, TPointF de, TPointF vers, bool traversDabord = true);
// A voltage arrow with an end that has no place is in neither export: the end that has one is
// ringed with a dashed circle beside the arrow's label, so that the user sees what the pictures
// leave out.
void flecheSansPlace(const TTension& t);
