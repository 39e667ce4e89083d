#include "editor/rangee.h"

#include <QResizeEvent>
#include <algorithm>

TRangeeOutils::TRangeeOutils(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TRangeeOutils::ajoute(QWidget* w) {
    w->setParent(this);
    Felements.push_back(w);
    updateGeometry();
}

int TRangeeOutils::range(int largeur, bool place) const {
    int x = 0, y = 0, hauteurRangee = 0;
    for (QWidget* w : Felements) {
        const QSize t = w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
        // A widget wider than the whole width still gets a row of its own rather than none.
        if (x > 0 && x + t.width() > largeur) {
            x = 0;
            y += hauteurRangee;
            hauteurRangee = 0;
        }
        if (place) w->setGeometry(x, y, t.width(), t.height());
        x += t.width();
        hauteurRangee = std::max(hauteurRangee, t.height());
    }
    return y + hauteurRangee;
}

QSize TRangeeOutils::sizeHint() const {
    int largeur = 0;
    for (const QWidget* w : Felements)
        largeur += w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize()).width();
    return {largeur, range(Flargeur < 0 ? largeur : Flargeur, false)};
}

QSize TRangeeOutils::minimumSizeHint() const {
    int largeur = 0;
    for (const QWidget* w : Felements)
        largeur =
            std::max(largeur, w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize()).width());
    return {largeur, sizeHint().height()};
}

void TRangeeOutils::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool change = event->size().width() != Flargeur;
    Flargeur = event->size().width();
    range(Flargeur, true);
    // A new width may need another number of rows: the bar, then the window, take the new height.
    if (change && range(Flargeur, false) != event->size().height()) updateGeometry();
}
