// The relative-point helpers of the symbol files, and the re-centring of elements hung between two
// junction nodes.
#include "display/symboles.h"

#include "latex/tables_passe.h"
#include "model/voltaroker.h"

void ligneRel(const TObjet& o, TPointRel a, TPointRel b) {
    traceLigne(o.PointRel(a.larg, a.haut), o.PointRel(b.larg, b.haut));
}

void rectangleRel(const TObjet& o, TPointRel a, TPointRel b) {
    traceRectangle(o.PointRel(a.larg, a.haut), o.PointRel(b.larg, b.haut));
}

void ajouteTrait(TChemin& chemin, const TObjet& o, std::initializer_list<TPointRel> points) {
    bool premier = true;
    for (const TPointRel& p : points) {
        const TPointF ecran = o.PointRel(p.larg, p.haut);
        if (premier)
            chemin.MoveTo(ecran);
        else
            chemin.LineTo(ecran);
        premier = false;
    }
}

void triangleRel(const TObjet& o, TPointRel a, TPointRel b, TPointRel c) {
    const std::vector<TPointF> points{o.PointRel(a.larg, a.haut), o.PointRel(b.larg, b.haut),
                                      o.PointRel(c.larg, c.haut)};
    canvasCourant->etat.remplissage = TGenreRemplissage::plein;
    canvasCourant->DrawPolygon(points, 1);
    canvasCourant->FillPolygon(points, 1);
}

namespace {

// The node of terminal i when discovery gave it one; a terminal without a node (index 0, or an
// index past the list) is matched by no junction, even one whose own index is still 0.
const TNoeud* noeudAttribue(const TObjet& o, int i) {
    const int k = o.indexBorne(i);
    return (k > 0 && k < listeNoeuds.Count()) ? &listeNoeuds[k] : nullptr;
}

bool estNoeudDeCarrefour(const TNoeud* n) {
    return n != nullptr && tablesPasse.carrefours.aUnCarrefour(*n);
}

}  // namespace

void recentreEntreCarrefours(TObjet& o) {
    const TNoeud* n1 = noeudAttribue(o, 1);
    const TNoeud* n2 = noeudAttribue(o, 2);
    // Both ends at one junction: the element is wired to itself and stays where the user put it.
    if (!estNoeudDeCarrefour(n1) || !estNoeudDeCarrefour(n2) || n1 == n2) return;
    o.FPointF = {static_cast<float>((static_cast<double>(n1->FPointF.X) + n2->FPointF.X) / 2),
                 static_cast<float>((static_cast<double>(n1->FPointF.Y) + n2->FPointF.Y) / 2)};
}
