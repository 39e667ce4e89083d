// The drag of one element (eDeplace): it follows the mouse, snapped as it goes; its state at the
// press is the undo record, pushed at the release when the element changed place. Given up, the
// drag puts the element back.
#pragma once

#include <memory>

#include "editor/geste.h"
#include "model/undo.h"

class TGlisseElement : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDeplace; }
    // A press on an element outside the selection's group.
    bool prend(const TAppui& appui) override;
    // Another button pressed during the drag ends it there.
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    void annule() override;

private:
    void finit();
    std::unique_ptr<Tsauvegarde> Favant;
};
