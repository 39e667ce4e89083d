// The voltage arrow tool (eTensionDebut, then eTensionFin): a first press on a node starts the
// arrow, the rubber line follows the mouse from there, the second press ends it on another node.
// A press on empty space makes a junction there to start or end on. The arrow half drawn belongs to
// the tool until it is handed over to join the diagram; whatever ends the gesture early drops it.
#pragma once

#include <memory>

#include "editor/geste.h"

class TForme;

class TOutilTension : public TGeste {
public:
    using TGeste::TGeste;

    bool enCours() const { return Ftension != nullptr; }
    // The first end, at that terminal of depart; false when there is none to start from.
    bool commence(TObjet* depart, int borne);
    // The rubber line's free end follows the mouse while it shows.
    void suit(TPointF p);
    // The second end: the arrow, ready to join the list; nullptr when there is nothing to end on or
    // nothing was started. The rubber line goes either way.
    std::unique_ptr<TTension> finit(TObjet* arrivee, int borne);

    Tetat etat() const override { return Ftension ? eTensionFin : eTensionDebut; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void annule() override { Ftension.reset(); }

private:
    TForme& ligne() const;
    std::unique_ptr<TTension> Ftension;
};
