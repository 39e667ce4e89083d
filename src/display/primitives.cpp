// The primitives and the prologue shared by every symbol.
//
// No primitive saves or restores the pen state: a circle leaves the stroke thickness at 1, a text
// leaves the fill solid and the font bold, and the next call inherits that, as on the screen.
#include "display/primitives.h"

#include "display/dialecte.h"

TCanvas* canvasCourant = nullptr;

void traceLigne(TPointF A, TPointF B) {
    canvasCourant->DrawLine(A, B, 1);
}

void traceRectangle(TPointF A, TPointF B) {
    const TRectF r{A.X, A.Y, B.X, B.Y};
    canvasCourant->DrawRect(r, 1);
    canvasCourant->FillRect(r, 1);
}

void traceCercle(TPointF C, float r, bool plein) {
    canvasCourant->etat.epaisseur = 1;
    const TRectF boite{C.X - r, C.Y - r, C.X + r, C.Y + r};
    if (plein) {
        canvasCourant->etat.remplissage = TGenreRemplissage::plein;
        canvasCourant->FillEllipse(boite, 1);
    } else {
        canvasCourant->DrawEllipse(boite, 1);
    }
}

void traceArc(TPointF C, float r, float debut, float balayage) {
    canvasCourant->etat.epaisseur = 1;
    canvasCourant->DrawArc(C, {r, r}, debut, balayage, 1);
}

void traceTexte(TPointF P, const std::string& S) {
    const float w = canvasCourant->TextWidth(S);
    const float h = canvasCourant->TextHeight(S);
    canvasCourant->etat.remplissage = TGenreRemplissage::plein;
    canvasCourant->etat.gras = true;
    canvasCourant->FillText({P.X - w / 2, P.Y - h / 2, P.X + w / 2, P.Y + h / 2}, S, 1);
}

void TObjet::AfficheBorne(int i) const {
    // The dot marks where the wire joins: on a body stretched to its node, the terminal itself may
    // lie inside the body.
    if (canvasCourant->marquesEdition)
        traceCercle(atteintSonNoeud(*this, i) ? getNoeud(i).FPointF : getBorne(i), 3, true);
}

void TObjet::Affiche(TAlphaColor couleur) {
    TEtatPinceau& e = canvasCourant->etat;
    e.couleurRemplissage = couleur;
    e.couleurTrait = couleur;
    e.tiret = TTiret::continu;
    e.taillePolice = 12;
    e.trait = TGenreTrait::plein;
    e.epaisseur = 1;
    // A terminal has its dot once discovery gave it a node; an index past the node list is no node.
    for (int i = 1; i <= Nbornes; ++i) {
        const int k = indexBorne(i);
        if (k > 0 && k < listeNoeuds.Count()) AfficheBorne(i);
    }
    e.remplissage = TGenreRemplissage::aucun;
}

void TNoeud::Affiche(TChemin& FPath) const {
    FPath.MoveTo({FPointF.X - 3, FPointF.Y - 3});
    FPath.LineTo({FPointF.X + 3, FPointF.Y - 3});
    FPath.LineTo({FPointF.X + 3, FPointF.Y + 3});
    FPath.LineTo({FPointF.X - 3, FPointF.Y + 3});
    FPath.LineTo({FPointF.X - 3, FPointF.Y - 3});
}
