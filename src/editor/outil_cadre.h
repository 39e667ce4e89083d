// The frame tool (eFrameDebut, then eFrameFin): a first press sets one corner, the rubber box
// follows the mouse, the second press sets the other corner and the frame joins the diagram.
#pragma once

#include <memory>

#include "editor/geste.h"

class TOutilCadre : public TGeste {
public:
    using TGeste::TGeste;

    const std::unique_ptr<TFrame>& enCours() const { return Fcadre; }

    Tetat etat() const override { return Fcadre ? eFrameFin : eFrameDebut; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void annule() override { Fcadre.reset(); }

private:
    std::unique_ptr<TFrame> Fcadre;
};
