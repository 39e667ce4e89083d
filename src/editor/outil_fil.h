// The wire tool (eLienDebut, then eLienFin): a first press on a terminal starts the wire, the rubber
// line follows the mouse from there, the second press ends it on another terminal, or on a junction
// it makes where there is none. The tool then waits for the next wire. The wire half drawn belongs
// to the tool until it joins the diagram.
//
// The layout centres a dipole between the junctions it is wired to, so the second click may move
// elements already placed. While the wire follows the mouse, the tool runs the layout on a copy of
// the diagram with the wire (and the junction the click would make) and draws each element it would
// move as a light ghost at its new place, so the click does what the user saw.
#pragma once

#include <memory>
#include <vector>

#include "display/placement_prevu.h"
#include "editor/geste.h"

class TOutilFil : public TGeste {
public:
    using TGeste::TGeste;

    const std::unique_ptr<Tlien>& enCours() const { return Flien; }

    Tetat etat() const override { return Flien ? eLienFin : eLienDebut; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void annule() override;
    void dessine(TCanvas& canvas) const override;

    // The elements the click would move and where to, as the mouse now stands; empty when none.
    const std::vector<TPlacementPrevu>& fantomes() const { return Fprevus; }

private:
    void prevoit(TPointF point);
    void oubliePrevision();

    std::unique_ptr<Tlien> Flien;
    std::vector<TPlacementPrevu> Fprevus;
    std::vector<std::unique_ptr<TObjet>> Ffantomes;  // what dessine draws, one per forecast move
    // What the forecast was made for: the terminal the click would reach, else the junction's point.
    bool FprevisionFaite = false;
    TObjet* FcibleVue = nullptr;
    int FborneVue = 0;
    TPointF FjonctionVue;
};
