/*
 * Keeps the press point as the fixed corner, stretches the window's rectangle from it at each
 * move, and hands both corners to the window at release.
 */
#include "editor/bande.h"

#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "model/textes_editeur.h"

bool TBande::prend(const TAppui& appui) {
    Fdebut = appui.point;
    Ff.edition().active(*this);
    return true;
}

void TBande::appuie(const TAppui& /*appui*/) {
    Ff.edition().repos();  // another button ends the band and selects nothing
}

void TBande::bouge(TPointF point) {
    Ff.Rectangle->etire(QPointF(Fdebut.X, Fdebut.Y), QPointF(point.X, point.Y));
    Ff.Rectangle->show();
    Ff.Rectangle->raise();
}

void TBande::relache(Qt::MouseButton /*bouton*/, TPointF point) {
    Ff.edition().repos();
    Ff.objetCourant = nullptr;
    // The corners go unsorted: after a drag up and left, the second is the smaller.
    Ff.selectionneDans(Fdebut.X, Fdebut.Y, point.X, point.Y);
}

std::string TBande::texteAide() const {
    return texteBande();
}
