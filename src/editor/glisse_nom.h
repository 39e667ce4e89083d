// The drag of an element's name (eDeplace): a press on a name drawn beside its element picks it, a
// grey copy follows the mouse, and the release puts the name at the place beside the element nearest
// the mouse (a side of a dipole, a direction of a junction), one undo record. A release where the
// name already shows changes nothing. A dipole's voltage and current labels are dragged alike, each
// to a side of its axis.
#pragma once

#include <optional>

#include "display/noms_dessines.h"
#include "editor/geste.h"

class TGlisseNom : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDeplace; }
    // A plain left press on a name that stands beside its element; a name set inside the body is left
    // to the element's drag, which a press there has always started.
    bool prend(const TAppui& appui) override;
    // Another button pressed during the drag gives it up.
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    void annule() override;
    void dessine(TCanvas& canvas) const override;
    std::string texteAide() const override;

    // The element whose name a press at p would drag, null when none: the hand the mouse shows.
    TObjet* sousLaSouris(TPointF p) const;
    // The element and which of its labels a press at p would drag.
    TLibellePris libelleSousLaSouris(TPointF p) const;
    // The element whose name is being dragged, null at rest.
    const TObjet* objet() const { return Fobjet; }
    // Which of its labels: its voltage or current, nothing for its name.
    std::optional<TValeur> valeur() const { return Fvaleur; }

private:
    TObjet* Fobjet = nullptr;  // in listeObjets, not owned
    std::optional<TValeur> Fvaleur;
    TPointF Fpoint;
};
