// Primitives in a turned frame; see repere.h.
#include "display/repere.h"

#include <cmath>
#include <numbers>

// Builds frames from an element or a pair of points, then draws lines, outlines, circles, arcs,
// arrow heads and words given in relative coordinates. TRepere::point turns them into canvas
// coordinates just before drawing, so shapes follow the axis while words stay level. Drawing goes
// to canvasCourant, which must be set beforehand; changes to its pen are undone before returning.
TRepere repereObjet(const TObjet& o) {
    const double a = o.Fangle * std::numbers::pi / 4;
    return {o.Point(), static_cast<float>(std::cos(a)), static_cast<float>(-std::sin(a))};
}

float distance(TPointF a, TPointF b) {
    // Widening to double before subtracting keeps the difference of two large floats from being
    // rounded early.
    return static_cast<float>(std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y));
}

TRepere repereEntre(TPointF a, TPointF b, const TObjet& o) {
    const float d = distance(a, b);
    const TPointF m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    // The negated test also catches NaN, so the division below only sees a usable length. From
    // (0,0) to (30,40), d is 50, the origin (15,20) and the axis (0.6,0.8).
    if (!(d > 1e-3f) || !std::isfinite(d)) {
        TRepere r = repereObjet(o);
        r.origine = std::isfinite(m.X) && std::isfinite(m.Y) ? m : o.Point();
        return r;
    }
    return {m, (b.X - a.X) / d, (b.Y - a.Y) / d};
}

void trait(const TRepere& r, TPt a, TPt b) {
    canvasCourant->DrawLine(r.point(a.l, a.h), r.point(b.l, b.h), 1);
}

void polyligne(const TRepere& r, const std::vector<TPt>& points) {
    TChemin chemin;
    for (const TPt& p : points) {
        if (chemin.pas.empty())
            chemin.MoveTo(r.point(p.l, p.h));
        else
            chemin.LineTo(r.point(p.l, p.h));
    }
    // A lone point leaves only a MoveTo, so nothing is drawn for it, nor for an empty list.
    if (chemin.pas.size() > 1) canvasCourant->DrawPath(chemin, 1);
}

void polyligne(const TRepere& r, std::initializer_list<TPt> points) {
    polyligne(r, std::vector<TPt>(points));
}

void polygone(const TRepere& r, const std::vector<TPt>& points, bool plein) {
    std::vector<TPointF> ecran;
    ecran.reserve(points.size());
    for (const TPt& p : points) ecran.push_back(r.point(p.l, p.h));
    TEtatPinceau& e = canvasCourant->etat;
    if (plein) {
        // The canvas state is shared by later drawing, so both fill settings are saved here and
        // put back after the fill.
        const TGenreRemplissage avant = e.remplissage;
        const TAlphaColor couleur = e.couleurRemplissage;
        e.remplissage = TGenreRemplissage::plein;
        e.couleurRemplissage = e.couleurTrait;
        canvasCourant->FillPolygon(ecran, 1);
        e.remplissage = avant;
        e.couleurRemplissage = couleur;
    }
    canvasCourant->DrawPolygon(ecran, 1);
}

void rectangle(const TRepere& r, TPt a, TPt b, bool plein) {
    // Corners are turned one by one, so a and b are opposite corners in the frame, not on screen.
    polygone(r, {{a.l, a.h}, {b.l, a.h}, {b.l, b.h}, {a.l, b.h}}, plein);
}

void cercle(const TRepere& r, TPt c, float rayon, bool plein) {
    // Only the centre needs turning: the frame's axis has unit length, so the radius is unchanged.
    const TPointF p = r.point(c.l, c.h);
    const TRectF boite{p.X - rayon, p.Y - rayon, p.X + rayon, p.Y + rayon};
    if (plein) {
        TEtatPinceau& e = canvasCourant->etat;
        const TGenreRemplissage avant = e.remplissage;
        const TAlphaColor couleur = e.couleurRemplissage;
        e.remplissage = TGenreRemplissage::plein;
        e.couleurRemplissage = e.couleurTrait;
        canvasCourant->FillEllipse(boite, 1);
        e.remplissage = avant;
        e.couleurRemplissage = couleur;
    }
    canvasCourant->DrawEllipse(boite, 1);
}

void ajouteArc(std::vector<TPt>& points, TPt c, float rl, float rh, float debut, float balayage) {
    // One step per 15 degrees at most: smooth at symbol sizes, cheap on a large diagram.
    const int pas = std::max(2, static_cast<int>(std::ceil(std::fabs(balayage) / 15)));
    for (int i = 0; i <= pas; ++i) {
        const double t =
            (debut + balayage * static_cast<float>(i) / static_cast<float>(pas)) * std::numbers::pi / 180;
        points.push_back(
            {c.l + rl * static_cast<float>(std::cos(t)), c.h + rh * static_cast<float>(std::sin(t))});
    }
}

void arc(const TRepere& r, TPt c, float rl, float rh, float debut, float balayage) {
    std::vector<TPt> points;
    ajouteArc(points, c, rl, rh, debut, balayage);
    polyligne(r, points);
}

void pointeFleche(const TRepere& r, TPt depuis, TPt pointe, float longueur, float demiLargeur) {
    const float dl = pointe.l - depuis.l, dh = pointe.h - depuis.h;
    const float d = std::hypot(dl, dh);
    // Without a measurable direction there is no way to orient the head, so nothing is drawn.
    if (!(d > 1e-6f)) return;
    const float ul = dl / d, uh = dh / d;
    // With depuis (0,0), pointe (10,0) and the default sizes, the base centre is (4,0) and the
    // corners (4,2.5) and (4,-2.5).
    const TPt base{pointe.l - longueur * ul, pointe.h - longueur * uh};
    polygone(r,
             {pointe,
              {base.l - demiLargeur * uh, base.h + demiLargeur * ul},
              {base.l + demiLargeur * uh, base.h - demiLargeur * ul}},
             true);
}

void mot(const TRepere& r, TPt p, const char* texte, float taille, bool gras) {
    TEtatPinceau& e = canvasCourant->etat;
    const float tailleAvant = e.taillePolice;
    const bool grasAvant = e.gras;
    const TGenreRemplissage avant = e.remplissage;
    // Size and weight go into the pen before measuring, because the measuring calls receive only
    // the text.
    e.taillePolice = taille;
    e.gras = gras;
    e.remplissage = TGenreRemplissage::plein;
    const float w = canvasCourant->TextWidth(texte);
    const float h = canvasCourant->TextHeight(texte);
    const TPointF c = r.point(p.l, p.h);
    canvasCourant->FillText({c.X - w / 2, c.Y - h / 2, c.X + w / 2, c.Y + h / 2}, texte, 1);
    e.taillePolice = tailleAvant;
    e.gras = grasAvant;
    e.remplissage = avant;
}
