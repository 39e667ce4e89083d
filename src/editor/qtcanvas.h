// The core's canvas over a QPainter: the pen state that the symbols set turns into a QPen, a QBrush
// and a QFont at each call. Antialiased; the font family is the painter's default, only the size
// (in pixels, like the symbols' coordinates) and the bold style are set, on a narrow sans face.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QTransform>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/canvas.h"
#include "display/libelle.h"

// How the window shows the grid. Only its drawing: elements still snap to the file's grid of half
// centimetres, whatever the step shown. Solid lines every step, dashed ones halfway, as the
// centimetre grid every picture of the page has.
struct TGrilleEcran {
    bool visible = true;
    int pas = 40;  // model pixels between two solid lines
    bool operator==(const TGrilleEcran&) const = default;
};

// What a window's canvas keeps from one paint to the next. The page and grid as last drawn, in
// device pixels, with the view they were drawn for: while the view neither scrolls, zooms nor
// resizes, a paint puts the picture back instead of stroking some hundred grid lines again. And the
// widths of the labels measured so far, and the labels laid out: shaping a label costs more than
// drawing it.
struct TMemoireCanvas {
    QImage fond;
    QTransform transformation;                        // the painter's device transform
    QSize taille;                                     // the canvas's surface, in model pixels
    TGrilleEcran grille;                              // the grid the picture shows
    std::unordered_map<std::string, float> largeurs;  // by face and text
    TCacheLibelles libelles;                          // laid out, as the last paints drew them
    // The pen the page's drawing left, on a surface of that size, from the pen it was given, the last
    // time it was asked for it.
    TCanvas::TDessinFond dessinDuPinceau = nullptr;
    QSize tailleDuPinceau;
    TEtatPinceau pinceauAvant, pinceauApres;
};

class QtCanvas : public TCanvas {
public:
    // The painter must outlive the canvas; taille is the surface that DessineSchema fills and grids.
    // With a memory, the page and grid are drawn from it when it was made for the same view.
    QtCanvas(QPainter& painter, QSize taille, TMemoireCanvas* memoire = nullptr);

    float Largeur() const override { return static_cast<float>(taille.width()); }
    float Hauteur() const override { return static_cast<float>(taille.height()); }

    void DrawLine(TPointF a, TPointF b, float opacite) override;
    void DrawRect(const TRectF& r, float opacite) override;
    void FillRect(const TRectF& r, float opacite) override;
    void DrawEllipse(const TRectF& boite, float opacite) override;
    void FillEllipse(const TRectF& boite, float opacite) override;
    void DrawArc(TPointF centre, TPointF rayons, float debut, float balayage, float opacite) override;
    void DrawPath(const TChemin& chemin, float opacite) override;
    void DrawPolygon(const std::vector<TPointF>& points, float opacite) override;
    void FillPolygon(const std::vector<TPointF>& points, float opacite) override;
    float TextWidth(const std::string& texte) override;
    float TextHeight(const std::string& texte) override;
    void FillText(const TRectF& boite, const std::string& texte, float opacite) override;
    void DessineFond(TDessinFond dessine) override;
    // The grid this canvas's page shows, when it is not the centimetre grid.
    void montreGrille(TGrilleEcran grille) { Fgrille = grille; }
    TCacheLibelles* cacheLibelles() override { return memoire != nullptr ? &memoire->libelles : nullptr; }

private:
    // Sets the painter for a stroke only, or a fill only; false when the state draws nothing.
    bool prepareTrait(float opacite);
    bool prepareRemplissage(float opacite);
    // The faces a paint uses are few: each is resolved once, as the font system's lookups of families
    // and substitutes cost more than measuring a label.
    struct Police {
        bool serif, gras, italique;
        int taille;
        QFont font;
        QFontMetricsF mesures;
        std::string cle;  // what tells the face apart among the remembered widths
    };
    const Police& police();
    // The page's drawing with the grid asked for: the page's own without its lines, then this one's.
    void fondAvecGrille(TDessinFond dessine);
    TGrilleEcran Fgrille;
    bool FsansLignes = false;  // while the page is drawn without its grid

    QPainter& painter;
    QSize taille;
    QTransform transformation;  // the painter's own, kept under the half-pixel shift of thin lines
    QFont base;                 // the painter's font, which the faces change only in family and style
    std::vector<Police> polices;
    std::string policeDuPeintre;  // the face last given to the painter
    TMemoireCanvas* memoire;
    QTransform versAppareil;  // from the model to the device's pixels
    // The device's pixels, where text can show; everywhere when the painter has no device.
    QRectF surfaceAppareil{-1e9, -1e9, 2e9, 2e9};
};
