// The drawing surface every symbol draws on, without naming a window system.
//
// The canvas carries a pen state (fill, stroke, font) that the drawing code sets and that every
// operation reads: what one symbol leaves set is what the next call sees, exactly as on the screen.
// The editor implements it over QPainter; tests implement it by recording every call with the
// state it was made in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/voltaroker.h"

constexpr TAlphaColor couleurNoire = 0xFF000000;
constexpr TAlphaColor couleurRouge = 0xFFFF0000;

enum class TGenreRemplissage : std::uint8_t { aucun, plein };
enum class TGenreTrait : std::uint8_t { aucun, plein };
enum class TTiret : std::uint8_t { continu, tirets };

struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    friend bool operator==(const TRectF&, const TRectF&) = default;
};

struct TEtatPinceau {
    TAlphaColor couleurRemplissage = couleurNoire;
    TGenreRemplissage remplissage = TGenreRemplissage::plein;
    TAlphaColor couleurTrait = couleurNoire;
    TGenreTrait trait = TGenreTrait::plein;
    float epaisseur = 1;
    TTiret tiret = TTiret::continu;
    float taillePolice = 12;
    bool gras = false;
    bool italique = false;
    bool serif = false;  // the face of typeset labels, as TeX shows them
    friend bool operator==(const TEtatPinceau&, const TEtatPinceau&) = default;
};

// A path of move-to and line-to steps; stroked open unless its last point repeats its first.
struct TChemin {
    struct Pas {
        bool deplace;  // move-to, otherwise line-to
        TPointF point;
    };
    std::vector<Pas> pas;
    void MoveTo(TPointF p) { pas.push_back({true, p}); }
    void LineTo(TPointF p) { pas.push_back({false, p}); }
};

class TCacheLibelles;

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual float Largeur() const = 0;
    virtual float Hauteur() const = 0;

    // Every operation draws with the current pen state at the given opacity (0..1).
    virtual void DrawLine(TPointF a, TPointF b, float opacite) = 0;
    // Rectangles have any two opposite corners, in any order.
    virtual void DrawRect(const TRectF& r, float opacite) = 0;
    virtual void FillRect(const TRectF& r, float opacite) = 0;
    virtual void DrawEllipse(const TRectF& boite, float opacite) = 0;
    virtual void FillEllipse(const TRectF& boite, float opacite) = 0;
    // Angles in degrees; 0 along +x, a positive sweep turns clockwise on screen.
    virtual void DrawArc(TPointF centre, TPointF rayons, float debut, float balayage, float opacite) = 0;
    virtual void DrawPath(const TChemin& chemin, float opacite) = 0;
    virtual void DrawPolygon(const std::vector<TPointF>& points, float opacite) = 0;
    virtual void FillPolygon(const std::vector<TPointF>& points, float opacite) = 0;
    virtual float TextWidth(const std::string& texte) = 0;
    virtual float TextHeight(const std::string& texte) = 0;
    // Fills the text into the box, centred both ways, without wrapping, in the fill colour.
    virtual void FillText(const TRectF& boite, const std::string& texte, float opacite) = 0;

    // The grey surface, the page and the grid: the same picture at every paint while the view stays,
    // and on a large screen the costliest part of a paint. A canvas may keep it and put it back
    // instead of drawing it again, as long as it leaves the pen as drawing would have.
    using TDessinFond = void (*)(TCanvas&);
    virtual void DessineFond(TDessinFond dessine) { dessine(*this); }

    // Where labels laid out on this canvas are kept from one paint to the next, if anywhere.
    virtual TCacheLibelles* cacheLibelles() { return nullptr; }

    TEtatPinceau etat;
    // Terminal dots and a frame's resize handles help editing and belong to no picture: paper and
    // picture exports leave them out, the editor's window shows them.
    bool marquesEdition = true;
    // What shows where nothing is drawn: the white page, and around it the colour the scene painter
    // gives the surface (paper and pictures are white all over). A symbol whose TeX drawing hides
    // what lies under part of it, with a white disc on white paper, fills that part with this colour:
    // white off the page would be a patch that no compiled picture has.
    TRectF page{-1e30f, -1e30f, 1e30f, 1e30f};
    TAlphaColor couleurHorsPage = 0xFFFFFFFF;
    TAlphaColor couleurFond(TPointF p) const {
        const bool surLaPage = p.X >= page.Left && p.X <= page.Right && p.Y >= page.Top && p.Y <= page.Bottom;
        return surLaPage ? 0xFFFFFFFF : couleurHorsPage;
    }
};

// The canvas every Affiche draws on; set by the scene painter, not owned.
extern TCanvas* canvasCourant;

// A canvas that draws nothing: for running a paint only for what it does to the model (node
// discovery, re-centring, arrow midpoints), as the command-line exporter does before an export.
class TCanvasMuet : public TCanvas {
public:
    TCanvasMuet(float largeur, float hauteur) : largeur(largeur), hauteur(hauteur) {}
    float Largeur() const override { return largeur; }
    float Hauteur() const override { return hauteur; }
    void DrawLine(TPointF, TPointF, float) override {}
    void DrawRect(const TRectF&, float) override {}
    void FillRect(const TRectF&, float) override {}
    void DrawEllipse(const TRectF&, float) override {}
    void FillEllipse(const TRectF&, float) override {}
    void DrawArc(TPointF, TPointF, float, float, float) override {}
    void DrawPath(const TChemin&, float) override {}
    void DrawPolygon(const std::vector<TPointF>&, float) override {}
    void FillPolygon(const std::vector<TPointF>&, float) override {}
    float TextWidth(const std::string&) override { return 0; }
    float TextHeight(const std::string&) override { return 0; }
    void FillText(const TRectF&, const std::string&, float) override {}

private:
    float largeur;
    float hauteur;
};
