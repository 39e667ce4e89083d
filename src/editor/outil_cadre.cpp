/*
 * Takes a frame's two corners from two presses: the first creates the frame and shows the rubber
 * box, the second gives the frame to the object list, records the addition and returns to rest.
 */
#include "editor/outil_cadre.h"

#include "editor/noyau_edition.h"
#include "editor/pointage.h"
#include "editor/voltarou.h"

void TOutilCadre::appuie(const TAppui& appui) {
    const float X = appui.point.X;
    const float Y = appui.point.Y;
    if (!Fcadre) {
        Fcadre = TFrame::Create();
        Fcadre->Debut = TPointF{X, Y};
        // The box starts 20 by 20, and moves then stretch it from its anchor.
        Ff.Rectangle->etire(QPointF(X, Y), QPointF(X + 20, Y + 20));
        Ff.Rectangle->show();
        Ff.Rectangle->raise();
        return;
    }
    Fcadre->Fin = TPointF{X, Y};
    TFrame* cadre = Fcadre.release();
    listeObjets.Add(cadre);
    Ff.EnregistreAjout(cadre);
    Ff.edition().repos();
    Ff.Rectangle->hide();
    Ff.BidonBtn->setFocus();
}

void TOutilCadre::bouge(TPointF point) {
    pointeCible(Ff, point, TCible::noeud);
    if (Fcadre && Ff.Rectangle->isVisible())
        Ff.Rectangle->etire(Ff.Rectangle->ancre(), QPointF(point.X, point.Y));
}
