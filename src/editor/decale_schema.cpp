/*
 * Turns a Shift drag into successive DecaleSchema calls; the window holds the undo record, which
 * the release pushes and a cancel restores then drops.
 */
#include "editor/decale_schema.h"

#include <QLabel>
#include <cmath>

#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "model/undo.h"

bool TDecaleSchema::prend(const TAppui& appui) {
    if (!(appui.touches & Qt::ShiftModifier)) return false;
    Ff.PaintBox->setCursor(Qt::SizeAllCursor);
    Ff.edition().active(*this);
    Ff.FdecalageRefuse = false;
    Fdernier = appui.point;
    return true;
}

void TDecaleSchema::bouge(TPointF point) {
    // Both axes add up: 12 right and 8 down waits, 12 and 9 makes a step.
    if (std::abs(point.X - Fdernier.X) + std::abs(point.Y - Fdernier.Y) > 20) {
        Ff.DecaleSchema(point.X - Fdernier.X, point.Y - Fdernier.Y);
        Fdernier = point;
    }
}

void TDecaleSchema::relache(Qt::MouseButton /*bouton*/, TPointF /*point*/) {
    Ff.edition().repos();
    Ff.finitDecalage();
    if (!Ff.FdecalageRefuse) Ff.AideLabel->clear();  // a refusal stays said
    Ff.objetCourant = nullptr;
    Ff.PaintBox->update();
}

void TDecaleSchema::annule() {
    // The record exists only once a step has moved something.
    if (!Ff.FdecalageSchema) return;
    Ff.FdecalageSchema->Restaure();
    Ff.FdecalageSchema.reset();
}
