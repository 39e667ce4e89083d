#include "editor/outil_fil.h"

#include <QToolButton>

#include "editor/noyau_edition.h"
#include "editor/pointage.h"
#include "editor/voltarou.h"

void TOutilFil::appuie(const TAppui& appui) {
    TVoltaroMainForm& f = Ff;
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
    if (f.objetCourant == nullptr) f.CreeCarrefour(appui.point.X, appui.point.Y);
    if (f.objetCourant != nullptr && f.borneCourante > 0) {
        Flien->Fin = f.objetCourant;
        Flien->BorneFin = f.borneCourante;
        Tlien* lien = Flien.release();
        listeObjets.Add(lien);
        f.EnregistreAjout(lien);
    } else {
        Flien.reset();
    }
    f.LienBtn->setChecked(true);
    f.Circle->hide();
    f.Line->hide();
}

void TOutilFil::bouge(TPointF point) {
    pointeCible(Ff, point, TCible::borne);
    // The rubber line follows the mouse from the first end until the second click.
    if (Flien && Flien->Debut != nullptr) {
        const TPointF D = Flien->Debut->getBorne(Flien->BorneDebut);
        Ff.Line->etire(QPointF(D.X, D.Y), QPointF(point.X, point.Y));
        Ff.Line->show();
        Ff.Line->raise();
    }
}
