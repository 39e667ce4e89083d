// Wire routes by mouse on the real window, at 100 % and zoomed: a segment dragged across moves on
// the grid with its neighbours stretching, live while the mouse drags, and the release is one undo
// step; a double click puts a corner on a segment, a corner dragged onto its neighbour goes; the
// hovered segment is highlighted; a route is saved and read back; a drag from empty space is still
// the rubber band.
#include <QLabel>

#include "editeur_fixture.h"
#include "model/routes.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

namespace fs = std::filesystem;

// A resistor wired to a second one placed lower right: the wire turns by itself.
class RoutesTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1100, 850);
        r1 = ajoute(TDipole::Create(dR));
        r1->FPointF = {160, 160};
        r2 = ajoute(TDipole::Create(dR));
        r2->FPointF = {400, 320};
        w = fil(r1, 2, r2, 1);
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(100, 100), QPointF(10, 10));
        peint();
    }

    void raccourci(const char* s) {
        QTest::keySequence(fenetre.get(), QKeySequence(s));
        peint();
    }
    void glisse(TPointF de, TPointF a) {
        appuie(de.X, de.Y);
        bouge((de.X + a.X) / 2, (de.Y + a.Y) / 2, Qt::LeftButton);
        bouge(a.X, a.Y, Qt::LeftButton);
        relache(a.X, a.Y);
    }
    TChemin2D chemin() {
        peint();
        return cheminLien(*w);
    }
    static TPointF milieu(const TChemin2D& c, int k) {
        const TPointF a = c[static_cast<std::size_t>(k)], b = c[static_cast<std::size_t>(k) + 1];
        return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    // The longest segment: the one a user would aim at, away from the ends' symbols.
    static int plusLong(const TChemin2D& c) {
        int k = 0;
        float l = -1;
        for (int i = 0; i + 1 < static_cast<int>(c.size()); ++i) {
            const TPointF a = c[static_cast<std::size_t>(i)], b = c[static_cast<std::size_t>(i) + 1];
            if (std::abs(a.X - b.X) + std::abs(a.Y - b.Y) > l) {
                l = std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
                k = i;
            }
        }
        return k;
    }
    int pixelsSurlignes() {
        peint();
        const QImage im = surface()->grab().toImage();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixel(x, y) == 0xFF1E78FFu) ++n;
        return n;
    }

    TDipole* r1 = nullptr;
    TDipole* r2 = nullptr;
    Tlien* w = nullptr;
};

TEST_P(RoutesTest, UnSegmentGlisseSurLaGrilleEnUnPas) {
    const TChemin2D avant = chemin();
    // Both resistors are drawn stretched to the wire's column: what is seen of the wire is its
    // upright run between them, the one segment there is to drag.
    ASSERT_EQ(avant, (TChemin2D{{280, 160}, {280, 320}}));
    const int k = plusLong(avant);
    const TPointF m = milieu(avant, k);
    const bool horizontal = segmentHorizontal(avant, k);
    const std::string octetsAvant = octetsDiagramme();
    const int records = pileSauvegarde.count();
    // Dragged 47 pixels across: the segment lands two grid steps away, and moves while the mouse does.
    const TPointF de{m.X + (horizontal ? 7.0f : 0.0f), m.Y + (horizontal ? 0.0f : 7.0f)};
    const TPointF a{de.X + (horizontal ? 0.0f : 47.0f), de.Y + (horizontal ? 47.0f : 0.0f)};
    appuie(de.X, de.Y);
    bouge(a.X, a.Y, Qt::LeftButton);
    const TChemin2D attendu = cheminSegmentDeplace(avant, k, 40);
    EXPECT_EQ(chemin(), attendu);
    EXPECT_EQ(pileSauvegarde.count(), records);  // nothing recorded until the release
    relache(a.X, a.Y);
    EXPECT_EQ(chemin(), attendu);
    EXPECT_EQ(fenetre->etat, eNone);
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_TRUE(fenetre->selection.empty());  // no band was drawn
    const std::string octetsApres = octetsDiagramme();
    EXPECT_NE(octetsApres.find("\r\nCoins="), std::string::npos);
    raccourci("Ctrl+Z");
    EXPECT_EQ(octetsDiagramme(), octetsAvant);
    EXPECT_EQ(chemin(), avant);
    raccourci("Ctrl+Y");
    EXPECT_EQ(octetsDiagramme(), octetsApres);
    EXPECT_EQ(chemin(), attendu);
}

TEST_P(RoutesTest, UnGlisserRameneOuAbandonneNeLaisseRien) {
    const TChemin2D avant = chemin();
    const int k = plusLong(avant);
    const TPointF m = milieu(avant, k);
    const bool horizontal = segmentHorizontal(avant, k);
    const TPointF loin{m.X + (horizontal ? 0.0f : 60.0f), m.Y + (horizontal ? 60.0f : 0.0f)};
    const std::string octets = octetsDiagramme();
    const int records = pileSauvegarde.count();
    // Out and back: no step.
    appuie(m.X, m.Y);
    bouge(loin.X, loin.Y, Qt::LeftButton);
    bouge(m.X, m.Y, Qt::LeftButton);
    relache(m.X, m.Y);
    EXPECT_EQ(pileSauvegarde.count(), records);
    EXPECT_EQ(octetsDiagramme(), octets);
    // Given up with Escape halfway: the wire is back as it was.
    appuie(m.X, m.Y);
    bouge(loin.X, loin.Y, Qt::LeftButton);
    EXPECT_NE(chemin(), avant);
    touche(Qt::Key_Escape);
    relache(loin.X, loin.Y);
    EXPECT_EQ(chemin(), avant);
    EXPECT_EQ(pileSauvegarde.count(), records);
    EXPECT_EQ(octetsDiagramme(), octets);
}

TEST_P(RoutesTest, UnDoubleClicAjouteUnCoinQuOnRetireSurSonVoisin) {
    const TChemin2D avant = chemin();
    const int k = plusLong(avant);
    const TPointF a = avant[static_cast<std::size_t>(k)];
    const TPointF m = milieu(avant, k);
    const int records = pileSauvegarde.count();
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, ecran(m.X, m.Y).toPoint());
    peint();
    const TChemin2D avecCoin = chemin();
    ASSERT_EQ(avecCoin.size(), avant.size() + 1);
    EXPECT_EQ(avecCoin, cheminCoinAjoute(avant, k, m));
    EXPECT_EQ(pileSauvegarde.count(), records + 1);
    EXPECT_TRUE(questions->dialogues.empty());  // no options dialog for the wire
    // The new corner, dragged onto the corner before it, goes: the route is as before.
    const TPointF coin = avecCoin[static_cast<std::size_t>(k) + 1];
    glisse(coin, a);
    EXPECT_EQ(chemin(), avant);
    EXPECT_EQ(pileSauvegarde.count(), records + 2);
    raccourci("Ctrl+Z");
    EXPECT_EQ(chemin(), avecCoin);
    raccourci("Ctrl+Z");
    EXPECT_EQ(chemin(), avant);
    EXPECT_FALSE(w->route);
}

TEST_P(RoutesTest, LeSegmentSurvoleEstSurligne) {
    const TChemin2D c = chemin();
    const TPointF m = milieu(c, plusLong(c));
    bouge(40, 600);
    EXPECT_EQ(pixelsSurlignes(), 0);
    bouge(m.X, m.Y);
    EXPECT_GT(pixelsSurlignes(), 0);
    bouge(40, 600);
    EXPECT_EQ(pixelsSurlignes(), 0);
}

TEST_P(RoutesTest, LaRouteEstEnregistreeEtRelue) {
    const TChemin2D avant = chemin();
    const int k = plusLong(avant);
    const TPointF m = milieu(avant, k);
    const bool horizontal = segmentHorizontal(avant, k);
    glisse(m, {m.X + (horizontal ? 0.0f : -40.0f), m.Y + (horizontal ? -40.0f : 0.0f)});
    const TChemin2D route = chemin();
    ASSERT_NE(route, avant);
    const std::string f = (dossier / "route.pst").string();
    questions->sauvegardes.push_back(QString::fromStdString(f));
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    ASSERT_TRUE(fenetre->OuvreFichier(f));
    peint();
    ASSERT_EQ(listeObjets.Count(), 3);
    w = dynamic_cast<Tlien*>(listeObjets[2]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(chemin(), route);
}

TEST_P(RoutesTest, UneBandeDepuisLeVideChoisitToujours) {
    glisse({110, 110}, {460, 380});
    EXPECT_EQ(fenetre->selection.size(), 3u);
    EXPECT_FALSE(w->route);
}

// The RC filter of the examples: the layout draws the capacitor and the source stretched down to
// the corners of the bottom wires.
class RoutesEtiresTest : public EditeurTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        fenetre->resize(1100, 850);
        const fs::path copie = dossier / "filtre_rc.pst";
        fs::copy_file(VOLTARO_SOURCE_DIR "/examples/Exemples/filtre_rc.pst", copie);
        ASSERT_TRUE(fenetre->OuvreFichier(copie.string()));
        fenetre->Vue->changeZoom(GetParam());
        fenetre->Vue->amene(QPointF(60, 60), QPointF(10, 10));
        peint();
    }

    // What the drag must leave alone: every element's point and the place of each of its terminals'
    // nodes, and the path of every wire but the one dragged.
    std::vector<std::string> sauf(const Tlien* w) {
        peint();
        std::vector<std::string> r;
        for (int k = 0; k < listeObjets.Count(); ++k) {
            TObjet* o = listeObjets[k];
            if (o == w) continue;
            std::string e = std::to_string(k) + ":";
            if (auto* l = dynamic_cast<Tlien*>(o)) {
                for (const TPointF p : cheminLien(*l))
                    e += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
            } else {
                e += " @" + std::to_string(o->Point().X) + "," + std::to_string(o->Point().Y);
                for (int i = 1; i <= std::min(o->Nbornes, maxBornes); ++i) {
                    const TPointF p = o->indexBorne(i) != 0 ? o->getNoeud(i).FPointF : o->getBorne(i);
                    e += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
                }
            }
            r.push_back(e);
        }
        return r;
    }
};

// The bottom-right wire, from the capacitor's stretched terminal to the right-hand junction, dragged
// down two steps: it dips and comes back, and nothing else in the drawing moves.
TEST_P(RoutesEtiresTest, LePremierGlisserNeBougeQueLeFil) {
    auto* w = dynamic_cast<Tlien*>(listeObjets[10]);
    ASSERT_NE(w, nullptr);
    auto* c = listeObjets[2];
    peint();
    const TChemin2D avant = cheminLien(*w);
    // Seen from the capacitor's stretched end, not from its terminal.
    ASSERT_EQ(avant, (TChemin2D{{300, 280}, {400, 280}}));
    ASSERT_NE(c->getBorne(2), avant.front());
    const std::vector<std::string> reste = sauf(w);
    const std::string octets = octetsDiagramme();
    appuie(340, 280);
    bouge(340, 300, Qt::LeftButton);
    bouge(340, 327, Qt::LeftButton);
    relache(340, 327);
    peint();
    EXPECT_EQ(cheminLien(*w), (TChemin2D{{300, 280}, {300, 320}, {400, 320}, {400, 280}}));
    EXPECT_EQ(sauf(w), reste);
    EXPECT_EQ(c->getNoeud(2).FPointF, (TPointF{300, 280}));
    const std::string apres = octetsDiagramme();
    QTest::keySequence(fenetre.get(), QKeySequence("Ctrl+Z"));
    peint();
    EXPECT_EQ(octetsDiagramme(), octets);
    EXPECT_EQ(cheminLien(*w), avant);
    EXPECT_EQ(sauf(w), reste);
    QTest::keySequence(fenetre.get(), QKeySequence("Ctrl+Y"));
    peint();
    EXPECT_EQ(octetsDiagramme(), apres);
    // Saved and read back, the wire is where it was left and the rest still has not moved.
    const std::string f = (dossier / "filtre_rc_route.pst").string();
    questions->sauvegardes.push_back(QString::fromStdString(f));
    ASSERT_TRUE(fenetre->SaveAsItemClick());
    ASSERT_TRUE(fenetre->OuvreFichier(f));
    w = dynamic_cast<Tlien*>(listeObjets[10]);
    ASSERT_NE(w, nullptr);
    peint();
    EXPECT_EQ(octetsDiagramme(), apres);
    EXPECT_EQ(cheminLien(*w), (TChemin2D{{300, 280}, {300, 320}, {400, 320}, {400, 280}}));
    EXPECT_EQ(sauf(w), reste);
}

INSTANTIATE_TEST_SUITE_P(Zooms, RoutesEtiresTest, ::testing::Values(1.0, 2.0), [](const auto& i) {
    return "zoom" + std::to_string(static_cast<int>(i.param * 100));
});

INSTANTIATE_TEST_SUITE_P(Zooms, RoutesTest, ::testing::Values(1.0, 2.0), [](const auto& i) {
    return "zoom" + std::to_string(static_cast<int>(i.param * 100));
});

}  // namespace
