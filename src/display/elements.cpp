// The screen symbols of the kinds that are not components: grounds, wires, voltage arrows, junction
// nodes, free texts and frames.
//
// A voltage arrow takes the middle of its two nodes as its Point at every paint, and a text is
// always drawn level; both keep these values afterwards.
#include <cmath>

#include "display/dialecte.h"
#include "display/libelle.h"
#include "display/symboles.h"
#include "latex/latex.h"
#include "model/routes.h"
#include "model/texte_libre.h"
#include "model/voltaroker.h"

void TMonopole::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    TEtatPinceau& e = canvasCourant->etat;
    e.epaisseur = 1;
    if (!symbolesSimples) {
        monopoleDialecte(*this);
        return;
    }
    ligneRel(*this, {0, 20}, {0, 0});
    // An antenna shows the ground of its ModeleM: the symbol depends on ModeleM alone.
    switch (ModeleM) {
        case mTerre:
            ligneRel(*this, {-15, 20}, {15, 20});
            ligneRel(*this, {-10, 25}, {10, 25});
            ligneRel(*this, {-5, 30}, {5, 30});
            break;
        case mTrait:
            e.epaisseur = 3;
            ligneRel(*this, {-20, 20}, {20, 20});
            e.epaisseur = 1;
            break;
        case mTriangle:
            ligneRel(*this, {-10, 20}, {10, 20});
            ligneRel(*this, {-10, 20}, {0, 40});
            ligneRel(*this, {10, 20}, {0, 40});
            break;
        case mChassis:
            ligneRel(*this, {-20, 20}, {20, 20});
            for (int i = -2; i <= 2; ++i) {
                const auto x = static_cast<float>(10 * i);
                ligneRel(*this, {x, 20}, {x + 10, 30});
            }
            break;
    }
}

// Whether the dialect drawing of e reaches terminal b's node itself (a body between the nodes, a
// connector from the node to an anchor), as the exports do: a wire there starts at the node, and a
// stub from the terminal to the node would be a line that neither compiled picture has. Where e is
// drawn at its own place and the exports wire its terminal to the node, the wire starts at the
// terminal.
bool atteintSonNoeud(const TObjet& e, int b) {
    if (symbolesSimples) return false;
    const int k = e.indexBorne(b);
    if (k <= 0 || k >= listeNoeuds.Count()) return false;
    switch (e.genreObjet()) {
        case Un_dipole: {
            const auto& d = static_cast<const TDipole&>(e);
            return d.Modele != dNot && !dipoleASesBornes(d);
        }
        case Un_tripole: {
            const auto& t = static_cast<const TTripole&>(e);
            switch (t.Modele) {
                case tpotar:
                    return b == 3 || !bornesConfondues(t, 1, 2);
                case tnpn:
                case tpnp:
                case tMixer:
                    return true;
                case AO:
                case tSwitch:
                case tCirculator:
                case tAND:
                case tOR:
                case tNAND:
                case tNOR:
                case tXOR:
                    return modeTikz;
            }
            return false;
        }
        case Un_quadripole:
            return modeTikz;
        case Un_monopole:
        case Un_lien:
        case Un_Carrefour:
        case Une_tension:
        case Un_texte:
        case Un_frame:
            return false;
    }
    return false;
}

void Tlien::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    // TeX's wires are thin; the sketches draw them bold.
    canvasCourant->etat.epaisseur = symbolesSimples ? 2 : 1;
    canvasCourant->etat.trait = TGenreTrait::plein;
    // A wire still being drawn has no end yet: its path starts or stops at its route.
    TChemin chemin;
    const auto ajoute = [&chemin](TPointF p) {
        if (chemin.pas.empty())
            chemin.MoveTo(p);
        else
            chemin.LineTo(p);
    };
    if (Debut != nullptr && !atteintSonNoeud(*Debut, BorneDebut)) ajoute(Debut->getBorne(BorneDebut));
    if (Debut != nullptr && Nbornes == 0 && atteintSonNoeud(*Debut, BorneDebut))
        ajoute(Debut->getNoeud(BorneDebut).FPointF);
    for (const int k : noeudsChemin()) ajoute(noeudDuChemin(k).FPointF);
    if (Fin != nullptr)
        ajoute(atteintSonNoeud(*Fin, BorneFin) ? Fin->getNoeud(BorneFin).FPointF : Fin->getBorne(BorneFin));
    canvasCourant->DrawPath(chemin, 1);
}

void TTension::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    nomDessine = {};
    if (!symbolesSimples) {
        tensionDialecte(*this);
        return;
    }
    const std::optional<TPointF> p1 = boutFleche(*this, 1), p2 = boutFleche(*this, 2);
    if (!p1 || !p2) {
        flecheSansPlace(*this);
        return;
    }
    const TPointF n1 = *p1;
    const TPointF n2 = *p2;
    traceLigne(n1, n2);
    // Open head at the second node, its two strokes 15 pixels back along the arrow and 5 aside.
    const double theta = std::atan2(static_cast<double>(n1.Y) - n2.Y, static_cast<double>(n1.X) - n2.X);
    const double c = std::cos(theta), s = std::sin(theta);
    traceLigne(n2, {static_cast<float>(n2.X + 15 * c - 5 * s), static_cast<float>(n2.Y + 15 * s + 5 * c)});
    traceLigne(n2, {static_cast<float>(n2.X + 15 * c + 5 * s), static_cast<float>(n2.Y + 15 * s - 5 * c)});
    FPointF = {static_cast<float>((static_cast<double>(n1.X) + n2.X) / 2),
               static_cast<float>((static_cast<double>(n1.Y) + n2.Y) / 2)};
    // Fangle follows the arrow (node discovery), so the label sits on its right-hand side.
    const TPointF ici = PointRel(0, static_cast<float>(-4 * LabelOffset));
    traceTexte(ici, Fnom);
    // Where offset 0 stands, and one pixel from there to the frame's right: what a drag of the label
    // needs.
    if (!Fnom.empty()) {
        const float w = canvasCourant->TextWidth(Fnom) / 2, h = canvasCourant->TextHeight(Fnom) / 2;
        nomDessine = {true,    {ici.X - w, ici.Y - h}, {ici.X + w, ici.Y + h}, pnDefaut,
                      FPointF, PointRel(0, 1)};
    }
}

void TCarrefour::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    nomDessine = {};
    if (!symbolesSimples) {
        carrefourDialecte(*this);
        return;
    }
    canvasCourant->etat.remplissage = TGenreRemplissage::plein;
    traceCercle(Point(), 5, Fconnected);
    // Fangle holds the direction of the label.
    if (!Fnom.empty()) {
        const TPointF c = PointRel(10, 0);
        traceTexte(c, Fnom);
        const float w = canvasCourant->TextWidth(Fnom) / 2, h = canvasCourant->TextHeight(Fnom) / 2;
        nomDessine = {true, {c.X - w, c.Y - h}, {c.X + w, c.Y + h}, pnDefaut, {}, {}};
    }
}

void TTexte::Affiche(TAlphaColor) {
    // No prologue: a text keeps the fill colour and font size the previous drawing left, so it
    // does not turn red as the current element.
    Fangle = 0;
    if (!symbolesSimples) {
        // circuitikz centres the text on its point; pst-circ puts it to the right.
        traceLibelle(Point(), modeTikz ? 0.0f : 1.0f, 0, Fnom, !tapeEnTexte(Fnom), modeTikz ? 0.0f : 7.0f);
        return;
    }
    traceTexte(Point(), Fnom);
}

void TFrame::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    TEtatPinceau& e = canvasCourant->etat;
    // Dashed in both dialects and in the sketches, as both pictures draw it.
    e.tiret = TTiret::tirets;
    traceRectangle(Debut, Fin);
    e.tiret = TTiret::continu;
    // The resize handles at both corners.
    if (canvasCourant->marquesEdition)
        for (const TPointF p : {Debut, Fin}) traceRectangle({p.X - 3, p.Y - 3}, {p.X + 3, p.Y + 3});
}
