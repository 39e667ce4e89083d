// The ini text layer: bytes of a file <-> ordered sections of key=value pairs, held as UTF-8.
//
// Loading finds the encoding (byte-order mark; else UTF-8 when the bytes are valid UTF-8; else
// Windows-1252), decodes to UTF-8 and parses line by line. Sections are found through a hash index
// on their lower-cased names, and so are the keys of large sections, so a file of any size parses
// and reads in linear time. Writing builds the text form, encodes it in the encoding found (or the
// one a new file gets) and hands it to the program's one file writer.
#include "persistence/inifile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "model/voltaroker.h"
#include "persistence/ecriture.h"

namespace {

constexpr char32_t remplacement = 0xFFFD;
constexpr std::string_view bomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view bomUtf16LE = "\xFF\xFE";
constexpr std::string_view bomUtf16BE = "\xFE\xFF";

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same number, so every byte decodes and encodes back to itself.
constexpr std::array<char16_t, 32> cp1252Haut{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void ajouteUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one strict UTF-8 sequence at s[i] (no overlong forms, no surrogates, nothing past
// U+10FFFF) and moves i past it; an invalid byte answers nothing and moves i past that byte only.
std::optional<char32_t> litUtf8(std::string_view s, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = octet(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // Continuation bytes that follow, and the smallest value that needs that many.
    const int suite = c >= 0xC2 && c <= 0xDF   ? 1
                      : c >= 0xE0 && c <= 0xEF ? 2
                      : c >= 0xF0 && c <= 0xF4 ? 3
                                               : 0;
    if (suite == 0) {
        ++i;
        return std::nullopt;
    }
    constexpr std::array<char32_t, 4> minimums{0, 0x80, 0x800, 0x10000};
    const char32_t minimum = minimums[static_cast<std::size_t>(suite)];
    char32_t valeur = c & (0x3F >> suite);
    if (i + static_cast<std::size_t>(suite) >= s.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char d = octet(i + static_cast<std::size_t>(k));
        if ((d & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        valeur = (valeur << 6) | (d & 0x3F);
    }
    if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(suite) + 1;
    return valeur;
}

// Eight bytes at once: a diagram is nearly all ASCII, and its bytes are checked at every load and save.
constexpr std::uint64_t bitsHauts = 0x8080808080808080u;

std::uint64_t huitOctets(std::string_view s, std::size_t i) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, s.data() + i, sizeof mot);
    return mot;
}

bool estUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        while (i + 8 <= s.size() && (huitOctets(s, i) & bitsHauts) == 0) i += 8;
        if (i == s.size()) break;
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
        } else if (!litUtf8(s, i)) {
            return false;
        }
    }
    return true;
}

bool estAscii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        if ((huitOctets(s, i) & bitsHauts) != 0) return false;
    }
    for (; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    }
    return true;
}

// UTF-8 with every invalid byte replaced by U+FFFD: text inside the layer is always valid.
std::string utf8Propre(std::string_view s) {
    if (estUtf8(s)) return std::string(s);
    std::string r;
    r.reserve(s.size() + s.size() / 2);
    for (std::size_t i = 0; i < s.size();) ajouteUtf8(r, litUtf8(s, i).value_or(remplacement));
    return r;
}

std::string depuisCp1252(std::string_view s) {
    std::string r;
    r.reserve(s.size() + s.size() / 2);
    for (std::size_t i = 0; i < s.size();) {
        // ASCII, nearly all of a diagram, is the same in both and goes over by runs.
        std::size_t fin = i;
        while (fin + 8 <= s.size() && (huitOctets(s, fin) & bitsHauts) == 0) fin += 8;
        while (fin < s.size() && static_cast<unsigned char>(s[fin]) < 0x80) ++fin;
        r.append(s, i, fin - i);
        if (fin == s.size()) break;
        const unsigned char o = static_cast<unsigned char>(s[fin]);
        ajouteUtf8(r, o < 0xA0 ? cp1252Haut[o - 0x80] : char32_t{o});
        i = fin + 1;
    }
    return r;
}

std::string depuisUtf16(std::string_view s, bool grosBoutiste) {
    const auto unite = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(s[k]), b = static_cast<unsigned char>(s[k + 1]);
        return grosBoutiste ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        const char32_t u = unite(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
            const char32_t v = unite(i + 2);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                ajouteUtf8(r, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                i += 2;
                continue;
            }
        }
        ajouteUtf8(r, u >= 0xD800 && u <= 0xDFFF ? remplacement : u);
    }
    if (i < s.size()) ajouteUtf8(r, remplacement);  // an odd last byte
    return r;
}

void ajouteUtf16(std::string& r, char16_t u, bool grosBoutiste) {
    const char haut = static_cast<char>(u >> 8), bas = static_cast<char>(u & 0xFF);
    r += grosBoutiste ? haut : bas;
    r += grosBoutiste ? bas : haut;
}

// s must be valid UTF-8.
std::string versUtf16(std::string_view s, bool grosBoutiste) {
    std::string r;
    r.reserve(2 * s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = litUtf8(s, i).value_or(remplacement);
        if (c >= 0x10000) {
            ajouteUtf16(r, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), grosBoutiste);
            ajouteUtf16(r, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), grosBoutiste);
        } else {
            ajouteUtf16(r, static_cast<char16_t>(c), grosBoutiste);
        }
    }
    return r;
}

// s must be valid UTF-8; nothing when a character has no Windows-1252 byte.
std::optional<std::string> versCp1252(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // ASCII, nearly all of a diagram, is the same in both and goes over by runs.
        std::size_t fin = i;
        while (fin + 8 <= s.size() && (huitOctets(s, fin) & bitsHauts) == 0) fin += 8;
        while (fin < s.size() && static_cast<unsigned char>(s[fin]) < 0x80) ++fin;
        r.append(s, i, fin - i);
        i = fin;
        if (i == s.size()) break;
        const char32_t c = litUtf8(s, i).value_or(remplacement);
        if (c >= 0xA0 && c <= 0xFF) {
            r += static_cast<char>(c);
            continue;
        }
        const auto trouve = std::find(cp1252Haut.begin(), cp1252Haut.end(), c);
        if (trouve == cp1252Haut.end()) return std::nullopt;
        r += static_cast<char>(0x80 + (trouve - cp1252Haut.begin()));
    }
    return r;
}

bool blanc(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view sansBlancsDebut(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && blanc(s[i])) ++i;
    return s.substr(i);
}

std::string_view sansBlancsFin(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && blanc(s[n - 1])) --n;
    return s.substr(0, n);
}

// The next line from i, whatever ends it (CR LF, LF or CR alone), and i moved past that end.
std::string_view ligneSuivante(std::string_view texte, std::size_t& i) {
    std::size_t fin = i;
    while (fin < texte.size() && texte[fin] != '\n' && texte[fin] != '\r') ++fin;
    const std::string_view brute = texte.substr(i, fin - i);
    i = fin + (fin + 1 < texte.size() && texte[fin] == '\r' && texte[fin + 1] == '\n' ? 2 : 1);
    return brute;
}

std::string_view sansBlancs(std::string_view s) {
    return sansBlancsFin(sansBlancsDebut(s));
}

bool enTete(std::string_view ligne) {
    return ligne.size() >= 2 && ligne.front() == '[' && ligne.back() == ']';
}

char minuscule(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names that differ only by the case of ASCII letters are one name: the hash and the index of keys
// work on the lower-cased form.
std::uint64_t hacheNom(std::string_view nom) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const char c : nom) {
        h ^= static_cast<unsigned char>(minuscule(c));
        h *= 0x100000001b3u;
    }
    return h ^ (h >> 32);
}

// The bit of a key name in its section's signature.
std::uint64_t bitSignature(std::string_view nom) {
    if (nom.empty()) return 1;
    const std::uint64_t m = static_cast<unsigned char>(minuscule(nom.front())) |
                            static_cast<std::uint64_t>(static_cast<unsigned char>(minuscule(nom.back())))
                                << 8 |
                            static_cast<std::uint64_t>(nom.size()) << 16;
    return std::uint64_t{1} << ((m * 0x9E3779B97F4A7C15u) >> 58);
}

// The key of FindexCles: the section's position, then the key's compared name.
std::string cleIndex(std::size_t section, std::string_view nom) {
    std::string r = std::to_string(section);
    r += '\0';
    for (const char c : nom) r += minuscule(c);
    return r;
}

bool memeNom(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return minuscule(x) == minuscule(y); });
}

constexpr std::size_t clesSansIndex = 16;

int chiffre(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Optional sign, then decimal digits or hexadecimal digits after "$" or "0x"; nothing for any other
// text or a value outside the 32-bit range (the reader then answers its default).
std::optional<int> entier(std::string_view s) {
    std::size_t i = 0;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == s.size()) return std::nullopt;
    long long valeur = 0;
    constexpr long long limite = static_cast<long long>(INT_MAX) + 1;
    for (; i < s.size(); ++i) {
        const int d = chiffre(s[i], base);
        if (d < 0) return std::nullopt;
        valeur = valeur * base + d;
        if (valeur > limite) return std::nullopt;
    }
    if (negatif) valeur = -valeur;
    if (valeur > INT_MAX) return std::nullopt;
    return static_cast<int>(valeur);
}

// Optional sign, digits with at most one decimal separator ("." or ",": files written under either
// kind of locale read back), optional exponent. Nothing for other text or a value beyond a double.
std::optional<double> reel(std::string_view s) {
    std::string normal;
    normal.reserve(s.size());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') normal += '-';
        ++i;
    }
    bool chiffres = false;
    bool separateur = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            chiffres = true;
            normal += c;
        } else if ((c == '.' || c == ',') && !separateur) {
            separateur = true;
            normal += '.';
        } else {
            break;
        }
    }
    if (!chiffres) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal += s[i++];
        const std::size_t debutExposant = i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) normal += s[i];
        if (i == debutExposant) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(normal.data(), normal.data() + normal.size(), valeur);
    if (erreur != std::errc() || fin != normal.data() + normal.size() || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

// The written form of a float: 15 significant digits, no trailing zeros, no separator for whole
// numbers, scientific notation only below 0.00001 or past 15 integer digits.
std::string texteReel(double v) {
    if (v == 0) return "0";
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    std::array<char, 64> tampon{};
    // Whole numbers of up to 15 digits, every coordinate on the grid, are their own 15 digits.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        const auto entier =
            std::to_chars(tampon.data(), tampon.data() + tampon.size(), static_cast<long long>(v));
        return std::string(tampon.data(), entier.ptr);
    }
    const auto resultat =
        std::to_chars(tampon.data(), tampon.data() + tampon.size(), v, std::chars_format::scientific, 14);
    const std::string_view forme(tampon.data(), static_cast<std::size_t>(resultat.ptr - tampon.data()));
    const bool negatif = forme.front() == '-';
    const std::size_t e = forme.find('e');
    std::string chiffres;
    for (char c : forme.substr(0, e)) {
        if (c >= '0' && c <= '9') chiffres += c;
    }
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
    int exposant = 0;
    std::from_chars(forme.data() + e + (forme[e + 1] == '+' ? 2 : 1), forme.data() + forme.size(), exposant);

    std::string r = negatif ? "-" : "";
    if (exposant < -5 || exposant >= 15) {
        r += chiffres[0];
        if (chiffres.size() > 1) r += separateurDecimal + chiffres.substr(1);
        r += 'E' + std::to_string(exposant);
    } else if (exposant < 0) {
        r += '0';
        r += separateurDecimal;
        r += std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    } else {
        const auto entiers = static_cast<std::size_t>(exposant) + 1;
        if (chiffres.size() <= entiers) {
            r += chiffres + std::string(entiers - chiffres.size(), '0');
        } else {
            r += chiffres.substr(0, entiers);
            r += separateurDecimal;
            r += chiffres.substr(entiers);
        }
    }
    return r;
}

// The encoding of a file's bytes: its byte-order mark; else UTF-8 when they are valid UTF-8 and not
// pure ASCII; else Windows-1252, which also stands for pure ASCII (that takes the rule of a new file).
EncodageIni encodageDe(std::string_view octets) {
    if (octets.starts_with(bomUtf8)) return EncodageIni::Utf8Bom;
    if (octets.starts_with(bomUtf16LE)) return EncodageIni::Utf16LE;
    if (octets.starts_with(bomUtf16BE)) return EncodageIni::Utf16BE;
    if (!estAscii(octets) && estUtf8(octets)) return EncodageIni::Utf8;
    return EncodageIni::Cp1252;
}

constexpr std::size_t tailleTexteMaximale = UINT32_MAX;

// Text that a line holds as it is: parsing trims blanks at both ends and splits at line breaks.
bool ligneTelleQuelle(std::string_view s) {
    if (!s.empty() && (blanc(s.front()) || blanc(s.back()))) return false;
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// A key name that reads back as the same key, not as a comment or a header.
bool nomDeCleTelQuel(std::string_view nom) {
    if (!nom.empty() && (nom.front() == ';' || nom.front() == '[')) return false;
    if (!nom.empty() && (blanc(nom.front()) || blanc(nom.back()))) return false;
    return std::none_of(nom.begin(), nom.end(), [](char c) { return c == '\r' || c == '\n' || c == '='; });
}

}  // namespace

TMemIniFile::TMemIniFile(std::string chemin) : Fchemin(std::move(chemin)) {
    if (std::optional<std::string> octets = litOctets(Fchemin)) charge(std::move(*octets));
}

TMemIniFile TMemIniFile::depuisOctets(std::string octets, std::string chemin) {
    TMemIniFile F;
    F.Fchemin = std::move(chemin);
    F.charge(std::move(octets));
    return F;
}

TMemIniFile TMemIniFile::videAvecEncodageDe(std::string_view octets, std::string chemin) {
    TMemIniFile F;
    F.Fchemin = std::move(chemin);
    F.Fencodage = encodageDe(octets);
    F.Fflux = true;
    return F;
}

// Text that is already UTF-8 (nearly every file) becomes the layer's text as it is, without a copy.
void TMemIniFile::charge(std::string octets) {
    Fencodage = encodageDe(octets);
    switch (Fencodage) {
        case EncodageIni::Utf8Bom:
            Ftexte = utf8Propre(std::string_view(octets).substr(bomUtf8.size()));
            break;
        case EncodageIni::Utf16LE:
            Ftexte = depuisUtf16(std::string_view(octets).substr(bomUtf16LE.size()), false);
            break;
        case EncodageIni::Utf16BE:
            Ftexte = depuisUtf16(std::string_view(octets).substr(bomUtf16BE.size()), true);
            break;
        case EncodageIni::Utf8:
            Ftexte = std::move(octets);
            break;
        case EncodageIni::Cp1252:
            Ftexte = estAscii(octets) ? std::move(octets) : depuisCp1252(octets);
            break;
    }
    if (Ftexte.size() > tailleTexteMaximale) throw ErreurFichier(Fchemin, "too large to read");
    analyse();
}

TMemIniFile::Plage TMemIniFile::plageDe(std::string_view dansTexte) const {
    return {static_cast<std::uint32_t>(dansTexte.data() - Ftexte.data()),
            static_cast<std::uint32_t>(dansTexte.size())};
}

TMemIniFile::Plage TMemIniFile::ajouteTexte(std::string_view s) {
    if (Ftexte.size() + s.size() > tailleTexteMaximale) throw ErreurFichier(Fchemin, "too large to write");
    const Plage p{static_cast<std::uint32_t>(Ftexte.size()), static_cast<std::uint32_t>(s.size())};
    Ftexte.append(s);
    return p;
}

void TMemIniFile::analyse() {
    const std::string_view texte = Ftexte;
    // Room for every line as a key and every "[" as a header, up to the most read: one block each,
    // never moved.
    Fcles.reserve(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\n')) + 1);
    Fsections.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '[')), sectionsMaximalesLues));
    constexpr std::size_t aucune = SIZE_MAX;
    std::size_t courante = aucune;  // none before the first section and inside a repeated one
    std::vector<Plage>* horsSection = &Fpreface;
    bool texteHorsSection = false;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::string_view brute = ligneSuivante(texte, i);
        const std::string_view ligne = sansBlancs(brute);

        if (ligne.empty()) continue;
        if (enTete(ligne)) {
            const std::string_view nom = sansBlancs(ligne.substr(1, ligne.size() - 2));
            if (chercheSection(nom)) {
                courante = aucune;
                horsSection = &Fepilogue;
                horsSection->push_back(plageDe(brute));
            } else {
                if (Fsections.size() == sectionsMaximalesLues)
                    throw ErreurFichier(Fchemin, "more than " + std::to_string(sectionsMaximalesLues) +
                                                     " sections or elements, the most the program reads");
                ajouteSection(plageDe(nom));
                courante = Fsections.size() - 1;
            }
            continue;
        }
        if (courante == aucune) {
            if (ligne.front() != ';' && horsSection == &Fpreface) texteHorsSection = true;
            horsSection->push_back(plageDe(brute));
            continue;
        }
        const std::size_t egal = ligne.front() == ';' ? std::string_view::npos : ligne.find('=');
        if (egal != std::string_view::npos) {  // a key without value reads as missing
            const std::string_view nom = sansBlancsFin(ligne.substr(0, egal));
            if (!positionCle(courante, nom)) {
                ajouteCle(courante, {plageDe(nom), plageDe(sansBlancsDebut(ligne.substr(egal + 1))), false});
                continue;
            }
        }
        ajouteCle(courante, {{}, plageDe(brute), true});
    }
    FcurseurCle = 0;
    // A zero byte is no text of any 8-bit encoding: most often UTF-16 without its mark, in which
    // lines written in UTF-8 would be lost among the others.
    Fcompris = (!Fsections.empty() || !texteHorsSection) && texte.find('\0') == std::string_view::npos;
}

std::optional<std::size_t> TMemIniFile::chercheSection(std::string_view nom) const {
    if (FtableSections.empty()) return std::nullopt;
    const std::size_t masque = FtableSections.size() - 1;
    for (std::size_t i = hacheNom(nom) & masque;; i = (i + 1) & masque) {
        const std::uint32_t occupant = FtableSections[i];
        if (occupant == 0) return std::nullopt;
        const Section& s = Fsections[occupant - 1];
        if (!s.effacee && memeNom(vue(s.nom), nom)) return occupant - 1;
    }
}

void TMemIniFile::placeSection(std::size_t s) {
    const std::size_t masque = FtableSections.size() - 1;
    std::size_t i = hacheNom(vue(Fsections[s].nom)) & masque;
    while (FtableSections[i] != 0) i = (i + 1) & masque;
    FtableSections[i] = static_cast<std::uint32_t>(s + 1);
    ++FoccupeesSections;
}

TMemIniFile::Section& TMemIniFile::ajouteSection(Plage nom) {
    Fsections.push_back(Section{nom, static_cast<std::uint32_t>(Fcles.size()), 0, 0, false, false, 0});
    if ((FoccupeesSections + 1) * 2 > FtableSections.size()) {
        // Rebuilt at a quarter full at most, without the erased sections.
        std::size_t actives = 0;
        for (const Section& s : Fsections) actives += s.effacee ? 0 : 1;
        std::size_t taille = 16;
        while (taille < 4 * actives) taille *= 2;
        FtableSections.assign(taille, 0);
        FoccupeesSections = 0;
        for (std::size_t s = 0; s < Fsections.size(); ++s) {
            if (!Fsections[s].effacee) placeSection(s);
        }
    } else {
        placeSection(Fsections.size() - 1);
    }
    return Fsections.back();
}

std::optional<std::uint32_t> TMemIniFile::positionCle(std::size_t s, std::string_view cle) const {
    const Section& section = Fsections[s];
    if ((section.signature & bitSignature(cle)) == 0) return std::nullopt;
    if (section.indexee) {
        const auto it = FindexCles.find(cleIndex(s, cle));
        if (it == FindexCles.end()) return std::nullopt;
        return it->second;
    }
    // Keys are read in file order: the search starts after the key found last.
    const std::uint32_t n = section.nombre;
    std::uint32_t k = FcurseurCle < n ? FcurseurCle : 0;
    for (std::uint32_t vues = 0; vues < n; ++vues) {
        const Cle& c = Fcles[section.premiere + k];
        if (!c.libre && memeNom(vue(c.nom), cle)) {
            FcurseurCle = k + 1;
            return k;
        }
        if (++k == n) k = 0;
    }
    return std::nullopt;
}

void TMemIniFile::indexeSection(std::size_t s) {
    Section& section = Fsections[s];
    for (std::uint32_t k = 0; k < section.nombre; ++k) {
        const Cle& c = Fcles[section.premiere + k];
        if (!c.libre) FindexCles.emplace(cleIndex(s, vue(c.nom)), k);
    }
    section.indexee = true;
}

void TMemIniFile::ajouteCle(std::size_t s, const Cle& c) {
    Section& section = Fsections[s];
    if (section.nombre == section.place) {
        if (section.premiere + section.place == Fcles.size()) {
            Fcles.emplace_back();
            ++section.place;
        } else {
            const std::size_t ancienne = section.premiere;
            const std::size_t nouvelle = Fcles.size();
            const std::uint32_t place = std::max<std::uint32_t>(4, 2 * section.nombre);
            Fcles.resize(nouvelle + place);
            std::copy_n(Fcles.begin() + static_cast<std::ptrdiff_t>(ancienne), section.nombre,
                        Fcles.begin() + static_cast<std::ptrdiff_t>(nouvelle));
            section.premiere = static_cast<std::uint32_t>(nouvelle);
            section.place = place;
        }
    }
    Fcles[section.premiere + section.nombre] = c;
    ++section.nombre;
    if (!c.libre) {
        section.signature |= bitSignature(vue(c.nom));
        if (section.indexee) FindexCles.emplace(cleIndex(s, vue(c.nom)), section.nombre - 1);
    }
    // Counted with the kept lines: a key repeated many times is searched for at each repetition, and
    // without the index each search would walk every line kept so far.
    if (!section.indexee && section.nombre > clesSansIndex) indexeSection(s);
}

std::optional<std::size_t> TMemIniFile::positionSection(std::string_view section) const {
    if (FderniereSection && section == FnomDerniereSection) return FderniereSection;
    const auto s = chercheSection(section);
    if (!s) return std::nullopt;
    FnomDerniereSection.assign(section);
    FderniereSection = s;
    FcurseurCle = 0;
    return s;
}

std::optional<TMemIniFile::Plage> TMemIniFile::valeurDe(std::string_view section,
                                                        std::string_view cle) const {
    const auto s = positionSection(section);
    if (!s) return std::nullopt;
    if (!Fflux) {
        const auto k = positionCle(*s, cle);
        if (!k) return std::nullopt;
        return Fcles[Fsections[*s].premiere + *k].valeur;
    }
    // Written in order: the section's lines, up to the "[" of the next header, are "name=value".
    const Section& sec = Fsections[*s];
    if ((sec.signature & bitSignature(cle)) == 0) return std::nullopt;
    const std::size_t fin = *s + 1 < Fsections.size() ? Fsections[*s + 1].nom.debut - 1 : Ftexte.size();
    const std::string_view lignes = std::string_view(Ftexte).substr(sec.premiere, fin - sec.premiere);
    for (std::size_t i = 0; i < lignes.size();) {
        const std::string_view ligne = ligneSuivante(lignes, i);
        const std::size_t egal = ligne.find('=');
        if (egal != std::string_view::npos && memeNom(ligne.substr(0, egal), cle))
            return plageDe(ligne.substr(egal + 1));
    }
    return std::nullopt;
}

bool TMemIniFile::ecritEnFlux(std::string_view section, std::string_view cle, std::string_view valeur) {
    const auto s = positionSection(section);
    const bool nouvelle = !s;
    bool enOrdre = (nouvelle ? ligneTelleQuelle(section) : *s + 1 == Fsections.size()) &&
                   nomDeCleTelQuel(cle) && ligneTelleQuelle(valeur);
    if (enOrdre && !nouvelle && (Fsections.back().signature & bitSignature(cle)) != 0) {
        enOrdre = std::none_of(FclesFlux.begin(), FclesFlux.end(),
                               [&](const Plage& p) { return memeNom(vue(p), cle); });
    }
    if (!enOrdre) {
        quitteFlux();
        return false;
    }
    // Each line goes in with one copy: a diagram has hundreds of thousands.
    const auto ajouteMorceaux = [this](std::size_t debut, std::initializer_list<std::string_view> morceaux) {
        std::size_t taille = debut;
        for (const std::string_view m : morceaux) taille += m.size();
        if (taille > tailleTexteMaximale) throw ErreurFichier(Fchemin, "too large to write");
        Ftexte.resize(taille);
        char* p = Ftexte.data() + debut;
        for (const std::string_view m : morceaux) {
            std::memcpy(p, m.data(), m.size());
            p += m.size();
        }
    };
    if (nouvelle) {
        const Plage nom{static_cast<std::uint32_t>(Ftexte.size() + 1),
                        static_cast<std::uint32_t>(section.size())};
        ajouteMorceaux(Ftexte.size(), {"[", section, "]\r\n\r\n"});
        ajouteSection(nom).premiere = nom.debut + nom.longueur + 3;
        FclesFlux.clear();
        FnomDerniereSection.assign(section);
        FderniereSection = Fsections.size() - 1;
    }
    // The blank line that ends the section goes after the new key.
    const std::size_t debut = Ftexte.size() - 2;
    const Plage nom{static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(cle.size())};
    ajouteMorceaux(debut, {cle, "=", valeur, "\r\n\r\n"});
    FclesFlux.push_back(nom);
    Section& derniere = Fsections.back();
    derniere.signature |= bitSignature(cle);
    ++derniere.nombre;
    return true;
}

void TMemIniFile::quitteFlux() {
    Fflux = false;
    FclesFlux = {};
    FderniereSection.reset();
    Fsections.clear();
    FtableSections.clear();
    FoccupeesSections = 0;
    analyse();
}

TMemIniFile::Cle& TMemIniFile::cleAEcrire(std::string_view section, std::string_view cle) {
    std::size_t s = 0;
    if (const auto trouvee = positionSection(section)) {
        s = *trouvee;
    } else {
        ajouteSection(ajouteTexte(section));
        s = Fsections.size() - 1;
        FnomDerniereSection.assign(section);
        FderniereSection = s;
        FcurseurCle = 0;
    }
    if (const auto k = positionCle(s, cle)) return Fcles[Fsections[s].premiere + *k];
    ajouteCle(s, {ajouteTexte(cle), {}, false});
    return Fcles[Fsections[s].premiere + Fsections[s].nombre - 1];
}

std::vector<std::string> TMemIniFile::ReadSections() const {
    std::vector<std::string> noms;
    for (const Section& s : Fsections) {
        if (!s.effacee) noms.emplace_back(vue(s.nom));
    }
    return noms;
}

// The section named is nearly always the one read next: it becomes the one found last, and the
// reads of its keys need no search by name.
std::string_view TMemIniFile::NomSection(std::size_t i) const {
    const Section& s = Fsections.at(i);
    if (s.effacee) return {};
    FnomDerniereSection.assign(vue(s.nom));
    FderniereSection = i;
    FcurseurCle = 0;
    return vue(s.nom);
}

void TMemIniFile::Clear() {
    Fflux = false;
    FclesFlux.clear();
    FderniereSection.reset();
    FcurseurCle = 0;
    Ftexte.clear();
    Fsections.clear();
    Fcles.clear();
    FtableSections.clear();
    FoccupeesSections = 0;
    FindexCles.clear();
    Fpreface.clear();
    Fepilogue.clear();
}

bool TMemIniFile::SectionExists(std::string_view section) const {
    return positionSection(section).has_value();
}

bool TMemIniFile::ValueExists(std::string_view section, std::string_view cle) const {
    return valeurDe(section, cle).has_value();
}

void TMemIniFile::EraseSection(std::string_view section) {
    if (Fflux) quitteFlux();
    const auto s = chercheSection(section);
    if (!s) return;
    FderniereSection.reset();
    Section& erasee = Fsections[*s];
    erasee.effacee = true;
    erasee.nombre = 0;
    erasee.indexee = false;
    erasee.signature = 0;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view cle,
                                    const std::string& defaut) const {
    const auto v = valeurDe(section, cle);
    return v ? std::string(vue(*v)) : defaut;
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view cle, int defaut) const {
    const auto v = valeurDe(section, cle);
    return v ? entier(vue(*v)).value_or(defaut) : defaut;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view cle, bool defaut) const {
    return ReadInteger(section, cle, defaut ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::string_view section, std::string_view cle, double defaut) const {
    const auto v = valeurDe(section, cle);
    return v ? reel(vue(*v)).value_or(defaut) : defaut;
}

bool TMemIniFile::dansTexte(std::string_view s) const {
    const std::less<const char*> avant;
    return !avant(s.data(), Ftexte.data()) && avant(s.data(), Ftexte.data() + Ftexte.capacity());
}

void TMemIniFile::WriteString(std::string_view section, std::string_view cle, std::string_view valeur) {
    // A name handed in from NomSection lies in the text that the write may move: copied first.
    if (dansTexte(section) || dansTexte(cle) || dansTexte(valeur)) {
        WriteString(std::string(section), std::string(cle), std::string(valeur));
        return;
    }
    if (Fflux && ecritEnFlux(section, cle, valeur)) return;
    cleAEcrire(section, cle).valeur = ajouteTexte(valeur);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view cle, int valeur) {
    std::array<char, 16> tampon{};
    const auto fin = std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur).ptr;
    WriteString(section, cle, std::string_view(tampon.data(), static_cast<std::size_t>(fin - tampon.data())));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view cle, bool valeur) {
    WriteString(section, cle, valeur ? "1" : "0");
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view cle, double valeur) {
    WriteString(section, cle, texteReel(valeur));
}

std::string TMemIniFile::texte() const {
    // Measured first, so that the text takes one block of its exact size.
    std::size_t taille = 0;
    for (const Plage& l : Fpreface) taille += l.longueur + 2;
    for (const Plage& l : Fepilogue) taille += l.longueur + 2;
    for (const Section& s : Fsections) {
        if (s.effacee) continue;
        taille += s.nom.longueur + 6;
        for (std::uint32_t k = 0; k < s.nombre; ++k) {
            const Cle& c = Fcles[s.premiere + k];
            taille += (c.libre ? 0 : c.nom.longueur + 1) + c.valeur.longueur + 2;
        }
    }
    std::string t(taille, '\0');
    char* p = t.data();
    const auto ecrit = [&p](std::string_view morceau) {
        std::memcpy(p, morceau.data(), morceau.size());
        p += morceau.size();
    };
    const auto ajouteLignes = [&](const std::vector<Plage>& lignes) {
        for (const Plage& l : lignes) {
            ecrit(vue(l));
            ecrit("\r\n");
        }
    };
    ajouteLignes(Fpreface);
    for (const Section& s : Fsections) {
        if (s.effacee) continue;
        ecrit("[");
        ecrit(vue(s.nom));
        ecrit("]\r\n");
        for (std::uint32_t k = 0; k < s.nombre; ++k) {
            const Cle& c = Fcles[s.premiere + k];
            if (!c.libre) {
                ecrit(vue(c.nom));
                ecrit("=");
            }
            ecrit(vue(c.valeur));
            ecrit("\r\n");
        }
        ecrit("\r\n");
    }
    ajouteLignes(Fepilogue);
    if (!estUtf8(t)) return utf8Propre(t);
    return t;
}

std::pair<std::string, EncodageIni> TMemIniFile::encode() const {
    // Written in order, the text is already there.
    std::string propre;
    std::string_view t = Ftexte;
    if (!Fflux) {
        propre = texte();
        t = propre;
    } else if (!estUtf8(t)) {
        propre = utf8Propre(t);
        t = propre;
    }
    const auto avecBom = [](std::string_view bom, std::string_view corps) {
        std::string r;
        r.reserve(bom.size() + corps.size());
        r += bom;
        r += corps;
        return r;
    };
    switch (Fencodage) {
        case EncodageIni::Utf8:
            return {std::string(t), EncodageIni::Utf8};
        case EncodageIni::Utf8Bom:
            return {avecBom(bomUtf8, t), EncodageIni::Utf8Bom};
        case EncodageIni::Utf16LE:
            return {avecBom(bomUtf16LE, versUtf16(t, false)), EncodageIni::Utf16LE};
        case EncodageIni::Utf16BE:
            return {avecBom(bomUtf16BE, versUtf16(t, true)), EncodageIni::Utf16BE};
        case EncodageIni::Cp1252: {
            // ASCII is its own Windows-1252.
            if (estAscii(t)) return {std::string(t), EncodageIni::Cp1252};
            // Windows-1252 when every character has a byte there, unless those bytes happen to form
            // valid UTF-8 ("Ã©" would come back as "é"): then, as for characters that do not fit,
            // UTF-8 with a byte-order mark, which reads back unambiguously.
            std::optional<std::string> cp = versCp1252(t);
            if (cp && !estUtf8(*cp)) return {std::move(*cp), EncodageIni::Cp1252};
            return {avecBom(bomUtf8, t), EncodageIni::Utf8Bom};
        }
    }
    return {std::string(t), Fencodage};
}

std::string TMemIniFile::octets() const {
    return encode().first;
}

void TMemIniFile::UpdateFile() {
    // ASCII written in order is the file's bytes as they are, in either encoding that holds it.
    if (Fflux && (Fencodage == EncodageIni::Cp1252 || Fencodage == EncodageIni::Utf8) && estAscii(Ftexte)) {
        remplaceFichier(Fchemin, Ftexte);
        return;
    }
    auto [donnees, encodage] = encode();
    remplaceFichier(Fchemin, donnees);
    Fencodage = encodage;
}
