/*
 * Drags an element's name, or a dipole's value, to a new place. While the mouse moves, only Fpoint
 * changes and a grey copy of the text is drawn there; the new place is set at the release, through
 * deplaceNom or deplaceValeur. Giving the drag up therefore only has to forget the target.
 */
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
    return libelleSousLaSouris(p).objet;
}

TLibellePris TGlisseNom::libelleSousLaSouris(TPointF p) const {
    // Dividing by the zoom keeps the margin at 2 screen pixels: at zoom 2 it is 1 in model points.
    const TLibellePris pris = libelleSousLePoint(p, margeNom / static_cast<float>(Ff.Vue->zoom()));
    // A name lying on the element's body is refused, which leaves the press to other gestures; a
    // value is accepted even there.
    if (pris.objet == nullptr || (!pris.valeur && nomSurLeCorps(*pris.objet))) return {};
    return pris;
}

bool TGlisseNom::prend(const TAppui& appui) {
    if (appui.touches & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    const TLibellePris pris = libelleSousLaSouris(appui.point);
    TObjet* o = pris.objet;
    if (o == nullptr) return false;
    Ff.videSelection();
    // Replaces the element the press had picked, since a label can lie nearer to another element
    // than to its own.
    Ff.objetCourant = o;
    Fobjet = o;
    Fvaleur = pris.valeur;
    Fpoint = appui.point;
    Ff.edition().active(*this);
    Ff.PaintBox->setCursor(Qt::ClosedHandCursor);
    return true;
}

// Another button drops the move here, whereas the group's drag keeps it.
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
    const std::optional<TValeur> valeur = Fvaleur;
    Fvaleur.reset();
    bool deplace = false;
    if (o != nullptr && indexObjet(o) >= 0) {
        auto* d = valeur ? dynamic_cast<TDipole*>(o) : nullptr;
        deplace = d != nullptr ? deplaceValeur(*d, *valeur, point) : !valeur && deplaceNom(*o, point);
    }
    if (deplace) Ff.suitJournal();
    Ff.edition().repos();
    Ff.AideLabel->clear();
    Ff.PaintBox->setCursor(Qt::ArrowCursor);
    Ff.PaintBox->update();
}

void TGlisseNom::annule() {
    Fobjet = nullptr;
    Fvaleur.reset();
}

void TGlisseNom::dessine(TCanvas& canvas) const {
    if (Fobjet == nullptr || indexObjet(Fobjet) < 0) return;
    canvasCourant = &canvas;
    const TEtatPinceau avant = canvas.etat;
    canvas.etat.couleurRemplissage = couleurFantome;
    const auto* d = Fvaleur ? dynamic_cast<const TDipole*>(Fobjet) : nullptr;
    traceLibelle(Fpoint, 0, 0, d != nullptr ? texteValeur(*d, *Fvaleur) : Fobjet->Fnom, true);
    // Without this the grey fill would carry over to whatever is drawn next on the canvas.
    canvas.etat = avant;
}

std::string TGlisseNom::texteAide() const {
    return texteGlisseNom();
}
