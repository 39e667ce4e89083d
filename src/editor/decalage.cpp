// The shift of the whole diagram (Shift+drag on empty space): its bounds, its refusals and its undo
// record.
//
// A drag shifts the diagram by several steps as the mouse goes; the states of every element before
// the first step make one record, pushed when the drag ends, so one Undo takes the whole drag back.
// A refused step moves nothing and says why in the status line.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

void TVoltaroMainForm::DecaleSchema(float dx, float dy) {
    if (listeObjets.Count() == 0) return;  // nothing to shift, nothing to undo
    float minX = 2000, minY = 2000, maxX = 0, maxY = 0;
    for (const TObjet* o : listeObjets) {
        if (o->Flottant()) continue;
        if (const auto* cadre = dynamic_cast<const TFrame*>(o)) {
            // A frame is its two corners; its position stays at the origin and would forbid every
            // shift to the left or up.
            for (const TPointF& coin : {cadre->Debut, cadre->Fin}) {
                minX = std::min(minX, coin.X);
                maxX = std::max(maxX, coin.X);
                minY = std::min(minY, coin.Y);
                maxY = std::max(maxY, coin.Y);
            }
            continue;
        }
        o->VerifMinMaxX(minX, maxX);
        o->VerifMinMaxY(minY, maxY);
    }
    // Right and down, a shift stops where the window's drawing area ends at this zoom, as it always
    // did; the scroll bars reach farther.
    const auto largeur = static_cast<float>(Vue->width() / Vue->zoom());
    const auto hauteur = static_cast<float>(Vue->height() / Vue->zoom());
    std::optional<TBordDecalage> bord;
    if (dx < 0 && -2 * dx > minX) bord = TBordDecalage::gauche;
    if (dx > 0 && maxX > largeur - 2 * dx) bord = TBordDecalage::droite;
    if (dy < 0 && -2 * dy > minY) bord = TBordDecalage::haut;
    if (dy > 0 && maxY > hauteur - 2 * dy) bord = TBordDecalage::bas;
    FdecalageRefuse = bord.has_value();
    if (bord) {
        // Nothing moves: without a word the shift would look broken.
        AideLabel->setText(QString::fromStdString(texteDecalageRefuse(*bord)));
        return;
    }
    const float pasX = 10 * std::nearbyint(dx / 10);
    const float pasY = 10 * std::nearbyint(dy / 10);
    if (pasX == 0 && pasY == 0) return;
    if (etat == eDecale) AideLabel->setText(QString::fromStdString(TexteAide(eDecale)));
    if (!FdecalageSchema) {
        FdecalageSchema = std::make_unique<Tsauvegarde>();
        for (TObjet* o : listeObjets) FdecalageSchema->AjouteEtat(o);
    }
    for (TObjet* o : listeObjets) o->Offset(pasX, pasY);
    if (etat != eDecale) finitDecalage();  // outside a drag, each shift is a step of its own
    PaintBox->update();
}

void TVoltaroMainForm::finitDecalage() {
    if (!FdecalageSchema) return;
    pileSauvegarde.push(std::move(FdecalageSchema));
    suitJournal();
}
