// The view of the diagram: a scroll area around the drawing surface that owns the zoom. Model
// coordinates stay pixels of the page at 40 per cm whatever the zoom; the surface is the model area
// (the A4 page and every element, with a margin) scaled by the zoom, and the scroll bars move over it.
// Every mouse point goes through versModele before the state machine sees it, and every distance the
// user aims at (picking) is a screen distance divided by the zoom.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QScrollArea>
#include <QTransform>

class TVue : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double zoomMin = 0.25;
    static constexpr double zoomMax = 8.0;

    explicit TVue(QWidget* parent);
    // The surface it scrolls; the view sizes it, the window paints it.
    void setSurface(QWidget* surface);

    double zoom() const { return Fzoom; }
    // Percent, rounded, as the status bar shows it.
    int pourcent() const;
    // Model to surface: shift by the origin of the model area, then scale.
    QTransform transformation() const;
    QPointF versModele(QPointF surface) const;
    QPointF versSurface(QPointF modele) const;
    // The part of the model the viewport shows.
    QRectF rectangleVisible() const;
    // The model area the surface covers.
    QRectF etendue() const { return Fetendue; }

    // Sets the zoom (clamped to 25..800 %) so that the model point under the viewport point ancre stays
    // under it; ancre outside the viewport means its centre.
    void changeZoom(double z, QPointF ancre = QPointF(-1, -1));
    void zoomAvant(QPointF ancre = QPointF(-1, -1));
    void zoomArriere(QPointF ancre = QPointF(-1, -1));
    void ajustePage();
    void ajusteSchema();
    // Shows the model point p at the viewport point ecran.
    void amene(QPointF p, QPointF ecran);
    // Resizes the surface to the page and every element with a margin, never smaller than the
    // viewport. While a button is held the area only grows, so nothing jumps under the mouse.
    void ajusteEtendue(bool boutonTenu = false);
    // Whether the area already is what ajusteEtendue would make it.
    bool aJour(bool boutonTenu) const;
    // Scrolls when the surface point p (a drag in progress) is near or past the viewport's edge;
    // answers whether it scrolled.
    bool defileAuBord(QPointF surface);
    // Pans by a screen distance.
    void panoramique(QPointF delta);

signals:
    void zoomChange(double zoom);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF etendueVoulue() const;
    QSize tailleSurface(const QRectF& e) const;

    QWidget* Fsurface = nullptr;
    double Fzoom = 1.0;
    QRectF Fetendue{0, 0, 840, 1160};
};

// The model rectangle that holds every element (frames by their corners), empty when there is none.
QRectF boiteSchema();
