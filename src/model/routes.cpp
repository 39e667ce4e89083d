// Route corners and the edits on them (see routes.h). Every edit builds a new path from the old one
// and then tidies only the points it touched: a corner the user put in the middle of a straight
// segment stays until an edit moves or removes it.
#include "model/routes.h"

#include <algorithm>
#include <cmath>

namespace {

bool aligne(TPointF a, TPointF b) {
    return a.X == b.X || a.Y == b.Y;
}

// Whether b lies on the straight line from a to c (a corner there turns nothing).
bool droit(TPointF a, TPointF b, TPointF c) {
    return (a.X == b.X && b.X == c.X) || (a.Y == b.Y && b.Y == c.Y);
}

float grille20(float v) {
    return static_cast<float>(20 * std::nearbyint(static_cast<double>(v) / 20));
}

// The corner next to an end, brought back in line with it: along the segment it shares with the
// next point of the route, which stays straight.
TPointF suitBout(TPointF bout, TPointF coin, TPointF suivant, Torientation orientation) {
    if (aligne(bout, coin)) return coin;
    if (coin.Y == suivant.Y && coin.X != suivant.X) return {bout.X, coin.Y};
    if (coin.X == suivant.X && coin.Y != suivant.Y) return {coin.X, bout.Y};
    return orientation == oHoriz ? TPointF{coin.X, bout.Y} : TPointF{bout.X, coin.Y};
}

// Takes out point k of the path when it repeats a neighbour or turns nothing; ends stay. Answers
// whether it went.
bool retireSiInutile(TChemin2D& c, int k) {
    const int n = static_cast<int>(c.size());
    if (k <= 0 || k >= n - 1) {
        // An end stays; the inner point repeating it goes instead.
        if (k == 0 && n > 2 && c[1] == c[0]) {
            c.erase(c.begin() + 1);
            return true;
        }
        if (k == n - 1 && n > 2 && c[static_cast<std::size_t>(n - 2)] == c.back()) {
            c.erase(c.end() - 2);
            return true;
        }
        return false;
    }
    const auto i = static_cast<std::size_t>(k);
    if (c[i] == c[i - 1] || c[i] == c[i + 1] || droit(c[i - 1], c[i], c[i + 1])) {
        c.erase(c.begin() + k);
        return true;
    }
    return false;
}

// Tidies around the points at the given places, from the last place down so the earlier places
// still name the same points.
void nettoie(TChemin2D& c, std::vector<int> places) {
    std::sort(places.begin(), places.end(), std::greater<>());
    for (const int p : places) {
        // A point that went brings its neighbours together: they may now repeat or turn nothing.
        if (p < static_cast<int>(c.size()) && retireSiInutile(c, p)) {
            if (p - 1 >= 0 && p - 1 < static_cast<int>(c.size())) retireSiInutile(c, p - 1);
            if (p < static_cast<int>(c.size())) retireSiInutile(c, p);
        }
    }
}

float distance(TPointF a, float x, float y) {
    return static_cast<float>(std::hypot(static_cast<double>(a.X) - x, static_cast<double>(a.Y) - y));
}

float distanceSegment(TPointF a, TPointF b, float x, float y) {
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return static_cast<float>(std::hypot(a.X + t * dx - x, a.Y + t * dy - y));
}

}  // namespace

std::vector<TPointF> coinsAjustes(TPointF debut, TPointF fin, const std::vector<TPointF>& coins,
                                  Torientation orientationDebut) {
    std::vector<TPointF> r = coins;
    if (r.empty()) {
        if (!aligne(debut, fin))
            r.push_back(orientationDebut == oHoriz ? TPointF{fin.X, debut.Y} : TPointF{debut.X, fin.Y});
        return r;
    }
    if (r.size() == 1) {
        TPointF& c = r.front();
        if (aligne(debut, c) && aligne(c, fin)) return r;
        // The end whose segment is still straight keeps it; the corner turns towards the other.
        if (c.X == fin.X && c.Y != fin.Y)
            c.Y = debut.Y;
        else if (c.Y == fin.Y && c.X != fin.X)
            c.X = debut.X;
        else if (c.X == debut.X)
            c.Y = fin.Y;
        else if (c.Y == debut.Y)
            c.X = fin.X;
        else
            c = orientationDebut == oHoriz ? TPointF{fin.X, debut.Y} : TPointF{debut.X, fin.Y};
        return r;
    }
    const TPointF premier = r[0], second = r[1];
    const TPointF dernier = r.back(), avantDernier = r[r.size() - 2];
    r.front() = suitBout(debut, premier, second, orientationDebut);
    r.back() = suitBout(fin, dernier, avantDernier, orientationDebut);
    return r;
}

namespace {

// Where the wire is seen to meet terminal borne of o: the node the pass gave that terminal (the place
// the element is drawn stretched up to), else the given place.
TPointF boutVu(const TObjet* o, int borne, TPointF repli) {
    if (o == nullptr) return repli;
    const int k = o->indexBorne(borne);
    return k > 0 && k < listeNoeuds.Count() ? listeNoeuds[k].FPointF : repli;
}

}  // namespace

TChemin2D cheminLien(const Tlien& l) {
    const TPointF fin = boutVu(l.Fin, l.BorneFin, l.boutFin);
    TChemin2D c{boutVu(l.Debut, l.BorneDebut, l.boutDebut)};
    const auto ajoute = [&c](TPointF p) {
        if (!(c.back() == p)) c.push_back(p);
    };
    if (l.route) {
        for (const int k : l.noeudsCoins)
            if (k > 0 && k < listeNoeuds.Count()) ajoute(listeNoeuds[k].FPointF);
    } else {
        for (int i = 1; i <= l.Nbornes && i <= maxBornes; ++i)
            if (l.indexBorne(i) > 0 && l.indexBorne(i) < listeNoeuds.Count()) ajoute(l.getNoeud(i).FPointF);
    }
    if (c.size() > 1 && c.back() == fin) c.pop_back();
    c.push_back(fin);
    if (!l.route)
        for (int k = static_cast<int>(c.size()) - 2; k >= 1; --k) retireSiInutile(c, k);
    return c;
}

bool segmentHorizontal(const TChemin2D& chemin, int k) {
    const auto i = static_cast<std::size_t>(k);
    return chemin[i].Y == chemin[i + 1].Y && chemin[i].X != chemin[i + 1].X;
}

TChemin2D cheminSegmentDeplace(const TChemin2D& chemin, int k, float decalage) {
    const int n = static_cast<int>(chemin.size());
    if (k < 0 || k >= n - 1 || decalage == 0) return chemin;
    const auto i = static_cast<std::size_t>(k);
    const bool horizontal = segmentHorizontal(chemin, k);
    const auto decale = [&](TPointF p) {
        return horizontal ? TPointF{p.X, p.Y + decalage} : TPointF{p.X + decalage, p.Y};
    };
    // The segment's two points stay where they were and the moved copy goes between them: joined
    // by two new segments across, which become the stretch of the neighbours once the corners that
    // now turn nothing are tidied away.
    TChemin2D r(chemin.begin(), chemin.begin() + k + 1);
    r.push_back(decale(chemin[i]));
    r.push_back(decale(chemin[i + 1]));
    r.insert(r.end(), chemin.begin() + k + 1, chemin.end());
    nettoie(r, {k, k + 1, k + 2, k + 3});
    return r;
}

TChemin2D cheminCoinAjoute(const TChemin2D& chemin, int k, TPointF p) {
    const int n = static_cast<int>(chemin.size());
    if (k < 0 || k >= n - 1) return chemin;
    const TPointF a = chemin[static_cast<std::size_t>(k)], b = chemin[static_cast<std::size_t>(k) + 1];
    TPointF c = segmentHorizontal(chemin, k) ? TPointF{grille20(p.X), a.Y} : TPointF{a.X, grille20(p.Y)};
    // On the segment, strictly between its ends.
    if (segmentHorizontal(chemin, k))
        c.X = std::clamp(c.X, std::min(a.X, b.X), std::max(a.X, b.X));
    else
        c.Y = std::clamp(c.Y, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
    if (c == a || c == b) return chemin;
    TChemin2D r = chemin;
    r.insert(r.begin() + k + 1, c);
    return r;
}

TChemin2D cheminCoinRetire(const TChemin2D& chemin, int k) {
    const int n = static_cast<int>(chemin.size());
    if (k <= 0 || k >= n - 1) return chemin;
    TChemin2D r = chemin;
    const TPointF avant = r[static_cast<std::size_t>(k) - 1], apres = r[static_cast<std::size_t>(k) + 1];
    r.erase(r.begin() + k);
    if (aligne(avant, apres)) {
        nettoie(r, {k - 1, k});
        return r;
    }
    // The two neighbours do not line up: the corner across from the one taken out joins them, so the
    // route still turns once there rather than running slanted.
    const TPointF oppose = avant.X == chemin[static_cast<std::size_t>(k)].X ? TPointF{apres.X, avant.Y}
                                                                            : TPointF{avant.X, apres.Y};
    r.insert(r.begin() + k, oppose);
    nettoie(r, {k - 1, k, k + 1});
    return r;
}

TChemin2D cheminCoinDeplace(const TChemin2D& chemin, int k, TPointF p) {
    const int n = static_cast<int>(chemin.size());
    if (k <= 0 || k >= n - 1) return chemin;
    const auto i = static_cast<std::size_t>(k);
    const TPointF c = chemin[i];
    const TPointF cible{grille20(p.X), grille20(p.Y)};
    // Onto a neighbour: the corner goes.
    for (const std::size_t v : {i - 1, i + 1})
        if (cible == chemin[v]) return cheminCoinRetire(chemin, k);
    // The segment before the corner moves across by one coordinate, the one after by the other.
    const bool avantHorizontal = segmentHorizontal(chemin, k - 1);
    TChemin2D r = cheminSegmentDeplace(chemin, k - 1, avantHorizontal ? cible.Y - c.Y : cible.X - c.X);
    // The corner is wherever the moved point now is; find it again to move its other segment.
    const TPointF deplace = avantHorizontal ? TPointF{c.X, cible.Y} : TPointF{cible.X, c.Y};
    const auto it = std::find(r.begin() + 1, r.end() - 1, deplace);
    if (it == r.end() - 1) return r;
    const int j = static_cast<int>(it - r.begin());
    if (j + 1 >= static_cast<int>(r.size())) return r;
    const bool apresHorizontal = segmentHorizontal(r, j);
    return cheminSegmentDeplace(r, j, apresHorizontal ? cible.Y - deplace.Y : cible.X - deplace.X);
}

int segmentProche(const TChemin2D& chemin, float x, float y, float tolerance) {
    int meilleur = -1;
    float dMin = tolerance;
    for (int k = 0; k + 1 < static_cast<int>(chemin.size()); ++k) {
        const float d = distanceSegment(chemin[static_cast<std::size_t>(k)],
                                        chemin[static_cast<std::size_t>(k) + 1], x, y);
        if (d < dMin) {
            dMin = d;
            meilleur = k;
        }
    }
    return meilleur;
}

int coinProche(const TChemin2D& chemin, float x, float y, float tolerance) {
    int meilleur = -1;
    float dMin = tolerance;
    for (int k = 1; k + 1 < static_cast<int>(chemin.size()); ++k) {
        const float d = distance(chemin[static_cast<std::size_t>(k)], x, y);
        if (d < dMin) {
            dMin = d;
            meilleur = k;
        }
    }
    return meilleur;
}

void TEditionRoute::commence(Tlien& l) {
    Flien = &l;
    Fdepart = cheminLien(l);
    Favant = std::make_unique<Tsauvegarde>(&l, uModif);
}

void TEditionRoute::montre(const TChemin2D& chemin) {
    if (Flien == nullptr || chemin.size() < 2) return;
    // Back where it started, the wire is as it was: a wire that routed itself still does.
    if (chemin == Fdepart) {
        remetRoute();
        return;
    }
    Flien->route = std::vector<TPointF>(chemin.begin() + 1, chemin.end() - 1);
    // The ends are kept where the wire was seen to meet its elements, so that none of them moves.
    Flien->routeDebut = chemin.front();
    Flien->routeFin = chemin.back();
}

void TEditionRoute::remetRoute() {
    if (const auto* avant = static_cast<const Tlien*>(Favant->copie())) {
        Flien->route = avant->route;
        Flien->routeDebut = avant->routeDebut;
        Flien->routeFin = avant->routeFin;
    }
}

bool TEditionRoute::finit() {
    if (Flien == nullptr) return false;
    const auto* avant = static_cast<const Tlien*>(Favant->copie());
    const bool change = avant == nullptr || avant->route != Flien->route ||
                        avant->routeDebut != Flien->routeDebut || avant->routeFin != Flien->routeFin;
    if (change) pileSauvegarde.push(std::move(Favant));
    Favant.reset();
    Flien = nullptr;
    return change;
}

void TEditionRoute::annule() {
    if (Flien == nullptr) return;
    remetRoute();
    Favant.reset();
    Flien = nullptr;
}

bool modifieRoute(Tlien& l, const TChemin2D& chemin) {
    TEditionRoute e;
    e.commence(l);
    e.montre(chemin);
    return e.finit();
}

const TNoeud& noeudDuChemin(int k) {
    return listeNoeuds[k > 0 && k < listeNoeuds.Count() ? k : 0];
}

std::vector<int> Tlien::noeudsChemin() const {
    std::vector<int> r;
    if (route) {
        r.push_back(FIndexNoeud[1]);
        r.insert(r.end(), noeudsCoins.begin(), noeudsCoins.end());
        r.push_back(FIndexNoeud[2]);
        return r;
    }
    for (int i = 1; i <= Nbornes && i <= maxBornes; ++i)
        r.push_back(FIndexNoeud[static_cast<std::size_t>(i)]);
    return r;
}
