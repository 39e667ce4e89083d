// What the screen shows of the document, beside the document itself: whether the editor draws the
// plain sketches instead of the dialect's symbols, and what each paint works out for the symbols.
#pragma once

#include <unordered_set>

class TObjet;
struct TPointF;

// The user's choice (View menu, remembered in the settings); off by default.
extern bool symbolesSimples;
// The dipoles that circuitikz's path enters by terminal 2 (their label goes on the path's left),
// found again at every paint; only compared, never followed.
extern std::unordered_set<const TObjet*> entresParLaBorne2;
// Whether a circuitikz path from depart to arrivee runs right to left, which turns the bipole's
// own text upside down: the export and the screen turn a meter back by the same test.
bool cheminVersLaGauche(TPointF depart, TPointF arrivee);
