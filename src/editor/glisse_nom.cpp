#include "editor/glisse_nom.h"

#include <QLabel>

#include "display/libelle.h"
#include "display/noms_dessines.h"
#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "editor/vue.h"
#include "model/positions_noms.h"
#include "model/textes_editeur.h"

namespace {
// How far off a name's box a press still picks it, in screen pixels.
constexpr float margeNom = 2;
}  // namespace

TObjet* TGlisseNom::sousLaSouris(TPointF p) const {
    TObjet* o = nomSousLePoint(p, margeNom / static_cast<float>(Ff.Vue->zoom()));
    return o != nullptr && !nomSurLeCorps(*o) ? o : nullptr;
}

bool TGlisseNom::prend(const TAppui& appui) {
    if (appui.touches & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    TObjet* o = sousLaSouris(appui.point);
    if (o == nullptr) return false;
    Ff.videSelection();
    Ff.objetCourant = o;
    Fobjet = o;
    Fpoint = appui.point;
    Ff.edition().active(*this);
    Ff.PaintBox->setCursor(Qt::ClosedHandCursor);
    return true;
}

void TGlisseNom::appuie(const TAppui& /*appui*/) {
    annule();
    Ff.edition().repos();
    Ff.PaintBox->update();
}

void TGlisseNom::bouge(TPointF point) {
    Fpoint = point;
    Ff.PaintBox->update();
}

void TGlisseNom::relache(Qt::MouseButton /*bouton*/, TPointF point) {
    TObjet* o = Fobjet;
    Fobjet = nullptr;
    // The element may have left the list meanwhile (an undo from the keyboard during the drag).
    if (o != nullptr && indexObjet(o) >= 0 && deplaceNom(*o, point)) Ff.suitJournal();
    Ff.edition().repos();
    Ff.AideLabel->clear();
    Ff.PaintBox->setCursor(Qt::ArrowCursor);
    Ff.PaintBox->update();
}

void TGlisseNom::annule() {
    Fobjet = nullptr;
}

void TGlisseNom::dessine(TCanvas& canvas) const {
    if (Fobjet == nullptr || indexObjet(Fobjet) < 0) return;
    canvasCourant = &canvas;
    const TEtatPinceau avant = canvas.etat;
    canvas.etat.couleurRemplissage = couleurFantome;
    traceLibelle(Fpoint, 0, 0, Fobjet->Fnom, true);
    canvas.etat = avant;
}

std::string TGlisseNom::texteAide() const {
    return texteGlisseNom();
}
