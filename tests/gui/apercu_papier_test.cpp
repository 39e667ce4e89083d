// The preview shows the picture on white paper whatever the desktop's colours: a compiled picture
// has no background of its own, and black strokes over a dark theme's base colour would not show.
#include <QPainter>
#include <QPalette>
#include <QPdfDocument>
#include <QPdfWriter>

#include "editeur_fixture.h"
#include "editor/apercu.h"

namespace {

using ApercuPapier = DocumentTest;

TEST_F(ApercuPapier, ThePictureLiesOnWhitePaperInADarkTheme) {
    // A picture as TeX leaves it: strokes on a page that fills nothing.
    const QString chemin = QString::fromStdString((dossier / "image.pdf").string());
    {
        QPdfWriter ecrivain(chemin);
        ecrivain.setPageSize(QPageSize(QSizeF(40, 30), QPageSize::Millimeter));
        QPainter p(&ecrivain);
        p.setPen(QPen(Qt::black, 20));
        p.drawLine(QPoint(0, 0), QPoint(ecrivain.width(), ecrivain.height()));
    }
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(chemin), QPdfDocument::Error::None);

    QPalette sombre;
    sombre.setColor(QPalette::Base, QColor(30, 30, 30));
    sombre.setColor(QPalette::Window, QColor(45, 45, 45));
    TImageApercu apercu(nullptr);
    apercu.setPalette(sombre);
    apercu.resize(300, 240);
    for (const bool grisee : {false, true}) {
        SCOPED_TRACE(grisee);
        apercu.montre(&pdf, grisee);
        const QImage image = apercu.image().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        // The corner away from the stroke is paper, opaque white; the stroke's middle is drawn.
        const QRgb coin = image.pixel(image.width() - 3, 2);
        EXPECT_EQ(qAlpha(coin), 255);
        EXPECT_GE(qGray(coin), 250);
        EXPECT_LT(qGray(image.pixel(image.width() / 2, image.height() / 2)), grisee ? 230 : 100);
    }
}

}  // namespace
