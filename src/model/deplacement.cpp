// Hit testing (Proche, BorneProche, NoeudProche), grid snapping, moving, shifting and turning.
//
// The editor asks every element in list order and keeps the strictly best answer, so on equal
// distances the earlier element wins. Distances are Euclidean, in screen pixels.
#include <algorithm>
#include <cmath>

#include "model/grands_symboles.h"
#include "model/routes.h"
#include "model/voltaroker.h"

namespace {

float distance(TPointF a, float x, float y) {
    return static_cast<float>(std::hypot(static_cast<double>(a.X) - x, static_cast<double>(a.Y) - y));
}

// Rounds half to even, as the grid snap must (30 / 20 = 1.5 goes to 2, 50 / 20 = 2.5 to 2).
float grille(float v, float pas) {
    return static_cast<float>(std::nearbyint(v / pas) * pas);
}

}  // namespace

float TObjet::Proche(float Xs, float Ys) {
    return distance(FPointF, Xs, Ys);
}

float TTripole::Proche(float Xs, float Ys) {
    // Offsets added as they stand, not turned with the element.
    TPointF r = FPointF;
    if (Modele == tSwitch) {
        r.Y -= 10;
    } else if (estPorte(Modele)) {
        r.X += largeurPorte / 2;
        r.Y -= hauteurPorte / 2;
    }
    return distance(r, Xs, Ys);
}

namespace {

// A straight segment catches the mouse near its midpoint only; a slanted one never does.
float distanceSegment(TPointF a, TPointF b, float x, float y) {
    if (a.X == b.X || a.Y == b.Y) return distance(TPointF{(a.X + b.X) / 2, (a.Y + b.Y) / 2}, x, y);
    return largeurEcran;
}

}  // namespace

float Tlien::Proche(float Xs, float Ys) {
    if (Debut == nullptr || Fin == nullptr) return largeurEcran;
    const TPointF a = Debut->getBorne(BorneDebut);
    const TPointF fin = Fin->getBorne(BorneFin);
    if (route) {
        // Caught near the middle of any of its segments, as a wire that routes itself.
        const std::vector<int> chemin = noeudsChemin();
        float d = largeurEcran;
        for (std::size_t k = 0; k + 1 < chemin.size(); ++k)
            d = std::min(d, distanceSegment(noeudDuChemin(chemin[k]).FPointF,
                                            noeudDuChemin(chemin[k + 1]).FPointF, Xs, Ys));
        return d;
    }
    if (Nbornes == 0) return distanceSegment(a, fin, Xs, Ys);
    float d = distanceSegment(a, getNoeud(1).FPointF, Xs, Ys);
    for (int k = 1; k < Nbornes; ++k)
        d = std::min(d, distanceSegment(getNoeud(k).FPointF, getNoeud(k + 1).FPointF, Xs, Ys));
    return std::min(d, distanceSegment(fin, getNoeud(Nbornes).FPointF, Xs, Ys));
}

float TTension::Proche(float Xs, float Ys) {
    // Where the arrow is drawn: between the places of its ends when both have one.
    const std::optional<TPointF> p1 = boutFleche(*this, 1), p2 = boutFleche(*this, 2);
    const TPointF a = p1 && p2 ? *p1 : getNoeud(1).FPointF, b = p1 && p2 ? *p2 : getNoeud(2).FPointF;
    const TPointF m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const float d = distance(m, Xs, Ys);
    const float longueur = std::hypot(b.X - a.X, b.Y - a.Y);
    if (straight || !(longueur > 1e-3f) || !std::isfinite(longueur)) return d;
    // The bowed arrow runs beside the segment, as the screen draws it (tensionDialecte): between a
    // dipole's terminals the segment's middle is the dipole's own point, which a click there picks,
    // so the arrow is also caught at the top of its bow.
    const float bombe = std::min(14.0f, 0.85f * 0.7f * longueur / 2);
    const float ux = (b.X - a.X) / longueur, uy = (b.Y - a.Y) / longueur;
    return std::min(d, distance(TPointF{m.X - bombe * uy, m.Y + bombe * ux}, Xs, Ys));
}

float TFrame::Proche(float Xs, float Ys) {
    float dMin = largeurEcran;
    BorneProche(Xs, Ys, dMin);
    return dMin;
}

bool dansGrandSymbole(const TObjet& o, float X, float Y) {
    float a = 0, b = 0;  // half width and half height of the box, in the element's own frame
    if (const auto* t = dynamic_cast<const TTripole*>(&o)) {
        if (t->Modele == AO) {
            a = 40;
            b = 30;
        } else if (t->Modele == tnpn || t->Modele == tpnp) {
            a = b = 40;
        }
    } else if (const auto* q = dynamic_cast<const TQuadripole*>(&o)) {
        a = demiLargeurQuadripole;
        b = q->Modele == qGenerique ? 50 : demiHauteurQuadripole;
    }
    if (a == 0) return false;
    const TPointF p = o.PointRel(-a, -b), r = o.PointRel(a, b);
    return X >= std::min(p.X, r.X) && X <= std::max(p.X, r.X) && Y >= std::min(p.Y, r.Y) &&
           Y <= std::max(p.Y, r.Y);
}

int TObjet::BorneProche(float Xs, float Ys, float& dMin) {
    int resultat = 0;
    for (int i = 1; i <= Nbornes; ++i) {
        const float d = distance(getBorne(i), Xs, Ys);
        if (dMin > d) {
            dMin = d;
            resultat = i;
        }
    }
    return resultat;
}

int TFrame::BorneProche(float Xs, float Ys, float& dMin) {
    int resultat = 0;
    const std::array<TPointF, 2> coins{Debut, Fin};
    for (int i = 1; i <= 2; ++i) {
        const float d = distance(coins[static_cast<std::size_t>(i - 1)], Xs, Ys);
        if (dMin > d) {
            dMin = d;
            resultat = i;
        }
    }
    return resultat;
}

int TObjet::NoeudProche(float Xs, float Ys, float& dMin) {
    int resultat = 0;
    // A wire's Nbornes counts route nodes, up to 3; other kinds never exceed 4.
    for (int i = 1; i <= std::min(Nbornes, maxBornes); ++i) {
        const float d = distance(getNoeud(i).FPointF, Xs, Ys);
        if (dMin > d) {
            dMin = d;
            resultat = i;
        }
    }
    return resultat;
}

int TMonopole::NoeudProche(float Xs, float Ys, float& dMin) {
    return BorneProche(Xs, Ys, dMin);
}
int TCarrefour::NoeudProche(float Xs, float Ys, float& dMin) {
    return BorneProche(Xs, Ys, dMin);
}
int TTexte::NoeudProche(float Xs, float Ys, float& dMin) {
    return BorneProche(Xs, Ys, dMin);
}
int Tlien::NoeudProche(float, float, float&) {
    return 0;
}

void TObjet::SetPosition(float x, float y) {
    if (distance(FPointClick, x, y) > 2) FPointF = TPointF{grille(x, 20), grille(y, 20)};
}

void TCarrefour::SetPosition(float x, float y) {
    if (distance(FPointClick, x, y) > 2) FPointF = TPointF{grille(x, 10), grille(y, 10)};
}

void TFrame::SetPosition(float x, float y) {
    const TPointF g{grille(x, 10), grille(y, 10)};
    if (std::abs(x - Debut.X) + std::abs(y - Debut.Y) > std::abs(x - Fin.X) + std::abs(y - Fin.Y))
        Fin = g;
    else
        Debut = g;
}

void TObjet::SavePosition(float x, float y) {
    FPointClick = TPointF{x, y};
    FoldPointF = FPointF;
}

void TObjet::Offset(float dx, float dy) {
    FPointF.X += dx;
    FPointF.Y += dy;
}

void Tlien::Offset(float dx, float dy) {
    TObjet::Offset(dx, dy);
    if (route)
        for (TPointF& c : *route) {
            c.X += dx;
            c.Y += dy;
        }
    for (std::optional<TPointF>* bout : {&routeDebut, &routeFin})
        if (*bout) {
            (*bout)->X += dx;
            (*bout)->Y += dy;
        }
}

void TFrame::Offset(float dx, float dy) {
    Debut.X += dx;
    Debut.Y += dy;
    Fin.X += dx;
    Fin.Y += dy;
}

void TObjet::Rotate() {
    // Angles from hand-edited files may be anything; wrap instead of overflowing.
    Fangle = (Fangle == 6) ? 0 : static_cast<int>(static_cast<unsigned>(Fangle) + 2u);
}

void TTension::Rotate() {
    std::swap(Debut, Fin);
    std::swap(BorneDebut, BorneFin);
}

void TObjet::VerifMinMaxX(float& mini, float& maxi) const {
    if (mini > FPointF.X) mini = FPointF.X;
    if (FPointF.X > maxi) maxi = FPointF.X;
}

void TObjet::VerifMinMaxY(float& mini, float& maxi) const {
    if (mini > FPointF.Y) mini = FPointF.Y;
    if (FPointF.Y > maxi) maxi = FPointF.Y;
}
