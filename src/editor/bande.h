// The rubber band (eDeplace): a left drag from empty space draws a box; at the release the elements
// wholly inside it become the selection.
#pragma once

#include "editor/geste.h"

class TBande : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDeplace; }
    TGlisse glisse() const override { return TGlisse::bande; }
    // Whatever press at rest the gestures before it left.
    bool prend(const TAppui& appui) override;
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    std::string texteAide() const override;

private:
    TPointF Fdebut;
};
