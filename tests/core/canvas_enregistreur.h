// A canvas that keeps every call with the pen state it was made in, and writes the visible ones as
// text relative to a point, so that a symbol reads as the rows of its geometry table.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "display/canvas.h"

struct Appel {
    enum Genre {
        ligne,
        rect,
        remplitRect,
        ellipse,
        remplitEllipse,
        arc,
        chemin,
        polygone,
        remplitPolygone,
        texte
    } genre;
    std::vector<TPointF> points;  // ends, corners, path points, or the text box centre
    std::vector<bool> deplace;    // per path point: move-to
    TPointF rayons{};
    float debut = 0, balayage = 0;
    std::string contenu;
    TRectF boite{};
    TEtatPinceau etat;
    float opacite = 1;
};

class CanvasEnregistreur : public TCanvas {
public:
    explicit CanvasEnregistreur(float largeur = 1000, float hauteur = 1300)
        : largeur(largeur), hauteur(hauteur) {}

    // Text measures: 7 pixels per byte, 14 high at every size, so text boxes are predictable.
    static constexpr float largeurCaractere = 7, hauteurTexte = 14;

    float Largeur() const override { return largeur; }
    float Hauteur() const override { return hauteur; }
    void DrawLine(TPointF a, TPointF b, float o) override { note(Appel::ligne, {a, b}, o); }
    void DrawRect(const TRectF& r, float o) override { noteBoite(Appel::rect, r, o); }
    void FillRect(const TRectF& r, float o) override { noteBoite(Appel::remplitRect, r, o); }
    void DrawEllipse(const TRectF& b, float o) override { noteBoite(Appel::ellipse, b, o); }
    void FillEllipse(const TRectF& b, float o) override { noteBoite(Appel::remplitEllipse, b, o); }
    void DrawArc(TPointF c, TPointF r, float debut, float balayage, float o) override {
        Appel& a = note(Appel::arc, {c}, o);
        a.rayons = r;
        a.debut = debut;
        a.balayage = balayage;
    }
    void DrawPath(const TChemin& ch, float o) override {
        Appel& a = note(Appel::chemin, {}, o);
        for (const auto& pas : ch.pas) {
            a.points.push_back(pas.point);
            a.deplace.push_back(pas.deplace);
        }
    }
    void DrawPolygon(const std::vector<TPointF>& p, float o) override { note(Appel::polygone, p, o); }
    void FillPolygon(const std::vector<TPointF>& p, float o) override { note(Appel::remplitPolygone, p, o); }
    float TextWidth(const std::string& t) override { return largeurCaractere * static_cast<float>(t.size()); }
    float TextHeight(const std::string&) override { return hauteurTexte; }
    void FillText(const TRectF& b, const std::string& t, float o) override {
        Appel& a = noteBoite(Appel::texte, b, o);
        a.points = {{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2}};
        a.contenu = t;
    }

    std::vector<Appel> appels;

private:
    Appel& note(Appel::Genre g, std::vector<TPointF> points, float o) {
        appels.push_back(Appel{g, std::move(points), {}, {}, 0, 0, {}, {}, etat, o});
        return appels.back();
    }
    Appel& noteBoite(Appel::Genre g, const TRectF& r, float o) {
        Appel& a = note(g, {{r.Left, r.Top}, {r.Right, r.Bottom}}, o);
        a.boite = r;
        return a;
    }
    float largeur, hauteur;
};

// A number rounded to 0.01, without trailing zeros, and never "-0".
inline std::string nombre(float v) {
    double r = std::round(static_cast<double>(v) * 100) / 100;
    if (r == 0) r = 0;
    std::ostringstream s;
    s << r;
    return s.str();
}

inline std::string point(TPointF p, TPointF origine) {
    return "(" + nombre(p.X - origine.X) + "," + nombre(p.Y - origine.Y) + ")";
}

// Whether the call puts anything on the screen with the pen state it was made in.
inline bool visible(const Appel& a) {
    switch (a.genre) {
        case Appel::remplitRect:
        case Appel::remplitEllipse:
        case Appel::remplitPolygone:
        case Appel::texte:
            return a.etat.remplissage == TGenreRemplissage::plein;
        default:
            return a.etat.trait == TGenreTrait::plein;
    }
}

// One line per visible call, coordinates relative to origine:
//   ligne (a) (b)                 rect (a) (b)            plein rect (a) (b)
//   cercle (c) r                  disque (c) r            (ellipses with a square box)
//   ellipse (a) (b)               arc (c) rx,ry debut balayage
//   chemin (a) (b) | (c) (d)      "|" where a step moves instead of drawing
//   polygone (a) (b) (c)          plein polygone (a) (b) (c)
//   texte "S" (centre)            with @taille when the font size is not 12
inline std::string trace(const std::vector<Appel>& appels, TPointF origine) {
    std::string r;
    for (const Appel& a : appels) {
        if (!visible(a)) continue;
        std::string l;
        const auto points = [&](std::size_t debut = 0) {
            std::string s;
            for (std::size_t i = debut; i < a.points.size(); ++i) {
                if (a.genre == Appel::chemin && i > 0 && a.deplace[i]) s += " |";
                s += " " + point(a.points[i], origine);
            }
            return s;
        };
        const auto cercle = [&](const char* nom) {
            const TRectF& b = a.boite;
            if (std::fabs((b.Right - b.Left) - (b.Bottom - b.Top)) > 1e-3f)
                return std::string("ellipse") + points();
            return std::string(nom) + " " + point({(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2}, origine) +
                   " " + nombre(std::fabs(b.Right - b.Left) / 2);
        };
        switch (a.genre) {
            case Appel::ligne:
                l = "ligne" + points();
                break;
            case Appel::rect:
                l = "rect" + points();
                break;
            case Appel::remplitRect:
                l = "plein rect" + points();
                break;
            case Appel::ellipse:
                l = cercle("cercle");
                break;
            case Appel::remplitEllipse:
                l = cercle("disque");
                break;
            case Appel::arc:
                l = "arc" + points() + " " + nombre(a.rayons.X) + "," + nombre(a.rayons.Y) + " " +
                    nombre(a.debut) + " " + nombre(a.balayage);
                break;
            case Appel::chemin:
                l = "chemin" + points();
                break;
            case Appel::polygone:
                l = "polygone" + points();
                break;
            case Appel::remplitPolygone:
                l = "plein polygone" + points();
                break;
            case Appel::texte:
                l = "texte";
                if (a.etat.taillePolice != 12) l += "@" + nombre(a.etat.taillePolice);
                l += " \"" + a.contenu + "\"" + points();
                break;
        }
        r += l + "\n";
    }
    return r;
}
