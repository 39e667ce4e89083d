#include "editor/vue.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "editor/emprise.h"
#include "model/voltaroker.h"

namespace {
constexpr double largeurPage = 21 * 40;
constexpr double hauteurPage = 29 * 40;
constexpr double marge = 200;  // model pixels of room beyond the page and the farthest element
// The steps of Ctrl++ and Ctrl+-, and of one notch of Ctrl+wheel.
constexpr std::array<double, 14> paliers{0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.25,
                                         1.5,  2.0,  3.0, 4.0,  5.0,  6.0, 8.0};
}  // namespace

QRectF boiteSchema() {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool un = false;
    for (const TObjet* o : listeObjets) {
        if (const auto* cadre = dynamic_cast<const TFrame*>(o)) {
            for (const TPointF& c : {cadre->Debut, cadre->Fin}) {
                minX = std::min(minX, c.X);
                maxX = std::max(maxX, c.X);
                minY = std::min(minY, c.Y);
                maxY = std::max(maxY, c.Y);
            }
            un = true;
            continue;
        }
        // Wires and arrows lie between their ends; their own point means nothing on the page.
        if (o->Flottant() || o->genreObjet() == Un_lien || o->genreObjet() == Une_tension) continue;
        o->VerifMinMaxX(minX, maxX);
        o->VerifMinMaxY(minY, maxY);
        un = true;
    }
    if (!un) return {};
    // Symbols reach beyond their point; a grid square around it keeps them whole on screen.
    return QRectF(QPointF(minX - 40, minY - 40), QPointF(maxX + 40, maxY + 40));
}

TVue::TVue(QWidget* parent) : QScrollArea(parent) {
    setObjectName("Vue");
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Mid);
}

void TVue::setSurface(QWidget* surface) {
    Fsurface = surface;
    setWidget(surface);
    ajusteEtendue();
}

int TVue::pourcent() const {
    return static_cast<int>(std::lround(Fzoom * 100));
}

QTransform TVue::transformation() const {
    return QTransform::fromTranslate(-Fetendue.left(), -Fetendue.top()) * QTransform::fromScale(Fzoom, Fzoom);
}

QPointF TVue::versModele(QPointF surface) const {
    return surface / Fzoom + Fetendue.topLeft();
}

QPointF TVue::versSurface(QPointF modele) const {
    return (modele - Fetendue.topLeft()) * Fzoom;
}

QRectF TVue::rectangleVisible() const {
    const QPointF coin(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QRectF(versModele(coin), QSizeF(viewport()->size()) / Fzoom);
}

QRectF TVue::etendueVoulue() const {
    QRectF e(0, 0, largeurPage + marge, hauteurPage + marge);
    const QRectF b = boiteSchema();
    if (b.isNull()) return e;
    // The page's corner stays the surface's as long as nothing lies left of it or above it, so
    // that surface and model points agree at 100 %; beyond, the area starts a margin further, on a
    // whole grid square so that the grid does not move.
    // (The box reaches a grid square beyond the points; the points themselves decide.)
    const auto bord = [](double mini) { return mini + 40 < 0 ? std::floor((mini - marge) / 40) * 40 : 0.0; };
    return QRectF(QPointF(bord(b.left()), bord(b.top())),
                  QPointF(std::max(e.right(), b.right() + marge), std::max(e.bottom(), b.bottom() + marge)));
}

bool TVue::aJour(bool boutonTenu) const {
    const QRectF e = etendueVoulue();
    if (boutonTenu) return Fetendue.contains(e);
    return e == Fetendue;
}

QSize TVue::tailleSurface(const QRectF& e) const {
    // Never smaller than the viewport, so the grey beyond the page fills it as before.
    const QSize v = viewport()->size();
    return QSize(std::max(v.width(), static_cast<int>(std::ceil(e.width() * Fzoom))),
                 std::max(v.height(), static_cast<int>(std::ceil(e.height() * Fzoom))));
}

void TVue::ajusteEtendue(bool boutonTenu) {
    if (Fsurface == nullptr) return;
    QRectF e = etendueVoulue();
    if (boutonTenu) e = e.united(Fetendue);
    const QPointF decalage = (Fetendue.topLeft() - e.topLeft()) * Fzoom;
    Fetendue = e;
    const QSize t = tailleSurface(e);
    if (t != Fsurface->size()) Fsurface->resize(t);
    // An origin that moved left or up: the same model point stays at the same screen place.
    if (!decalage.isNull()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(decalage.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(decalage.y()));
    }
}

void TVue::amene(QPointF p, QPointF ecran) {
    const QPointF s = versSurface(p);
    horizontalScrollBar()->setValue(qRound(s.x() - ecran.x()));
    verticalScrollBar()->setValue(qRound(s.y() - ecran.y()));
}

void TVue::changeZoom(double z, QPointF ancre) {
    z = std::clamp(z, zoomMin, zoomMax);
    const QRectF v(QPointF(0, 0), QSizeF(viewport()->size()));
    if (!v.contains(ancre)) ancre = v.center();
    const QPointF coin(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPointF p = versModele(coin + ancre);
    const bool change = z != Fzoom;
    Fzoom = z;
    ajusteEtendue();
    amene(p, ancre);
    if (Fsurface != nullptr) Fsurface->update();
    if (change) emit zoomChange(Fzoom);
}

void TVue::zoomAvant(QPointF ancre) {
    for (double p : paliers) {
        if (p > Fzoom + 1e-6) {
            changeZoom(p, ancre);
            return;
        }
    }
}

void TVue::zoomArriere(QPointF ancre) {
    for (auto it = paliers.rbegin(); it != paliers.rend(); ++it) {
        if (*it < Fzoom - 1e-6) {
            changeZoom(*it, ancre);
            return;
        }
    }
}

void TVue::ajustePage() {
    const QSizeF v(viewport()->size());
    changeZoom(std::min(v.width() / largeurPage, v.height() / hauteurPage));
    amene(QPointF(0, 0), QPointF(0, 0));
}

void TVue::ajusteSchema() {
    // What is drawn, labels and arrows included: the elements' points alone leave them cut.
    const QRectF b = boiteDessinee();
    if (b.isEmpty()) {
        ajustePage();
        return;
    }
    constexpr double bord = 12;  // screen pixels left clear around the drawing
    const auto zoomPour = [&](QSizeF v) {
        const QSizeF place(std::max(1.0, v.width() - 2 * bord), std::max(1.0, v.height() - 2 * bord));
        return std::min(place.width() / b.width(), place.height() / b.height());
    };
    // The viewport without scroll bars, less those the area will need at that zoom: the bars show
    // only after the zoom has grown the surface, too late to size the zoom from the viewport then.
    QSizeF v(maximumViewportSize());
    const double epaisseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const double z = zoomPour(v);
    const QSizeF surface = etendueVoulue().size() * z;
    if (surface.width() > v.width()) v.rheight() -= epaisseur;
    if (surface.height() > v.height()) v.rwidth() -= epaisseur;
    changeZoom(zoomPour(v));
    // Centred: the box's centre at the centre of the viewport the bars leave.
    amene(b.center(), QPointF(v.width() / 2, v.height() / 2));
}

bool TVue::defileAuBord(QPointF surface) {
    const QPoint coin(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPointF p = surface - QPointF(coin);
    const QSizeF v(viewport()->size());
    constexpr double bord = 20;  // screen pixels from the edge where scrolling starts
    constexpr int pas = 20;
    int dx = 0, dy = 0;
    if (p.x() < bord) dx = -pas;
    if (p.x() > v.width() - bord) dx = pas;
    if (p.y() < bord) dy = -pas;
    if (p.y() > v.height() - bord) dy = pas;
    if (dx == 0 && dy == 0) return false;
    // The area grows under a drag that goes past its edge, so nothing ends out of reach.
    if (Fsurface != nullptr && (dx > 0 || dy > 0)) {
        const QSize t = Fsurface->size();
        const QSize voulu(
            dx > 0 ? std::max(t.width(), qRound(surface.x()) + qRound(v.width())) : t.width(),
            dy > 0 ? std::max(t.height(), qRound(surface.y()) + qRound(v.height())) : t.height());
        if (voulu != t) {
            Fsurface->resize(voulu);
            Fetendue.setSize(QSizeF(voulu) / Fzoom);
        }
    }
    const int h0 = horizontalScrollBar()->value(), v0 = verticalScrollBar()->value();
    horizontalScrollBar()->setValue(h0 + dx);
    verticalScrollBar()->setValue(v0 + dy);
    return horizontalScrollBar()->value() != h0 || verticalScrollBar()->value() != v0;
}

void TVue::panoramique(QPointF delta) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - qRound(delta.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() - qRound(delta.y()));
}

void TVue::wheelEvent(QWheelEvent* e) {
    const QPoint angle = e->angleDelta();
    if (e->modifiers() & Qt::ControlModifier) {
        const QPointF ancre = e->position();  // the viewport passes its own events on
        if (angle.y() > 0) zoomAvant(ancre);
        if (angle.y() < 0) zoomArriere(ancre);
        e->accept();
        return;
    }
    if ((e->modifiers() & Qt::ShiftModifier) && angle.x() == 0) {
        // Sideways: one notch is three lines, as the vertical wheel scrolls.
        QScrollBar* h = horizontalScrollBar();
        h->setValue(h->value() - angle.y() / 120 * 3 * h->singleStep());
        e->accept();
        return;
    }
    QScrollArea::wheelEvent(e);
}

void TVue::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    ajusteEtendue();
}
