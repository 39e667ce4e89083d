// The shift of the whole diagram (eDecale): Shift and a left drag from empty space. The diagram
// follows the mouse by steps, so it never lags more than 20 pixels behind; the whole drag is one
// undo record (decalage.cpp keeps it and says when a step is refused).
#pragma once

#include "editor/geste.h"

class TDecaleSchema : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDecale; }
    bool prend(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    void annule() override;

private:
    TPointF Fdernier;  // where the last step was taken
};
