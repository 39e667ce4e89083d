// The scene through QPainter: the canvas operations mean what the symbols expect (clockwise arcs,
// rectangles from any two corners, text in the fill colour), every test diagram renders with its
// symbols on the page, the current element shows red, and printing puts the page on paper.
#include "editor/rendu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "display/scene.h"
#include "editor/impression.h"
#include "editor/qtcanvas.h"
#include "fixture.h"
#include "persistence/diagramme.h"

namespace {

using RenduTest = DocumentTest;

bool sombre(QRgb p) {
    return qGray(p) < 100;
}
bool rouge(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Pixels of the image inside the rectangle that satisfy the test.
int compte(const QImage& image, QRect zone, bool (*test)(QRgb)) {
    int n = 0;
    zone = zone.intersected(image.rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (test(image.pixel(x, y))) ++n;
    return n;
}

// A white image and a canvas on it with a black, solid, one-pixel pen.
struct Essai {
    QImage image{100, 100, QImage::Format_ARGB32};
    QPainter painter;
    std::unique_ptr<QtCanvas> canvas;
    Essai() {
        image.fill(Qt::white);
        painter.begin(&image);
        canvas = std::make_unique<QtCanvas>(painter, image.size());
        canvas->etat.couleurTrait = couleurNoire;
        canvas->etat.couleurRemplissage = couleurNoire;
        canvas->etat.trait = TGenreTrait::plein;
        canvas->etat.epaisseur = 2;
    }
    const QImage& fini() {
        painter.end();
        return image;
    }
};

// A positive sweep turns clockwise on screen: from +x it goes down, not up.
TEST(QtCanvasTest, ArcDansLeSensDesAiguilles) {
    Essai e;
    e.canvas->DrawArc({50, 50}, {30, 30}, 0, 90, 1);
    const QImage& i = e.fini();
    EXPECT_GT(compte(i, QRect(45, 77, 10, 6), sombre), 0);  // bottom of the circle
    EXPECT_EQ(compte(i, QRect(45, 17, 10, 6), sombre), 0);  // top
    EXPECT_EQ(compte(i, QRect(17, 45, 6, 10), sombre), 0);  // left
}

// Arcs with different radii across and along: the inductor's tall bumps.
TEST(QtCanvasTest, ArcElliptique) {
    Essai e;
    e.canvas->DrawArc({50, 50}, {5, 20}, 0, -180, 1);
    const QImage& i = e.fini();
    EXPECT_GT(compte(i, QRect(47, 28, 6, 4), sombre), 0);    // 20 pixels above the centre
    EXPECT_EQ(compte(i, QRect(40, 65, 20, 10), sombre), 0);  // nothing below
}

TEST(QtCanvasTest, RectangleDeDeuxCoinsDansNImporteQuelOrdre) {
    Essai e;
    e.canvas->DrawRect({80, 80, 20, 20}, 1);
    const QImage& i = e.fini();
    EXPECT_GT(compte(i, QRect(19, 48, 3, 4), sombre), 0);
    EXPECT_GT(compte(i, QRect(79, 48, 3, 4), sombre), 0);
    EXPECT_EQ(compte(i, QRect(30, 30, 40, 40), sombre), 0);  // an outline only
}

// Text is filled with the fill brush: in its colour when solid, invisible when the fill is none.
TEST(QtCanvasTest, TexteDansLaCouleurDeRemplissage) {
    Essai e;
    e.canvas->etat.couleurRemplissage = couleurRouge;
    e.canvas->etat.remplissage = TGenreRemplissage::plein;
    e.canvas->etat.taillePolice = 16;
    const float w = e.canvas->TextWidth("Mcc");
    const float h = e.canvas->TextHeight("Mcc");
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 10);
    e.canvas->FillText({50 - w / 2, 30 - h / 2, 50 + w / 2, 30 + h / 2}, "Mcc", 1);
    e.canvas->etat.remplissage = TGenreRemplissage::aucun;
    e.canvas->FillText({50 - w / 2, 70 - h / 2, 50 + w / 2, 70 + h / 2}, "Mcc", 1);
    const QImage& i = e.fini();
    EXPECT_GT(compte(i, QRect(30, 20, 40, 20), rouge), 5);
    EXPECT_EQ(compte(i, QRect(0, 55, 100, 30), [](QRgb p) { return qGray(p) < 250; }), 0);
}

TEST(QtCanvasTest, TraitEtRemplissageAbsentsNeDessinentRien) {
    Essai e;
    e.canvas->etat.trait = TGenreTrait::aucun;
    e.canvas->DrawLine({0, 50}, {100, 50}, 1);
    e.canvas->etat.remplissage = TGenreRemplissage::aucun;
    e.canvas->FillEllipse({20, 20, 80, 80}, 1);
    EXPECT_EQ(compte(e.fini(), QRect(0, 0, 100, 100), sombre), 0);
}

// Every test diagram renders: symbols show as dark strokes on the white page.
TEST_F(RenduTest, ChaqueSchemaDeTestSeDessineSurLaPage) {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(VOLTARO_TEST_DATA))
        if (f.path().extension() == ".pst") fichiers.push_back(f.path());
    ASSERT_FALSE(fichiers.empty());
    const char* sortie = std::getenv("VOLTARO_RENDUS");  // set it to keep the images for a look
    for (const auto& f : fichiers) {
        SCOPED_TRACE(f.filename().string());
        for (bool tikz : {false, true}) {
            modeTikz = tikz;
            OuvreFichier(f.string());
            ASSERT_GT(listeObjets.Count(), 0);
            const QImage image = rendSchema(QSize(1000, 1300), nullptr);
            ASSERT_EQ(image.size(), QSize(1000, 1300));
            // The page and the grey surface beyond it.
            EXPECT_EQ(compte(image, QRect(990, 1290, 5, 5), [](QRgb p) { return p == 0xFFD3D3D3; }), 25);
            // A lone label drawn as TeX sets it darkens a few dozen pixels.
            EXPECT_GT(compte(image, QRect(0, 0, 840, 1160), sombre), 20);
            if (sortie != nullptr)
                image.save(QString::fromStdString(std::string(sortie) + "/" + f.stem().string() +
                                                  (tikz ? "_tikz" : "_pst") + ".png"));
        }
    }
}

TEST_F(RenduTest, ElementCourantEnRouge) {
    OuvreFichier(VOLTARO_TEST_DATA "/dipoles.pst");
    ASSERT_GT(listeObjets.Count(), 0);
    EXPECT_EQ(compte(rendSchema(QSize(900, 1200), nullptr), QRect(0, 0, 900, 1200), rouge), 0);
    EXPECT_GT(compte(rendSchema(QSize(900, 1200), listeObjets[0]), QRect(0, 0, 900, 1200), rouge), 20);
}

// The picture of --png has no terminal dots: beside the node where two level resistors meet (both
// stretched to it, so the dots are there), off the lead, the window's paint is dark and the
// picture's white.
TEST_F(RenduTest, LImageNeMontrePasLesPointsDesBornes) {
    auto r = TDipole::CreateSimple();
    r->FPointF = {200, 200};
    TDipole* d = r.get();
    listeObjets.Add(r.release());
    auto r2 = TDipole::CreateSimple();
    r2->FPointF = {300, 200};
    TDipole* d2 = r2.get();
    listeObjets.Add(r2.release());
    fil(d, 2, d2, 1);
    QImage fenetre(QSize(400, 400), QImage::Format_ARGB32_Premultiplied);
    fenetre.fill(Qt::white);
    {
        QPainter painter(&fenetre);
        QtCanvas canvas(painter, QSize(400, 400));
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
    }
    ASSERT_NE(d->indexBorne(2), 0);
    const TPointF b = listeNoeuds[d->indexBorne(2)].FPointF;
    const QRect aCote(static_cast<int>(b.X) - 1, static_cast<int>(b.Y) + 2, 3, 1);  // under the lead
    EXPECT_GT(compte(fenetre, aCote, sombre), 0) << "the window shows the dot";
    const TPointF propre = d->getBorne(2);
    EXPECT_EQ(
        compte(fenetre, QRect(static_cast<int>(propre.X) - 1, static_cast<int>(propre.Y) + 2, 3, 1), sombre),
        0)
        << "a dot inside the box, at the terminal the body was stretched from";
    EXPECT_EQ(compte(rendSchema(QSize(400, 400), nullptr), aCote, sombre), 0) << "the picture shows it";
}

// pst-circ's motor hides its bar under a white disc, which on paper does not show. Off the page, on
// the window's grey surface, the editor fills it with the grey, not with a white patch; on the page
// it stays white.
TEST_F(RenduTest, LeDisqueQuiCacheEstDeLaCouleurDuFond) {
    struct Cas {
        const char* ou;
        TPointF point;
        QRgb fond;
    };
    const Cas cas[] = {{"on the page", {400, 200}, 0xFFFFFFFF}, {"off the page", {1000, 200}, 0xFFD3D3D3}};
    auto m = TDipole::Create(dMotor);
    TDipole* moteur = m.get();
    listeObjets.Add(m.release());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ou);
        moteur->FPointF = c.point;
        QImage image(QSize(1200, 400), QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFD3D3D3);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter, QSize(1200, 400));
            DessineSchema(canvas, nullptr);
            canvasCourant = nullptr;
        }
        // Inside the ring, above the letter and clear of the grid.
        const QRect dedans(static_cast<int>(c.point.X) + 3, static_cast<int>(c.point.Y) - 17, 6, 6);
        int autres = 0;
        for (int y = dedans.top(); y <= dedans.bottom(); ++y)
            for (int x = dedans.left(); x <= dedans.right(); ++x)
                if (image.pixel(x, y) != c.fond) ++autres;
        EXPECT_EQ(autres, 0);
    }
}

// A window keeps its page and grid between paints. Whatever the view did in between, a paint from
// the kept picture is the paint drawn afresh, pixel for pixel: a stale picture would show the grid
// of the previous zoom or scroll under the symbols.
TEST_F(RenduTest, LaPageGardeeDonneLaMemeImageQueLaPageRedessinee) {
    OuvreFichier(VOLTARO_TEST_DATA "/dipoles.pst");
    ASSERT_GT(listeObjets.Count(), 0);
    const auto peint = [](QSize taille, const QTransform& vue, TMemoireCanvas* fond) {
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFD3D3D3);  // what the window fills before the scene
        QPainter painter(&image);
        painter.setTransform(vue);
        QtCanvas canvas(painter, QSize(1200, 1400), fond);
        DessineSchema(canvas, listeObjets[0]);
        canvasCourant = nullptr;
        return image;
    };
    struct Vue {
        const char* nom;
        QSize taille;
        QTransform transformation;
    };
    const std::vector<Vue> vues{
        {"100 %", {700, 500}, {}},
        {"scrolled", {700, 500}, QTransform::fromTranslate(-120, -80)},
        {"scrolled by a fraction", {700, 500}, QTransform::fromTranslate(-33.5, -7.25)},
        {"200 %", {700, 500}, QTransform::fromScale(2, 2)},
        {"75 %, scrolled", {700, 500}, QTransform(0.75, 0, 0, 0.75, -40, -10)},
        {"larger window", {900, 650}, QTransform(0.75, 0, 0, 0.75, -40, -10)},
        {"100 % again", {700, 500}, {}},
    };
    TMemoireCanvas fond;
    for (const Vue& v : vues) {
        SCOPED_TRACE(v.nom);
        const QImage attendue = peint(v.taille, v.transformation, nullptr);
        EXPECT_EQ(peint(v.taille, v.transformation, &fond), attendue);  // kept from the previous view
        EXPECT_EQ(peint(v.taille, v.transformation, &fond), attendue);  // kept from this one
    }
}

// The image's canvas dies with the call: the shared canvas goes back to what it was.
TEST_F(RenduTest, CanvasCourantRendu) {
    TCanvasMuet muet(10, 10);
    canvasCourant = &muet;
    rendSchema(QSize(200, 200), nullptr);
    EXPECT_EQ(canvasCourant, &muet);
    canvasCourant = nullptr;
    EXPECT_TRUE(rendSchema(QSize(0, 200), nullptr).isNull());
}

// What goes on paper: the A4 page, widened to take in an element placed beyond it.
TEST_F(RenduTest, EtenduePapierCouvreLaPageEtChaqueElement) {
    EXPECT_EQ(etenduePapier(), QRectF(0, 0, 840, 1160));  // an empty diagram: the page
    ajoute(TDipole::Create(dR))->SetPosition(400, 400);
    EXPECT_EQ(etenduePapier(), QRectF(0, 0, 840, 1160));
    ajoute(TDipole::Create(dR))->SetPosition(1200, 1500);
    const QRectF e = etenduePapier();
    EXPECT_EQ(e.topLeft(), QPointF(0, 0));
    EXPECT_GE(e.right(), 1200 + 60);  // the resistor's right terminal, and its symbol's margin
    EXPECT_GE(e.bottom(), 1500 + 20);
}

TEST_F(RenduTest, ImprimeDansUnFichierPdf) {
    OuvreFichier(VOLTARO_TEST_DATA "/dipoles.pst");
    QTemporaryDir dossierPdf;
    ASSERT_TRUE(dossierPdf.isValid());
    const QString chemin = dossierPdf.filePath("schema.pdf");
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(chemin);
    TCanvasMuet muet(10, 10);
    canvasCourant = &muet;
    EXPECT_TRUE(imprimeSchema(imprimante));
    EXPECT_EQ(canvasCourant, &muet);  // the printer's canvas died with the call
    canvasCourant = nullptr;
    QFile pdf(chemin);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

}  // namespace
