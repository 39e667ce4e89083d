// The wire tool (eLienDebut, then eLienFin): a first press on a terminal starts the wire, the rubber
// line follows the mouse from there, the second press ends it on another terminal, or on a junction
// it makes where there is none. The tool then waits for the next wire. The wire half drawn belongs
// to the tool until it joins the diagram.
#pragma once

#include <memory>

#include "editor/geste.h"

class TOutilFil : public TGeste {
public:
    using TGeste::TGeste;

    const std::unique_ptr<Tlien>& enCours() const { return Flien; }

    Tetat etat() const override { return Flien ? eLienFin : eLienDebut; }
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void annule() override { Flien.reset(); }

private:
    std::unique_ptr<Tlien> Flien;
};
