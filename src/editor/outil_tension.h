// The voltage arrow tool: a first press on a node starts the arrow, the rubber line follows the
// mouse from there, the second press ends it on another node. The arrow half drawn belongs to the
// tool until it is handed over to join the diagram; whatever ends the gesture early drops it.
#pragma once

#include <memory>

#include "model/voltaroker.h"

class TForme;

class TOutilTension {
public:
    explicit TOutilTension(TForme& ligne) : Fligne(ligne) {}

    bool enCours() const { return Ftension != nullptr; }
    // The first end, at that terminal of depart; false when there is none to start from.
    bool commence(TObjet* depart, int borne);
    // The rubber line's free end follows the mouse while it shows.
    void suit(TPointF p);
    // The second end: the arrow, ready to join the list; nullptr when there is nothing to end on or
    // nothing was started. The rubber line goes either way.
    std::unique_ptr<TTension> finit(TObjet* arrivee, int borne);
    void annule() { Ftension.reset(); }

private:
    TForme& Fligne;
    std::unique_ptr<TTension> Ftension;
};
