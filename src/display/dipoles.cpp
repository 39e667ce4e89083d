// The screen symbols of the two-terminal components: a sketch per model in pixels, with the label
// and, for the models that carry them, the current and voltage arrows.
//
// A dipole hung between two junction nodes is first moved to their middle, and keeps that place:
// hit testing, saving and export see it after the paint.
#include <cmath>
#include <numbers>

#include "display/dialecte.h"
#include "display/symboles.h"
#include "model/positions_noms.h"
#include "model/voltaroker.h"

namespace {

void boite(const TDipole& d, const char* mot) {
    rectangleRel(d, {-20, -10}, {20, 10});
    traceTexte(d.Point(), mot);
}

// A name the user put on one side of the axis goes there, out of the body.
void etiquette(TDipole& d, TPointRel p) {
    if (d.positionNom != pnDefaut && nomDeplacable(d)) p = {0, d.positionNom == pnDessus ? -18.0f : 18.0f};
    const TPointF c = d.PointRel(p.larg, p.haut);
    traceTexte(c, d.Fnom);
    if (d.Fnom.empty()) return;
    const float w = canvasCourant->TextWidth(d.Fnom) / 2, h = canvasCourant->TextHeight(d.Fnom) / 2;
    TPositionNom cote = pnDefaut;
    if (p.haut != 0) cote = p.haut < 0 ? pnDessus : pnDessous;
    d.nomDessine = {true, {c.X - w, c.Y - h}, {c.X + w, c.Y + h}, cote, d.getBorne(1), d.getBorne(2)};
}

// The word in the filter's box, in the interface language.
const char* motFiltre(gFiltre f) {
    switch (f) {
        case pBas:
            return anglais ? "lowp" : "pBas";
        case pBande:
            return anglais ? "bandp" : "pBande";
        case pHaut:
            return anglais ? "highp" : "pHaut";
        case cBande:
            return anglais ? "notch" : "cBande";
    }
    return "filtre";
}

// Plates of a capacitor and its leads.
void condensateur(const TDipole& d) {
    ligneRel(d, {-6, -10}, {-6, 10});
    ligneRel(d, {6, -10}, {6, 10});
    ligneRel(d, {-20, 0}, {-6, 0});
    ligneRel(d, {20, 0}, {6, 0});
}

// The inductor's three bumps are half ellipses whose radii and start depend on the quarter turn:
// the canvas arc is not turned with the element, so only the four right-angle positions draw them.
void bobine(const TDipole& d) {
    ligneRel(d, {-20, 0}, {-15, 0});
    struct Arcs {
        float rx, ry, debut;
    };
    Arcs a{};
    bool dessine = true;
    switch (d.Fangle) {
        case 0:
            a = {5, 20, 0};
            break;
        case 2:
            a = {20, 5, -90};
            break;
        case 4:
            a = {5, 20, -180};
            break;
        case 6:
            a = {20, 5, -270};
            break;
        default:
            dessine = false;
    }
    if (dessine)
        for (float larg : {-10.0f, 0.0f, 10.0f})
            canvasCourant->DrawArc(d.PointRel(larg, 0), {a.rx, a.ry}, a.debut, -180, 1);
    ligneRel(d, {20, 0}, {15, 0});
}

// Triangle and bar of the diode family; the LED adds its two light strokes to the same path.
void diode(TDipole& d) {
    TChemin chemin;
    ajouteTrait(chemin, d, {{10, 0}, {-10, 10}, {-10, -10}, {10, 0}});
    if (d.Modele == dZener)
        ajouteTrait(chemin, d, {{5, -10}, {10, -8}, {10, 8}, {15, 10}});
    else
        ajouteTrait(chemin, d, {{10, -10}, {10, 10}});
    if (d.Modele == dLed) {
        ajouteTrait(chemin, d, {{2, -8}, {5, -12}});
        ajouteTrait(chemin, d, {{-5, -8}, {-2, -12}});
    }
    canvasCourant->DrawPath(chemin, 1);
    etiquette(d, {0, 18});
}

// The current arrow sits on the lead beyond terminal 2 (terminal 1 when inverted) and points at the
// element; the voltage arrow runs beside the element on its +haut side.
void fleches(const TDipole& d) {
    if (!d.courant.empty()) {
        const float s = d.inverseCourant ? -1 : 1;
        triangleRel(d, {40 * s, 0}, {50 * s, 5}, {50 * s, -5});
    }
    if (!d.tension.empty()) {
        float s = 1;
        if (d.inverseTension) s = -s;
        if (d.inverseCourant) s = -s;
        // Set above the axis by the user, the arrow goes there as the exported ones do.
        const float h = d.positionTension == pnDessus && valeurDeplacable(d, vTension) ? -20.0f : 20.0f;
        ligneRel(d, {-20 * s, h}, {20 * s, h});
        triangleRel(d, {-20 * s, h}, {-10 * s, h + 5}, {-10 * s, h - 5});
    }
}

}  // namespace

void TDipole::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    nomDessine = {};
    valeursDessinees = {};
    recentreEntreCarrefours(*this);
    if (!symbolesSimples) {
        dipoleDialecte(*this);
        return;
    }
    bool avecFleches = false;
    switch (Modele) {
        case dR:
            if (zigzag) {
                TChemin chemin;
                ajouteTrait(
                    chemin, *this,
                    {{-20, 0}, {-16, -10}, {-10, 10}, {-3, -10}, {3, 10}, {10, -10}, {16, 10}, {20, 0}});
                canvasCourant->DrawPath(chemin, 1);
                etiquette(*this, {0, 18});
            } else {
                TChemin chemin;
                ajouteTrait(chemin, *this, {{-20, -10}, {-20, 10}, {20, 10}, {20, -10}, {-20, -10}});
                canvasCourant->DrawPath(chemin, 1);
                etiquette(*this, {0, 0});
            }
            avecFleches = true;
            break;
        case dC:
            condensateur(*this);
            etiquette(*this, {0, 18});
            avecFleches = true;
            break;
        case dQuartz:
            condensateur(*this);
            ligneRel(*this, {-3, -10}, {-3, 10});
            ligneRel(*this, {3, -10}, {3, 10});
            ligneRel(*this, {-3, 10}, {3, 10});
            ligneRel(*this, {-3, -10}, {3, -10});
            etiquette(*this, {0, 18});
            avecFleches = true;
            break;
        case dL:
            bobine(*this);
            avecFleches = true;
            break;
        case dGT:
        case dGTac:
            traceCercle(Point(), 20, false);
            ligneRel(*this, {20, 0}, {-20, 0});
            if (!modeTikz) {
                ligneRel(*this, {20, 0}, {10, 5});
                ligneRel(*this, {20, 0}, {10, -5});
            }
            avecFleches = true;
            break;
        case dGC:
            traceCercle(Point(), 20, false);
            ligneRel(*this, {0, 20}, {0, -20});
            avecFleches = true;
            break;
        case dAm:
        case dVm:
        case dMotor:
            traceCercle(Point(), 20, false);
            traceTexte(Point(), Modele == dAm ? "A" : Modele == dVm ? "V" : "Mcc");
            break;
        case dSwitch:
            ligneRel(*this, {10, 0}, {20, 0});
            ligneRel(*this, {-10, 0}, {10, -10});
            ligneRel(*this, {-10, 0}, {-20, 0});
            etiquette(*this, {0, 10});
            break;
        case dBat:
            ligneRel(*this, {-6, -20}, {-6, 20});
            ligneRel(*this, {6, -10}, {6, 10});
            ligneRel(*this, {-20, 0}, {-6, 0});
            ligneRel(*this, {20, 0}, {6, 0});
            avecFleches = true;
            break;
        case dDiode:
        case dZener:
        case dGTO:
        case dLed:
        case dinterC:
        case dPhotoDiode:
        case dVaricap:
            diode(*this);
            break;
        case dLampe: {
            // 20 times the square root of 2: the cross reaches past the circle.
            const auto k = static_cast<float>(20 * std::numbers::sqrt2);
            traceCercle(Point(), 20, false);
            ligneRel(*this, {k, -k}, {-k, k});
            ligneRel(*this, {-k, -k}, {k, k});
            break;
        }
        case dNot:
            rectangleRel(*this, {-40, -10}, {0, 10});
            ligneRel(*this, {0, 0}, {10, 0});
            ligneRel(*this, {0, 10.0f / 3}, {10, 0});
            ligneRel(*this, {-40, 0}, {-70, 0});
            traceTexte(PointRel(-20, 0), "Not");
            break;
        case dFilter:
            boite(*this, motFiltre(filtre));
            break;
        case dVCO:
            boite(*this, "VCO");
            break;
        case dAmpli:
            boite(*this, "Ampli");
            break;
        default:
            boite(*this, "?");
    }
    if (avecFleches) fleches(*this);
}
