// Every diagram shipped with the sources (test diagrams and examples), exported in both dialects the
// way voltaro-export does it after the editor's paint, checked for what makes a compiled picture
// differ from the drawing whatever the element: a PSTricks node name declared at two points (the later
// \pnode wins and moves whatever used the earlier one), and a coordinate at the page corner where no
// element is (an end without a node, drawn from the origin).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include "display/canvas.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

class ExportSchemasTest : public SchemaTest {};

struct Point {
    double x, y;
};

// "(x,y)" at pos, the position just past it in fin.
Point litPoint(const std::string& t, std::size_t pos, std::size_t& fin) {
    const std::size_t virgule = t.find(',', pos);
    fin = t.find(')', virgule) + 1;
    return {std::stod(t.substr(pos + 1, virgule - pos - 1)),
            std::stod(t.substr(virgule + 1, fin - virgule - 2))};
}

// Where a gate macro line puts the connection points it names: prefix -> points by suffix. An
// inverter's points are placed by the line itself and must never be declared elsewhere: they get
// no point here.
void pointsDePorte(const std::string& ligne, std::map<std::string, std::map<char, std::optional<Point>>>& r) {
    const std::size_t logic = ligne.find("\\logic[");
    if (logic == std::string::npos) return;
    double angle = 0;
    Point centre{0, 0};
    if (ligne.starts_with("\\rput{")) {
        angle = std::stod(ligne.substr(6)) * std::numbers::pi / 180;
        std::size_t fin = 0;
        centre = litPoint(ligne, ligne.find('('), fin);
    }
    const std::size_t finOptions = ligne.find("](", logic);
    std::size_t fin = 0;
    const Point coin = litPoint(ligne, finOptions + 1, fin);
    const std::string prefixe = ligne.substr(fin + 1, ligne.find('}', fin) - fin - 1);
    const std::string options = ligne.substr(logic, finOptions - logic);
    auto& points = r[prefixe];
    if (options.find("logicType=not") != std::string::npos) {
        points['1'] = std::nullopt;
        points['Q'] = std::nullopt;
        return;
    }
    const double sortie = options.find("invertoutput") != std::string::npos ? 1.7 : 1.5;
    const auto place = [&](double x, double y) {
        const double lx = coin.x + x, ly = coin.y + y;
        return Point{centre.x + lx * std::cos(angle) - ly * std::sin(angle),
                     centre.y + lx * std::sin(angle) + ly * std::cos(angle)};
    };
    points['1'] = place(0, 0.5);
    points['2'] = place(0, 1.5);
    points['Q'] = place(sortie, 1);
}

// Whether some element of the diagram, or a point it draws, is at the page corner.
bool elementAuCoin() {
    const auto auCoin = [](TPointF p) { return p.X == 0 && p.Y == 0; };
    for (const TObjet* o : listeObjets) {
        // An arrow is drawn between its nodes, never at its own point.
        if (o->genreObjet() != Un_lien && o->genreObjet() != Une_tension && auCoin(o->Point())) return true;
        for (int i = 1; i <= o->Nbornes; ++i)
            if (auCoin(o->getBorne(i))) return true;
        if (const auto* f = dynamic_cast<const TFrame*>(o);
            f != nullptr && (auCoin(f->Debut) || auCoin(f->Fin)))
            return true;
    }
    return false;
}

TEST_F(ExportSchemasTest, UnNomUnPointEtRienAuCoinSansElement) {
    const auto liste = tousLesSchemas();
    ASSERT_GE(liste.size(), 20u);  // both folders were read
    for (const auto& chemin : liste) {
        SCOPED_TRACE(chemin.filename().string());
        for (const bool tikz : {false, true}) {
            const std::string texte = exporte(chemin, tikz);
            ASSERT_FALSE(texte.empty());
            const std::string coin = pointLatex(pointOrigine);
            if (!elementAuCoin()) {
                EXPECT_EQ(texte.find(coin), std::string::npos)
                    << (tikz ? "TikZ" : "PSTricks") << " draws at " << coin << ":\n"
                    << texte;
            }
            if (tikz) continue;
            // The origin node is never declared: naming it draws from the corner as well.
            EXPECT_EQ(texte.find("(O)"), std::string::npos) << texte;
            std::map<std::string, std::string> declares;  // name -> point
            std::map<std::string, std::map<char, std::optional<Point>>> portes;
            std::istringstream lignes(texte);
            std::string ligne;
            while (std::getline(lignes, ligne)) {
                pointsDePorte(ligne, portes);
                if (!ligne.starts_with("\\pnode ")) continue;
                const std::size_t accolade = ligne.find(" {");
                const std::string point = ligne.substr(7, accolade - 7);
                const std::string nom = ligne.substr(accolade + 2, ligne.size() - accolade - 3);
                const auto it = declares.emplace(nom, point).first;
                EXPECT_EQ(it->second, point) << "node " << nom << " declared at two points";
            }
            // A gate macro defines its connection points itself: a node of the same name elsewhere
            // would be moved onto the gate.
            for (const auto& [prefixe, points] : portes) {
                for (const auto& [suffixe, lieu] : points) {
                    const auto it = declares.find(prefixe + suffixe);
                    if (it == declares.end()) continue;
                    ASSERT_TRUE(lieu.has_value()) << "node " << it->first << " is an inverter's own point";
                    std::size_t fin = 0;
                    const Point p = litPoint(it->second, 0, fin);
                    EXPECT_NEAR(p.x, lieu->x, 0.06)
                        << "node " << it->first << " is not where the gate puts it";
                    EXPECT_NEAR(p.y, lieu->y, 0.06)
                        << "node " << it->first << " is not where the gate puts it";
                }
            }
        }
    }
}

// An arrow listed before the wires that give its ends their nodes (undo puts elements back at the
// end of the list) is drawn as when it comes after them, only its line moving with it; an arrow
// across an unwired resistor points at the resistor's terminals, and its point places nothing.
TEST_F(ExportSchemasTest, LesFlechesNeDependentPasDeLOrdreDeLaListe) {
    const std::filesystem::path chemin = VOLTARO_TEST_DATA "/fleches_bouts.pst";
    const auto lignesTriees = [](const std::string& t) {
        std::vector<std::string> r;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);) r.push_back(l);
        std::sort(r.begin(), r.end());
        return r;
    };
    for (const bool tikz : {false, true}) {
        SCOPED_TRACE(tikz ? "TikZ" : "PSTricks");
        const std::string avant = exporte(chemin, tikz);
        EXPECT_NE(avant.find("$u_1$"), std::string::npos) << avant;
        // R_1 lies from (180, 100) to (220, 100): 2.5 to 3.5 cm right of the origin, 5.5 cm up.
        EXPECT_NE(avant.find(tikz ? "node (A) at  (2.5,5.5) {} node (B) at  (3.5,5.5) {} (A) to[open,v>=$u_0$"
                                  : "\\psbezier[arrowinset=0]{->}(2.65,5.5)(2.81,5.1)(3.19,5.1)(3.35,5.5)"
                                    "\n\\uput{2pt}[270](3,5.2){$u_0$}"),
                  std::string::npos)
            << avant;
        // The unwired resistor R_1 at x = 200 is the leftmost drawn element but one: junction A at
        // x = 100 is, so the origin is its 40-pixel line.
        EXPECT_EQ(origineX, 80);
        // The same diagram with its arrows moved to the end of the list.
        std::vector<TObjet*> fleches;
        for (TObjet* o : listeObjets)
            if (o->genreObjet() == Une_tension) fleches.push_back(o);
        ASSERT_EQ(fleches.size(), 2u);
        for (TObjet* f : fleches) {
            listeObjets.Remove(f);
            listeObjets.Add(f);
        }
        std::string apres;
        puitsPressePapier = [&apres](const std::string& t) { apres = t; };
        if (tikz)
            schemaTikz();
        else
            schemaPST();
        EXPECT_EQ(lignesTriees(apres), lignesTriees(avant));
    }
}

}  // namespace
