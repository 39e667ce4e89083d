#include "editor/impression.h"

#include <QPainter>
#include <QPrinter>

#include "editor/rendu.h"

float coefficientImpression(int largeurPagePixels) {
    return static_cast<float>(largeurPagePixels) / 21.0f / 40.0f;
}

void imprimeSchema(QPrinter& imprimante, QSize surface, TObjet* objetCourant) {
    const QImage image = rendSchema(surface, objetCourant);
    if (image.isNull()) return;
    const float coeff = coefficientImpression(imprimante.width());
    QPainter painter;
    if (!painter.begin(&imprimante)) return;
    // Smooth scaling: the image is enlarged several times over on a printer.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, image.width() * coeff, image.height() * coeff), image,
                      QRectF(0, 0, image.width(), image.height()));
    painter.end();
}
