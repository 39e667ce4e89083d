/*
 * Aligns or spaces the selected elements and records the move as one undo step. A menu action
 * reaches AligneSelection or RepartitSelection, which turn the selection into a list of offsets,
 * one per element and in the same order, and decaleParElement applies that list. The two functions
 * that compute offsets change nothing themselves. actualiseAlignement enables the menu items from
 * the same count of movable elements that the alignment offsets depend on.
 */
#include "editor/alignement.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "editor/selection.h"
#include "editor/voltarou.h"
#include "model/textes_editeur.h"
#include "model/undo.h"

namespace {

// A frame's Debut and Fin may lie in either order, so min and max sort them into a proper box.
// Other elements give a box of no size, whose edges and centre are the same point.
TRectF boite(const TObjet& o) {
    if (const auto* f = dynamic_cast<const TFrame*>(&o))
        return {std::min(f->Debut.X, f->Fin.X), std::min(f->Debut.Y, f->Fin.Y),
                std::max(f->Debut.X, f->Fin.X), std::max(f->Debut.Y, f->Fin.Y)};
    return {o.Point().X, o.Point().Y, o.Point().X, o.Point().Y};
}

// Nearest multiple of pas, which must not be 0. In the default rounding mode a half goes to the
// even multiple: with pas 10, 25 gives 20 and 35 gives 40.
float arrondi(float v, float pas) {
    return pas * std::nearbyint(v / pas);
}

struct TElementAligne {
    const char* nom;
    TAlignement alignement;
};
// An entry's position here is also its index in alignementItems, filled by construitAlignement.
constexpr std::array<TElementAligne, 6> itemsAlignement{{
    {"AligneGaucheItem", TAlignement::gauche},
    {"AligneDroiteItem", TAlignement::droite},
    {"AligneHautItem", TAlignement::haut},
    {"AligneBasItem", TAlignement::bas},
    {"AligneCentreHItem", TAlignement::centreHorizontal},
    {"AligneCentreVItem", TAlignement::centreVertical},
}};

}  // namespace

int nombreAlignables(const std::vector<TObjet*>& objets) {
    return static_cast<int>(
        std::count_if(objets.begin(), objets.end(), [](const TObjet* o) { return !estLien(*o); }));
}

std::vector<TPointF> decalagesAlignement(const std::vector<TObjet*>& objets, TAlignement alignement,
                                         float pas) {
    // Sized for the whole list, links included, so that r[i] belongs to objets[i]; entries of
    // links are left untouched.
    std::vector<TPointF> r(objets.size());
    if (nombreAlignables(objets) < 2) return r;
    // Starts inside out, so the first box replaces all four sides. lowest() is needed on the right
    // and bottom: min() is the smallest positive float and would beat negative coordinates.
    TRectF tout{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const TObjet* o : objets) {
        if (estLien(*o)) continue;
        const TRectF b = boite(*o);
        tout = {std::min(tout.Left, b.Left), std::min(tout.Top, b.Top), std::max(tout.Right, b.Right),
                std::max(tout.Bottom, b.Bottom)};
    }
    const float milieuX = arrondi((tout.Left + tout.Right) / 2, pas);
    const float milieuY = arrondi((tout.Top + tout.Bottom) / 2, pas);
    for (std::size_t i = 0; i < objets.size(); ++i) {
        if (estLien(*objets[i])) continue;
        const TRectF b = boite(*objets[i]);
        switch (alignement) {
            case TAlignement::gauche:
                r[i].X = tout.Left - b.Left;
                break;
            case TAlignement::droite:
                r[i].X = tout.Right - b.Right;
                break;
            case TAlignement::haut:
                r[i].Y = tout.Top - b.Top;
                break;
            case TAlignement::bas:
                r[i].Y = tout.Bottom - b.Bottom;
                break;
            // Both terms are rounded, so the offset is a whole number of steps. With pas 10 and
            // milieuX 40, a frame from 0 to 30 has its centre 15 rounded to 20 and moves by 20:
            // its edges stay on the grid, its true centre lands at 35.
            case TAlignement::centreHorizontal:
                // One vertical line through the centres; a frame's centre may fall between two steps.
                r[i].X = milieuX - arrondi((b.Left + b.Right) / 2, pas);
                break;
            case TAlignement::centreVertical:
                r[i].Y = milieuY - arrondi((b.Top + b.Bottom) / 2, pas);
                break;
        }
    }
    return r;
}

std::vector<TPointF> decalagesRepartition(const std::vector<TObjet*>& objets, bool horizontal, float pas) {
    std::vector<TPointF> r(objets.size());
    std::vector<std::size_t> ordre;
    const auto centre = [&](std::size_t i) {
        const TRectF b = boite(*objets[i]);
        return horizontal ? (b.Left + b.Right) / 2 : (b.Top + b.Bottom) / 2;
    };
    for (std::size_t i = 0; i < objets.size(); ++i)
        if (!estLien(*objets[i])) ordre.push_back(i);
    // With fewer than three elements there is nothing between the two ends to move.
    if (ordre.size() < 3) return r;
    // Ties keep the list order, so the same selection always spaces the same way.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return centre(a) < centre(b); });
    const float premier = centre(ordre.front());
    const float ecart = (centre(ordre.back()) - premier) / static_cast<float>(ordre.size() - 1);
    // The two ends are skipped. Targets are computed from the first centre, so rounding does not
    // add up: centres 0, 10, 50, 100 with pas 10 give a gap of 33.3, targets 30 and 70, and
    // offsets of 20 for both middle elements.
    for (std::size_t k = 1; k + 1 < ordre.size(); ++k) {
        const std::size_t i = ordre[k];
        const float d = arrondi(premier + ecart * static_cast<float>(k), pas) - arrondi(centre(i), pas);
        (horizontal ? r[i].X : r[i].Y) = d;
    }
    return r;
}

void TVoltaroMainForm::construitAlignement() {
    EditionItem->addSeparator();
    AligneMenu = EditionItem->addMenu(QString::fromStdString(texteMenu("AligneMenu")));
    AligneMenu->menuAction()->setObjectName("AligneMenu");
    for (std::size_t i = 0; i < itemsAlignement.size(); ++i) {
        QAction* a = AligneMenu->addAction(QString::fromStdString(texteMenu(itemsAlignement[i].nom)));
        a->setObjectName(itemsAlignement[i].nom);
        // Copied into the lambda by value, because the action fires long after the loop and its
        // index are gone.
        const TAlignement alignement = itemsAlignement[i].alignement;
        connect(a, &QAction::triggered, this, [this, alignement] { AligneSelection(alignement); });
        alignementItems.at(i) = a;
    }
    AligneMenu->addSeparator();
    RepartitHItem = AligneMenu->addAction(QString::fromStdString(texteMenu("RepartitHItem")));
    RepartitHItem->setObjectName("RepartitHItem");
    RepartitVItem = AligneMenu->addAction(QString::fromStdString(texteMenu("RepartitVItem")));
    RepartitVItem->setObjectName("RepartitVItem");
    connect(RepartitHItem, &QAction::triggered, this, [this] { RepartitSelection(true); });
    connect(RepartitVItem, &QAction::triggered, this, [this] { RepartitSelection(false); });
}

void TVoltaroMainForm::actualiseAlignement() {
    // Outside eNone the count is taken as 0, which disables the whole submenu.
    const int n = etat == eNone ? nombreAlignables(selection.elements()) : 0;
    for (QAction* a : alignementItems) a->setEnabled(n >= 2);
    RepartitHItem->setEnabled(n >= 3);
    RepartitVItem->setEnabled(n >= 3);
    AligneMenu->menuAction()->setEnabled(n >= 2);
}

// decalages must hold one entry per selected element, in selection order.
void TVoltaroMainForm::decaleParElement(const std::vector<TPointF>& decalages) {
    auto record = std::make_unique<Tsauvegarde>();
    const std::vector<TObjet*>& objets = selection.elements();
    for (std::size_t i = 0; i < objets.size(); ++i) {
        if (decalages[i].X == 0 && decalages[i].Y == 0) continue;
        // The state is recorded before Offset, so that undo finds the position from before the
        // move.
        record->AjouteEtat(objets[i]);
        objets[i]->Offset(decalages[i].X, decalages[i].Y);
    }
    // Already aligned: nothing to undo.
    if (record->vide()) return;
    pileSauvegarde.push(std::move(record));
    suitJournal();
    montreSelection();
}

void TVoltaroMainForm::AligneSelection(TAlignement alignement) {
    if (etat != eNone) return;
    // The offsets are computed from the selection as it is now and applied at once, so the two
    // lists match in size and order.
    decaleParElement(decalagesAlignement(selection.elements(), alignement, selection.pas()));
}

void TVoltaroMainForm::RepartitSelection(bool horizontal) {
    if (etat != eNone) return;
    decaleParElement(decalagesRepartition(selection.elements(), horizontal, selection.pas()));
}
