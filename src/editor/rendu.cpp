/*
 * Draws the diagram off screen, through the same DessineSchema as the window's paint.
 */
#include "editor/rendu.h"

#include <QPainter>

#include "display/scene.h"
#include "editor/qtcanvas.h"

QImage rendSchema(QSize taille, TObjet* objetCourant) {
    if (taille.isEmpty()) return {};
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    TCanvas* const precedent = canvasCourant;
    {
        // The scope ends the painting before the image is returned.
        QPainter painter(&image);
        QtCanvas canvas(painter, taille);
        canvas.marquesEdition = false;
        DessineSchema(canvas, objetCourant);
    }
    canvasCourant = precedent;
    return image;
}
