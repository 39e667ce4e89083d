#include "editor/glisse_element.h"

#include <QLabel>

#include "editor/noyau_edition.h"
#include "editor/voltarou.h"

namespace {
// Whether a drag moved the element from its state avant: a frame moves one of its corners, every
// other element its point.
bool aBouge(const TObjet& o, const TObjet& avant) {
    if (const auto* cadre = dynamic_cast<const TFrame*>(&o)) {
        const auto& debut = static_cast<const TFrame&>(avant);
        return cadre->Debut != debut.Debut || cadre->Fin != debut.Fin;
    }
    return o.Point() != avant.Point();
}
}  // namespace

bool TGlisseElement::prend(const TAppui& appui) {
    TObjet* o = Ff.objetCourant;
    if (o == nullptr) return false;
    Ff.videSelection();
    o->SavePosition(appui.point.X, appui.point.Y);
    Favant = std::make_unique<Tsauvegarde>(o, uModif);
    Ff.edition().active(*this);
    Ff.PaintBox->setCursor(Qt::PointingHandCursor);
    return true;
}

void TGlisseElement::appuie(const TAppui& /*appui*/) {
    finit();
    Ff.edition().repos();
}

void TGlisseElement::bouge(TPointF point) {
    if (Ff.objetCourant != nullptr) Ff.objetCourant->SetPosition(point.X, point.Y);
    Ff.PaintBox->update();
    Ff.PaintBox->setCursor(Qt::PointingHandCursor);
}

void TGlisseElement::relache(Qt::MouseButton /*bouton*/, TPointF point) {
    if (Ff.objetCourant != nullptr) Ff.objetCourant->SetPosition(point.X, point.Y);
    finit();
    Ff.edition().repos();
    Ff.AideLabel->clear();
    Ff.PaintBox->update();
}

void TGlisseElement::annule() {
    if (!Favant) return;
    if (indexObjet(Favant->objetSauve()) >= 0) Favant->Restaure();
    Favant.reset();
}

void TGlisseElement::finit() {
    // However short the drag, an element that changed place is an edit: Undo must take back the
    // move, not what came before it.
    std::unique_ptr<Tsauvegarde> record = std::move(Favant);
    if (!record || indexObjet(record->objetSauve()) < 0) return;
    if (!aBouge(*record->objetSauve(), *record->copie())) return;
    pileSauvegarde.push(std::move(record));
    Ff.suitJournal();
}
