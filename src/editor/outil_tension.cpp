/*
 * Draws a voltage arrow between two terminals over two presses. The first goes through commence,
 * which creates the arrow and shows the rubber line; moves reach suit; the second goes through
 * finit, which returns the finished arrow for appuie to add to the object list. A failed start or
 * a second press returns the editor to rest.
 */
#include "editor/outil_tension.h"

#include "editor/noyau_edition.h"
#include "editor/pointage.h"
#include "editor/voltarou.h"

TForme& TOutilTension::ligne() const {
    return *Ff.Line;
}

bool TOutilTension::commence(TObjet* depart, int borne) {
    if (depart == nullptr || borne == 0) return false;
    Ftension = TTension::Create();
    Ftension->Debut = depart;
    Ftension->BorneDebut = borne;
    // A junction made by this press has no node until the next discovery: its own position is where
    // the arrow starts.
    const TPointF P =
        depart->indexBorne(borne) != 0 ? depart->getNoeud(borne).FPointF : depart->getBorne(borne);
    ligne().etire(QPointF(P.X, P.Y), QPointF(P.X + 20, P.Y + 20));
    ligne().show();
    ligne().raise();
    return true;
}

void TOutilTension::suit(TPointF p) {
    if (ligne().isVisible()) ligne().etire(ligne().ancre(), QPointF(p.X, p.Y));
}

std::unique_ptr<TTension> TOutilTension::finit(TObjet* arrivee, int borne) {
    ligne().hide();
    // Moved out before the checks, so Ftension is empty on each return and an arrow without an end
    // is destroyed here.
    std::unique_ptr<TTension> tension = std::move(Ftension);
    if (arrivee == nullptr || borne <= 0 || !tension) return nullptr;
    tension->Fin = arrivee;
    tension->BorneFin = borne;
    return tension;
}

void TOutilTension::appuie(const TAppui& appui) {
    TVoltaroMainForm& f = Ff;
    if (f.objetCourant == nullptr) f.CreeCarrefour(appui.point.X, appui.point.Y);
    if (!Ftension) {
        if (!commence(f.objetCourant, f.borneCourante)) f.edition().repos();
        return;
    }
    // Going to rest swaps the active gesture without calling annule on this one, so finit still
    // finds Ftension.
    f.edition().repos();
    if (std::unique_ptr<TTension> fini = finit(f.objetCourant, f.borneCourante)) {
        TTension* tension = fini.release();
        listeObjets.Add(tension);
        f.EnregistreAjout(tension);
        tension->ChercheNoeuds();
    }
    f.BidonBtn->setFocus();
}

void TOutilTension::bouge(TPointF point) {
    pointeCible(Ff, point, TCible::noeudOuBorne);
    if (Ftension) suit(point);
}
