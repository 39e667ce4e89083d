#include "editor/glisse_route.h"

#include <QLabel>
#include <cmath>

#include "display/canvas.h"
#include "editor/noyau_edition.h"
#include "editor/voltarou.h"

namespace {

// Blue, so a highlighted segment stands apart from the current element's red.
constexpr TAlphaColor couleurSegment = 0xFF1E78FF;

float pasGrille(float v) {
    return static_cast<float>(20 * std::nearbyint(static_cast<double>(v) / 20));
}

}  // namespace

TGlisseRoute::TCible TGlisseRoute::cherche(TPointF point) const {
    const float rayon = Ff.rayonEcran();
    TCible segment, coin;
    float dSegment = rayon, dCoin = rayon / 2;
    for (TObjet* o : listeObjets) {
        if (o->genreObjet() != Un_lien) continue;
        auto* l = static_cast<Tlien*>(o);
        if (l->Debut == nullptr || l->Fin == nullptr) continue;
        const TChemin2D c = cheminLien(*l);
        if (const int k = coinProche(c, point.X, point.Y, dCoin); k >= 0) {
            const TPointF p = c[static_cast<std::size_t>(k)];
            dCoin = std::hypot(p.X - point.X, p.Y - point.Y);
            coin = {l, -1, k};
        }
        if (const int k = segmentProche(c, point.X, point.Y, dSegment); k >= 0) {
            const TPointF a = c[static_cast<std::size_t>(k)];
            // Straight segments: across, the distance is along one axis.
            dSegment = segmentHorizontal(c, k) ? std::fabs(a.Y - point.Y) : std::fabs(a.X - point.X);
            segment = {l, k, -1};
        }
    }
    // A corner wins over the segments it joins: it is what the mouse is on.
    return coin.lien != nullptr ? coin : segment;
}

bool TGlisseRoute::prend(const TAppui& appui) {
    if (appui.touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    // An element the press picked, other than a wire, keeps the press: its terminals sit on wires.
    if (Ff.objetCourant != nullptr && Ff.objetCourant->genreObjet() != Un_lien) return false;
    const TCible c = cherche(appui.point);
    if (c.lien == nullptr) return false;
    Ff.videSelection();
    Fcible = c;
    Fdepart = appui.point;
    Fedition.commence(*c.lien);
    Ff.objetCourant = c.lien;
    Ff.edition().active(*this);
    return true;
}

TChemin2D TGlisseRoute::cheminPour(TPointF point) const {
    const TChemin2D& depart = Fedition.depart();
    if (Fcible.coin >= 0) return cheminCoinDeplace(depart, Fcible.coin, point);
    const bool horizontal = segmentHorizontal(depart, Fcible.segment);
    const float d = pasGrille(horizontal ? point.Y - Fdepart.Y : point.X - Fdepart.X);
    return cheminSegmentDeplace(depart, Fcible.segment, d);
}

void TGlisseRoute::appuie(const TAppui& /*appui*/) {
    finit();
}

void TGlisseRoute::bouge(TPointF point) {
    if (!Fedition.enCours()) return;
    Fedition.montre(cheminPour(point));
    Ff.PaintBox->update();
}

void TGlisseRoute::relache(Qt::MouseButton /*bouton*/, TPointF point) {
    if (Fedition.enCours()) Fedition.montre(cheminPour(point));
    finit();
    Ff.AideLabel->clear();
}

void TGlisseRoute::finit() {
    if (Fedition.enCours() && Fedition.finit()) Ff.suitJournal();
    Fcible = {};
    Ff.edition().repos();
    Ff.PaintBox->update();
}

void TGlisseRoute::annule() {
    Fedition.annule();
    Fcible = {};
    FsurvolConnu = false;
    FsurvolCible = {};
}

bool TGlisseRoute::doubleClic(TPointF point) {
    // The second press of the double click started a drag that has not moved: it gives way.
    if (Fedition.enCours()) {
        Fedition.annule();
        Fcible = {};
        Ff.edition().repos();
    }
    const TCible c = cherche(point);
    if (c.lien == nullptr || c.segment < 0) return false;
    const TChemin2D chemin = cheminLien(*c.lien);
    const TChemin2D avecCoin = cheminCoinAjoute(chemin, c.segment, point);
    if (avecCoin.size() == chemin.size()) return true;  // on the segment's end: nothing to add
    if (modifieRoute(*c.lien, avecCoin)) Ff.suitJournal();
    Ff.PaintBox->update();
    return true;
}

void TGlisseRoute::survole(TPointF point) {
    // Over another element, a press would take that element: nothing to highlight.
    const TObjet* sous = Ff.objetSous(point.X, point.Y);
    const TCible c = sous == nullptr || sous->genreObjet() == Un_lien ? cherche(point) : TCible{};
    Fsurvol = point;
    FsurvolConnu = c.lien != nullptr;
    if (c.lien != FsurvolCible.lien || c.segment != FsurvolCible.segment || c.coin != FsurvolCible.coin)
        Ff.PaintBox->update();
    FsurvolCible = c;
}

void TGlisseRoute::dessineCible(TCanvas& canvas, const TCible& cible) const {
    if (cible.lien == nullptr) return;
    const TChemin2D c = cheminLien(*cible.lien);
    canvas.etat.couleurTrait = couleurSegment;
    canvas.etat.couleurRemplissage = couleurSegment;
    canvas.etat.trait = TGenreTrait::plein;
    canvas.etat.epaisseur = 3;
    if (cible.coin >= 0 && cible.coin < static_cast<int>(c.size())) {
        const TPointF p = c[static_cast<std::size_t>(cible.coin)];
        canvas.etat.remplissage = TGenreRemplissage::plein;
        canvas.FillEllipse({p.X - 4, p.Y - 4, p.X + 4, p.Y + 4}, 1);
        return;
    }
    if (cible.segment >= 0 && cible.segment + 1 < static_cast<int>(c.size()))
        canvas.DrawLine(c[static_cast<std::size_t>(cible.segment)],
                        c[static_cast<std::size_t>(cible.segment) + 1], 1);
}

void TGlisseRoute::dessine(TCanvas& canvas) const {
    if (!Fedition.enCours()) return;
    // The piece the drag holds, where it is now: the one under the mouse in this paint's layout.
    TCible c = Fcible;
    c.lien = Fedition.lien();
    const TChemin2D maintenant = cheminLien(*c.lien);
    const TPointF m = Ff.dernierPoint;
    c.coin = c.coin >= 0 ? coinProche(maintenant, m.X, m.Y, largeurEcran) : -1;
    c.segment = c.coin < 0 ? segmentProche(maintenant, m.X, m.Y, largeurEcran) : -1;
    dessineCible(canvas, c);
}

void TGlisseRoute::dessineAuRepos(TCanvas& canvas) const {
    // Looked for again in this paint's layout: the wire may have gone or changed since the mouse moved.
    if (FsurvolConnu) dessineCible(canvas, cherche(Fsurvol));
}
