// Grounds, junction dots and names, voltage arrows as the dialect draws them.
#include <cmath>
#include <numbers>

#include "display/dialecte.h"
#include "display/libelle.h"
#include "model/positions_noms.h"
#include "model/voltaroker.h"

namespace {

// The junction whose node is n, the last one in list order as the export takes it.
const TCarrefour* carrefourDuNoeud(const TNoeud* n) {
    const TCarrefour* trouve = nullptr;
    for (const TObjet* o : listeObjets) {
        if (o->genreObjet() != Un_Carrefour) continue;
        const int k = o->indexBorne(1);
        if (k > 0 && k < listeNoeuds.Count() && &listeNoeuds[k] == n)
            trouve = static_cast<const TCarrefour*>(o);
    }
    return trouve;
}

const TNoeud* noeudDe(const TObjet& o, int i) {
    const int k = o.indexBorne(i);
    return (k > 0 && k < listeNoeuds.Count()) ? &listeNoeuds[k] : nullptr;
}

// circuitikz's "circ" and "ocirc" poles, pst-circ's dot.
void pole(TPointF p, bool plein) {
    const TRepere r{p, 1, 0};
    if (plein)
        cercle(r, {0, 0}, 2.5f, true);
    else {
        disqueDuFond(p, 2.5f);
        cercle(r, {0, 0}, 2.5f);
    }
}

// Compass direction of a label from an angle in steps of 45 degrees, screen y downwards.
void direction(int angle, float& dx, float& dy) {
    const int k = ((angle % 8) + 8) % 8;
    static constexpr float cx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static constexpr float cy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    dx = cx[k];
    dy = cy[k];
}

}  // namespace

void monopoleDialecte(TMonopole& m) {
    // Both exports turn a ground by its own angle about its node.
    const TRepere r = repereObjet(m);
    // The symbol's axis points down the stem: across the element frame.
    const auto P = [](float l, float h) { return TPt{l, h}; };
    if (modeTikz) {
        // circuitikz's grounds are drawn in steps of a quarter bipole length (14 pixels).
        switch (m.ModeleM) {
            case mTerre:
                trait(r, P(0, 0), P(0, 16.8f));
                trait(r, P(-8.4f, 16.8f), P(8.4f, 16.8f));
                trait(r, P(-5.6f, 19.6f), P(5.6f, 19.6f));
                trait(r, P(-3.5f, 22.4f), P(3.5f, 22.4f));
                break;
            case mTrait:
                trait(r, P(0, 0), P(0, 14));
                canvasCourant->etat.epaisseur = 1.5f;
                trait(r, P(-8.5f, 14), P(8.5f, 14));
                canvasCourant->etat.epaisseur = 1;
                break;
            case mTriangle:
                trait(r, P(0, 0), P(0, 14));
                polygone(r, {P(-8.5f, 14), P(8.5f, 14), P(0, 24)}, false);
                break;
            case mChassis:
                // A bar 1.5 steps down, with strokes slanting back from its ends and its middle.
                trait(r, P(0, 0), P(0, 21));
                polyligne(r, {P(-14, 29.4f), P(-10.5f, 21), P(10.5f, 21), P(7, 29.4f)});
                trait(r, P(0, 21), P(-3.5f, 29.4f));
                break;
        }
        return;
    }
    // pst-circ's \newground: a half centimetre stem, then its style's mark at one and a half line
    // widths. The chassis is the "old" bar with the export's slanted strokes under it.
    trait(r, P(0, 0), P(0, 20));
    canvasCourant->etat.epaisseur = 1.5f;
    switch (m.ModeleM) {
        case mTerre:
            trait(r, P(-12, 20), P(12, 20));
            trait(r, P(-8, 24), P(8, 24));
            trait(r, P(-4, 28), P(4, 28));
            break;
        case mTrait:
            trait(r, P(-20, 20), P(20, 20));
            break;
        case mTriangle:
            polygone(r, {P(-8, 20), P(8, 20), P(0, 36)}, false);
            break;
        case mChassis:
            trait(r, P(-20, 20), P(20, 20));
            for (int k = 0; k < 5; ++k) {
                const auto x = static_cast<float>(10 * k - 20);
                trait(r, P(x, 20), P(x + 10, 30));
            }
            break;
    }
    canvasCourant->etat.epaisseur = 1;
    if (m.connectingDot) cercle(r, {0, 0}, 2, true);
}

void carrefourDialecte(TCarrefour& c) {
    if (c.Fnom.empty()) return;
    // A named junction shows its pole (open when not connected, in circuitikz) and its name on the
    // side its angle holds.
    pole(c.Point(), !modeTikz || c.Fconnected);
    float dx = 0, dy = 0;
    direction(c.Fangle, dx, dy);
    TRectF boite;
    traceLibelle(c.Point(), dx, dy, c.Fnom, modeTikz, modeTikz ? 4.7f : 7, &boite);
    c.nomDessine = {true, {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, pnDefaut, {}, {}};
}

void flecheSansPlace(const TTension& t) {
    for (int i = 1; i <= 2; ++i) {
        const std::optional<TPointF> p = boutFleche(t, i);
        if (!p) continue;
        TEtatPinceau& e = canvasCourant->etat;
        const TTiret avant = e.tiret;
        e.tiret = TTiret::tirets;
        cercle({*p, 1, 0}, {0, 0}, 8);
        e.tiret = avant;
        traceLibelle({p->X + 8, p->Y - 8}, 1, -1, t.Fnom, true);
    }
}

namespace {
// A label drawn at the arrow's offset: its box, where offset 0 stands and one pixel from there to the
// right of the line, for a drag of the label. The curved arrow's label ignores the offset: it takes
// its place about the bow.
void nomFleche(TTension& t, const TRectF& boite, const TRepere& r) {
    if (t.Fnom.empty()) return;
    t.nomDessine = {true,         {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, pnDefaut, r.origine,
                    r.point(0, 1)};
}
// The curved arrow's label: its box, and the line its bow spans, from which a drag of the label
// works out the other places.
void nomArc(TTension& t, const TRectF& boite, TPointF a, TPointF b) {
    if (t.Fnom.empty()) return;
    t.nomDessine = {true, {boite.Left, boite.Top}, {boite.Right, boite.Bottom}, pnDefaut, a, b};
}
}  // namespace

void tensionDialecte(TTension& t) {
    const std::optional<TPointF> pa = boutFleche(t, 1), pb = boutFleche(t, 2);
    if (!pa || !pb) {
        flecheSansPlace(t);
        return;
    }
    const TPointF a = *pa, b = *pb;
    t.FPointF = {static_cast<float>((static_cast<double>(a.X) + b.X) / 2),
                 static_cast<float>((static_cast<double>(a.Y) + b.Y) / 2)};
    const TRepere r = repereEntre(a, b, t);
    const float L = distance(a, b) / 2;
    const TPointF n = r.point(0, 1);
    const float nx = n.X - r.origine.X, ny = n.Y - r.origine.Y;
    if (!modeTikz && straight) {
        // \tension: a straight arrow from the first node to the second, the label centred at its
        // offset, labeloffset = -0.2 cm (8 pixels) a step, positive on the left of the line.
        trait(r, {-L, 0}, {L, 0});
        pointeFleche(r, {-L, 0}, {L, 0}, 8, 3);
        TRectF boite;
        traceLibelle(r.point(0, 8.0f * static_cast<float>(t.LabelOffset)), 0, 0, t.Fnom, true, 1, &boite);
        nomFleche(t, boite, r);
        return;
    }
    const TCarrefour* c1 = carrefourDuNoeud(noeudDe(t, 1));
    const TCarrefour* c2 = carrefourDuNoeud(noeudDe(t, 2));
    const bool plein1 = c1 != nullptr && c1->Fconnected, plein2 = c2 != nullptr && c2->Fconnected;
    if (straight) {
        pole(a, plein1);
        pole(b, plein2);
        if (L > 10) {
            trait(r, {-L + 10, 0}, {L - 10, 0});
            pointeFleche(r, {-L + 10, 0}, {L - 10, 0}, 8, 3);
        }
        const float s = t.LabelOffset < 0 ? -1.0f : t.LabelOffset > 0 ? 1.0f : 0.0f;
        TRectF boite;
        traceLibelle(r.origine, s * nx, s * ny, t.Fnom, true, 2, &boite);
        nomFleche(t, boite, r);
        return;
    }
    // "to[open, v>=...]": circuitikz's European voltage arrow, over the middle 70 % of the path
    // whatever its length, bowed about a third of a centimetre to its right and pointing at its end;
    // the poles at both ends. PSTricks pictures draw the same arc, without the poles.
    std::vector<TPt> p;
    const float l = 0.7f * L, bombe = std::min(14.0f, 0.85f * l);
    ajouteArc(p, {0, -bombe}, l / std::cos(std::numbers::pi_v<float> / 6), 2 * bombe, 150, -120);
    polyligne(r, p);
    if (p.size() >= 2) pointeFleche(r, p[p.size() - 2], p.back(), 7, 3);
    if (modeTikz) {
        pole(a, plein1);
        pole(b, plein2);
    }
    TRectF boite;
    if (const TPoseArc pose = poseNomArc(a, b, t.placeArc); t.placeArc != paDehors && pose.valide)
        traceLibelle(pose.point, pose.dx, pose.dy, t.Fnom, true, pose.ecart, &boite);
    else
        traceLibelle(r.point(0, bombe + 1), nx, ny, t.Fnom, true, 2, &boite);
    nomArc(t, boite, a, b);
}
