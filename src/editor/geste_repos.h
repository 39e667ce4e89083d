// Rest (eNone): no tool armed and no drag. Moving over the surface says what is under the mouse; a
// left press picks the element there and is offered to the gestures registered with inscrit(), in
// their order, until one takes it.
#pragma once

#include <vector>

#include "editor/geste.h"

class TRepos : public TGeste {
public:
    using TGeste::TGeste;

    void inscrit(TGeste& geste) { Fprises.push_back(&geste); }

    Tetat etat() const override { return eNone; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void dessine(TCanvas& canvas) const override;

private:
    std::vector<TGeste*> Fprises;
};

// Shift+click adds an element to the selection or takes it out; Ctrl+click turns it, or the whole
// group it belongs to. Neither goes on after the press.
class TClicElement : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eNone; }
    bool prend(const TAppui& appui) override;
};

// A press on an element of the selection while it holds several: the press acts on the whole group.
bool appuiSurGroupe(const TVoltaroMainForm& f);
