// The screen symbols of the three- and four-terminal components: boxes with a word for most models,
// a sketch for the switch, mixer and circulator, the gates sized by the dialect's gate globals.
//
// The gate and quadripole sizes are the ones node discovery set from the dialect at the start of the
// paint, the same the terminals use, so a symbol always meets its terminals.
#include "display/dialecte.h"
#include "display/symboles.h"
#include "model/voltaroker.h"

namespace {

const char* motTransistor(gTripole modele, gTransistor t) {
    const bool n = modele == tnpn;
    switch (t) {
        case tBipolaire:
            return n ? "NPN" : "PNP";
        case tFet:
            return n ? "Nfet" : "Pfet";
        case tMos:
            return n ? "NMOS" : "PMOS";
        case tigbt:
            return n ? "Nigbt" : "Pigbt";
        case tPhoto:
            return n ? "NPhoto" : "PPhoto";
    }
    return "";
}

const char* motPorte(gTripole modele) {
    switch (modele) {
        case tAND:
        case tNAND:
            return "&";
        case tOR:
        case tNOR:
            return ">1";
        default:
            return "=1";
    }
}

void interrupteur(const TTripole& t) {
    if (modeTikz) {
        ligneRel(t, {-20, 0}, {10, 0});
        ligneRel(t, {10, 10}, {20, 10});
        ligneRel(t, {10, -10}, {20, -10});
        traceCercle(t.PointRel(-10, 0), 3, true);
        return;
    }
    traceCercle(t.PointRel(-20, 0), 3, true);
    traceCercle(t.PointRel(20, 0), 3, true);
    traceCercle(t.PointRel(0, 40), 4, true);
    float vers = 0;
    switch (t.DroiteGauche) {
        case aDroite:
            vers = 20;
            break;
        case aGauche:
            vers = -20;
            break;
        case aCentre:
            vers = 0;
            break;
    }
    ligneRel(t, {0, 40}, {vers, 0});
}

void porte(const TTripole& t) {
    rectangleRel(t, {0, 0}, {largeurPorte, -hauteurPorte});
    canvasCourant->etat.taillePolice = 16;
    traceTexte(t.PointRel(largeurPorte / 2, -hauteurPorte / 2), motPorte(t.Modele));
    // The inverting dot sits between the body and the output terminal, 10 pixels out.
    if (t.Modele == tNAND || t.Modele == tNOR)
        traceCercle(t.PointRel(largeurPorte + 4, -hauteurPorte / 2), 4, true);
}

}  // namespace

void TTripole::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    nomDessine = {};
    if (!symbolesSimples) {
        if (Modele == tpotar) recentreEntreCarrefours(*this);
        tripoleDialecte(*this);
        return;
    }
    switch (Modele) {
        case AO: {
            rectangleRel(*this, {-40, -30}, {40, 30});
            canvasCourant->etat.taillePolice = 16;
            const float x = -80.0f / 3;
            traceTexte(PointRel(x, 20), inversion ? "+" : "-");
            traceTexte(PointRel(x, -20), inversion ? "-" : "+");
            break;
        }
        case tnpn:
        case tpnp:
            rectangleRel(*this, {-40, -40}, {40, 40});
            traceTexte(Point(), motTransistor(Modele, ModeleTransistor));
            break;
        case tpotar:
            recentreEntreCarrefours(*this);
            rectangleRel(*this, {-20, -10}, {20, 10});
            ligneRel(*this, {0, 10}, {0, 30});
            traceTexte(Point(), Fnom);
            break;
        case tSwitch:
            interrupteur(*this);
            break;
        case tMixer:
            traceCercle(Point(), 20, false);
            ligneRel(*this, {14, 14}, {-14, -14});
            ligneRel(*this, {14, -14}, {-14, 14});
            break;
        case tCirculator:
            traceCercle(Point(), 20, false);
            // The canvas arc does not turn with the element.
            traceArc(Point(), 10, 0, 270);
            break;
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            porte(*this);
            break;
    }
}

void TQuadripole::Affiche(TAlphaColor couleur) {
    TObjet::Affiche(couleur);
    nomDessine = {};
    if (!symbolesSimples) {
        quadripoleDialecte(*this);
        return;
    }
    const float h = Modele == qGenerique ? 50 : demiHauteurQuadripole;
    rectangleRel(*this, {-demiLargeurQuadripole, -h}, {demiLargeurQuadripole, h});
    const char* mot = "";
    switch (Modele) {
        case qTransfo:
            mot = anglais ? "Transf." : "Transfo";
            break;
        case qGyrator:
            mot = "gyrator";
            break;
        case qOptoC:
            mot = modeTikz ? "coupler" : "Opto-C";
            break;
        case qGenerique:
            mot = modeTikz ? "coupler2" : anglais ? "Gener." : "Génér";
            break;
    }
    traceTexte(Point(), mot);
}
