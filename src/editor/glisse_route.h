// The drag of a wire's route (eDeplace). A press on a segment of a wire moves the segment across
// itself by whole grid steps, its neighbours stretching; a press on a corner moves the corner, and a
// corner dropped on its neighbour goes. The wire shows each step while the mouse drags; the release
// is one undo record. At rest, the segment a press would take is drawn highlighted, and a double
// click on a segment puts a corner there.
#pragma once

#include "editor/geste.h"
#include "model/routes.h"

class TGlisseRoute : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDeplace; }
    // A press with no modifier on a wire's segment or corner, where no other element is picked.
    bool prend(const TAppui& appui) override;
    // Another button pressed during the drag ends it there.
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    void annule() override;
    void dessine(TCanvas& canvas) const override;
    void survole(TPointF point) override;
    void dessineAuRepos(TCanvas& canvas) const override;
    // A corner on the segment under the mouse, as one undo record; false when there is none.
    bool doubleClic(TPointF point);

private:
    struct TCible {
        Tlien* lien = nullptr;
        int segment = -1;  // with coin = -1: a press on this segment
        int coin = -1;     // a press on this corner (a point of the path, never an end)
    };
    TCible cherche(TPointF point) const;
    TChemin2D cheminPour(TPointF point) const;
    void finit();
    void dessineCible(TCanvas& canvas, const TCible& cible) const;

    TEditionRoute Fedition;
    TCible Fcible;
    TPointF Fdepart;
    TPointF Fsurvol;
    bool FsurvolConnu = false;
    TCible FsurvolCible;
};
