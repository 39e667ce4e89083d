#include "editor/pointage.h"

#include "editor/voltarou.h"

void pointeCible(TVoltaroMainForm& f, TPointF p, TCible cible) {
    // The symbols' node indices come from the last discovery; make sure there was one.
    if (listeNoeuds.Count() == 0) decouvreNoeuds();
    const bool fil = cible == TCible::borne;
    const bool tension = cible == TCible::noeudOuBorne;
    f.objetCourant = nullptr;
    f.borneCourante = 0;
    f.PaintBox->setCursor(Qt::ArrowCursor);
    float dMin = f.rayonEcran();
    bool surBorne = fil;
    for (TObjet* o : listeObjets) {
        int k = fil ? o->BorneProche(p.X, p.Y, dMin) : o->NoeudProche(p.X, p.Y, dMin);
        if (k > 0) {
            f.borneCourante = k;
            f.objetCourant = o;
            surBorne = fil;
        }
        // A wired terminal's node lies at the wire's corner, where the export stretches the symbol;
        // the terminal's own dot stands for that node too, so it is picked as well.
        const TgenreObjet g = o->genreObjet();
        if (tension && (g == Un_dipole || g == Un_tripole || g == Un_quadripole)) {
            k = o->BorneProche(p.X, p.Y, dMin);
            if (k > 0) {
                f.borneCourante = k;
                f.objetCourant = o;
                surBorne = true;
            }
        }
    }
    f.Circle->setVisible(f.objetCourant != nullptr);
    if (f.objetCourant != nullptr) {
        const TPointF P = surBorne ? f.objetCourant->getBorne(f.borneCourante)
                                   : f.objetCourant->getNoeud(f.borneCourante).FPointF;
        f.Circle->centre(QPointF(P.X, P.Y));
        f.Circle->raise();
        f.PaintBox->setCursor(Qt::PointingHandCursor);
    }
}
