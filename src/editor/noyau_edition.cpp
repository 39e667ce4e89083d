#include "editor/noyau_edition.h"

#include <QLabel>
#include <QMenu>

#include "editor/voltarou.h"
#include "model/textes_editeur.h"

std::string TGeste::texteAide() const {
    return TexteAide(etat());
}

TNoyauEdition::TNoyauEdition(TVoltaroMainForm& fenetre)
    : pose(fenetre),
      fil(fenetre),
      tension(fenetre),
      cadre(fenetre),
      clic(fenetre),
      nom(fenetre),
      groupe(fenetre),
      route(fenetre),
      element(fenetre),
      decale(fenetre),
      bande(fenetre),
      Ff(fenetre),
      Frepos(fenetre),
      Factif(&Frepos) {
    // A left press at rest is offered to these in this order; the band takes whatever is left.
    Frepos.inscrit(clic);
    // A name beside its element before the element itself: the name is what the press is on.
    Frepos.inscrit(nom);
    Frepos.inscrit(groupe);
    Frepos.inscrit(route);
    Frepos.inscrit(element);
    Frepos.inscrit(decale);
    Frepos.inscrit(bande);
    Ftous = {&pose, &fil, &tension, &cadre, &clic, &nom, &groupe, &route, &decale, &element, &bande, &Frepos};
}

void TNoyauEdition::synchronise() {
    Ff.etat = Factif->etat();
    Ff.glisseQuoi = Factif->glisse();
}

void TNoyauEdition::active(TGeste& geste) {
    Factif = &geste;
    synchronise();
    geste.entre();
}

void TNoyauEdition::appuie(const TAppui& appui) {
    Ff.PaintBox->setCursor(Qt::ArrowCursor);
    Factif->appuie(appui);
    synchronise();
    const Tetat etat = Ff.etat;
    if (etat == eDeplace || etat == eDecale)
        Ff.EditionItem->menuAction()->setEnabled(false);
    else
        Ff.PaintBox->update();
    if (etat != eNone)
        Ff.AideLabel->setText(QString::fromStdString(Factif->texteAide()));
    else if (Ff.selection.empty())
        Ff.AideLabel->setText(QString::fromStdString(Ff.texteAideAuRepos()));
    else
        Ff.montreSelection();
    if (etat == eNone) Ff.relacheBoutons();
}

void TNoyauEdition::bouge(TPointF point) {
    Ff.dernierPoint = point;
    Ff.dernierPointConnu = true;
    Factif->bouge(point);
    synchronise();
}

void TNoyauEdition::relache(Qt::MouseButton bouton, TPointF point) {
    // A click with no move before it leaves the mouse where it was released.
    Ff.dernierPoint = point;
    Ff.dernierPointConnu = true;
    if (bouton == Qt::RightButton || bouton == Qt::MiddleButton) {
        // The options of the element there, as a double click opens them.
        Ff.ChercheObjetProche(point.X, point.Y);
        if (Ff.objetCourant != nullptr) {
            Ff.OuvreOptions();
            Ff.finitOptions();
        }
    } else {
        Factif->relache(bouton, point);
    }
    synchronise();
    Ff.PaintBox->setCursor(Ff.objetCourant != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Ff.Circle->hide();
    // A voltage arrow or a frame being drawn keeps its rubber shape after the release of its first
    // click, until the second click ends it.
    if (Ff.etat != eFrameFin) Ff.Rectangle->hide();
    if (Ff.etat != eTensionFin && Ff.etat != eLienFin) Ff.Line->hide();
}

void TNoyauEdition::doubleClic(TPointF point) {
    if (route.doubleClic(point)) {
        synchronise();
        return;
    }
    Ff.ChercheObjetProche(point.X, point.Y);
    if (Ff.objetCourant == nullptr) return;
    Ff.OuvreOptions();
    Ff.finitOptions();
}

void TNoyauEdition::quitte() {
    Factif->quitte();
}

void TNoyauEdition::annule() {
    for (TGeste* g : Ftous) g->annule();
    Ff.Circle->hide();
    Ff.Line->hide();
    Ff.Rectangle->hide();
    repos();
}

void TNoyauEdition::annuleOutils() {
    for (TGeste* g : std::initializer_list<TGeste*>{&fil, &tension, &cadre, &pose}) g->annule();
}

void TNoyauEdition::finitGlisse() {
    if (Ff.etat != eDeplace && Ff.etat != eDecale) return;
    // Given up instead, the move would stay on the page with no record, and the Escape that the
    // next tool's user presses would put it back.
    relache(Qt::LeftButton, Ff.dernierPoint);
}

void TNoyauEdition::touche(int touche) {
    TVoltaroMainForm& f = Ff;
    switch (touche) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (f.etat == eNone && !f.selection.empty()) {
                f.SupprimeSelection();
                f.objetCourant = nullptr;
                f.AideLabel->clear();
                f.PaintBox->update();
                break;
            }
            if (f.objetCourant == nullptr) return;
            if (f.objetCourant != pose.enAttente().get()) {
                f.videSelection();
                f.Supprime(f.objetCourant);
            }
            f.objetCourant = nullptr;
            f.Echappe();
            f.AideLabel->clear();
            f.relacheBoutons();
            f.PaintBox->update();
            break;
        case Qt::Key_Escape:
            if (f.etat == eAjoute && pose.enAttente()) f.CopyItem->setEnabled(false);
            f.videSelection();
            f.Echappe();
            f.EditionItem->menuAction()->setEnabled(f.objetCourant != nullptr);
            f.relacheBoutons();
            f.AideLabel->setText(QString::fromStdString(f.texteAideAuRepos()));
            f.PaintBox->update();
            break;
        case Qt::Key_F2:
            f.LienItemClick();
            break;
        default:
            break;
    }
}
