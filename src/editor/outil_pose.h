// The place tool (eAjoute): the element chosen on a tool bar follows the mouse as a light ghost,
// snapped as it will drop, and the next press puts it into the diagram as one undo record. Until
// then it belongs to the tool; whatever gives the tool up drops it.
#pragma once

#include <memory>

#include "editor/geste.h"

class TOutilPose : public TGeste {
public:
    using TGeste::TGeste;

    const std::unique_ptr<TObjet>& enAttente() const { return Fobjet; }
    // Takes the element and becomes the active gesture.
    void arme(std::unique_ptr<TObjet> objet);

    Tetat etat() const override { return eAjoute; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void annule() override;
    void dessine(TCanvas& canvas) const override;

private:
    std::unique_ptr<TObjet> Fobjet;
};
