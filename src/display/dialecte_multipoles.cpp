// Three-terminal components as the dialect draws them (the quadripoles are in
// dialecte_quadripoles.cpp).
//
// circuitikz places these as nodes turned with the element and joins each terminal to its anchor
// with a horizontal-then-vertical path (see joinTikz), so the screen draws the shape in the same
// turned frame at the export's anchor point, with the same joining paths. pst-circ draws them in
// the element's own turned frame.
#include <array>
#include <cmath>
#include <numbers>

#include "display/dialecte.h"
#include "display/libelle.h"
#include "latex/latex.h"
#include "model/noms_tripoles.h"
#include "model/voltaroker.h"

namespace {

// Base length in pixels from which the circuitikz sizes derive: transistor leads take 0.55 of it
// (30.8), the potentiometer's body 0.4 as half length (22.4) and 0.15 as half height (8.4).
constexpr float Rlen = 56;

// Turns pst-circ units with heights counted upward into frame pixels, where h grows downward:
// ps(-1, 0.75f) gives {-40, -30}. Values already in pixels must not pass through it.
TPt ps(float x, float y) {
    return {x * 40, -y * 40};
}

void fleche(const TRepere& r, TPt a, TPt b) {
    trait(r, a, b);
    pointeFleche(r, a, b);
}

// The direction of a label written beside an element: up in the element's frame.
void libelleAuDessus(const TRepere& r, float h, const std::string& s, bool math) {
    // The second point lies one pixel further out, so n - p is the outward direction on the
    // screen, and the label follows the element when its frame is turned.
    const TPointF p = r.point(0, -h), n = r.point(0, -h - 1);
    traceLibelle(p, n.X - p.X, n.Y - p.Y, s, math);
}

// Draws t's name beside the side the user moved it to, else at p towards (dx, dy) where the package
// puts it, on the side `cote` of the element's frame (pnDefaut: on the body); keeps its box for the
// name drag. circuitikz writes a turned or mirrored circulator's name beside a side of the ring, as
// a name moved there.
void nomTripole(TTripole& t, TPointF p, float dx, float dy, bool math, TPositionNom cote) {
    if (t.Fnom.empty()) return;
    TRectF boite{};
    // pst-circ's gates have their names set \small, 9 points to the 10 of the other labels.
    const float taille = !modeTikz && estPorte(t.Modele) ? 0.9f * tailleLibelle : tailleLibelle;
    const bool deplace = t.coteNom != cnDefaut && nomTripoleDeplacable(t);
    const TCoteNom c = deplace ? t.coteNom : modeTikz ? coteNomCirculateurTikz(t) : cnDefaut;
    if (c != cnDefaut) {
        const TPlaceNom place = placeNomTripole(t, c, modeTikz);
        const double a = place.huitieme * std::numbers::pi / 4;
        // As far off as circuitikz's inner sep (0.3333 em), or \uput's 2 points, which on a diagonal
        // set the corner 0.707 of it off on each axis.
        const float ecart = modeTikz ? 4.7f : (place.huitieme % 2 == 1 ? 2.0f : 2.8f);
        traceLibelle(place.point, static_cast<float>(std::cos(a)), static_cast<float>(-std::sin(a)), t.Fnom,
                     true, ecart, &boite, taille);
        cote = !deplace && c == cnDessous ? pnDessous : pnDessus;
    } else {
        traceLibelle(p, dx, dy, t.Fnom, math, 3, &boite, taille);
    }
    t.nomDessine = {true, {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, cote, {}, {}};
}

// The name above the element in its frame, h pixels up from its point.
void nomAuDessus(TTripole& t, const TRepere& r, float h, bool math) {
    const TPointF p = r.point(0, -h), n = r.point(0, -h - 1);
    nomTripole(t, p, n.X - p.X, n.Y - p.Y, math, pnDessus);
}

// The negated gates share the word of the plain ones because the negation is drawn apart, as a
// wedge in porteTikz and as a barred circle in portePst. The default serves tXOR.
const char* motPorte(gTripole m) {
    switch (m) {
        case tAND:
        case tNAND:
            return "&";
        case tOR:
        case tNOR:
            return "≥1";
        default:
            return "=1";
    }
}

// ---- transistors -------------------------------------------------------------------------------

// Anchor points of a transistor drawn with its base on the left at bx, its outer leads at x = 0
// (circuitikz) or 20 pixels right (pst-circ): upper and lower ends.
struct TTransistor {
    // Frame coordinates, not screen points. The names hold for the unflipped drawing: with sens =
    // -1, haut ends up on the lower side.
    TPt base, haut, bas;
};

// Draws the body; `vers` is +1 when the emitter or source is the lower branch. Returns the anchors.
TTransistor corpsTransistor(const TRepere& r, gTransistor techno, bool typeN, float sens, float x0,
                            float y0) {
    // sens flips the drawing upside down (the export's yscale=-1).
    const auto P = [&](float l, float h) { return TPt{x0 + l, sens * h}; };
    // The bar's abscissa before the x0 shift; the base lead runs from -28 to it and the outer
    // leads stand at 0.
    const float b = -17;
    // The anchors go through P as the strokes do, so they keep matching the drawing under any
    // shift or flip. y0 is the half height at which the outer leads stop.
    TTransistor t{P(-28, 0), P(0, -y0), P(0, y0)};
    // Emitter (or source) lower for N, upper for P.
    const float cote = typeN ? 1 : -1;
    switch (techno) {
        case tBipolaire:
        case tPhoto:
        case tigbt: {
            if (techno == tigbt) {
                // The canvas state is shared by whatever is drawn next, so each thick stroke puts
                // the width back to 1 straight after. The IGBT's gate is this extra bar at -21,
                // four pixels before the common one, and its lead stops there.
                canvasCourant->etat.epaisseur = 2;
                trait(r, P(b - 4, -11), P(b - 4, 11));
                canvasCourant->etat.epaisseur = 1;
                trait(r, P(-28, 0), P(b - 4, 0));
            } else if (techno == tBipolaire) {
                trait(r, P(-28, 0), P(b, 0));
            }
            // The photo transistor gets two light arrows in place of a base lead. The base anchor
            // is still returned, but no stroke reaches it.
            if (techno == tPhoto) {
                fleche(r, P(b - 18, -14), P(b - 5, -6));
                fleche(r, P(b - 18, -5), P(b - 5, 3));
            }
            trait(r, P(b, -11), P(b, 11));
            polyligne(r, {P(b, -5), P(0, -15), P(0, -y0)});
            polyligne(r, {P(b, 5), P(0, 15), P(0, y0)});
            // The emitter's arrow: outward for N, inward for P.
            const TPt e0 = P(b, 5 * cote), e1 = P(0, 15 * cote);
            // The head's tip sits two thirds of the way from bar to elbow: for N, from {-17, 5} to
            // {0, 15}, that is about {-5.7, 11.7}. For P the head runs the other way and its tip
            // stops one third from the bar, near {-11.3, -8.3}, so neither head hides the
            // junction.
            const TPt m{(e0.l + 2 * e1.l) / 3, (e0.h + 2 * e1.h) / 3};
            if (typeN)
                pointeFleche(r, e0, m, 7, 3);
            else
                pointeFleche(r, e1, {(2 * e0.l + e1.l) / 3, (2 * e0.h + e1.h) / 3}, 7, 3);
            break;
        }
        case tFet: {
            // The junction type's arrow lies on the gate lead rather than on an outer branch:
            // towards the channel for N, away from it for P. This case therefore does not use
            // cote.
            trait(r, P(-28, 0), P(-12, 0));
            canvasCourant->etat.epaisseur = 2;
            trait(r, P(-12, -15), P(-12, 15));
            canvasCourant->etat.epaisseur = 1;
            polyligne(r, {P(-12, -10), P(0, -10), P(0, -y0)});
            polyligne(r, {P(-12, 10), P(0, 10), P(0, y0)});
            if (typeN)
                pointeFleche(r, P(-24, 0), P(-13, 0), 7, 3);
            else
                pointeFleche(r, P(-13, 0), P(-24, 0), 7, 3);
            break;
        }
        case tMos: {
            // For P the lead stops five pixels short of the gate bar at -16, which leaves exactly
            // the room of the circle: centre -18.5, radius 2.5, from -21 to -16.
            trait(r, P(-28, 0), P(typeN ? -16 : -21, 0));
            if (!typeN) cercle(r, P(-18.5f, 0), 2.5f);
            trait(r, P(-16, -10), P(-16, 10));
            canvasCourant->etat.epaisseur = 2;
            trait(r, P(-11, -14), P(-11, 14));
            canvasCourant->etat.epaisseur = 1;
            polyligne(r, {P(-11, -10), P(0, -10), P(0, -y0)});
            polyligne(r, {P(-11, 10), P(0, 10), P(0, y0)});
            // Puts the arrow on the source branch, +10 for N and -10 for P before sens is applied.
            // Its tip points away from the channel for N and into it for P.
            const float hs = 10 * cote;
            if (typeN)
                pointeFleche(r, P(-11, hs), P(-3, hs), 6, 2.5f);
            else
                pointeFleche(r, P(-3, hs), P(-11, hs), 6, 2.5f);
            break;
        }
    }
    return t;
}

void transistorTikz(TTripole& t) {
    const bool typeN = t.Modele == tnpn;
    const float sens = t.inversion ? -1 : 1;
    const TRepere r = repereTikz(t, t.Point());
    const TTransistor a = corpsTransistor(r, t.ModeleTransistor, typeN, sens, 0, 0.55f * Rlen);
    // Anchors 1, 2, 3 of the kind: base or gate, emitter or source, collector or drain; the
    // mirroring has already moved them.
    const TPt a2 = typeN ? a.bas : a.haut, a3 = typeN ? a.haut : a.bas;
    const bool direct = typeN != t.inversion;
    const TPt pour[4] = {{}, a.base, direct ? a2 : a3, direct ? a3 : a2};
    for (int j = 1; j <= 3; ++j) {
        if (j == 1 && t.ModeleTransistor == tPhoto) continue;
        joinTikz(t, extremiteExportee(t, j), r.point(pour[j].l, pour[j].h));
    }
    if (!t.Fnom.empty()) traceLibelle(r.point(4, 0), 1, 0, t.Fnom, true);
}

// A screen point in the frame's own coordinates.
TPt relatif(const TRepere& r, TPointF p) {
    // Inverse of the frame's point(): the offset is projected on the axis and on its
    // perpendicular. It relies on {ux, uy} having length 1; with a level frame it returns the
    // plain differences.
    const float dx = p.X - r.origine.X, dy = p.Y - r.origine.Y;
    return {dx * r.ux + dy * r.uy, -dx * r.uy + dy * r.ux};
}

void transistorPst(TTripole& t) {
    const bool typeN = t.Modele == tnpn;
    const TRepere r = repereObjet(t);
    // The export names no transistor type for the IGBT and the photo transistor: pst-circ draws
    // them as bipolar ones.
    const bool bipolaire =
        t.ModeleTransistor == tBipolaire || t.ModeleTransistor == tPhoto || t.ModeleTransistor == tigbt;
    if (bipolaire) {
        // Placed as the three-node transistor macro places it, from the exported nodes: the bar
        // stands basesep right of the base node, which puts it half a centimetre before the
        // emitter's column, level with the base; the leads end on that column half a centimetre
        // above and below, and reach the collector's and emitter's nodes by an angle.
        const TPt b = relatif(r, extremiteExportee(t, 1)), e = relatif(r, extremiteExportee(t, 2)),
                  c = relatif(r, extremiteExportee(t, 3));
        const TPt barre{e.l - 20, b.h}, haut{e.l, b.h - 20}, bas{e.l, b.h + 20};
        cercle(r, {barre.l + 12, barre.h}, 28);
        trait(r, b, barre);
        canvasCourant->etat.epaisseur = 3;
        trait(r, {barre.l, barre.h - 16}, {barre.l, barre.h + 16});
        canvasCourant->etat.epaisseur = 1;
        polyligne(r, {haut, barre, bas});
        polyligne(r, {haut, {haut.l, c.h}, c});
        polyligne(r, {bas, {bas.l, e.h}, e});
        if (typeN)
            pointeFleche(r, barre, bas, 8, 3.5f);
        else
            pointeFleche(r, haut, barre, 8, 3.5f);
    } else {
        // pst-circ's FET (enhancement, N channel: the export names no channel, so a PNP one is drawn
        // alike) and MOS, placed as the bipolar one: their gate line stands where its bar would.
        // Drain and source end 0.65 cm past it, 0.5 cm (0.4 for the MOS) above and below, and the
        // macro's angles join them to the collector's and emitter's nodes: across to the node's
        // column, then along it.
        const TPt b = relatif(r, extremiteExportee(t, 1)), e = relatif(r, extremiteExportee(t, 2)),
                  c = relatif(r, extremiteExportee(t, 3));
        const TPt g{e.l - 20, b.h};
        const auto P = [&](float x, float y) { return TPt{g.l + 40 * x, g.h - 40 * y}; };
        const bool fet = t.ModeleTransistor == tFet;
        const float y = fet ? 0.5f : 0.4f;
        // Turned upside down (TRot=180), the macro has a drawing of its own: drain and source swap
        // sides and stand 0.1 cm farther out, the FET's channel with them.
        const bool demiTour = t.Fangle == 4;
        const float x = demiTour ? 0.75f : 0.65f, canal = fet && demiTour ? 0.2f : 0.15f;
        const float sens = demiTour ? -1.0f : 1.0f;
        const TPt drain = P(x, sens * y), source = P(x, -sens * y);
        trait(r, b, g);
        trait(r, P(x, y), P(canal, y));
        trait(r, P(canal, -y), P(x, -y));
        if (fet) {
            canvasCourant->etat.tiret = TTiret::tirets;
            trait(r, P(canal, 0.6f), P(canal, -0.6f));
            canvasCourant->etat.tiret = TTiret::continu;
            trait(r, P(0, 0.5f), P(0, -0.5f));
            trait(r, P(x, 0), P(canal, 0));
            pointeFleche(r, P(x, 0), P(canal, 0), 8, 3.5f);
            cercle(r, source, 2.1f, true);
            trait(r, source, P(x, 0));
        } else {
            canvasCourant->etat.epaisseur = 3.4f;
            trait(r, P(canal, 0.6f), P(canal, -0.6f));
            canvasCourant->etat.epaisseur = 1.7f;
            trait(r, P(0, 0.4f), P(0, -0.4f));
            canvasCourant->etat.epaisseur = 1;
            // On the lower line: out of the channel for the NMOS, into it for the PMOS.
            if (typeN)
                pointeFleche(r, P(canal, -y), P(x, -y), 8, 3.5f);
            else
                pointeFleche(r, P(x, -y), P(canal, -y), 8, 3.5f);
        }
        polyligne(r, {c, {drain.l, c.h}, drain});
        polyligne(r, {e, {source.l, e.h}, source});
    }
}

// ---- the other tripoles -------------------------------------------------------------------------

void ampliOpTikz(TTripole& t) {
    const TPointF p1 = t.getBorne(1), p3 = t.getBorne(3);
    // Level, the export centres the shape between the inputs and the output; turned, on the point.
    const TPointF q = t.Fangle % 8 == 0 ? TPointF{(p1.X + p3.X) / 2, p1.Y + 20} : t.Point();
    const TRepere r = repereTikz(t, q);
    const float s = t.inversion ? 1 : -1;  // yscale=-1 puts "+" on top
    polygone(r, {{-33.5f, -39}, {-33.5f, 39}, {33.5f, 0}}, false);
    trait(r, {-47, -19.5f}, {-33.5f, -19.5f});
    trait(r, {-47, 19.5f}, {-33.5f, 19.5f});
    trait(r, {33.5f, 0}, {47, 0});
    // The plus input on top unless mirrored back by the inversion.
    mot(r, {-26, -19.5f}, s < 0 ? "+" : "−", 15);
    mot(r, {-26, 19.5f}, s < 0 ? "−" : "+", 15);
    const TPt plus{-47, s < 0 ? -19.5f : 19.5f}, moins{-47, -plus.h};
    joinTikz(t, extremiteExportee(t, 1), r.point(s < 0 ? plus.l : moins.l, s < 0 ? plus.h : -plus.h));
    joinTikz(t, extremiteExportee(t, 2), r.point(moins.l, s < 0 ? moins.h : -moins.h));
    joinTikz(t, extremiteExportee(t, 3), r.point(47, 0));
    if (!t.Fnom.empty()) {
        if (!t.inversion)
            traceLibelle(q, 1, 0, t.Fnom, true);
        else
            traceLibelle(q, 0, 0, t.Fnom, true);
    }
}

void ampliOpPst(TTripole& t) {
    const TRepere r = repereObjet(t);
    const float s = t.inversion ? -1 : 1;
    if (t.french) {
        canvasCourant->etat.epaisseur = 1.5f;
        rectangle(r, ps(-1, -0.75f), ps(1, 0.75f));
        canvasCourant->etat.epaisseur = 1;
        polygone(r, {ps(-0.4f, -0.2f), ps(-0.4f, 0.2f), ps(-0.05f, 0)}, false);
        if (t.ideal) mot(r, ps(0.25f, 0), "∞", 16);
    } else {
        canvasCourant->etat.epaisseur = 1.5f;
        polygone(r, {ps(-1, -1), ps(-1, 1), ps(1, 0)}, false);
        canvasCourant->etat.epaisseur = 1;
        if (t.ideal) mot(r, ps(-0.2f, 0), "∞", 16);
    }
    mot(r, ps(-0.85f, 0.5f), s > 0 ? "+" : "−", 12);
    mot(r, ps(-0.85f, -0.5f), s > 0 ? "−" : "+", 12);
    if (t.alimentation) {
        trait(r, ps(0, 0.5f), ps(0, 0.75f));
        trait(r, ps(0, -0.5f), ps(0, -0.75f));
    }
    // pst-circ's leads (\ncangle): level out of each node, across, then into the pin along an arm of
    // half a centimetre; the first node reaches the upper input, the second the lower one.
    const auto local = [&r](TPointF p) {
        const float dx = p.X - r.origine.X, dy = p.Y - r.origine.Y;
        return TPt{dx * r.ux + dy * r.uy, dy * r.ux - dx * r.uy};
    };
    const std::array<TPt, 3> broches{ps(-1, 0.5f), ps(-1, -0.5f), ps(1, 0)};
    for (int i = 1; i <= 3; ++i) {
        const TPt b = broches[static_cast<std::size_t>(i - 1)];
        const TPt a = local(extremiteExportee(t, i));
        const float bras = b.l + (i == 3 ? 20.0f : -20.0f);
        polyligne(r, {a, {bras, a.h}, {bras, b.h}, b});
    }
}

void potentiometre(TTripole& t) {
    // With both ends on one node the body stays between its own terminals, as the exports draw it.
    const bool propre = bornesConfondues(t, 1, 2);
    const TPointF a = propre ? t.getBorne(1) : extremiteExportee(t, 1);
    const TPointF b = propre ? t.getBorne(2) : extremiteExportee(t, 2);
    if (modeTikz) {
        // Drawn from terminal 2 to terminal 1; circuitikz's wiper comes from the left of that path.
        const TRepere r = repereEntre(b, a, t);
        const float L = distance(a, b) / 2, l = 0.4f * Rlen, h = 0.15f * Rlen;
        if (t.zigzag) {
            std::vector<TPt> p{{-l, 0}};
            for (int i = 0; i < 6; ++i)
                p.push_back({-l + (2 * static_cast<float>(i) + 1) * l / 6, i % 2 == 0 ? -h : h});
            p.push_back({l, 0});
            polyligne(r, p);
        } else {
            rectangle(r, {-l, -h}, {l, h});
        }
        if (L > l) {
            trait(r, {-L, 0}, {-l, 0});
            trait(r, {l, 0}, {L, 0});
        }
        fleche(r, {0, -0.4f * Rlen}, {0, -h});
        joinTikz(t, extremiteExportee(t, 3), r.point(0, -0.4f * Rlen));
        return;
    }
    const TRepere r = repereEntre(a, b, t);
    const float L = distance(a, b) / 2;
    // pst-circ's \resistor inside \potentiometer: with the zigzag style, three teeth over 1.5 cm.
    float demi = 20;
    if (t.zigzag) {
        std::vector<TPt> p;
        for (int i = 0; i < 3; ++i) {
            const float x0 = -0.75f + 0.5f * static_cast<float>(i);
            for (const TPt q : {ps(x0, 0), ps(x0 + 0.125f, 0.25f), ps(x0 + 0.375f, -0.25f)}) p.push_back(q);
        }
        p.push_back(ps(0.75f, 0));
        polyligne(r, p);
        demi = 30;
    } else {
        rectangle(r, ps(-0.5f, -0.25f), ps(0.5f, 0.25f));
    }
    // Each lead runs from the node to the body's end, back across the zigzag when that is longer.
    if (L != demi) {
        trait(r, {-L, 0}, {-demi, 0});
        trait(r, {demi, 0}, {L, 0});
    }
    const TPointF c = extremiteExportee(t, 3);
    const TPointF bord = r.point(0, 10);
    canvasCourant->DrawLine(c, bord, 1);
    const TRepere v = repereEntre(c, bord, t);
    const float d = distance(c, bord) / 2;
    pointeFleche(v, {0, 0}, {d, 0}, 7, 3);
    libelleAuDessus(r, 28 - 8, t.Fnom, false);
}

void interrupteurTikz(TTripole& t) {
    const TRepere r = repereObjet(t);
    const float k = 0.8f;  // the export's scale=0.8
    const TPt entree{-24 * k, 0}, pivot{-11 * k, 0}, sortie1{10 * k, -12 * k}, sortie2{10 * k, 12 * k};
    trait(r, entree, {pivot.l - 2, 0});
    cercle(r, pivot, 2);
    trait(r, {pivot.l + 1.5f, -1}, {sortie1.l - 1, sortie1.h + 2});
    cercle(r, sortie1, 2);
    cercle(r, sortie2, 2);
    const TPt out1{24 * k, sortie1.h}, out2{24 * k, sortie2.h};
    trait(r, {sortie1.l + 2, sortie1.h}, out1);
    trait(r, {sortie2.l + 2, sortie2.h}, out2);
    joinTikz(t, extremiteExportee(t, 1), r.point(entree.l, entree.h));
    joinTikz(t, extremiteExportee(t, 2), r.point(out2.l, out2.h));
    joinTikz(t, extremiteExportee(t, 3), r.point(out1.l, out1.h));
    nomTripole(t, t.Point(), 0, 0, true, pnDefaut);
}

// pst-circ's \Tswitch: the contacts half a centimetre either side of the point, the pivot a centimetre
// below, the blade at twice the line width up to the contact its style names (upright for the middle
// one), and the arc of its travel arrowed where pst-circ arrows it. Each terminal has the half
// centimetre stub of the macro's \ncangle, outwards from the contacts and down from the pivot.
void interrupteurPst(TTripole& t) {
    const TRepere r = repereObjet(t);
    TPt bout = ps(0, 0.1f);
    bool pointeDebut = true, pointeFin = true;  // at the arc's 135 and 45 degree ends
    switch (t.DroiteGauche) {
        case aDroite:
            bout = ps(0.5f, 0);
            pointeFin = false;
            break;
        case aGauche:
            bout = ps(-0.5f, 0);
            pointeDebut = false;
            break;
        case aCentre:
            break;
    }
    trait(r, ps(-0.5f, 0), ps(-1, 0));
    trait(r, ps(0.5f, 0), ps(1, 0));
    trait(r, ps(0, -1.05f), ps(0, -1.55f));
    canvasCourant->etat.epaisseur = 2;
    trait(r, ps(0, -1), bout);
    canvasCourant->etat.epaisseur = t.DroiteGauche == aCentre ? 1.4f : 1;
    std::vector<TPt> p;
    ajouteArc(p, ps(0, -1), 30, 30, -135, 90);
    polyligne(r, p);
    canvasCourant->etat.epaisseur = 1;
    if (pointeDebut) pointeFleche(r, p[1], p.front(), 6, 2.2f);
    if (pointeFin) pointeFleche(r, p[p.size() - 2], p.back(), 6, 2.2f);
    cercle(r, ps(-0.5f, 0), 2.1f, true);
    cercle(r, ps(0.5f, 0), 2.1f, true);
    // The pivot is a ring filled with the paper, over the blade's end.
    disqueDuFond(r.point(ps(0, -1).l, ps(0, -1).h), 2.8f);
    cercle(r, ps(0, -1), 2.8f);
    nomAuDessus(t, r, 12, false);
}

void melangeur(TTripole& t) {
    const bool tikz = modeTikz;
    const float rc = tikz ? 19.3f : 20;
    const TRepere r = repereObjet(t);
    cercle(r, {0, 0}, rc);
    const float k = rc / std::numbers::sqrt2_v<float>;
    trait(r, {-k, -k}, {k, k});
    trait(r, {-k, k}, {k, -k});
    if (tikz) {
        joinTikz(t, extremiteExportee(t, 1), r.point(-rc, 0));
        joinTikz(t, extremiteExportee(t, 2), r.point(rc, 0));
        joinTikz(t, extremiteExportee(t, 3), r.point(0, t.SortieEnHaut ? -rc : rc));
    } else {
        // pst-circ's mixer has a lead of half a centimetre out of the circle towards each terminal.
        for (int j = 1; j <= 3; ++j) {
            const TPointF p = extremiteExportee(t, j);
            const TRepere v = repereEntre(r.origine, p, t);
            const float d = distance(r.origine, p) / 2;
            trait(v, {-d + rc, 0}, {std::max(d, -d + rc + 20), 0});
        }
    }
    nomAuDessus(t, r, rc, tikz);
}

void circulateur(TTripole& t) {
    const bool tikz = modeTikz;
    const float rc = tikz ? 19.6f : 20;
    const TRepere r = repereObjet(t);
    std::vector<TPt> p;
    if (tikz) {
        // circuitikz's circulator: the ring at the bipoles' thickness and, inside it, an arc of a
        // quarter of the shape's width from the left over the top round to the bottom, then a short
        // stroke back up towards the left, arrowed at its end.
        canvasCourant->etat.epaisseur = 2;
        cercle(r, {0, 0}, rc);
        canvasCourant->etat.epaisseur = 1;
        ajouteArc(p, {0, 0}, 9.8f, 9.8f, 180, 270);
        p.push_back({-7, 7.84f});
        polyligne(r, p);
    } else {
        // pst-circ's circulator in its default configuration: the ring and, inside it, the arc of
        // 0.35 cm from 155 down to 15 degrees, both at one and a half line widths, arrowed at 15.
        canvasCourant->etat.epaisseur = 1.5f;
        cercle(r, {0, 0}, rc);
        ajouteArc(p, {0, 0}, 14, 14, -155, 140);
        polyligne(r, p);
        canvasCourant->etat.epaisseur = 1;
    }
    pointeFleche(r, p[p.size() - 2], p.back(), 6, 2.5f);
    if (tikz) {
        const float bas = t.SortieEnHaut ? -rc : rc;
        joinTikz(t, extremiteExportee(t, 1), r.point(-rc, 0));
        joinTikz(t, extremiteExportee(t, 2), r.point(rc, 0));
        joinTikz(t, extremiteExportee(t, 3), r.point(0, bas));
    }
    nomAuDessus(t, r, rc, tikz);
}

void porteTikz(TTripole& t) {
    // The European (IEC) ports of the export's "european" option, 0.9 high, turned with the element.
    // The export places the node's centre anchor on the output terminal's point, and circuitikz
    // puts that anchor 0.8 of the half width right of the box's middle: the box stands 0.784 cm
    // left of the point and the output pin 0.196 cm right of it.
    const TPointF q = t.PointRel(largeurPorte, -hauteurPorte / 2);
    const TRepere r = repereTikz(t, q);
    const float demi = 39.2f;  // half the shape's width, leads included
    const float c = -0.8f * demi, w = 0.6f * demi, h = 16.38f, e = 8.19f, a = c - demi, s = c + demi;
    canvasCourant->etat.epaisseur = 1.5f;
    rectangle(r, {c - w, -h}, {c + w, h});
    canvasCourant->etat.epaisseur = 1;
    trait(r, {a, -e}, {c - w, -e});
    trait(r, {a, e}, {c - w, e});
    trait(r, {c + w, 0}, {s, 0});
    const bool non = t.Modele == tNAND || t.Modele == tNOR;
    if (non) polyligne(r, {{c + w, -4.9f}, {c + 0.8f * demi, 0}, {c + w, 0}});
    mot(r, {c, 0}, motPorte(t.Modele), 13);
    joinTikz(t, extremiteExportee(t, 1), r.point(a, e));
    joinTikz(t, extremiteExportee(t, 2), r.point(a, -e));
    joinTikz(t, extremiteExportee(t, 3), r.point(s, 0));
    // Beside the box's top side, away from it: circuitikz would print a node's text over the symbol,
    // so the export writes it at the shape's north anchor on the side that faces, which a turned
    // gate turns (left of it at a quarter turn, below it upside down).
    const TPointF p = r.point(c, -h - 3), loin = r.point(c, -h - 4);
    nomTripole(t, p, loin.X - p.X, loin.Y - p.Y, true, pnDessus);
}

void portePst(TTripole& t) {
    const TRepere r = repereObjet(t);
    const float W = largeurPorte, H = hauteurPorte;
    canvasCourant->etat.epaisseur = 1.5f;
    rectangle(r, {0, 0}, {W, -H});
    canvasCourant->etat.epaisseur = 1;
    mot(r, {W / 2, -H + 12}, motPorte(t.Modele), 14, true);
    if (t.Modele == tNAND || t.Modele == tNOR) {
        cercle(r, {W + 4, -H / 2}, 4);
        trait(r, {W + 1.5f, -H / 2}, {W + 6.5f, -H / 2});
    }
    if (!t.Fnom.empty()) {
        // A quarter or an eighth turn stands the bottom edge upright or slants it, and a name wider
        // than the box crosses its sides: the name goes level beside the edge, outside, as the
        // export writes it, rather than across it; in math unless made of letters and digits.
        const int huitiemes = ((t.Fangle % 8) + 8) % 8;
        const bool math = !lettresEtChiffres(t.Fnom);
        if (huitiemes % 4 != 0 || nomPorteDehors(t)) {
            const TPointF bord = r.point(W / 2, 0), dehors = r.point(W / 2, 1);
            nomTripole(t, bord, dehors.X - bord.X, dehors.Y - bord.Y, math, pnDessous);
        } else {
            nomTripole(t, r.point(W / 2, -9), 0, 0, math, pnDefaut);
        }
    }
}

}  // namespace

// Chooses the drawing by model and by modeTikz. The potentiometer, mixer and circulator test
// modeTikz themselves, because their two forms share code. A model without a case here draws
// nothing.
void tripoleDialecte(TTripole& t) {
    switch (t.Modele) {
        case AO:
            modeTikz ? ampliOpTikz(t) : ampliOpPst(t);
            break;
        case tnpn:
        case tpnp:
            modeTikz ? transistorTikz(t) : transistorPst(t);
            break;
        case tpotar:
            potentiometre(t);
            break;
        case tSwitch:
            modeTikz ? interrupteurTikz(t) : interrupteurPst(t);
            break;
        case tMixer:
            melangeur(t);
            break;
        case tCirculator:
            circulateur(t);
            break;
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            modeTikz ? porteTikz(t) : portePst(t);
            break;
    }
}
