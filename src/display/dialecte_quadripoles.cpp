// The four-terminal components as the dialect draws them: circuitikz's transformer, gyrator and
// couplers as nodes turned with the element and joined to the terminals (see joinTikz), pst-circ's
// transformer, optocoupler and two-port box in the element's own turned frame.
#include <cmath>
#include <numbers>
#include <vector>

#include "display/dialecte.h"
#include "display/libelle.h"
#include "latex/latex.h"
#include "model/noms_quadripoles.h"
#include "model/voltaroker.h"

namespace {

constexpr float Rlen = 56;

void fleche(const TRepere& r, TPt a, TPt b) {
    trait(r, a, b);
    pointeFleche(r, a, b);
}

TRepere niveau(TPointF p) {
    return {p, 1, 0};
}

// The direction of a label written beside an element: up in the element's frame.
void libelleAuDessus(const TRepere& r, float h, const std::string& s, bool math, TRectF* boite = nullptr) {
    const TPointF p = r.point(0, -h), n = r.point(0, -h - 1);
    traceLibelle(p, n.X - p.X, n.Y - p.Y, s, math, 3, boite);
}

// Where the paint put q's name, for a drag of it; cote: the side it shows beyond by itself, if any.
void retientNom(TQuadripole& q, const TRectF& boite, TPositionNom cote) {
    q.nomDessine = {true, {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, cote, q.Point(), q.Point()};
}

// The name the user put beyond a side: level, off p, that side's middle on the page, the way the side
// faces; as far off as circuitikz's inner sep or \uput's label separation, which on a diagonal sets
// the corner 0.707 of it off on each axis.
void nomSurUnCote(TQuadripole& q, TPointF p) {
    const int k = huitiemeDuCote(q, q.coteNom);
    const double a = k * std::numbers::pi / 4;
    const auto dx = static_cast<float>(std::cos(a)), dy = static_cast<float>(-std::sin(a));
    const float ecart = modeTikz ? 4.7f : (k % 2 == 1 ? 4.95f : 7.0f);
    TRectF boite;
    traceLibelle(p, dx, dy, q.Fnom, true, ecart, &boite);
    retientNom(q, boite, pnDefaut);
}

bool nomSurUnCoteChoisi(const TQuadripole& q) {
    return q.coteNom != cnDefaut && !q.Fnom.empty();
}

// The middle of side c of circuitikz's shape, its anchor north, west, south or east, on the page.
// The export centres the shape where these are measured from: between the terminals, level with the
// element's point, or on its point once turned. The transformer's and gyrator's shapes are 1.5 Rlen
// square (their anchors lie beyond the terminals, the shape drawing the leads in to its coils), the
// couplers' 1.3 Rlen; each scaled up or down as the export scales it.
TPointF ancreCoteTikz(const TQuadripole& q, TCoteNom c) {
    const bool coupleur = q.Modele == qOptoC || q.Modele == qGenerique;
    const float demiLargeur = (coupleur ? 1.3f : 1.5f) * Rlen / 2;
    const float demiHauteur = demiLargeur * (coupleur ? 1.1f : 0.952f);
    TRepere r = repereObjet(q);
    if (q.Fangle % 8 == 0) r.origine = {(q.getBorne(1).X + q.getBorne(3).X) / 2, q.Point().Y};
    switch (c) {
        case cnDefaut:
        case cnDessus:
            return r.point(0, -demiHauteur);
        case cnDessous:
            return r.point(0, demiHauteur);
        case cnGauche:
            return r.point(-demiLargeur, 0);
        case cnDroite:
            return r.point(demiLargeur, 0);
    }
    return r.origine;
}

void bobineVerticale(const TRepere& r, float x, float y0, float y1, bool versDroite) {
    const int spires = 8;
    const float pasY = (y1 - y0) / static_cast<float>(spires);
    std::vector<TPt> p;
    for (int i = 0; i < spires; ++i) {
        const float yc = y0 + pasY * (static_cast<float>(i) + 0.5f);
        std::vector<TPt> a;
        ajouteArc(a, {x, yc}, 7, pasY * 0.75f, -90, versDroite ? 180 : -180);
        for (TPt q : a) p.push_back(q);
    }
    polyligne(r, p);
}

void transformateurTikz(TQuadripole& q, bool gyrateur) {
    const TPointF b1 = q.getBorne(1), b3 = q.getBorne(3);
    const float x = 16, bas = 76.5f;
    // The export centres the shape on the element's point, between the terminals, level or turned
    // about it.
    const TRepere r =
        (q.Fangle % 8 == 0 ? niveau({(b1.X + b3.X) / 2, q.Point().Y}) : repereTikz(q, q.Point()))
            .en(0, -bas / 2);
    for (const float s : {-1.0f, 1.0f}) {
        if (gyrateur) {
            trait(r, {s * x, 0}, {s * x, bas / 2 - 10});
            arc(r, {s * x, bas / 2}, 10, 10, s < 0 ? -90 : 90, s < 0 ? 180 : 180);
            trait(r, {s * x, bas / 2 + 10}, {s * x, bas});
        } else {
            // Each coil is circuitikz's cute inductor, centred on its side, along the path from the
            // top down on the left and from the bottom up on the right: its arches face inwards.
            const float demi = 0.3f * Rlen;
            trait(r, {s * x, 0}, {s * x, bas / 2 - demi});
            const TPointF milieu = r.point(s * x, bas / 2);
            bobineTikz(s < 0 ? TRepere{milieu, -r.uy, r.ux} : TRepere{milieu, r.uy, -r.ux});
            trait(r, {s * x, bas / 2 + demi}, {s * x, bas});
        }
    }
    // The core is half the shape's height, 40 pixels, centred with the coils.
    if (!gyrateur && q.noyau) {
        trait(r, {-3, bas / 2 - 20}, {-3, bas / 2 + 20});
        trait(r, {3, bas / 2 - 20}, {3, bas / 2 + 20});
    }
    joinTikz(q, extremiteExportee(q, 1), r.point(-x, 0));
    joinTikz(q, r.point(-x, bas), extremiteExportee(q, 2), false);
    joinTikz(q, extremiteExportee(q, 3), r.point(x, 0));
    joinTikz(q, r.point(x, bas), extremiteExportee(q, 4), false);
    if (nomSurUnCoteChoisi(q)) {
        nomSurUnCote(q, ancreCoteTikz(q, q.coteNom));
    } else if (!q.Fnom.empty()) {
        // At the shape's base anchor: level, on the first terminal's line.
        TRectF boite;
        traceLibelle(q.Fangle % 8 == 0 ? TPointF{(b1.X + b3.X) / 2, b1.Y} : r.origine, 0, 0, q.Fnom, true, 3,
                     &boite);
        retientNom(q, boite, pnDefaut);
    }
}

void coupleurTikz(TQuadripole& q) {
    const TPointF b1 = q.getBorne(1), b3 = q.getBorne(3);
    const TRepere r = repereTikz(q, q.Fangle % 8 == 0 ? TPointF{(b1.X + b3.X) / 2, q.Point().Y} : q.Point());
    const float w = 35, h = 38.5f;
    // The box has the bipoles' thickness on all four sides, twice the inner lines'.
    canvasCourant->etat.epaisseur = 2;
    rectangle(r, {-w, -h}, {w, h});
    canvasCourant->etat.epaisseur = 1;
    if (q.Modele == qOptoC) {
        fleche(r, {-22, -15}, {22, 15});
        fleche(r, {22, 15}, {-22, -15});
        fleche(r, {-22, 15}, {22, -15});
        fleche(r, {22, -15}, {-22, 15});
    } else {
        for (const float s : {-1.0f, 1.0f}) {
            std::vector<TPt> p;
            ajouteArc(p, {s * 24, 0}, 15, 18, s < 0 ? -55 : 125, 110);
            polyligne(r, p);
            pointeFleche(r, p[1], p[0], 6, 2.5f);
            pointeFleche(r, p[p.size() - 2], p.back(), 6, 2.5f);
        }
    }
    // The four ports: anchors on the box sides at a quarter of its height.
    const float ya = 19.5f;
    joinTikz(q, extremiteExportee(q, 1), r.point(-w - 2, -ya));
    joinTikz(q, extremiteExportee(q, 2), r.point(-w - 2, ya));
    joinTikz(q, extremiteExportee(q, 3), r.point(w + 2, -ya));
    joinTikz(q, extremiteExportee(q, 4), r.point(w + 2, ya));
    trait(r, {-w - 2, -ya}, {w + 2, -ya});
    trait(r, {-w - 2, ya}, {w + 2, ya});
    if (nomSurUnCoteChoisi(q)) {
        nomSurUnCote(q, ancreCoteTikz(q, q.coteNom));
    } else if (!q.Fnom.empty()) {
        TRectF boite;
        libelleAuDessus(r, h, q.Fnom, true, &boite);
        retientNom(q, boite, pnDessus);
    }
}

void transformateurPst(TQuadripole& q) {
    const TRepere r = repereObjet(q);
    const float W = demiLargeurQuadripole, H = demiHauteurQuadripole;
    for (const float s : {-1.0f, 1.0f}) {
        polyligne(r, {{s * W, -H}, {s * 20, -H}, {s * 20, -34}});
        polyligne(r, {{s * W, H}, {s * 20, H}, {s * 20, 34}});
        bobineVerticale(r, s * 20, -34, 34, s > 0);
    }
    for (const float x : {-5.0f, -2.0f, 1.0f, 4.0f}) trait(r, {x, -32}, {x, 32});
    if (nomSurUnCoteChoisi(q)) {
        const TPointF m = milieuCotePst(q, q.coteNom);
        nomSurUnCote(q, r.point(m.X, m.Y));
    } else if (!q.Fnom.empty()) {
        TRectF boite;
        traceLibelle(r.point(0, 46), 0, 0, q.Fnom, true, 3, &boite);
        retientNom(q, boite, pnDefaut);
    }
}

void optocoupleurPst(TQuadripole& q) {
    const TRepere r = repereObjet(q);
    const float W = demiLargeurQuadripole, H = demiHauteurQuadripole;
    polyligne(r, {{-W, -H}, {-20, -H}, {-20, -10}});
    polyligne(r, {{-W, H}, {-20, H}, {-20, 10}});
    // The diode pointing down, its light towards the transistor.
    polygone(r, {{-28, -10}, {-12, -10}, {-20, 4}}, false);
    trait(r, {-28, 4}, {-12, 4});
    fleche(r, {-8, -4}, {2, -4});
    fleche(r, {-8, 3}, {2, 3});
    canvasCourant->etat.epaisseur = 3;
    trait(r, {8, -12}, {8, 12});
    canvasCourant->etat.epaisseur = 1;
    polyligne(r, {{8, -5}, {30, -20}, {30, -H}, {W, -H}});
    polyligne(r, {{8, 5}, {30, 20}, {30, H}, {W, H}});
    pointeFleche(r, {8, 5}, {26, 17}, 8, 3.5f);
    if (nomSurUnCoteChoisi(q)) {
        const TPointF m = milieuCotePst(q, q.coteNom);
        nomSurUnCote(q, r.point(m.X, m.Y));
    } else if (!q.Fnom.empty()) {
        TRectF boite;
        traceLibelle(r.point(0, 30), 0, 0, q.Fnom, true, 3, &boite);
        retientNom(q, boite, pnDefaut);
    }
}

// pst-circ's \quadripole, which the export writes for the gyrator too: a box 3 cm by 2.4 cm at
// one and a half line widths, its pins a centimetre above and below its middle, each joined to its
// terminal by the macro's \ncangle: half a centimetre out, across to the terminal and back in. A
// terminal at its pin leaves only the half centimetre stub; the gyrator's, higher up, a bracket.
void quadripolePst(TQuadripole& q) {
    const TRepere r = repereObjet(q);
    const float h = q.Modele == qGenerique ? 40 : demiHauteurQuadripole;
    canvasCourant->etat.epaisseur = 1.5f;
    rectangle(r, {-60, -48}, {60, 48});
    canvasCourant->etat.epaisseur = 1;
    for (const float s : {-1.0f, 1.0f})
        for (const float v : {-1.0f, 1.0f}) {
            if (h == 40)
                trait(r, {s * 60, v * 40}, {s * 80, v * 40});
            else
                polyligne(r, {{s * 60, v * h}, {s * 80, v * h}, {s * 80, v * 40}, {s * 60, v * 40}});
        }
    if (nomSurUnCoteChoisi(q)) {
        const TPointF m = milieuCotePst(q, q.coteNom);
        nomSurUnCote(q, r.point(m.X, m.Y));
    } else if (!q.Fnom.empty()) {
        TRectF boite;
        traceLibelle(r.origine, 0, 0, q.Fnom, true, 3, &boite);
        retientNom(q, boite, pnDefaut);
    }
}

}  // namespace

void quadripoleDialecte(TQuadripole& q) {
    switch (q.Modele) {
        case qTransfo:
            modeTikz ? transformateurTikz(q, false) : transformateurPst(q);
            break;
        case qGyrator:
            modeTikz ? transformateurTikz(q, true) : quadripolePst(q);
            break;
        case qOptoC:
            modeTikz ? coupleurTikz(q) : optocoupleurPst(q);
            break;
        case qGenerique:
            modeTikz ? coupleurTikz(q) : quadripolePst(q);
            break;
    }
}
