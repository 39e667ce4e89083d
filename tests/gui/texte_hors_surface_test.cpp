// Text that the Qt canvas skips because it lies off the surface would not have shown anyway: around
// each edge of an image, and just past it, a run of italic and accented label text leaves the very
// pixels it leaves when drawn on a larger image where nothing is skipped, at the zooms the window
// offers. And the labels a window keeps laid out paint the very pixels of labels typeset afresh.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <utility>
#include <vector>

#include "display/scene.h"
#include "editor/qtcanvas.h"
#include "fixture.h"
#include "persistence/diagramme.h"

namespace {

constexpr int largeur = 120, hauteur = 60;
const std::string texte = "jÉŷf";

// The run with its box's top left at (x, y) in the model, on an image of the given size whose
// origin shows the model's (dx, dy), at the given zoom.
QImage peint(QSize taille, QPointF decalage, double zoom, float x, float y) {
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(decalage);
    painter.scale(zoom, zoom);
    QtCanvas canvas(painter, taille);
    canvas.etat.remplissage = TGenreRemplissage::plein;
    canvas.etat.couleurRemplissage = couleurNoire;
    canvas.etat.serif = true;
    canvas.etat.italique = true;
    canvas.etat.taillePolice = 28;
    const float w = canvas.TextWidth(texte), h = canvas.TextHeight(texte);
    canvas.FillText({x, y, x + w, y + h}, texte, 1);
    return image;
}

// The run's box in the model, in the canvas's faces.
std::pair<float, float> boiteDuTexte() {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QtCanvas canvas(painter, {1, 1});
    canvas.etat.serif = true;
    canvas.etat.italique = true;
    canvas.etat.taillePolice = 28;
    return {canvas.TextWidth(texte), canvas.TextHeight(texte)};
}

TEST(TexteHorsSurface, CeQuiEstSauteNAuraitPasParu) {
    const auto [tw, th] = boiteDuTexte();
    int encres = 0;
    for (const double zoom : {0.5, 1.0, 2.0}) {
        // The view's size in the model.
        const auto W = static_cast<float>(largeur / zoom), H = static_cast<float>(hauteur / zoom);
        // Far off, overlapping the edge, within a few pixels of it on either side, inside.
        for (const float x : {-3 * tw, -tw - 4, -tw - 1, -tw + 3, W / 2, W - 3, W + 1, W + 4, W + 3 * tw})
            for (const float y :
                 {-3 * th, -th - 4, -th - 1, -th + 3, H / 2, H - 3, H + 1, H + 4, H + 3 * th}) {
                const QImage vue = peint({largeur, hauteur}, {0, 0}, zoom, x, y);
                // Three images each way, the middle one being the view.
                const QImage grande =
                    peint({7 * largeur, 7 * hauteur}, {3.0 * largeur, 3.0 * hauteur}, zoom, x, y);
                const QImage attendu = grande.copy(3 * largeur, 3 * hauteur, largeur, hauteur);
                ASSERT_EQ(vue, attendu) << "zoom " << zoom << " at " << x << ", " << y;
                for (int j = 0; j < hauteur; ++j)
                    for (int i = 0; i < largeur; ++i) encres += qGray(vue.pixel(i, j)) < 200;
            }
    }
    // Some of the runs showed, in part or whole: the comparison saw ink.
    EXPECT_GT(encres, 0);
}

// The window's canvas, its labels typeset afresh at every paint.
class QtCanvasSansLibellesGardes : public QtCanvas {
public:
    using QtCanvas::QtCanvas;
    TCacheLibelles* cacheLibelles() override { return nullptr; }
};

// Every test diagram in both dialects, painted as the window paints it (the second time from the
// layouts the first kept) and with its labels typeset afresh, scrolled so that labels cross the
// edges.
TEST_F(DocumentTest, LesLibellesGardesSePeignentCommeNeufs) {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(VOLTARO_TEST_DATA))
        if (f.path().extension() == ".pst") fichiers.push_back(f.path());
    ASSERT_FALSE(fichiers.empty());
    const auto peintSchema = [](TMemoireCanvas& memoire, bool garde) {
        QImage image(500, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-37, -23);
        if (garde) {
            QtCanvas canvas(painter, {540, 430}, &memoire);
            DessineSchema(canvas, nullptr);
        } else {
            QtCanvasSansLibellesGardes canvas(painter, {540, 430}, &memoire);
            DessineSchema(canvas, nullptr);
        }
        canvasCourant = nullptr;
        return image;
    };
    std::size_t gardes = 0;
    for (const auto& f : fichiers)
        for (const bool tikz : {false, true}) {
            modeTikz = tikz;
            OuvreFichier(f.string());
            TMemoireCanvas sansCache, avecCache;
            // A paint settles the model (nodes found, stretched dipoles and arrows placed): the
            // paints compared are the ones after.
            peintSchema(sansCache, false);
            const QImage neuve = peintSchema(sansCache, false);
            EXPECT_EQ(peintSchema(avecCache, true), neuve) << f.filename() << (tikz ? " TikZ" : " PSTricks");
            gardes += avecCache.libelles.nombre();
            EXPECT_EQ(peintSchema(avecCache, true), neuve) << f.filename() << (tikz ? " TikZ" : " PSTricks");
        }
    modeTikz = false;
    EXPECT_GT(gardes, 0u);
}

}  // namespace
