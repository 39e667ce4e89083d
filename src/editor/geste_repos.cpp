#include "editor/geste_repos.h"

#include <QLabel>

#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

bool appuiSurGroupe(const TVoltaroMainForm& f) {
    return f.objetCourant != nullptr && f.estSelectionne(f.objetCourant) && f.selection.size() > 1;
}

void TRepos::appuie(const TAppui& appui) {
    // Other buttons act on release, on the element under the mouse then, never on the one picked
    // earlier.
    if (appui.bouton != Qt::LeftButton) return;
    Ff.ChercheObjetProche(appui.point.X, appui.point.Y);
    for (TGeste* g : Fprises)
        if (g->prend(appui)) return;
}

void TRepos::bouge(TPointF point) {
    // What is under the mouse now: an element, else what the mouse can do over empty space (or the
    // selection's count), never the element it just left.
    Ff.AideLabel->setText(QString::fromStdString(Ff.texteAideAuRepos()));
    Ff.PaintBox->setCursor(Ff.edition().nom.sousLaSouris(point)        ? Qt::OpenHandCursor
                           : Ff.objetSous(point.X, point.Y) != nullptr ? Qt::PointingHandCursor
                                                                       : Qt::ArrowCursor);
    for (TGeste* g : Fprises) g->survole(point);
}

void TRepos::dessine(TCanvas& canvas) const {
    for (const TGeste* g : Fprises) g->dessineAuRepos(canvas);
}

bool TClicElement::prend(const TAppui& appui) {
    TObjet* o = Ff.objetCourant;
    if (o == nullptr) return false;
    if (appui.touches & Qt::ShiftModifier) {
        Ff.basculeSelection(o);
        return true;
    }
    if (!(appui.touches & Qt::ControlModifier)) return false;
    if (appuiSurGroupe(Ff)) {
        Ff.TourneSelection();
    } else {
        Ff.videSelection();
        pileSauvegarde.push(std::make_unique<Tsauvegarde>(o, uModif));
        o->Rotate();
        Ff.suitJournal();
    }
    Ff.PaintBox->setCursor(Qt::PointingHandCursor);
    return true;
}
