#include "editor/outil_tension.h"

#include "editor/voltarou.h"

bool TOutilTension::commence(TObjet* depart, int borne) {
    if (depart == nullptr || borne == 0) return false;
    Ftension = TTension::Create();
    Ftension->Debut = depart;
    Ftension->BorneDebut = borne;
    // A junction made by this press has no node until the next discovery: its own position is where
    // the arrow starts.
    const TPointF P =
        depart->indexBorne(borne) != 0 ? depart->getNoeud(borne).FPointF : depart->getBorne(borne);
    Fligne.etire(QPointF(P.X, P.Y), QPointF(P.X + 20, P.Y + 20));
    Fligne.show();
    Fligne.raise();
    return true;
}

void TOutilTension::suit(TPointF p) {
    if (Fligne.isVisible()) Fligne.etire(Fligne.ancre(), QPointF(p.X, p.Y));
}

std::unique_ptr<TTension> TOutilTension::finit(TObjet* arrivee, int borne) {
    Fligne.hide();
    std::unique_ptr<TTension> tension = std::move(Ftension);
    if (arrivee == nullptr || borne <= 0 || !tension) return nullptr;
    tension->Fin = arrivee;
    tension->BorneFin = borne;
    return tension;
}
