#include "editor/emprise.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "display/scene.h"
#include "editor/qtcanvas.h"

namespace {
// Measures text as the window's canvas does and draws nothing: each operation only widens the box.
class TCanvasEmprise : public QtCanvas {
public:
    TCanvasEmprise(QPainter& painter, QSize taille) : QtCanvas(painter, taille) { marquesEdition = false; }

    void DrawLine(TPointF a, TPointF b, float) override {
        etend(a);
        etend(b);
    }
    void DrawRect(const TRectF& r, float) override { etend(r); }
    void FillRect(const TRectF& r, float) override { etend(r); }
    void DrawEllipse(const TRectF& r, float) override { etend(r); }
    void FillEllipse(const TRectF& r, float) override { etend(r); }
    void DrawArc(TPointF c, TPointF rayons, float, float, float) override {
        etend(TRectF{c.X - rayons.X, c.Y - rayons.Y, c.X + rayons.X, c.Y + rayons.Y});
    }
    void DrawPath(const TChemin& chemin, float) override {
        for (const TChemin::Pas& p : chemin.pas) etend(p.point);
    }
    void DrawPolygon(const std::vector<TPointF>& points, float) override {
        for (const TPointF& p : points) etend(p);
    }
    void FillPolygon(const std::vector<TPointF>& points, float) override {
        for (const TPointF& p : points) etend(p);
    }
    void FillText(const TRectF& boite, const std::string& texte, float) override {
        if (texte.empty()) return;
        // The box is where the text is centred: a text wider than it overflows on both sides.
        const float l = TextWidth(texte), h = TextHeight(texte);
        const float cx = (boite.Left + boite.Right) / 2, cy = (boite.Top + boite.Bottom) / 2;
        const float demiL = std::max(std::abs(boite.Right - boite.Left), l) / 2;
        const float demiH = std::max(std::abs(boite.Bottom - boite.Top), h) / 2;
        etend(TRectF{cx - demiL, cy - demiH, cx + demiL, cy + demiH});
    }
    // The page and the grid are not the diagram.
    void DessineFond(TDessinFond dessine) override {
        dansFond = true;
        dessine(*this);
        dansFond = false;
    }

    QRectF boite() const { return vide ? QRectF() : QRectF(QPointF(gauche, haut), QPointF(droite, bas)); }

private:
    void etend(TPointF p) {
        if (dansFond || !std::isfinite(p.X) || !std::isfinite(p.Y)) return;
        // Half the thickest pen a symbol uses beyond the stroke's middle.
        const float e = std::max(1.0f, etat.epaisseur);
        gauche = vide ? p.X - e : std::min(gauche, p.X - e);
        droite = vide ? p.X + e : std::max(droite, p.X + e);
        haut = vide ? p.Y - e : std::min(haut, p.Y - e);
        bas = vide ? p.Y + e : std::max(bas, p.Y + e);
        vide = false;
    }
    void etend(const TRectF& r) {
        etend(TPointF{r.Left, r.Top});
        etend(TPointF{r.Right, r.Bottom});
    }
    bool dansFond = false;
    bool vide = true;
    float gauche = 0, haut = 0, droite = 0, bas = 0;
};
}  // namespace

QRectF boiteDessinee() {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The page's size: what lies beyond still draws, the visible rectangle being the whole diagram.
    TCanvasEmprise canvas(painter, QSize(21 * 40, 29 * 40));
    TCanvas* avant = canvasCourant;
    DessineSchema(canvas, nullptr);
    canvasCourant = avant;
    return canvas.boite();
}
