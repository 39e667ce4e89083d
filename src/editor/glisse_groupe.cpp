/*
 * Moves the selected group in whole grid steps and yields one undo record for the move. A press
 * that appuiSurGroupe accepts makes TGlisseGroupe save the elements' states; mouse moves then
 * shift the elements themselves, and a release or another button's press ends the drag. Favant
 * doubles as the sign of a drag in progress, so suit() and annule() do nothing without commence().
 */
#include "editor/glisse_groupe.h"

#include <QLabel>
#include <cmath>

#include "editor/geste_repos.h"
#include "editor/noyau_edition.h"
#include "editor/voltarou.h"
#include "model/textes_editeur.h"

namespace {
float arrondi(float v, float pas) {
    return pas * std::nearbyint(v / pas);
}
}  // namespace

void TGlisseGroupe::commence(const TSelection& groupe, TPointF depart) {
    Favant = std::make_unique<Tsauvegarde>();
    for (TObjet* o : groupe) Favant->AjouteEtat(o);
    Fdepart = depart;
    Fdecalage = {};
}

// The wanted shift is measured from the press, and only its difference from the shift already
// applied is added, so rounding does not build up. With a step of 10, a mouse 17 from the press
// wants 20; if 10 is applied, the elements move 10 more.
bool TGlisseGroupe::suit(const TSelection& groupe, TPointF point) {
    if (!Favant) return false;
    const float pas = groupe.pas();
    const TPointF voulu{arrondi(point.X - Fdepart.X, pas), arrondi(point.Y - Fdepart.Y, pas)};
    const float dx = voulu.X - Fdecalage.X;
    const float dy = voulu.Y - Fdecalage.Y;
    if (dx == 0 && dy == 0) return false;
    for (TObjet* o : groupe) o->Offset(dx, dy);
    Fdecalage = voulu;
    return true;
}

std::unique_ptr<Tsauvegarde> TGlisseGroupe::finit(const TSelection& groupe, TPointF point) {
    suit(groupe, point);
    std::unique_ptr<Tsauvegarde> record = std::move(Favant);
    // Must be read before Fdecalage is cleared; a group dragged out and back has a zero shift, so
    // its record is dropped.
    const bool bouge = Fdecalage.X != 0 || Fdecalage.Y != 0;
    Fdecalage = {};
    return bouge ? std::move(record) : nullptr;
}

void TGlisseGroupe::annule() {
    // From the states taken at the press, not from the selection: Escape empties the selection
    // before it gives the drag up.
    if (!Favant) return;
    Favant->Restaure();
    Favant.reset();
    Fdecalage = {};
}

bool TGesteGroupe::prend(const TAppui& appui) {
    if (!appuiSurGroupe(Ff)) return false;
    Fglisse.commence(Ff.selection, appui.point);
    Ff.edition().active(*this);
    Ff.PaintBox->setCursor(Qt::PointingHandCursor);
    return true;
}

void TGesteGroupe::appuie(const TAppui& appui) {
    finit(appui.point);
}

void TGesteGroupe::bouge(TPointF point) {
    if (Fglisse.suit(Ff.selection, point)) Ff.PaintBox->update();
    Ff.PaintBox->setCursor(Qt::SizeAllCursor);
}

void TGesteGroupe::relache(Qt::MouseButton /*bouton*/, TPointF point) {
    finit(point);
}

std::string TGesteGroupe::texteAide() const {
    return texteSelection(static_cast<int>(Ff.selection.size()));
}

void TGesteGroupe::finit(TPointF point) {
    if (std::unique_ptr<Tsauvegarde> record = Fglisse.finit(Ff.selection, point)) {
        pileSauvegarde.push(std::move(record));
        Ff.suitJournal();
    }
    Ff.edition().repos();
    Ff.montreSelection();
}
