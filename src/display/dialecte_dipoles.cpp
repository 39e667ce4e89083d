// The two-terminal components as the dialect draws them. The body has the package's size and is
// centred between the two points the export joins, with leads out to them: an element the export
// stretches up to a wire corner is stretched the same way here. Labels sit where the package puts
// them: circuitikz on the left of the path (above a left-to-right element), pst-circ at its label
// offset on the same side, or inside for the models the export writes with a zero offset.
#include <cmath>
#include <numbers>

#include "display/dialecte.h"
#include "display/libelle.h"
#include "latex/latex.h"
#include "model/positions_noms.h"
#include "model/voltaroker.h"

namespace {

// circuitikz's bipole length (1.4 cm) and pst-circ's unit (1 cm), in pixels.
constexpr float Rlen = 56;
constexpr float cm = 40;

// Catmull-Rom curve through the points, as pst-circ's \pscurve passes through its points.
void courbe(const TRepere& r, const std::vector<TPt>& p) {
    std::vector<TPt> sortie;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const TPt p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2 < n ? i + 2 : n - 1];
        for (int k = 0; k < 4; ++k) {
            const float t = static_cast<float>(k) / 4, t2 = t * t, t3 = t2 * t;
            const auto c = [&](float a, float b, float cc, float d) {
                return 0.5f * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 +
                               (-a + 3 * b - 3 * cc + d) * t3);
            };
            sortie.push_back({c(p0.l, p1.l, p2.l, p3.l), c(p0.h, p1.h, p2.h, p3.h)});
        }
    }
    if (n > 0) sortie.push_back(p[n - 1]);
    polyligne(r, sortie);
}

// pst-circ coordinates (centimetres, y up) to relative pixels.
TPt ps(float x, float y) {
    return {x * cm, -y * cm};
}

void fleche(const TRepere& r, TPt a, TPt b) {
    trait(r, a, b);
    pointeFleche(r, a, b);
}

// The body of a diode: triangle from -l to l, bar at l; filled when lit.
void corpsDiode(const TRepere& r, float l, float h, bool plein) {
    polygone(r, {{-l, -h}, {-l, h}, {l, 0}}, plein);
    trait(r, {l, -h}, {l, h});
}

void bobinePst(const TRepere& r) {
    courbe(r, {ps(-0.7f, 0),    ps(-0.6f, 0.3f), ps(-0.35f, 0),    ps(-0.4f, -0.2f), ps(-0.5f, 0),
               ps(-0.4f, 0.3f), ps(-0.15f, 0),   ps(-0.2f, -0.2f), ps(-0.3f, 0),     ps(-0.2f, 0.3f),
               ps(0.05f, 0),    ps(0, -0.2f),    ps(-0.1f, 0),     ps(0, 0.3f),      ps(0.25f, 0),
               ps(0.2f, -0.2f), ps(0.1f, 0),     ps(0.2f, 0.3f),   ps(0.45f, 0),     ps(0.4f, -0.2f),
               ps(0.3f, 0),     ps(0.4f, 0.3f),  ps(0.65f, 0),     ps(0.6f, -0.2f),  ps(0.5f, 0)});
}

// The three waves of a filter box, top to bottom, the crossed ones struck through.
void filtre(const TRepere& r, float c, gFiltre f) {
    rectangle(r, {-c, -c}, {c, c});
    const bool barre[4][3] = {
        {true, true, false}, {true, false, true}, {false, true, true}, {false, true, false}};
    const int k = f < 4 ? f : 0;
    for (int i = 0; i < 3; ++i) {
        const float h = c * 0.5f * static_cast<float>(i - 1);
        sinusoide(r.en(0, h), c * 0.5f, c * 0.15f);
        if (barre[k][i]) trait(r, {-c * 0.2f, h + c * 0.2f}, {c * 0.2f, h - c * 0.2f});
    }
}

struct TForme {
    float demi;    // half-length along the axis: the leads stop there
    float dessus;  // extent on the label's side
    bool libelleDedans = false;
    float dessous = -1;  // extent on the other side, where it differs (light arrows stand on one side)
};

// How far the body reaches on the side the user put the name on.
float etendueDuCote(const TForme& f, TPositionNom cote) {
    return cote == pnDessous && f.dessous >= 0 ? f.dessous : f.dessus;
}

TForme corpsTikz(const TRepere& r, const TDipole& d) {
    const float rs = 0.3f * Rlen;  // the sources' radius
    switch (d.Modele) {
        case dR: {
            const float l = 0.4f * Rlen, h = 0.15f * Rlen;
            // The export writes "R" whatever the zigzag option: the European box.
            rectangle(r, {-l, -h}, {l, h});
            if (d.variable) fleche(r, {-l, 1.6f * h}, {l, -1.6f * h});
            return {l, h};
        }
        case dC: {
            const float l = 0.1f * Rlen, h = 0.3f * Rlen;
            trait(r, {-l, -h}, {-l, h});
            if (d.capaChimique)
                arc(r, {l + 2 * h, 0}, 2 * h, 2 * h, 155, 50);
            else
                trait(r, {l, -h}, {l, h});
            if (d.variable) fleche(r, {-h, h}, {h, -h});
            return {l, h};
        }
        case dL:
            bobineTikz(r);
            if (d.variable) fleche(r, {-0.3f * Rlen, 0.2f * Rlen}, {0.3f * Rlen, -0.35f * Rlen});
            return {0.3f * Rlen, 10};
        case dQuartz:
            trait(r, {-11, -14}, {-11, 14});
            trait(r, {11, -14}, {11, 14});
            rectangle(r, {-5.6f, -17}, {5.6f, 17});
            return {11, 17};
        case dGT:
            cercle(r, {0, 0}, rs);
            trait(r, {-rs, 0}, {rs, 0});
            return {rs, rs};
        case dGC:
            cercle(r, {0, 0}, rs);
            trait(r, {0, -rs}, {0, rs});
            return {rs, rs};
        case dGTac:
            cercle(r, {0, 0}, rs);
            sinusoide(r, rs * 0.6f, rs * 0.3f, true);
            return {rs, rs};
        case dVCO:
            cercle(r, {0, 0}, rs);
            sinusoide(r, rs * 0.6f, rs * 0.3f);
            return {rs, rs};
        case dAm:
        case dVm: {
            cercle(r, {0, 0}, rs);
            // The arrow is drawn along circuitikz's path, which the export turns back to run left to
            // right (see cheminVersLaGauche).
            const bool parLa2 = entresParLaBorne2.contains(&d);
            const TPointF depart = extremiteExportee(d, parLa2 ? 2 : 1);
            const TPointF arrivee = extremiteExportee(d, parLa2 ? 1 : 2);
            const float s = (parLa2 != cheminVersLaGauche(depart, arrivee)) ? -1.0f : 1.0f;
            fleche(r, {-s * rs * 1.3f, s * rs * 1.3f}, {s * rs * 1.3f, -s * rs * 1.3f});
            // The export sets the letter of a meter on a path that is not level on a white disc,
            // 0.44 cm across, which breaks the arrow there.
            if (depart.Y != arrivee.Y) disqueDuFond(r.point(0, 0), 0.22f * cm);
            mot(r, {0, 0}, d.Modele == dAm ? "A" : "V", 15, true);
            return {rs, rs * 1.3f};
        }
        case dLampe: {
            cercle(r, {0, 0}, rs);
            const float k = rs / std::numbers::sqrt2_v<float>;
            trait(r, {-k, -k}, {k, k});
            trait(r, {-k, k}, {k, -k});
            return {rs, rs};
        }
        case dMotor:
            cercle(r, {0, 0}, rs);
            rectangle(r, {-rs - 5, -7}, {-rs + 1, 7}, true);
            rectangle(r, {rs - 1, -7}, {rs + 5, 7}, true);
            return {rs + 5, rs, true};
        case dSwitch:
            // circuitikz's closing switch: a lever lifted from the left contact, the arc of its travel.
            trait(r, {-0.15f * Rlen, 0}, {0.15f * Rlen, -0.12f * Rlen});
            arc(r, {-0.15f * Rlen, 0}, 0.27f * Rlen, 0.27f * Rlen, -30, 40);
            pointeFleche(r, {0.27f * Rlen * 0.94f - 0.15f * Rlen, -2.5f},
                         {0.27f * Rlen * 0.98f - 0.15f * Rlen, 3}, 5, 2);
            return {0.15f * Rlen, 0.2f * Rlen};
        case dBat:
            for (const float x : {-8.4f, 1.6f}) trait(r, {x, -16.8f}, {x, 16.8f});
            canvasCourant->etat.epaisseur = 2;
            for (const float x : {-3.4f, 6.6f}) trait(r, {x, -8.4f}, {x, 8.4f});
            canvasCourant->etat.epaisseur = 1;
            return {8.4f, 16.8f};
        case dDiode:
        case dZener:
        case dGTO:
        case dLed:
        case dinterC:
        case dPhotoDiode:
        case dVaricap: {
            const float l = 11, h = 11;
            const bool plein = d.ison && d.Modele != dinterC;
            corpsDiode(r, l, h, plein);
            float dessus = h;
            switch (d.Modele) {
                case dZener:
                    trait(r, {l, -h}, {l - 4, -h - 3});
                    break;
                case dGTO:
                case dinterC:
                    polyligne(r, {{l, 0}, {l + 13, -13}, {l + 13, -27}});
                    dessus = 27;
                    break;
                case dLed:
                    fleche(r, {-3, -12}, {3, -22});
                    fleche(r, {3, -12}, {9, -22});
                    dessus = 22;
                    break;
                case dPhotoDiode:
                    fleche(r, {3, -22}, {-3, -12});
                    fleche(r, {9, -22}, {3, -12});
                    dessus = 22;
                    break;
                case dVaricap:
                    trait(r, {l + 4, -h}, {l + 4, h});
                    break;
                default:
                    break;
            }
            return {d.Modele == dVaricap ? l + 4 : l, dessus, false, h};
        }
        case dFilter:
            filtre(r, 17, d.filtre);
            return {17, 17};
        case dAmpli:
            polygone(r, {{-17, -19.6f}, {-17, 19.6f}, {17, 0}}, false);
            return {17, 19.6f};
        case dNot:
            break;
    }
    return {20, 10};
}

TForme corpsPst(const TRepere& r, const TDipole& d) {
    switch (d.Modele) {
        case dR:
            if (d.zigzag) {
                std::vector<TPt> p;
                for (int i = 0; i < 3; ++i) {
                    const float x0 = -0.75f + 0.5f * static_cast<float>(i);
                    for (const TPt q : {ps(x0, 0), ps(x0 + 0.125f, 0.25f), ps(x0 + 0.375f, -0.25f)})
                        p.push_back(q);
                }
                p.push_back(ps(0.75f, 0));
                polyligne(r, p);
            } else {
                rectangle(r, ps(-0.5f, -0.25f), ps(0.5f, 0.25f));
            }
            if (d.variable) fleche(r, ps(-0.5f, -0.55f), ps(0.5f, 0.55f));
            return {d.zigzag ? 30.0f : 20.0f, 10, !d.zigzag};
        case dC:
            trait(r, ps(-0.2f, -0.5f), ps(-0.2f, 0.5f));
            if (d.capaChimique)
                arc(r, ps(1.1875f, 0), 1.0625f * cm, 1.0625f * cm, 154.8f, 50.4f);
            else
                trait(r, ps(0.2f, -0.5f), ps(0.2f, 0.5f));
            if (d.variable) fleche(r, ps(-0.5f, -0.55f), ps(0.5f, 0.55f));
            return {8, 20};
        case dQuartz:
            trait(r, ps(-0.3f, -0.4f), ps(-0.3f, 0.4f));
            trait(r, ps(0.3f, -0.4f), ps(0.3f, 0.4f));
            rectangle(r, ps(-0.2f, -0.5f), ps(0.2f, 0.5f));
            return {12, 20};
        case dL:
            bobinePst(r);
            if (d.variable) fleche(r, ps(-0.75f, -0.5f), ps(0.75f, 0.5f));
            return {28, 12};
        case dGT:
            cercle(r, {0, 0}, 20);
            if (d.variable) {
                sinusoide(r, 12, 6);
                fleche(r, ps(-0.75f, -0.5f), ps(0.75f, 0.5f));
            } else {
                canvasCourant->etat.epaisseur = 2;
                fleche(r, ps(-0.35f, 0), ps(0.35f, 0));
                canvasCourant->etat.epaisseur = 1;
            }
            return {20, 20};
        case dGC:
            cercle(r, {0, 0}, 20);
            trait(r, {0, -20}, {0, 20});
            return {20, 20};
        case dGTac:
            cercle(r, {0, 0}, 20);
            sinusoide(r, 12, 6);
            return {20, 20};
        case dVCO:
            cercle(r, {0, 0}, 20);
            sinusoide(r, 12, 5);
            return {20, 20};
        case dAm:
        case dVm:
            // \circledipole with a zero label offset: the name is written inside the circle.
            cercle(r, {0, 0}, 20);
            return {20, 20, true};
        case dLampe: {
            cercle(r, {0, 0}, 20);
            const float k = 20 / std::numbers::sqrt2_v<float>;
            trait(r, {-k, -k}, {k, k});
            trait(r, {-k, k}, {k, -k});
            return {20, 20};
        }
        case dMotor: {
            // \newarmature: a bar through a white disc, the letter M on it.
            polyligne(r, {ps(-1, 0), ps(-0.7f, 0)});
            polyligne(r, {ps(0.7f, 0), ps(1, 0)});
            rectangle(r, ps(-0.7f, 0.2f), ps(0.7f, -0.2f));
            disqueDuFond(r.origine, 20);
            cercle(r, {0, 0}, 20);
            mot(r, {0, 0}, "M", 15, true);
            return {40, 20};
        }
        case dSwitch:
            // \newSwitch, open: a thick blade from the left contact up to half a centimetre above the
            // right one, under both contacts, rings filled with the paper.
            canvasCourant->etat.epaisseur = 2;
            trait(r, ps(-0.5f, 0), ps(0.5f, 0.5f));
            canvasCourant->etat.epaisseur = 1;
            for (const float x : {-0.5f, 0.5f}) {
                disqueDuFond(r.point(ps(x, 0).l, 0), 4);
                cercle(r, ps(x, 0), 4);
            }
            return {24, 20};
        case dBat:
            trait(r, ps(-0.1f, -0.5f), ps(-0.1f, 0.5f));
            canvasCourant->etat.epaisseur = 3;
            trait(r, ps(0.1f, -0.25f), ps(0.1f, 0.25f));
            canvasCourant->etat.epaisseur = 1;
            return {4, 20};
        case dDiode:
        case dZener:
        case dGTO:
        case dLed:
        case dVaricap: {
            corpsDiode(r, 10, 12, d.ison);
            float dessus = 12;
            switch (d.Modele) {
                case dZener:
                    polyligne(r, {ps(0.1f, 0.4f), ps(0.25f, 0.3f), ps(0.25f, -0.3f), ps(0.4f, -0.4f)});
                    break;
                case dGTO:
                    trait(r, ps(-0.1f, -0.12f), ps(-0.1f, -0.35f));
                    trait(r, ps(0, -0.1f), ps(0, -0.35f));
                    break;
                case dLed:
                    for (int i = 0; i < 2; ++i) {
                        const float x = -0.15f + 0.2f * static_cast<float>(i);
                        fleche(r, ps(x, 0.35f), ps(x + 0.2f, 0.6f));
                    }
                    dessus = 24;
                    break;
                default:
                    break;
            }
            return {10, dessus, false, 12};
        }
        case dinterC:
            // The controlled switch the preamble defines.
            canvasCourant->etat.epaisseur = 1.5f;
            polygone(r, {ps(-0.25f, -0.3f), ps(-0.25f, 0.3f), ps(0.25f, 0)}, false);
            trait(r, ps(0.3f, 0.3f), ps(0.3f, -0.3f));
            canvasCourant->etat.epaisseur = 1;
            trait(r, ps(0.3f, 0.1f), ps(0.6f, 0.2f));
            trait(r, ps(0.3f, 0.2f), ps(0.6f, 0.3f));
            return {12, 12};
        case dPhotoDiode:
            // \cell: a cell in a circle, lit by two arrows.
            cercle(r, ps(0.1f, 0), 20);
            canvasCourant->etat.epaisseur = 2.5f;
            trait(r, ps(-0.1f, -0.2f), ps(-0.1f, 0.2f));
            canvasCourant->etat.epaisseur = 2;
            trait(r, ps(0.1f, -0.4f), ps(0.1f, 0.4f));
            canvasCourant->etat.epaisseur = 1;
            fleche(r, ps(0.9f, 1), ps(0.5f, 0.6f));
            fleche(r, ps(0.6f, 1), ps(0.2f, 0.6f));
            trait(r, ps(-0.6f, 0), ps(-0.1f, 0));
            trait(r, ps(0.6f, 0), ps(0.1f, 0));
            return {24, 40, false, 20};
        case dFilter:
            filtre(r, 20, d.filtre);
            return {20, 20};
        case dAmpli:
            polygone(r, {ps(-0.433f, -0.5f), ps(-0.433f, 0.5f), ps(0.433f, 0)}, false);
            return {17.3f, 20};
        case dNot:
            break;
    }
    return {20, 10};
}

// The NOT gate, placed by its point like the other gates: circuitikz's European "not port" box, or
// pst-circ's \logic with its output inverted.
void porteNon(TDipole& d) {
    const TRepere r = repereObjet(d);
    if (modeTikz) {
        // circuitikz's shape is 1.4 bipole lengths wide, its box the middle 60 % of that and 0.65 high,
        // and the node point is its "center" anchor, 80 % of the way to its right end; the negation
        // is a stroke from 80 % of the half width on the axis up to the box's corner edge.
        constexpr float demi = 0.7f * Rlen, haut = 0.325f * Rlen, centre = 0.8f * demi;
        const float gauche = -0.6f * demi - centre, droite = 0.6f * demi - centre;
        rectangle(r, {gauche, -haut}, {droite, haut});
        mot(r, {-centre, 0}, "1", 14);
        trait(r, {0, 0}, {droite, -0.3f * haut});
        trait(r, {-70, 0}, {gauche, 0});
        trait(r, {droite, 0}, {10, 0});
    } else {
        // The export puts the macro's 1 cm box 0.6 cm left of the middle of the terminals, its
        // bubble just past it and the symbol 0.3 cm below its top.
        rectangle(r, {-54, -20}, {-14, 20});
        mot(r, {-34, -8}, "1", 14, true);
        cercle(r, {-10, 0}, 4);
        trait(r, {-70, 0}, {-54, 0});
        trait(r, {-6, 0}, {10, 0});
    }
}

// circuitikz's European voltage sources draw their voltage as a short straight arrow beside the
// symbol, on the label's side of the path; other bipoles bow it below the path.
bool flecheDeSource(const TDipole& d) { return d.Modele == dGT || d.Modele == dBat || d.Modele == dGTac; }

// Where circuitikz sets the plain "i<"/"i>" of a voltage source: its current keys start from the
// voltage's direction, so the label goes below the path after a backward voltage ("v<") and above
// it else, and the arrow on the lead where the path starts unless that voltage sends a forward
// current ("i>") to the lead where it ends. The arrow keeps its direction. In the frame of the
// drawing: which terminal's lead (-1 the first, 1 the second) and which side (1 the top).
struct CoteCourantSource {
    float borne, cote;
};
CoteCourantSource courantDeSource(const TDipole& d, float cote) {
    const bool depuisBorne1 = cote > 0;
    const bool tensionInversee = d.inverseTension != d.inverseCourant;
    const bool tensionEnArriere = !d.tension.empty() && (depuisBorne1 ? !tensionInversee : tensionInversee);
    const bool courantEnAvant = depuisBorne1 ? d.inverseCourant : !d.inverseCourant;
    const bool auDepart = !tensionEnArriere || !courantEnAvant;
    const float borne = auDepart == depuisBorne1 ? -1.0f : 1.0f;
    return {borne, tensionEnArriere == depuisBorne1 ? -1.0f : 1.0f};
}

// The arrows as each package draws them. pst-circ: the current arrow at the middle of a lead
// (the second, pointing back at the body; the first when inverted) and the voltage arrow a
// centimetre to the left of the line from the first node to the second, from the middle of one lead
// to the middle of the other, its label 1.2 cm out. circuitikz: the current arrow on the lead it
// points to, above the path (a voltage source's where its voltage sends it), and the voltage below
// the path or, for a source, beside the symbol on the label's side ("cote" is -1 when the path
// enters by terminal 2). A label the user set on one side takes its arrow there, mirrored across the
// axis; circuitikz's current arrow may also go to the other lead. Each label's box is kept for the
// drag.
void fleches(TDipole& d, const TRepere& r, float L, const TForme& f, float cote) {
    const TPointF haut = r.point(0, -1), bas = r.point(0, 1);
    const float nx = haut.X - r.origine.X, ny = haut.Y - r.origine.Y;
    // Where each label went, for the drag: its box, the side it stands on, the axis drawn.
    const auto retient = [&](TValeur v, const TRectF& boite, bool dessus) {
        d.valeursDessinees[v] = {true,
                                 {boite.Left, boite.Top},
                                 {boite.Right, boite.Bottom},
                                 dessus ? pnDessus : pnDessous,
                                 r.point(-L, 0),
                                 r.point(L, 0)};
    };
    // A label the user set on one side stands there; else on the side each package gives it.
    const auto choisi = [&](TValeur v) { return valeurDeplacable(d, v) ? positionValeur(d, v) : pnDefaut; };
    if (!d.courant.empty()) {
        const float s = d.inverseCourant ? -1 : 1;
        float x = s * std::max(f.demi + 8, (f.demi + L) / 2 + 3);
        if (modeTikz) x = -s * std::max(f.demi + 8, (f.demi + L) / 2 - 3);
        if (modeTikz && d.courantAutreBout && valeurDeplacable(d, vCourant)) x = -x;
        float c = choisi(vCourant) == pnDessous ? -1.0f : 1.0f;
        const bool courantParDefaut = !valeurDeplacable(d, vCourant) ||
                                      (positionValeur(d, vCourant) == pnDefaut && !d.courantAutreBout);
        if (modeTikz && flecheDeSource(d) && courantParDefaut) {
            const CoteCourantSource p = courantDeSource(d, cote);
            x = p.borne * std::abs(x);
            c = p.cote;
        } else if (courantParDefaut) {
            // Above circuitikz's path, which may run from terminal 2.
            c = cote;
        }
        pointeFleche(r, {x + 4 * s, 0}, {x - 4 * s, 0}, 7, 3);
        TRectF boite;
        traceLibelle(r.point(x, -4 * c), c * nx, c * ny, d.courant, true, 1, &boite);
        retient(vCourant, boite, c > 0);
    }
    if (d.tension.empty()) return;
    float s = d.inverseTension ? -1 : 1;
    if (d.inverseCourant) s = -s;
    const TPositionNom coteTension = choisi(vTension);
    TRectF boite;
    if (!modeTikz) {
        const float c = coteTension == pnDessous ? -1.0f : 1.0f;
        const float l = std::max((f.demi + L) / 2, f.demi);
        const float h = -1.0f * cm * c;
        trait(r, {l * s, h}, {-l * s, h});
        pointeFleche(r, {0, h}, {-l * s, h}, 7, 3);
        traceLibelle(r.point(0, -1.2f * cm * c), 0, 0, d.tension, true, 1, &boite);
        retient(vTension, boite, c > 0);
        return;
    }
    if (flecheDeSource(d)) {
        if (coteTension != pnDefaut) cote = coteTension == pnDessus ? 1.0f : -1.0f;
        const float h = -cote * 0.6f * cm, l = 0.3f * cm;
        trait(r, {l * s, h}, {-l * s, h});
        pointeFleche(r, {0, h}, {-l * s, h}, 7, 3);
        traceLibelle(r.point(0, h - cote * 2), cote * nx, cote * ny, d.tension, true, 1, &boite);
        retient(vTension, boite, cote > 0);
        return;
    }
    // Below circuitikz's path unless the user set it above the axis, mirrored.
    const float c = coteTension == pnDefaut ? cote : coteTension == pnDessus ? -1.0f : 1.0f;
    const float h = f.libelleDedans ? f.dessus + 8 : std::max(f.dessus, 10.0f) + 8;
    const float l = std::max(f.demi, 16.0f);
    if (!straight) {
        // circuitikz's European arrow spans most of the path, bowed below it.
        const float la = std::max(l, 0.8f * L) * 1.15f, bombe = std::min(la * 0.5f, 12.0f);
        std::vector<TPt> p;
        ajouteArc(p, {0, h - bombe}, la, bombe, 30, 120);
        for (auto& q : p) {
            if (s < 0) q.l = -q.l;
            q.h *= c;
        }
        polyligne(r, p);
        const TPt fin = p.back(), avant = p[p.size() - 2];
        pointeFleche(r, avant, fin, 7, 3);
    } else {
        trait(r, {l * s, c * h}, {-l * s, c * h});
        pointeFleche(r, {0, c * h}, {-l * s, c * h}, 7, 3);
    }
    traceLibelle(r.point(0, c * (h + 2)), c * (bas.X - r.origine.X), c * (bas.Y - r.origine.Y), d.tension,
                 true, 1, &boite);
    retient(vTension, boite, c < 0);
}

}  // namespace

void bobineTikz(const TRepere& r) {
    // circuitikz's cute inductor: five loops along 0.6 bipole lengths, arches above the axis.
    const float demi = 0.3f * Rlen;
    const float k = 2 * demi / (10 * std::numbers::pi_v<float>);
    const float b = 3.2f;
    std::vector<TPt> p;
    for (int i = 0; i <= 100; ++i) {
        const float t = 10 * std::numbers::pi_v<float> * static_cast<float>(i) / 100;
        p.push_back({-demi + k * t - b * std::sin(t), -4.5f * (1 - std::cos(t))});
    }
    polyligne(r, p);
}

void disqueDuFond(TPointF centre, float rayon) {
    TEtatPinceau& e = canvasCourant->etat;
    const TGenreRemplissage avant = e.remplissage;
    const TAlphaColor couleur = e.couleurRemplissage;
    e.remplissage = TGenreRemplissage::plein;
    e.couleurRemplissage = canvasCourant->couleurFond(centre);
    canvasCourant->FillEllipse({centre.X - rayon, centre.Y - rayon, centre.X + rayon, centre.Y + rayon}, 1);
    e.remplissage = avant;
    e.couleurRemplissage = couleur;
}

TPointF extremiteExportee(const TObjet& o, int i) {
    const int k = o.indexBorne(i);
    return (k > 0 && k < listeNoeuds.Count()) ? listeNoeuds[k].FPointF : o.getBorne(i);
}

void sinusoide(const TRepere& r, float l, float a, bool travers) {
    std::vector<TPt> p;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        const float u = -l + 2 * l * t;
        const float v = -a * std::sin(2 * std::numbers::pi_v<float> * t);
        p.push_back(travers ? TPt{v, u} : TPt{u, v});
    }
    polyligne(r, p);
}

void dipoleDialecte(TDipole& d) {
    if (d.Modele == dNot) {
        porteNon(d);
        return;
    }
    // Wired to itself or turned by an odd number of eighths, the element stays between its own
    // terminals, and its wires join them to the nodes as the exports draw them.
    const bool surLuiMeme = dipoleASesBornes(d);
    const TPointF a = surLuiMeme ? d.getBorne(1) : extremiteExportee(d, 1);
    const TPointF b = surLuiMeme ? d.getBorne(2) : extremiteExportee(d, 2);
    const TRepere r = repereEntre(a, b, d);
    const float L = distance(a, b) / 2;
    const TForme f = modeTikz ? corpsTikz(r, d) : corpsPst(r, d);
    // pst-circ runs each lead from the node to the body's end even when that is back across the
    // body: unstretched, the zigzag's end teeth close into triangles, the switch's leads are ticks
    // inside its contacts and the motor's run through its brushes.
    const bool pisteArriere =
        !modeTikz && ((d.Modele == dR && d.zigzag) || d.Modele == dSwitch || d.Modele == dMotor);
    if (L > f.demi || (pisteArriere && L < f.demi)) {
        trait(r, {-L, 0}, {-f.demi, 0});
        trait(r, {f.demi, 0}, {L, 0});
    }
    // circuitikz writes the label on the left of its path, which may enter by terminal 2.
    const float cote = (modeTikz && entresParLaBorne2.contains(&d)) ? -1.0f : 1.0f;
    // The sources that carry a voltage show it instead of their name; the motor writes its name
    // inside.
    bool nomCache = false;
    if (modeTikz) {
        const bool source = d.Modele == dGT || d.Modele == dGC || d.Modele == dBat || d.Modele == dGTac;
        nomCache = source && !d.tension.empty();
    }
    // A name the user put on one side of the axis stands there in both dialects, out of the body
    // even where the package would set it inside.
    const bool choisi = d.positionNom != pnDefaut && nomDeplacable(d);
    const float coteNom = !choisi ? cote : d.positionNom == pnDessus ? 1.0f : -1.0f;
    const TPointF dessus = r.point(0, -1);
    const float hx = coteNom * (dessus.X - r.origine.X), hy = coteNom * (dessus.Y - r.origine.Y);
    TRectF boite;
    TPositionNom dessine = coteNom > 0 ? pnDessus : pnDessous;
    if (!nomCache && !d.Fnom.empty()) {
        if (!choisi && (f.libelleDedans || (modeTikz && d.Modele == dMotor))) {
            traceLibelle(r.origine, 0, 0, d.Fnom, !(modeTikz && d.Modele == dMotor), 3, &boite);
            dessine = pnDefaut;
        } else if (modeTikz) {
            const float etendue = choisi ? etendueDuCote(f, d.positionNom) : f.dessus;
            traceLibelle(r.point(0, -coteNom * etendue), hx, hy, d.Fnom, true, 3, &boite);
        } else {
            // A slanted motor's name keeps off its circle as the export sets it, further along the
            // diagonal.
            const bool moteurPenche = d.Modele == dMotor && ((d.Fangle % 8) + 8) % 8 % 2 == 1;
            const float ecart = moteurPenche ? 3 + ecartNomMoteur / std::numbers::sqrt2_v<float> : 3;
            const float etendue = choisi ? etendueDuCote(f, d.positionNom) : f.dessus;
            traceLibelle(r.point(0, -coteNom * std::max(etendue, 0.7f * cm - 8)), hx, hy, d.Fnom, true, ecart,
                         &boite);
        }
        d.nomDessine = {true, {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, dessine, a, b};
    }
    fleches(d, r, L, f, cote);
}
