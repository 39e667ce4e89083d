// The core's canvas over a QPainter: the pen state that the symbols set turns into a QPen, a QBrush
// and a QFont at each call. Antialiased; the font family is the painter's default, only the size
// (in pixels, like the symbols' coordinates) and the bold style are set, on a narrow sans face.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTransform>

#include "display/canvas.h"

// The page and grid as last drawn, in device pixels, with what they were drawn for. A window keeps
// one across its paints: while the view neither scrolls, zooms nor resizes, a paint puts the picture
// back instead of stroking some hundred grid lines again.
struct TCacheFond {
    QImage image;
    QTransform transformation;  // the painter's device transform
    QSize taille;               // the canvas's surface, in model pixels
};

class QtCanvas : public TCanvas {
public:
    // The painter must outlive the canvas; taille is the surface that DessineSchema fills and grids.
    // With a cache, the page and grid are drawn from it when it was made for the same view.
    QtCanvas(QPainter& painter, QSize taille, TCacheFond* cache = nullptr);

    float Largeur() const override { return static_cast<float>(taille.width()); }
    float Hauteur() const override { return static_cast<float>(taille.height()); }

    void DrawLine(TPointF a, TPointF b, float opacite) override;
    void DrawRect(const TRectF& r, float opacite) override;
    void FillRect(const TRectF& r, float opacite) override;
    void DrawEllipse(const TRectF& boite, float opacite) override;
    void FillEllipse(const TRectF& boite, float opacite) override;
    void DrawArc(TPointF centre, TPointF rayons, float debut, float balayage, float opacite) override;
    void DrawPath(const TChemin& chemin, float opacite) override;
    void DrawPolygon(const std::vector<TPointF>& points, float opacite) override;
    void FillPolygon(const std::vector<TPointF>& points, float opacite) override;
    float TextWidth(const std::string& texte) override;
    float TextHeight(const std::string& texte) override;
    void FillText(const TRectF& boite, const std::string& texte, float opacite) override;
    void DessineFond(TDessinFond dessine) override;

private:
    // Sets the painter for a stroke only, or a fill only; false when the state draws nothing.
    bool prepareTrait(float opacite);
    bool prepareRemplissage(float opacite);
    QFont police() const;

    QPainter& painter;
    QSize taille;
    QTransform transformation;  // the painter's own, kept under the half-pixel shift of thin lines
    TCacheFond* cache;
};
