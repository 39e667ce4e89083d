// The text helpers every emission shares: the one number formatter behind all coordinates, points,
// option lists, math labels, the voltage-arrow label offset, object names, node output, and the
// chaining of CircuiTikZ paths.
//
// Numbers never go through the C library's locale: std::to_chars always writes a point, so the
// output is the same whatever decimal comma the user's system prefers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/texte_libre.h"
#include "model/voltaroker.h"

namespace {

// The exponent x has once rounded to `chiffres` significant digits, found by comparison when x lies
// clear of the next power of ten (where rounding could carry it to one more digit) and writing it
// out with that exponent gives the same decimals: false when it must be read from the scientific
// text. Every exponent below zero gives the same decimals when there are no more of them than
// significant digits, so -1 stands for them all.
bool exposantDirect(double x, int chiffres, int decimales, int& exposant) {
    const double a = std::fabs(x);
    if (a == 0) {
        exposant = 0;
        return true;
    }
    double marge = 1;  // below a power of ten times this, rounding stays below it
    for (int k = 0; k < chiffres; ++k) marge /= 10;
    marge = 1 - marge;
    if (a < 1) {
        if (decimales > chiffres || a >= marge) return false;
        exposant = -1;
        return true;
    }
    int e = 0;
    double suivante = 10;  // 10^(e+1)
    while (a >= suivante) {
        if (++e >= chiffres) return false;
        suivante *= 10;
    }
    if (a >= suivante * marge) return false;
    exposant = e;
    return true;
}

// x rounded to `chiffres` significant digits and written in fixed point with `decimales` decimals,
// padded with zeros where the significant digits run out before the decimals do (1234.56 with 4
// digits and 2 decimals is 1235.00). A value with more integer digits than `chiffres` is written
// as mantissa and exponent, 1.235E4. Exact halves round to even on the binary value of x, as
// std::to_chars does; a result that rounds to zero loses its minus sign.
std::string texteFixe(double x, int chiffres, int decimales) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    char tampon[64];
    int exposant = 0;
    // Most numbers lie clear of a power of ten: they are written once, in fixed point.
    if (!exposantDirect(x, chiffres, decimales, exposant)) {
        const auto sci =
            std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, chiffres - 1);
        const std::string scientifique(tampon, sci.ptr);
        const std::size_t posE = scientifique.find('e');
        exposant = x == 0 ? 0 : std::stoi(scientifique.substr(posE + 1));
        if (exposant >= chiffres) {
            std::string mantisse = scientifique.substr(0, posE);
            if (mantisse.find('.') != std::string::npos) {
                while (mantisse.back() == '0') mantisse.pop_back();
                if (mantisse.back() == '.') mantisse.pop_back();
            }
            return mantisse + "E" + std::to_string(exposant);
        }
    }
    const int d = std::min(decimales, chiffres - 1 - exposant);
    const auto fixe = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, d);
    std::string s(tampon, fixe.ptr);
    if (d < decimales) {
        if (d == 0) s += '.';
        s.append(static_cast<std::size_t>(decimales - d), '0');
    }
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// The text of v / 40 when it needs no rounding, which is where almost every coordinate of a diagram
// falls (the grid is 20 pixels): an even whole number of pixels is a whole number of hundredths, and
// it is written as it is when those fit the digits texteFixe keeps at that size (two decimals below
// 100, one below 1,000, none below 10,000). Written into tampon, which must hold 16 characters; the
// end of the text, or null when texteFixe must do the rounding.
char* nombreExact(float v, char* tampon) {
    if (v != std::trunc(v) || std::fabs(v) >= 400000) return nullptr;
    const auto pixels = static_cast<long>(v);
    if (pixels % 2 != 0) return nullptr;
    const long centiemes = std::labs(pixels) / 2 * 5;
    const long pas = centiemes < 10000 ? 1 : centiemes < 100000 ? 10 : 100;
    if (centiemes % pas != 0) return nullptr;
    char* fin = tampon;
    if (pixels < 0) *fin++ = '-';
    fin = std::to_chars(fin, tampon + 16, centiemes / 100).ptr;
    if (const long reste = centiemes % 100; reste != 0) {
        *fin++ = '.';
        *fin++ = static_cast<char>('0' + reste / 10);
        if (reste % 10 != 0) *fin++ = static_cast<char>('0' + reste % 10);
    }
    return fin;
}

std::string nombreArrondi(float v) {
    std::string t = texteFixe(static_cast<double>(v) / 40, 4, 2);
    // Trailing zeros go from fixed-point text only: in 1.5E10 the zero belongs to the exponent.
    if (t.find('.') != std::string::npos && t.find('E') == std::string::npos) {
        if (t.back() == '0') t.pop_back();
        if (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// Appends nombreLatex(v) to s without a string of its own for the usual exact case: a picture
// writes tens of thousands of coordinates.
void ajouteNombre(std::string& s, float v) {
    char tampon[16];
    if (char* fin = nombreExact(v, tampon))
        s.append(tampon, fin);
    else
        s += nombreArrondi(v);
}

}  // namespace

void ajoutePoint(std::string& s, TPointF p) {
    s += '(';
    ajouteNombre(s, p.X - origineX);
    s += ',';
    ajouteNombre(s, origineY - p.Y);
    s += ')';
}

void ajouteCoordonnee(std::string& s, const TNoeud& n) {
    s += ' ';
    ajoutePoint(s, n.FPointF);
    s += ' ';
}

std::string nombreLatex(float v) {
    char tampon[16];
    if (char* fin = nombreExact(v, tampon)) return std::string(tampon, fin);
    return nombreArrondi(v);
}

std::string pointLatex(TPointF p) {
    std::string r;
    ajoutePoint(r, p);
    return r;
}

void ajouteOption(std::string& options, const std::string& option) {
    options += options.empty() ? '[' : ',';
    options += option;
}

std::string texteMath(const std::string& s) {
    if (s.empty()) return "";
    std::string r = s;
    // A bare "=" in math mode is a relation with space around it; braced, it reads as in the label.
    const std::size_t egal = r.find('=');
    if (egal != std::string::npos) r.replace(egal, 1, "{=}");
    // A user who typed their own "$...$" has written the math already: wrapping it again would close
    // it instead.
    if (r.find('$') != std::string::npos) return r;
    // Letters beyond ASCII (an accented e) are text accents that math mode refuses: each run of
    // them goes into a box of text.
    std::string m;
    for (std::size_t k = 0; k < r.size();) {
        if (static_cast<unsigned char>(r[k]) < 0x80) {
            m += r[k++];
            continue;
        }
        const std::size_t debut = k;
        while (k < r.size() && static_cast<unsigned char>(r[k]) >= 0x80) ++k;
        m += "\\mbox{" + r.substr(debut, k - debut) + "}";
    }
    return "$" + m + "$";
}

std::string texteOuMath(const std::string& s) {
    return tapeEnTexte(s) ? s : texteMath(s);
}

std::string TObjet::labelOffsetLatex() const {
    // The offset is a whole number of fifths of a centimetre: below a hundred centimetres its text
    // is exact, one decimal written as it is, without the rounding every voltage arrow would pay.
    if (LabelOffset > -500 && LabelOffset < 500) {
        const int dixiemes = -2 * LabelOffset;  // -2 * LabelOffset / 10 in tenths
        const int absolu = dixiemes < 0 ? -dixiemes : dixiemes;
        char entiers[8];
        char* fin = std::to_chars(entiers, entiers + sizeof entiers, absolu / 10).ptr;
        std::string r = "labeloffset=";
        if (dixiemes < 0) r += '-';
        r.append(entiers, fin);
        r += '.';
        r += static_cast<char>('0' + absolu % 10);
        return r;
    }
    return "labeloffset=" + texteFixe(-2.0 * LabelOffset / 10, 3, 1);
}

void TObjet::setNomObjet(const std::string& defaut) {
    // A renamed element may meet one passed earlier in the list: the look goes round until no
    // other element has the name, or two shapes of the picture would answer to it.
    tablesPasse.nomsObjets.donneNom(*this, defaut, [this, &defaut](const std::string&) {
        return defaut + std::to_string(compteurGenre[FgenreObjet]++);
    });
}

void TNoeud::EcritLatex() const {
    std::string& ligne = listeLatex.emplace_back();
    // Room for the point and the name at once: grown as it is written, the line was allocated three
    // times.
    ligne.reserve(32 + Fnom.size());
    ligne += "\\pnode ";
    ajoutePoint(ligne, FPointF);
    ligne += " {";
    ligne += Fnom;
    ligne += '}';
}

std::string TNoeud::TexteCircuitikz() const {
    std::string r;
    ajouteCoordonnee(r, *this);
    return r;
}

void suiteChemin(const TNoeud& noeud, std::string&) {
    tablesPasse.adjacence.suite = &noeud;
}

// The path is the pieces of the chain written one after the other: each piece that ends with
// suiteChemin is followed by the piece of the first element still to draw at that node, from its
// lowest terminal there. The last piece that wrote something and asked to go on closes on its node's
// coordinate. A loop rather than each piece asking for the next one: a chain may run through as many
// elements as the diagram holds.
std::string cheminCircuitikz(TObjet& depart, int j) {
    TAdjacence& adjacence = tablesPasse.adjacence;
    std::string chemin;
    const TNoeud* fermeture = nullptr;
    TObjet* e = &depart;
    int borne = j;
    for (;;) {
        adjacence.suite = nullptr;
        // Each piece clears its element's still-to-draw state before the chain goes on, so the chain
        // cannot come back to an element it has already written.
        const std::string piece = e->TexteCircuitikz(borne);
        const TNoeud* suite = adjacence.suite;
        adjacence.suite = nullptr;
        if (!piece.empty()) {
            chemin += piece;
            fermeture = suite;
        }
        if (suite == nullptr) break;
        const auto [suivant, i] = adjacence.premierATracer(*suite);
        if (suivant == nullptr) break;
        e = suivant;
        borne = i;
    }
    if (fermeture != nullptr) chemin += fermeture->TexteCircuitikz();
    return chemin;
}
