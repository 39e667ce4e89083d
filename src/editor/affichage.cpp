// The View menu's zoom items and the zoom's place in the status bar and the settings.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cmath>

#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/textes_editeur.h"
#include "persistence/erreur_fichier.h"
#include "persistence/reglages.h"

namespace {
constexpr const char* cleZoom = "Zoom";  // percent

QAction* ajoute(QMenu* menu, const char* nom, const QList<QKeySequence>& raccourcis) {
    QAction* a = menu->addAction(QString::fromStdString(texteMenu(nom)));
    a->setObjectName(nom);
    a->setShortcuts(raccourcis);
    return a;
}
}  // namespace

void TVoltaroMainForm::construitVue() {
    AffichageMenu->addSeparator();
    // Ctrl+= as well: on most keyboards "+" needs Shift, and Ctrl+Shift+= is what they send.
    ZoomAvantItem = ajoute(AffichageMenu, "ZoomAvantItem", {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    ZoomArriereItem = ajoute(AffichageMenu, "ZoomArriereItem", {QKeySequence("Ctrl+-")});
    Zoom100Item = ajoute(AffichageMenu, "Zoom100Item", {QKeySequence("Ctrl+0")});
    AjustePageItem = ajoute(AffichageMenu, "AjustePageItem", {});
    AjusteSchemaItem = ajoute(AffichageMenu, "AjusteSchemaItem", {});
    connect(ZoomAvantItem, &QAction::triggered, this, [this] { Vue->zoomAvant(); });
    connect(ZoomArriereItem, &QAction::triggered, this, [this] { Vue->zoomArriere(); });
    connect(Zoom100Item, &QAction::triggered, this, [this] { Vue->changeZoom(1.0); });
    connect(AjustePageItem, &QAction::triggered, this, [this] { Vue->ajustePage(); });
    connect(AjusteSchemaItem, &QAction::triggered, this, [this] { Vue->ajusteSchema(); });
    connect(Vue, &TVue::zoomChange, this, &TVoltaroMainForm::apresZoom);
}

void TVoltaroMainForm::apresZoom(double) {
    for (TForme* f : {Circle, Line, Rectangle}) f->replace();
    ZoomLabel->setText(QString("%1 %").arg(Vue->pourcent()));
}

void TVoltaroMainForm::montreZoomMemorise() {
    int pourcent = 100;
    try {
        pourcent = litEntierFenetre(cleZoom, 100);
    } catch (const ErreurFichier&) {
        // The settings file was already reported unreadable at start-up: 100 %.
    }
    Vue->changeZoom(pourcent / 100.0);
    Vue->amene(QPointF(0, 0), QPointF(0, 0));
    apresZoom(Vue->zoom());
}

void TVoltaroMainForm::memoriseZoom() {
    try {
        // Unchanged, it is not written: a file whose settings did not change stays as it was.
        if (litEntierFenetre(cleZoom, 100) == Vue->pourcent()) return;
    } catch (const ErreurFichier&) {
        return;  // an unreadable settings file was reported at start-up and is left as it is
    }
    ecritEntierFenetre(cleZoom, Vue->pourcent());
}
