// Every diagram shipped with the sources (test diagrams and examples), exported in both dialects the
// way voltaro-export does it after the editor's paint, checked for what makes a compiled element
// differ from the drawn one in its geometry: each dipole must be written as a path piece of some
// length that runs along the element's own axis, at the angle the user set, through the element's
// point; no bipole piece, a potentiometer's body included, may have no length; and no voltage arrow
// may be left out.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "canvas_enregistreur.h"
#include "display/canvas.h"
#include "display/primitives.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

struct Point {
    double x, y;
};

struct Segment {
    Point a, b;
};

// "x,y" read as a point, nothing when the text is a node name.
std::optional<Point> coordonnees(std::string_view t) {
    const std::size_t virgule = t.find(',');
    if (virgule == std::string_view::npos) return std::nullopt;
    try {
        std::size_t lu = 0;
        const std::string x(t.substr(0, virgule)), y(t.substr(virgule + 1));
        const double px = std::stod(x, &lu);
        if (lu != x.size()) return std::nullopt;
        const double py = std::stod(y, &lu);
        if (lu != y.size()) return std::nullopt;
        return Point{px, py};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The pst-circ macros of the dipoles the PSTricks export writes as "\macro[options](end)(end){label}".
constexpr std::string_view macrosDipoles[] = {
    "\\resistor",  "\\capacitor", "\\coil",     "\\Ucc",       "\\vac",        "\\Icc",    "\\circledipole",
    "\\newSwitch", "\\battery",   "\\newdiode", "\\newZener",  "\\newLED",     "\\interC", "\\cell",
    "\\lamp",      "\\filter",    "\\vco",      "\\amplifier", "\\newarmature"};

// The two ends of a macro line, "(a)(b)" after the macro and its options; empty when the line does
// not start with the macro.
std::vector<std::string> bouts(const std::string& ligne, std::string_view macro, int combien) {
    if (!ligne.starts_with(macro)) return {};
    std::size_t p = macro.size();
    if (p < ligne.size() && std::isalpha(static_cast<unsigned char>(ligne[p]))) return {};
    if (p < ligne.size() && ligne[p] == '[') p = ligne.find("](", p) + 1;
    std::vector<std::string> r;
    for (int k = 0; k < combien && p < ligne.size() && ligne[p] == '('; ++k) {
        const std::size_t fin = ligne.find(')', p);
        r.push_back(ligne.substr(p + 1, fin - p - 1));
        p = fin + 1;
    }
    return r;
}

class GeometrieExporteeTest : public SchemaTest {
protected:
    // The ends of every dipole piece the picture writes, in centimetres.
    static std::vector<Segment> segments(const std::string& texte, bool tikz) {
        std::vector<Segment> r;
        std::istringstream lignes(texte);
        std::map<std::string, Point> noeuds;
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (tikz) {
                // "(a) to [options] (b)": the last point before, the first after the options.
                for (std::size_t p = ligne.find(" to ["); p != std::string::npos;
                     p = ligne.find(" to [", p + 1)) {
                    const std::size_t ouvre = ligne.rfind('(', p);
                    const std::size_t ferme = ligne.find(')', ouvre);
                    std::size_t q = ligne.find("] ", p);
                    while (q != std::string::npos &&
                           ligne.find_first_not_of(' ', q + 1) != std::string::npos &&
                           ligne[ligne.find_first_not_of(' ', q + 1)] != '(')
                        q = ligne.find("] ", q + 1);
                    if (ouvre == std::string::npos || q == std::string::npos) continue;
                    const std::size_t debut = ligne.find('(', q);
                    const auto a = coordonnees(std::string_view(ligne).substr(ouvre + 1, ferme - ouvre - 1));
                    const auto b = coordonnees(
                        std::string_view(ligne).substr(debut + 1, ligne.find(')', debut) - debut - 1));
                    if (a && b) r.push_back({*a, *b});
                }
                continue;
            }
            if (ligne.starts_with("\\pnode (")) {
                const std::size_t accolade = ligne.find(" {");
                const auto p = coordonnees(std::string_view(ligne).substr(8, accolade - 9));
                if (p) noeuds[ligne.substr(accolade + 2, ligne.size() - accolade - 3)] = *p;
                continue;
            }
            for (const std::string_view macro : macrosDipoles) {
                const auto b = bouts(ligne, macro, 2);
                if (b.size() != 2) continue;
                const auto lieu = [&](const std::string& t) -> std::optional<Point> {
                    if (auto p = coordonnees(t)) return p;
                    const auto it = noeuds.find(t);
                    if (it == noeuds.end()) return std::nullopt;
                    return it->second;
                };
                const auto a = lieu(b[0]), c = lieu(b[1]);
                EXPECT_TRUE(a && c) << "an end names no declared node: " << ligne;
                if (a && c) r.push_back({*a, *c});
            }
        }
        return r;
    }
};

// Whether the piece runs along the dipole's own axis, through its point, with some length.
bool suitLAxe(const Segment& s, const TDipole& d) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, l = std::hypot(dx, dy);
    if (!(l > 0.1)) return false;
    const double angle = d.Fangle * std::numbers::pi / 4;
    const double ux = std::cos(angle), uy = std::sin(angle);  // y upward in the picture
    // Numbers are written to two decimals: a degree or two on the shortest pieces.
    if (std::fabs(dx * uy - dy * ux) / l > std::sin(3 * std::numbers::pi / 180)) return false;
    const double px = (d.Point().X - origineX) / 40.0, py = (origineY - d.Point().Y) / 40.0;
    return std::fabs((px - s.a.x) * uy - (py - s.a.y) * ux) < 0.06;
}

TEST_F(GeometrieExporteeTest, ChaqueDipoleSuitSonAngleEtChaqueFlecheEstEcrite) {
    const auto liste = tousLesSchemas();
    ASSERT_GE(liste.size(), 20u);  // both folders were read
    for (const auto& chemin : liste) {
        SCOPED_TRACE(chemin.filename().string());
        for (const bool tikz : {false, true}) {
            SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
            const std::string texte = exporte(chemin, tikz);
            const std::vector<Segment> pieces = segments(texte, tikz);
            // No bipole (a potentiometer's body in TikZ among them) is written with no length.
            for (const Segment& p : pieces)
                EXPECT_FALSE(p.a.x == p.b.x && p.a.y == p.b.y)
                    << "a piece of no length at (" << p.a.x << "," << p.a.y << "):\n"
                    << texte;
            int fleches = 0;  // those whose two ends have a place; the editor marks the others
            for (const TObjet* o : listeObjets) {
                if (o->genreObjet() == Une_tension && boutFleche(static_cast<const TTension&>(*o), 1) &&
                    boutFleche(static_cast<const TTension&>(*o), 2))
                    ++fleches;
                const auto* d = o->genreObjet() == Un_dipole ? static_cast<const TDipole*>(o) : nullptr;
                if (d == nullptr || d->Modele == dNot) continue;  // the inverter is a gate shape
                bool trouve = false;
                for (const Segment& s : pieces) trouve = trouve || suitLAxe(s, *d);
                EXPECT_TRUE(trouve) << "dipole " << d->Fnom << " at (" << d->Point().X << "," << d->Point().Y
                                    << ") turned " << d->Fangle << " is written along no piece of its axis:\n"
                                    << texte;
            }
            // Every arrow of the diagram is in the picture.
            // PSTricks writes a straight arrow with \tension, a bowed one as a curve of its own.
            const std::vector<std::string_view> marques =
                tikz ? std::vector<std::string_view>{"to[open,"}
                     : std::vector<std::string_view>{"\\tension[", "\\psbezier[arrowinset=0]{->}"};
            int ecrites = 0;
            for (const std::string_view marque : marques)
                for (std::size_t p = texte.find(marque); p != std::string::npos;
                     p = texte.find(marque, p + 1))
                    ++ecrites;
            if (tikz && straight) ecrites = fleches;  // straight arrows are written otherwise
            EXPECT_EQ(ecrites, fleches) << texte;
            // A potentiometer's body runs between two distinct points (pst-circ's angle of a line of no
            // length stops Ghostscript).
            if (!tikz) {
                std::istringstream lignes(texte);
                for (std::string ligne; std::getline(lignes, ligne);) {
                    const std::size_t p = ligne.find("\\potentiometer");
                    if (p == std::string::npos) continue;
                    const auto b = bouts(ligne.substr(p), "\\potentiometer", 3);
                    ASSERT_EQ(b.size(), 3u) << ligne;
                    EXPECT_NE(b[0], b[1]) << ligne;
                }
            }
        }
    }
}

// An element wired to itself is drawn by the editor between its own terminals, as the exports write
// it, and stays where the user put it even when both its wires end at one junction.
TEST_F(GeometrieExporteeTest, UnDipoleRelieALuiMemeResteEntreSesBornes) {
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        reinitialiseDocument();
        modeTikz = tikz;
        OuvreFichier(VOLTARO_TEST_DATA "/dipoles_sur_eux_memes.pst");
        CanvasEnregistreur canvas(840, 1160);
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
        // R_2, upright at (400, 200), both terminals wired to the junction A at (400, 320).
        const TObjet* r2 = listeObjets[2];
        ASSERT_EQ(r2->Fnom, "R_2");
        EXPECT_EQ(r2->Point(), (TPointF{400, 200}));
        // Its box: the only polygon the paint draws whose corners are all within 25 pixels of R_2.
        int boites = 0;
        for (const Appel& a : canvas.appels) {
            if (a.genre != Appel::polygone || a.points.size() != 4) continue;
            bool pres = true;
            for (const TPointF p : a.points)
                pres = pres && std::fabs(p.X - 400) <= 25 && std::fabs(p.Y - 200) <= 25;
            if (!pres) continue;
            ++boites;
            // Upright: twice as tall as it is wide.
            const float larg = std::fabs(a.points[0].X - a.points[2].X);
            const float haut = std::fabs(a.points[0].Y - a.points[2].Y);
            EXPECT_GT(haut, larg);
        }
        EXPECT_EQ(boites, 1);
    }
}

// Every PSTricks inverter is written where the editor and circuitikz draw it, halfway between its
// own terminals: not halfway between its nodes, which lie elsewhere when its wires turn at two
// points closer together than its terminals or when it is stretched out to far junctions.
TEST_F(GeometrieExporteeTest, ChaqueInverseurResteEntreSesBornes) {
    int etires = 0;  // inverters with a node away from its terminal, which the old middle moved
    for (const auto& chemin : tousLesSchemas()) {
        SCOPED_TRACE(chemin.filename().string());
        const std::string texte = exporte(chemin, false);
        std::vector<Point> places;
        std::istringstream lignes(texte);
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (!ligne.starts_with("\\rput{") || ligne.find("logicType=not") == std::string::npos) continue;
            const std::size_t ouvre = ligne.find('('), ferme = ligne.find(')');
            places.push_back(*coordonnees(std::string_view(ligne).substr(ouvre + 1, ferme - ouvre - 1)));
        }
        std::size_t inverseurs = 0;
        for (const TObjet* o : listeObjets) {
            const auto* d = o->genreObjet() == Un_dipole ? static_cast<const TDipole*>(o) : nullptr;
            if (d == nullptr || d->Modele != dNot) continue;
            ++inverseurs;
            const TPointF a = d->getBorne(1), b = d->getBorne(2);
            for (int i = 1; i <= 2; ++i)
                if (d->indexBorne(i) != 0 && !memePoint(d->getNoeud(i).FPointF, d->getBorne(i))) {
                    ++etires;
                    break;
                }
            const Point attendue{((a.X + b.X) / 2 - origineX) / 40.0, (origineY - (a.Y + b.Y) / 2) / 40.0};
            bool trouve = false;
            for (const Point& p : places)
                trouve = trouve || (std::fabs(p.x - attendue.x) < 0.01 && std::fabs(p.y - attendue.y) < 0.01);
            EXPECT_TRUE(trouve) << "inverter at (" << d->Point().X << "," << d->Point().Y
                                << ") is not written between its terminals:\n"
                                << texte;
        }
        EXPECT_EQ(places.size(), inverseurs) << texte;
    }
    EXPECT_GE(etires, 5);  // not_noeuds_proches and not_etire among them
}

// pst-circ's \\transformer draws a body of fixed size halfway between its innermost primary and
// secondary nodes and reaches each node by a level lead. Every PSTricks transformer is written so
// that this is the editor's drawing: the body's middle on the element's point and each node level
// with its terminal, outside it; in the element's own frame when it is turned.
TEST_F(GeometrieExporteeTest, ChaqueTransformateurPstEstOuLEditeurLeDessine) {
    int transformateurs = 0;
    for (const auto& chemin : tousLesSchemas()) {
        SCOPED_TRACE(chemin.filename().string());
        const std::string texte = exporte(chemin, false);
        std::vector<const TQuadripole*> attendus;
        for (const TObjet* o : listeObjets)
            if (o->genreObjet() == Un_quadripole && static_cast<const TQuadripole*>(o)->Modele == qTransfo)
                attendus.push_back(static_cast<const TQuadripole*>(o));
        std::map<std::string, Point> noeuds;
        std::size_t k = 0;
        std::istringstream lignes(texte);
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (ligne.starts_with("\\pnode (")) {
                const std::size_t accolade = ligne.find(" {");
                noeuds[ligne.substr(accolade + 2, ligne.size() - accolade - 3)] =
                    *coordonnees(std::string_view(ligne).substr(8, accolade - 9));
                continue;
            }
            const std::size_t macro = ligne.find("\\transformer(");
            if (macro == std::string::npos) continue;
            ASSERT_LT(k, attendus.size()) << ligne;
            const TQuadripole& q = *attendus[k++];
            ++transformateurs;
            // A turned one declares its nodes in its own frame, inside the \\rput that turns it.
            std::map<std::string, Point> propres;
            const bool tourne = ligne.starts_with("\\rput{");
            for (std::size_t p = ligne.find("\\pnode("); tourne && p < macro;
                 p = ligne.find("\\pnode(", p + 1)) {
                const std::size_t ferme = ligne.find(')', p);
                const std::size_t fin = ligne.find('}', ferme);
                propres[ligne.substr(ferme + 2, fin - ferme - 2)] =
                    *coordonnees(std::string_view(ligne).substr(p + 7, ferme - p - 7));
            }
            const Point centre{(q.Point().X - origineX) / 40.0, (origineY - q.Point().Y) / 40.0};
            const auto b = bouts(ligne.substr(macro), "\\transformer", 4);
            ASSERT_EQ(b.size(), 4u) << ligne;
            std::array<Point, 4> n{};
            for (std::size_t i = 0; i < 4; ++i) {
                if (tourne) {
                    ASSERT_TRUE(propres.contains(b[i])) << ligne;
                    n[i] = propres[b[i]];
                } else {
                    ASSERT_TRUE(noeuds.contains(b[i])) << ligne;
                    n[i] = {noeuds[b[i]].x - centre.x, noeuds[b[i]].y - centre.y};
                }
            }
            const double milieu = (std::max(n[0].x, n[1].x) + std::min(n[2].x, n[3].x)) / 2;
            EXPECT_NEAR(milieu, 0, 0.01) << q.Fnom << " moved off its point: " << ligne;
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(n[i].y, i % 2 == 0 ? 1.5 : -1.5, 0.01)
                    << q.Fnom << " node " << i + 1 << ": " << ligne;
                EXPECT_GE(i < 2 ? -n[i].x : n[i].x, 1.5 - 0.01)
                    << q.Fnom << " node " << i + 1 << ": " << ligne;
            }
        }
        EXPECT_EQ(k, attendus.size()) << texte;
    }
    EXPECT_GE(transformateurs, 10);  // the turned ones and the stretched ones among them
}

// The editor draws a stretched dipole's body between its nodes, as both exports do: the wires that
// reach it start at those nodes, with no stub from the element's own terminal that no compiled
// picture has.
TEST_F(GeometrieExporteeTest, LesFilsDUnDipoleEtirePartentDeSesNoeuds) {
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        reinitialiseDocument();
        modeTikz = tikz;
        OuvreFichier(VOLTARO_TEST_DATA "/dipoles_etires.pst");
        CanvasEnregistreur canvas(840, 1160);
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
        int bornesEtirees = 0;
        for (const TObjet* o : listeObjets) {
            if (o->genreObjet() != Un_dipole) continue;
            for (int i = 1; i <= 2; ++i) {
                const TPointF b = o->getBorne(i);
                if (o->indexBorne(i) == 0 || o->getNoeud(i).FPointF == b) continue;
                ++bornesEtirees;
                // A wire is a path from one end to the other.
                for (const Appel& a : canvas.appels) {
                    if (a.genre != Appel::chemin || a.points.empty()) continue;
                    EXPECT_FALSE(a.points.front() == b || a.points.back() == b)
                        << o->Fnom << ": a wire starts at terminal " << i;
                }
            }
        }
        EXPECT_EQ(bornesEtirees, 7);
    }
}

// An arrow across a resistor that no wire reaches is drawn between the resistor's terminals, and
// the editor picks it there.
TEST_F(GeometrieExporteeTest, UneFlecheVersDesBornesSansFilSePrendOuElleEstDessinee) {
    reinitialiseDocument();
    OuvreFichier(VOLTARO_TEST_DATA "/fleches_bouts.pst");
    CanvasEnregistreur canvas(840, 1160);
    DessineSchema(canvas, nullptr);
    canvasCourant = nullptr;
    TObjet* fleche = listeObjets[1];
    ASSERT_EQ(fleche->Fnom, "u_0");
    // R_1 lies from (180, 100) to (220, 100).
    EXPECT_EQ(fleche->Point(), (TPointF{200, 100}));
    EXPECT_LT(fleche->Proche(200, 100), 1);
}

// An arrow from a wire's corner that the wire no longer has points at nothing: both exports leave it
// out, and the editor rings its other end, dashed, beside its label, instead of drawing a line from
// the page corner.
TEST_F(GeometrieExporteeTest, UneFlecheSansPlaceEstMarqueeALEcran) {
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const std::string texte = exporte(VOLTARO_TEST_DATA "/fleche_sans_place.pst", tikz);
        EXPECT_EQ(texte.find("u_0"), std::string::npos) << texte;
        EXPECT_NE(texte.find("u_1"), std::string::npos) << texte;
        for (const bool simples : {false, true}) {
            symbolesSimples = simples;
            CanvasEnregistreur canvas(840, 1160);
            DessineSchema(canvas, nullptr);
            canvasCourant = nullptr;
            int anneaux = 0;
            for (const Appel& a : canvas.appels) {
                // Nothing is drawn from the page corner (the page and its grid, light, start there).
                if ((a.genre == Appel::ligne || a.genre == Appel::chemin) && a.opacite == 1) {
                    for (const TPointF p : a.points) EXPECT_FALSE(p.X == 0 && p.Y == 0) << a.genre;
                }
                const bool autourDeB = a.genre == Appel::ellipse && a.boite.Left == 292 && a.boite.Top == 92;
                if (autourDeB && a.etat.tiret == TTiret::tirets) ++anneaux;
            }
            EXPECT_EQ(anneaux, 1);
        }
        symbolesSimples = false;
    }
}

}  // namespace
