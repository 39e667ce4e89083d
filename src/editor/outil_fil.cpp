/*
 * Builds a wire over two presses and, on the moves in between, forecasts which elements the layout
 * would shift. The first press fills the start of Flien; the second fills its end and hands it to
 * the object list, and the tool stays active with Flien empty. The presses and the forecast both
 * read their target from the form's objetCourant and borneCourante.
 */
#include "editor/outil_fil.h"

#include <QToolButton>

#include "editor/noyau_edition.h"
#include "editor/pointage.h"
#include "editor/voltarou.h"
#include "model/undo.h"

void TOutilFil::appuie(const TAppui& appui) {
    TVoltaroMainForm& f = Ff;
    oubliePrevision();
    if (!Flien) {
        if (f.objetCourant == nullptr || f.borneCourante == 0) {
            f.edition().repos();
            return;
        }
        Flien = Tlien::Create();
        Flien->Debut = f.objetCourant;
        Flien->BorneDebut = f.borneCourante;
        const TPointF P = f.objetCourant->getBorne(f.borneCourante);
        f.Circle->centre(QPointF(P.X, P.Y));
        f.Circle->show();
        f.Circle->raise();
        return;
    }
    // CreeCarrefour can change the current target, so it is tested again below rather than in an
    // else.
    if (f.objetCourant == nullptr) f.CreeCarrefour(appui.point.X, appui.point.Y);
    if (f.objetCourant != nullptr && f.borneCourante > 0) {
        Flien->Fin = f.objetCourant;
        Flien->BorneFin = f.borneCourante;
        Tlien* lien = Flien.release();
        listeObjets.Add(lien);
        f.EnregistreAjout(lien);
    } else {
        // Without a terminal to end on, the wire is dropped and etat() falls back to eLienDebut.
        Flien.reset();
    }
    f.LienBtn->setChecked(true);
    f.Circle->hide();
    f.Line->hide();
}

void TOutilFil::bouge(TPointF point) {
    // The target is looked up first, because prevoit reads it.
    pointeCible(Ff, point, TCible::borne);
    if (Flien) prevoit(point);
    // The rubber line follows the mouse from the first end until the second click.
    if (Flien && Flien->Debut != nullptr) {
        const TPointF D = Flien->Debut->getBorne(Flien->BorneDebut);
        Ff.Line->etire(QPointF(D.X, D.Y), QPointF(point.X, point.Y));
        Ff.Line->show();
        Ff.Line->raise();
    }
}

void TOutilFil::annule() {
    Flien.reset();
    oubliePrevision();
}

void TOutilFil::oubliePrevision() {
    Fprevus.clear();
    Ffantomes.clear();
    FprevisionFaite = false;
}

void TOutilFil::prevoit(TPointF point) {
    // The click ends the wire on the terminal under the mouse, else on a junction it makes there.
    std::unique_ptr<TCarrefour> jonction;
    TObjet* cible = Ff.objetCourant;
    int borne = Ff.borneCourante;
    if (cible == nullptr) {
        jonction = TCarrefour::Create();
        jonction->SetPosition(point.X, point.Y);
        cible = jonction.get();
        borne = 1;
    }
    const TPointF pointJonction = jonction ? jonction->Point() : TPointF{};
    // The layout is not run again while the target stays the same: the same object and terminal,
    // or on empty space the same junction point.
    if (FprevisionFaite && FcibleVue == Ff.objetCourant && FborneVue == borne &&
        (Ff.objetCourant != nullptr || FjonctionVue == pointJonction))
        return;
    // Noted before the clearing, so that the page is also repainted when the last ghosts go and no
    // new ones come.
    const bool avaitDesFantomes = !Fprevus.empty();
    oubliePrevision();
    FprevisionFaite = true;
    FcibleVue = Ff.objetCourant;
    FborneVue = borne;
    FjonctionVue = pointJonction;

    auto fil = Tlien::Create();
    fil->Debut = Flien->Debut;
    fil->BorneDebut = Flien->BorneDebut;
    fil->Fin = cible;
    fil->BorneFin = borne;
    std::vector<const TObjet*> ajouts;
    if (jonction) ajouts.push_back(jonction.get());
    ajouts.push_back(fil.get());
    Fprevus = placementsPrevus(ajouts);
    for (const TPlacementPrevu& p : Fprevus) {
        // Drawn without nodes, a copy stays where it is put instead of being laid out again.
        std::unique_ptr<TObjet> fantome = copieObjet(*p.objet);
        for (int i = 1; i <= maxBornes; ++i) fantome->setIndexBorne(i, 0);
        fantome->FPointF = p.point;
        Ffantomes.push_back(std::move(fantome));
    }
    if (avaitDesFantomes || !Fprevus.empty()) Ff.PaintBox->update();
}

void TOutilFil::dessine(TCanvas& /*canvas*/) const {
    for (const auto& fantome : Ffantomes) fantome->Affiche(couleurFantome);
}
