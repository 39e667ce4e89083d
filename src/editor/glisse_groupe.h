// The drag of the whole selection. The group keeps its shape and moves by whole grid steps from
// where it was taken; the states of its elements before the drag make one undo record, handed over
// at the end when the group moved. Given up, the drag puts the group back where it was taken.
#pragma once

#include <memory>

#include "editor/geste.h"
#include "editor/selection.h"
#include "model/undo.h"

class TGlisseGroupe {
public:
    bool enCours() const { return Favant != nullptr; }
    void commence(const TSelection& groupe, TPointF depart);
    // The group follows the mouse; true when it moved.
    bool suit(const TSelection& groupe, TPointF point);
    // The last step, then the record to push; nullptr when the group is where it was taken.
    std::unique_ptr<Tsauvegarde> finit(const TSelection& groupe, TPointF point);
    void annule();

private:
    std::unique_ptr<Tsauvegarde> Favant;
    TPointF Fdepart;
    TPointF Fdecalage;  // applied so far
};

// The gesture (eDeplace) around it: a left press on a member of a group of several elements drags
// the whole selection.
class TGesteGroupe : public TGeste {
public:
    using TGeste::TGeste;

    Tetat etat() const override { return eDeplace; }
    TGlisse glisse() const override { return TGlisse::groupe; }
    bool prend(const TAppui& appui) override;
    // Another button pressed during the drag ends it there.
    void appuie(const TAppui& appui) override;
    void bouge(TPointF point) override;
    void relache(Qt::MouseButton bouton, TPointF point) override;
    void annule() override { Fglisse.annule(); }
    std::string texteAide() const override;

private:
    void finit(TPointF point);
    TGlisseGroupe Fglisse;
};
