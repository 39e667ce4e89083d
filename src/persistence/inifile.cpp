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
#include <cstdio>
#include <cstring>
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

bool estUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
        } else if (!litUtf8(s, i)) {
            return false;
        }
    }
    return true;
}

bool estAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            r += s[i++];
            continue;
        }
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

// Each line that is not blank, up to the next header, becomes one entry of the section that starts at
// i: counted first, the entries take their room at once.
std::size_t lignesDeSection(std::string_view texte, std::size_t i) {
    std::size_t n = 0;
    while (i < texte.size()) {
        const std::string_view ligne = sansBlancs(ligneSuivante(texte, i));
        if (enTete(ligne)) break;
        if (!ligne.empty()) ++n;
    }
    return n;
}

char minuscule(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The form under which names are compared: names that differ only by the case of ASCII letters match.
std::string cleComparaison(std::string_view nom) {
    std::string r(nom);
    for (char& c : r) c = minuscule(c);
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

}  // namespace

TMemIniFile::TMemIniFile(std::string chemin) : Fchemin(std::move(chemin)) {
    if (const std::optional<std::string> octets = litOctets(Fchemin)) charge(*octets);
}

TMemIniFile TMemIniFile::depuisOctets(const std::string& octets, std::string chemin) {
    TMemIniFile F;
    F.Fchemin = std::move(chemin);
    F.charge(octets);
    return F;
}

void TMemIniFile::charge(std::string_view octets) {
    if (octets.starts_with(bomUtf8)) {
        Fencodage = EncodageIni::Utf8Bom;
        analyse(utf8Propre(octets.substr(bomUtf8.size())));
    } else if (octets.starts_with(bomUtf16LE)) {
        Fencodage = EncodageIni::Utf16LE;
        analyse(depuisUtf16(octets.substr(2), false));
    } else if (octets.starts_with(bomUtf16BE)) {
        Fencodage = EncodageIni::Utf16BE;
        analyse(depuisUtf16(octets.substr(2), true));
    } else if (estUtf8(octets)) {
        // Pure ASCII is Windows-1252 as much as UTF-8; it takes the rule of a new file.
        Fencodage = estAscii(octets) ? EncodageIni::Cp1252 : EncodageIni::Utf8;
        analyse(octets);
    } else {
        Fencodage = EncodageIni::Cp1252;
        analyse(depuisCp1252(octets));
    }
}

void TMemIniFile::analyse(std::string_view texte) {
    Section* courante = nullptr;  // nullptr before the first section and inside a repeated one
    std::vector<std::string>* horsSection = &Fpreface;
    bool texteHorsSection = false;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::string_view brute = ligneSuivante(texte, i);
        const std::string_view ligne = sansBlancs(brute);

        if (ligne.empty()) continue;
        if (enTete(ligne)) {
            const std::string_view nom = sansBlancs(ligne.substr(1, ligne.size() - 2));
            courante = FindexSections.contains(cleComparaison(nom)) ? nullptr : &ajouteSection(nom);
            if (courante != nullptr) courante->cles.reserve(lignesDeSection(texte, i));
            if (courante == nullptr) {
                horsSection = &Fepilogue;
                horsSection->emplace_back(brute);
            }
            continue;
        }
        if (courante == nullptr) {
            if (ligne.front() != ';' && horsSection == &Fpreface) texteHorsSection = true;
            horsSection->emplace_back(brute);
            continue;
        }
        const std::size_t egal = ligne.front() == ';' ? std::string_view::npos : ligne.find('=');
        bool lue = false;
        if (egal != std::string_view::npos) {  // a key without value reads as missing
            const auto [valeur, nouvelle] = courante->place(sansBlancsFin(ligne.substr(0, egal)));
            if (nouvelle) *valeur = sansBlancsDebut(ligne.substr(egal + 1));
            lue = nouvelle;
        }
        if (!lue) courante->cles.push_back({{}, std::string(brute), true});
    }
    Fcompris = !Fsections.empty() || !texteHorsSection;
}

std::optional<std::size_t> TMemIniFile::Section::position(std::string_view cle) const {
    if (index.empty()) {
        const auto it = std::find_if(cles.begin(), cles.end(),
                                     [&](const Cle& c) { return !c.libre && memeNom(c.nom, cle); });
        if (it == cles.end()) return std::nullopt;
        return static_cast<std::size_t>(it - cles.begin());
    }
    const auto it = index.find(cleComparaison(cle));
    if (it == index.end()) return std::nullopt;
    return it->second;
}

std::pair<std::string*, bool> TMemIniFile::Section::place(std::string_view cle) {
    if (const auto i = position(cle)) return {&cles[*i].valeur, false};
    cles.push_back({std::string(cle), {}});
    if (!index.empty()) {
        index.emplace(cleComparaison(cle), cles.size() - 1);
    } else if (cles.size() > clesSansIndex) {
        for (std::size_t i = 0; i < cles.size(); ++i) {
            if (!cles[i].libre) index.emplace(cleComparaison(cles[i].nom), i);
        }
    }
    return {&cles.back().valeur, true};
}

TMemIniFile::Section& TMemIniFile::ajouteSection(std::string_view nom) {
    FindexSections.emplace(cleComparaison(nom), Fsections.size());
    Fsections.push_back(Section{std::string(nom), {}, {}, false});
    return Fsections.back();
}

std::optional<std::size_t> TMemIniFile::positionSection(const std::string& section) const {
    if (FderniereSection && section == FnomDerniereSection) return FderniereSection;
    const auto it = FindexSections.find(cleComparaison(section));
    if (it == FindexSections.end()) return std::nullopt;
    FnomDerniereSection = section;
    FderniereSection = it->second;
    return it->second;
}

const TMemIniFile::Section* TMemIniFile::trouveSection(const std::string& section) const {
    const auto i = positionSection(section);
    return i ? &Fsections[*i] : nullptr;
}

const TMemIniFile::Cle* TMemIniFile::trouve(const std::string& section, const std::string& cle) const {
    const Section* s = trouveSection(section);
    if (s == nullptr) return nullptr;
    const auto i = s->position(cle);
    return i ? &s->cles[*i] : nullptr;
}

std::string& TMemIniFile::valeurAEcrire(const std::string& section, const std::string& cle) {
    const auto i = positionSection(section);
    Section& s = i ? Fsections[*i] : ajouteSection(section);
    // Room for the keys an element writes, so that a section written key by key is not moved each time
    // it doubles.
    if (s.cles.empty()) s.cles.reserve(clesSansIndex);
    return *s.place(cle).first;
}

std::vector<std::string> TMemIniFile::ReadSections() const {
    std::vector<std::string> noms;
    for (const Section& s : Fsections) {
        if (!s.effacee) noms.push_back(s.nom);
    }
    return noms;
}

void TMemIniFile::Clear() {
    FderniereSection.reset();
    Fsections.clear();
    FindexSections.clear();
    Fpreface.clear();
    Fepilogue.clear();
}

bool TMemIniFile::SectionExists(const std::string& section) const {
    return trouveSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const std::string& section, const std::string& cle) const {
    return trouve(section, cle) != nullptr;
}

void TMemIniFile::EraseSection(const std::string& section) {
    const auto it = FindexSections.find(cleComparaison(section));
    if (it == FindexSections.end()) return;
    FderniereSection.reset();
    // Left in place as erased so that the positions held by the index stay right.
    Section& s = Fsections[it->second];
    s.effacee = true;
    s.cles = {};
    s.index = {};
    FindexSections.erase(it);
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& cle,
                                    const std::string& defaut) const {
    const Cle* c = trouve(section, cle);
    return c != nullptr ? c->valeur : defaut;
}

int TMemIniFile::ReadInteger(const std::string& section, const std::string& cle, int defaut) const {
    const Cle* c = trouve(section, cle);
    return c != nullptr ? entier(c->valeur).value_or(defaut) : defaut;
}

bool TMemIniFile::ReadBool(const std::string& section, const std::string& cle, bool defaut) const {
    return ReadInteger(section, cle, defaut ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(const std::string& section, const std::string& cle, double defaut) const {
    const Cle* c = trouve(section, cle);
    return c != nullptr ? reel(c->valeur).value_or(defaut) : defaut;
}

void TMemIniFile::WriteString(const std::string& section, const std::string& cle, const std::string& valeur) {
    valeurAEcrire(section, cle) = valeur;
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& cle, int valeur) {
    valeurAEcrire(section, cle) = std::to_string(valeur);
}

void TMemIniFile::WriteBool(const std::string& section, const std::string& cle, bool valeur) {
    valeurAEcrire(section, cle) = valeur ? "1" : "0";
}

void TMemIniFile::WriteFloat(const std::string& section, const std::string& cle, double valeur) {
    valeurAEcrire(section, cle) = texteReel(valeur);
}

std::string TMemIniFile::texte() const {
    std::string t;
    const auto ajouteLignes = [&t](const std::vector<std::string>& lignes) {
        for (const std::string& l : lignes) {
            t += l;
            t += "\r\n";
        }
    };
    ajouteLignes(Fpreface);
    for (const Section& s : Fsections) {
        if (s.effacee) continue;
        t += '[';
        t += s.nom;
        t += "]\r\n";
        for (const Cle& c : s.cles) {
            if (!c.libre) {
                t += c.nom;
                t += '=';
            }
            t += c.valeur;
            t += "\r\n";
        }
        t += "\r\n";
    }
    ajouteLignes(Fepilogue);
    return estUtf8(t) ? t : utf8Propre(t);
}

std::pair<std::string, EncodageIni> TMemIniFile::encode() const {
    const std::string t = texte();
    switch (Fencodage) {
        case EncodageIni::Utf8:
            return {t, EncodageIni::Utf8};
        case EncodageIni::Utf8Bom:
            return {std::string(bomUtf8) + t, EncodageIni::Utf8Bom};
        case EncodageIni::Utf16LE:
            return {std::string(bomUtf16LE) + versUtf16(t, false), EncodageIni::Utf16LE};
        case EncodageIni::Utf16BE:
            return {std::string(bomUtf16BE) + versUtf16(t, true), EncodageIni::Utf16BE};
        case EncodageIni::Cp1252: {
            // Windows-1252 when every character has a byte there, unless those bytes happen to form
            // valid UTF-8 ("Ã©" would come back as "é"): then, as for characters that do not fit,
            // UTF-8 with a byte-order mark, which reads back unambiguously.
            std::optional<std::string> cp = versCp1252(t);
            if (cp && (estAscii(*cp) || !estUtf8(*cp))) return {std::move(*cp), EncodageIni::Cp1252};
            return {std::string(bomUtf8) + t, EncodageIni::Utf8Bom};
        }
    }
    return {t, Fencodage};
}

std::string TMemIniFile::octets() const {
    return encode().first;
}

void TMemIniFile::UpdateFile() {
    auto [donnees, encodage] = encode();
    remplaceFichier(Fchemin, donnees);
    Fencodage = encodage;
}
