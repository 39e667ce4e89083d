// Every diagram shipped with the sources (test diagrams and examples), exported in both dialects the
// way voltaro-export does it after the editor's paint, checked for labels that the compiled picture
// would print over another label or a symbol, or outside the picture, where the editor keeps them
// apart:
// - PSTricks: a separate voltage arrow written as \tension over an element's own line (its arrow on
//   the wire, its label over the element's); a label set beside a point that falls outside the
//   pspicture corners (a standalone page cuts it); a turned mixer or potentiometer whose macro turns its
//   label; a zigzag with its name on it; a quarter-turned gate's name across its box's edge;
// - TikZ: a turned shape that carries its own text (turned sideways with it); a turned gate or mixer
//   whose label node sits at the shape's own point with no side (over its symbol or outline); a
//   bipole's label turned along a slanted path.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/canvas.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

class LibellesSchemasTest : public SchemaTest {};

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> r;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);) r.push_back(l);
    return r;
}

// The text between the brace at `debut` and its match; fin is set just past the closing brace.
std::string groupe(const std::string& l, std::size_t debut, std::size_t& fin) {
    int profondeur = 0;
    for (std::size_t k = debut; k < l.size(); ++k) {
        if (l[k] == '{') ++profondeur;
        if (l[k] == '}' && --profondeur == 0) {
            fin = k + 1;
            return l.substr(debut + 1, k - debut - 1);
        }
    }
    fin = l.size();
    return l.substr(debut);
}

// How wide TeX sets a math label, in centimetres, erring on the narrow side so that only a label
// plainly past the corners fails: a control word is one sign, braces, scripts' marks, dollars and
// spaces nothing, a sign 0.15 cm (a script letter is narrower than a letter).
double largeurMinimale(const std::string& s) {
    int signes = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            ++signes;
            while (i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1])) != 0) ++i;
        } else if (std::string_view("{}^_$ ").find(c) == std::string_view::npos) {
            ++signes;
        }
    }
    return 0.15 * signes;
}

// The node pair "(a)(b)" read at pos, pos moved past it; empty names when there is none.
std::pair<std::string, std::string> paire(const std::string& l, std::size_t pos) {
    const std::size_t a = l.find('(', pos);
    if (a == std::string::npos) return {};
    const std::size_t b = l.find(")(", a);
    if (b == std::string::npos) return {};
    const std::size_t c = l.find(')', b + 2);
    if (c == std::string::npos) return {};
    return {l.substr(a + 1, b - a - 1), l.substr(b + 2, c - b - 2)};
}

void verifiePST(const std::string& texte) {
    const std::vector<std::string> ls = lignes(texte);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::set<std::pair<std::string, std::string>> elements;  // node pairs of labelled two-node lines
    std::map<std::string, std::pair<double, double>> noeuds;  // declared nodes
    struct NomDecale {
        double x, y, largeur;
        std::string ligne;
    };
    std::vector<NomDecale> nomsDecales;  // LEDs' and cells' names, set off their lines
    for (const std::string& l : ls) {
        double nx = 0, ny = 0;
        char nom[256];
        if (std::sscanf(l.c_str(), "\\pnode (%lf,%lf) {%255[^}]}", &nx, &ny, nom) == 3)
            noeuds[nom] = {nx, ny};
        // A dipole's name along a slanted line: pst-circ centres it labeloffset (0.7 cm unless set)
        // off the line; its box, reaching half its width and height across a diagonal, must stay
        // half a centimetre off it, as the editor keeps it, or its corner lies against the body.
        const auto [u, v] = paire(l, 0);
        std::pair<double, double> pu, pv;
        const auto lieu = [&noeuds](const std::string& t, std::pair<double, double>& p) {
            if (noeuds.contains(t)) {
                p = noeuds[t];
                return true;
            }
            return std::sscanf(t.c_str(), "%lf,%lf", &p.first, &p.second) == 2;
        };
        if (l.starts_with("\\") && l.ends_with("$}") && !u.empty() && lieu(u, pu) && lieu(v, pv) &&
            std::fabs(pu.first - pv.first) > 0.1 && std::fabs(pu.second - pv.second) > 0.1) {
            double decalage = 0.7;
            if (const std::size_t o = l.find("labeloffset="); o != std::string::npos)
                decalage = std::stod(l.substr(o + 12));
            std::size_t fin = 0;
            const std::string nomDipole = groupe(l, l.rfind('{'), fin);
            const double portee = (largeurMinimale(nomDipole) + 0.3) / 2 * std::numbers::sqrt2 / 2;
            // An offset of nothing sets the name inside the body (a meter's, a resistor's), by design.
            // The motor's circle reaches half a centimetre out: its name keeps 0.15 cm off it.
            // The cell's light arrows, one.
            double corps = l.starts_with("\\newarmature") ? 0.65 : 0.5;
            if (l.starts_with("\\cell")) corps = 1;
            if (std::fabs(decalage) > 1e-9) {
                EXPECT_GE(std::fabs(decalage) - portee, corps - 1e-9)
                    << "a slanted dipole's name against its body: " << l;
            }
        }
        // A level or upright LED's or cell's name: its near side must lie past the light arrows'
        // heads (0.6 cm and 1 cm off the line), half a line's height (level) or half its width
        // (upright) short of its centre.
        const bool fleches = l.starts_with("\\newLED") || l.starts_with("\\cell");
        if (fleches && l.ends_with("$}") && !u.empty() && lieu(u, pu) && lieu(v, pv)) {
            const bool debout =
                std::fabs(pu.first - pv.first) < 0.1 && std::fabs(pu.second - pv.second) > 0.1;
            const bool aPlat = std::fabs(pu.second - pv.second) < 0.1 && std::fabs(pu.first - pv.first) > 0.1;
            double decalage = 0.7;
            if (const std::size_t o = l.find("labeloffset="); o != std::string::npos)
                decalage = std::stod(l.substr(o + 12));
            std::size_t fin = 0;
            const double largeur = largeurMinimale(groupe(l, l.rfind('{'), fin));
            const double tetes = l.starts_with("\\cell") ? 1.0 : 0.6;
            // A negative offset sets the name on the other side of the line, away from the arrows.
            if ((debout || aPlat) && decalage > 0) {
                EXPECT_GE(decalage - (debout ? largeur / 2 : 0.15), tetes - 1e-9)
                    << "a name over the light arrows: " << l;
            }
            // Its middle, decalage to the left of the line from the first node to the second.
            const double dx = pv.first - pu.first, dy = pv.second - pu.second, n = std::hypot(dx, dy);
            if (n > 0.1)
                nomsDecales.push_back({(pu.first + pv.first) / 2 - dy / n * decalage,
                                       (pu.second + pv.second) / 2 + dx / n * decalage, largeur, l});
        }
    }
    for (const std::string& l : ls) {
        if (l.starts_with("\\begin{pspicture}")) {
            ASSERT_EQ(std::sscanf(l.c_str(), "\\begin{pspicture}(%lf,%lf)(%lf,%lf)", &x1, &y1, &x2, &y2), 4)
                << l;
        }
        if (l.starts_with("\\tension") || l.starts_with("\\wire") || l.starts_with("\\uput")) continue;
        if (!l.starts_with("\\") || !l.ends_with("$}")) continue;
        const auto [a, b] = paire(l, 0);
        if (!a.empty() && l.find(")(") == l.find('(') + a.size() + 1) {
            elements.insert({a, b});
            elements.insert({b, a});
        }
    }
    // A name set far off its line still lies inside the picture, which a standalone page would cut.
    for (const NomDecale& nd : nomsDecales) {
        EXPECT_TRUE(nd.x - nd.largeur / 2 >= x1 - 1e-9 && nd.x + nd.largeur / 2 <= x2 + 1e-9 &&
                    nd.y - 0.12 >= y1 - 1e-9 && nd.y + 0.12 <= y2 + 1e-9)
            << "an LED's or cell's name past the picture's corners: " << nd.ligne;
    }
    for (std::size_t k = 0; k < ls.size(); ++k) {
        const std::string& l = ls[k];
        // A gate at a quarter turn has its box's bottom edge upright: a name centred across it runs
        // out of the box. It is set level beside the box, outside, anchored on the side facing it.
        // The box is pst-circ's 1.5 cm by the picture's logicHeight of 2 cm, turned about its corner.
        double gx = 0, gy = 0;
        int tour = 0;
        if (l.find("\\logic[") != std::string::npos &&
            std::sscanf(l.c_str(), "\\rput{%d}(%lf,%lf)", &tour, &gx, &gy) == 3 &&
            (tour % 180 + 180) % 180 == 90) {
            const double a = tour * std::numbers::pi / 180;
            double gauche = gx, droite = gx;
            for (const auto& [u, v] : {std::pair{1.5, 0.0}, std::pair{1.5, 2.0}, std::pair{0.0, 2.0}}) {
                const double x = gx + u * std::cos(a) - v * std::sin(a);
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
            // Its symbol and name follow it, up to the next line that is not a \\rput of text.
            for (std::size_t j = k + 1;
                 j < ls.size() && ls[j].starts_with("\\rput") && !ls[j].starts_with("\\rput{"); ++j) {
                if (ls[j].find("{\\small ") == std::string::npos) continue;
                char ancre = 0;
                double x = 0, y = 0;
                ASSERT_EQ(std::sscanf(ls[j].c_str(), "\\rput[%c](%lf,%lf)", &ancre, &x, &y), 3)
                    << "a quarter-turned gate's name centred across its box's edge: " << ls[j];
                EXPECT_TRUE((ancre == 'l' && x >= droite - 1e-9) || (ancre == 'r' && x <= gauche + 1e-9))
                    << "a quarter-turned gate's name in or over its box (" << gauche << " to " << droite
                    << "): " << ls[j];
                // And inside the picture, which a standalone page would cut.
                std::size_t fin = 0;
                const double w = largeurMinimale(groupe(ls[j], ls[j].find("{\\small "), fin).substr(7));
                EXPECT_TRUE(ancre == 'l' ? x + w <= x2 + 1e-9 : x - w >= x1 - 1e-9)
                    << "a quarter-turned gate's name past the picture's side: " << ls[j];
            }
        }
        // Any gate: a name centred inside along the bottom edge must fit the box's 1.5 cm and the
        // edge must be level; otherwise the name is anchored on a point outside the box.
        if (l.find("\\logic[") != std::string::npos) {
            int t = 0;
            double px = 0, py = 0;
            if (std::sscanf(l.c_str(), "\\rput{%d}(%lf,%lf)", &t, &px, &py) != 3) {
                t = 0;
                const std::size_t p = l.find("](");
                ASSERT_NE(p, std::string::npos) << l;
                ASSERT_EQ(std::sscanf(l.c_str() + p + 1, "(%lf,%lf)", &px, &py), 2) << l;
            }
            const double a = t * std::numbers::pi / 180;
            for (std::size_t j = k + 1;
                 j < ls.size() && ls[j].starts_with("\\rput") && !ls[j].starts_with("\\rput{"); ++j) {
                const std::size_t s = ls[j].find("{\\small ");
                if (s == std::string::npos) continue;
                std::size_t fin = 0;
                const double w = largeurMinimale(groupe(ls[j], s, fin).substr(7));
                double x = 0, y = 0;
                if (std::sscanf(ls[j].c_str(), "\\rput(%lf,%lf)", &x, &y) == 2) {
                    EXPECT_TRUE(t % 180 == 0 && w <= 1.5 + 1e-9)
                        << "a gate's name centred across its box's edge: " << ls[j];
                    continue;
                }
                char ancre[4] = {};
                ASSERT_EQ(std::sscanf(ls[j].c_str(), "\\rput[%3[a-z]](%lf,%lf)", ancre, &x, &y), 3) << ls[j];
                const double u = (x - px) * std::cos(a) + (y - py) * std::sin(a);
                const double v = -(x - px) * std::sin(a) + (y - py) * std::cos(a);
                EXPECT_FALSE(u > -1e-9 && u < 1.5 + 1e-9 && v > -1e-9 && v < 2 + 1e-9)
                    << "a gate's name anchored in its box: " << ls[j];
                // And by the side or corner facing the box, so that the name runs away from it.
                const double cx = px + 0.75 * std::cos(a) - std::sin(a);
                const double cy = py + 0.75 * std::sin(a) + std::cos(a);
                const std::string_view an(ancre);
                EXPECT_TRUE((an.find('l') == std::string_view::npos || x > cx) &&
                            (an.find('r') == std::string_view::npos || x < cx) &&
                            (an.find('t') == std::string_view::npos || y < cy) &&
                            (an.find('b') == std::string_view::npos || y > cy))
                    << "a gate's name anchored on its side away from the box: " << ls[j];
            }
        }
        if (l.starts_with("\\tension")) {
            EXPECT_FALSE(elements.contains(paire(l, 0)))
                << "a voltage arrow lies on an element's line, its label over the element's: " << l;
        }
        // With no offset the name is centred on the line: in a resistor's box, over a zigzag.
        if (l.find("dipolestyle=zigzag") != std::string::npos) {
            EXPECT_EQ(l.find("labeloffset=0,"), std::string::npos) << "a name over a zigzag: " << l;
        }
        // A turned mixer's macro sets its label in the turned frame.
        if (l.starts_with("\\rput{") && l.find("\\mixer") != std::string::npos) {
            EXPECT_TRUE(l.ends_with("{}{}}")) << "a turned mixer turns its label: " << l;
        }
        if (l.starts_with("\\rput{") && l.find("\\circulator") != std::string::npos) {
            EXPECT_TRUE(l.ends_with("{}{}}")) << "a turned circulator turns its label: " << l;
        }
        if (l.starts_with("\\rput{") && !l.starts_with("\\rput{0}") &&
            l.find("\\Tswitch") != std::string::npos) {
            EXPECT_TRUE(l.ends_with("{}}")) << "a turned switch turns its label: " << l;
        }
        // So does a turned potentiometer's: its \rput turns the wiper, and the name with it.
        if (l.starts_with("\\rput{") && l.find("\\potentiometer") != std::string::npos) {
            EXPECT_TRUE(l.ends_with("{}}")) << "a turned potentiometer turns its label: " << l;
        }
        // "\uput{sep}[angle](x,y){label}": the label set beside a point, on the side of the angle.
        double x = 0, y = 0;
        int angle = 0;
        if (l.starts_with("\\uput{") &&
            std::sscanf(l.c_str(), "\\uput{%*[^}]}[%d](%lf,%lf)", &angle, &x, &y) == 3) {
            std::size_t fin = 0;
            const std::string label = groupe(l, l.find('{', l.find(')')), fin);
            const double w = largeurMinimale(label), h = 0.25;
            const double a = angle * std::numbers::pi / 180;
            const double cx = x + std::cos(a) * w / 2, cy = y + std::sin(a) * h / 2;
            EXPECT_GE(cx - w / 2, x1 - 1e-9) << "label past the picture's left side: " << l;
            EXPECT_LE(cx + w / 2, x2 + 1e-9) << "label past the picture's right side: " << l;
            EXPECT_GE(cy - h / 2, y1 - 1e-9) << "label below the picture: " << l;
            EXPECT_LE(cy + h / 2, y2 + 1e-9) << "label above the picture: " << l;
        }
    }
}

// "x,y" read as a point of the picture; false when the text is no pair of numbers (a shape's anchor).
bool point(const std::string& t, double& x, double& y) {
    char reste = 0;
    return std::sscanf(t.c_str(), "%lf,%lf%c", &x, &y, &reste) == 2;
}

void verifieTikz(const std::string& texte) {
    for (const std::string& l : lignes(texte)) {
        // "(a) to [options] (b)": a label along a path 20 to 70 degrees off the axes is turned with
        // it by circuitikz unless set straight; the editor draws every label level.
        for (std::size_t p = l.find(" to ["); p != std::string::npos; p = l.find(" to [", p + 1)) {
            const std::size_t ouvre = l.rfind('(', p), ferme = l.find(')', ouvre);
            std::size_t q = l.find("] (", p);
            if (ouvre == std::string::npos || q == std::string::npos) continue;
            const std::string options = l.substr(p + 5, q - p - 5);
            double ax = 0, ay = 0, bx = 0, by = 0;
            if (!point(l.substr(ouvre + 1, ferme - ouvre - 1), ax, ay) ||
                !point(l.substr(q + 3, l.find(')', q + 3) - q - 3), bx, by))
                continue;
            if (options.find(",l=") == std::string::npos || (ax == bx && ay == by)) continue;
            double angle = std::atan2(by - ay, bx - ax) * 180 / std::numbers::pi;
            if (angle < 0) angle += 360;
            const double reste = std::fmod(angle, 90);
            if (reste > 21 && reste < 69) {
                EXPECT_NE(options.find("label/align=straight"), std::string::npos)
                    << "a label turned along a slanted path: " << l;
            }
        }
        for (std::size_t n = l.find("node["); n != std::string::npos; n = l.find("node[", n + 1)) {
            const std::size_t fermant = l.find(']', n);
            ASSERT_NE(fermant, std::string::npos) << l;
            const std::string options = l.substr(n + 5, fermant - n - 5);
            if (options.find("rotate=") == std::string::npos) continue;
            // "node[shape,rotate=..] (name) {text}"
            const std::size_t accolade = l.find('{', fermant);
            ASSERT_NE(accolade, std::string::npos) << l;
            std::size_t fin = 0;
            EXPECT_EQ(groupe(l, accolade, fin), "") << "a turned shape turns its own text: " << l;
            const bool porteOuMelangeur = options.find(" port") != std::string::npos ||
                                          options.starts_with("mixer") || options.starts_with("coupler");
            if (!porteOuMelangeur) continue;
            const std::size_t nom = l.find('(', fermant);
            const std::string nomForme = l.substr(nom + 1, l.find(')', nom) - nom - 1);
            // Its label node: " (name.anchor) node[side] {label}" or " (name) node..."; the upright symbol
            // written over a turned gate is placed by a calculation, "($(name.north)!0.5!(name.south)$)", and
            // is no label.
            std::size_t reprise = l.find(" (" + nomForme, fin);
            while (reprise != std::string::npos && l[reprise + 2 + nomForme.size()] != '.' &&
                   l[reprise + 2 + nomForme.size()] != ')')
                reprise = l.find(" (" + nomForme, reprise + 1);
            if (reprise == std::string::npos) continue;  // no label
            const std::size_t label = l.find("node", reprise);
            ASSERT_NE(label, std::string::npos) << l;
            const std::size_t cote = l.find('[', label);
            const std::size_t texteLabel = l.find('{', label);
            const bool place = cote < texteLabel;
            EXPECT_TRUE(place && (l.find("left", cote) < texteLabel || l.find("right", cote) < texteLabel ||
                                  l.find("above", cote) < texteLabel || l.find("below", cote) < texteLabel))
                << "a turned gate's, mixer's or coupler's label sits on its own shape: " << l;
        }
    }
}

TEST_F(LibellesSchemasTest, AucunLibelleSurUnAutreNiHorsDuCadre) {
    const auto liste = tousLesSchemas();
    ASSERT_GE(liste.size(), 20u);  // both folders were read
    for (const auto& chemin : liste) {
        SCOPED_TRACE(chemin.filename().string());
        {
            SCOPED_TRACE("PSTricks");
            verifiePST(exporte(chemin, false));
        }
        {
            SCOPED_TRACE("TikZ");
            verifieTikz(exporte(chemin, true));
        }
    }
}

}  // namespace
