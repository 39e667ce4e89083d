// The ini text layer: the lines it accepts, the value forms it reads and writes, the encodings it
// finds and keeps, and the replacing of a file that must never leave it half written.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "fixture.h"
#include "persistence/inifile.h"

namespace {

namespace fs = std::filesystem;

// Takes a view so that literals and std::string both fit, and copies it because depuisOctets is
// given a std::string. A literal converts to a view up to its first zero byte, so a text with a
// zero byte inside would have to be passed as a std::string or a sized view.
TMemIniFile charge(std::string_view texte) {
    return TMemIniFile::depuisOctets(std::string(texte));
}

// ---------------------------------------------------------------------------------------------
// Reading rules

struct CasLecture {
    // The whole content of the file, line ends included: the rows vary CRLF, LF alone and CR
    // alone, so nothing is added to it before loading.
    const char* texte;
    const char* section;
    const char* cle;
    std::optional<std::string> attendu;  // nothing: the key reads as missing
};

// DocumentTest supplies the test base that gtest needs, and WithParamInterface adds GetParam().
// The other parameterised classes below are built the same way.
class LectureIni : public DocumentTest, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(LectureIni, LitLaValeurOuLaTientPourAbsente) {
    const CasLecture& c = GetParam();
    const TMemIniFile F = charge(c.texte);
    // A missing key can only be seen through the default handed back, so nullopt is turned into
    // that same default. This keeps "k=" (expected "") apart from no key at all (expected
    // "<absente>"); no row may use "<absente>" as a real value.
    EXPECT_EQ(F.ReadString(c.section, c.cle, "<absente>"), c.attendu.value_or("<absente>")) << c.texte;
}

// Some rows show a rule by what follows the odd line. After "[S" no section is open, so k=v counts
// as a line before the first section and is missing. In "[a]b]" the last bracket closes the name,
// not the first. "=v" has an empty key and does not disturb the k=w after it. In "\x01v" the
// escape ends at v because v is not a hexadecimal digit; a value starting with a to f would be
// swallowed by it.
INSTANTIATE_TEST_SUITE_P(
    Lignes, LectureIni,
    ::testing::Values(
        CasLecture{"[S]\r\nk=v\r\n", "S", "k", "v"},
        // blanks around the line, the key and the value are dropped, inner ones kept
        CasLecture{"  [S]  \r\n \t k \t = \t a b \t \r\n", "S", "k", "a b"},
        CasLecture{"[ S ]\r\nk=v\r\n", "S", "k", "v"},    // the section name is stripped too
        CasLecture{"[S]\r\nk=a=b\r\n", "S", "k", "a=b"},  // the first "=" splits
        CasLecture{"[S]\r\nk==b\r\n", "S", "k", "=b"},
        CasLecture{"[s]\r\nKey=v\r\n", "S", "kEY", "v"},     // names compare without case
        CasLecture{"[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},  // the first of two equal keys counts
        CasLecture{"[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "k", "1"},           // a repeated section...
        CasLecture{"[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "j", std::nullopt},  // ...is ignored whole
        CasLecture{"k=0\r\n[S]\r\nj=1\r\n", "S", "k", std::nullopt},  // lines before the first section
        CasLecture{"[S]\r\nk\r\n", "S", "k", std::nullopt},           // a key without "=" reads as missing
        CasLecture{"[S]\r\nk\r\nk=2\r\n", "S", "k", "2"},
        CasLecture{"[S]\r\n;k=1\r\n", "S", "k", std::nullopt},    // comment
        CasLecture{"[S]\r\n  ;k=1\r\n", "S", "k", std::nullopt},  // comment after blanks
        CasLecture{"[S]\r\n\r\n\r\n\r\nk=v\r\n", "S", "k", "v"},  // empty lines
        CasLecture{"[S]\r\nk=\r\n", "S", "k", ""},                // an empty value is not a missing key
        CasLecture{"[S]\r\nk=   \r\n", "S", "k", ""},
        CasLecture{"[S]\nk=v", "S", "k", "v"},                        // LF alone, no final line end
        CasLecture{"[S]\rk=v\r", "S", "k", "v"},                      // CR alone
        CasLecture{"[S]\r\n[T]\r\nk=v\r\n", "S", "k", std::nullopt},  // the key belongs to T
        CasLecture{"[S]\r\nk=v\r\n", "T", "k", std::nullopt},
        CasLecture{"[S\r\nk=v\r\n", "S", "k", std::nullopt},  // "[S" opens no section
        CasLecture{"[a]b]\r\nk=v\r\n", "a]b", "k", "v"}, CasLecture{"[S]\r\n=v\r\nk=w\r\n", "S", "k", "w"},
        CasLecture{"[S]\r\nk=\x01v\x01\r\n", "S", "k", "v"}));  // control characters count as blanks

TEST_F(DocumentTest, SectionsDansLOrdreDuFichierSansDoublons) {
    const TMemIniFile F = charge("[B]\r\n[a]\r\nk=1\r\n[A]\r\n[]\r\n[c]\r\n[b]\r\n");
    // The first spelling of a name is the one listed: [A] repeats [a] and [b] repeats [B], so both
    // are dropped, while [] counts as a section whose name is empty.
    EXPECT_EQ(F.ReadSections(), (std::vector<std::string>{"B", "a", "", "c"}));
    EXPECT_TRUE(F.SectionExists("C"));
    EXPECT_FALSE(F.SectionExists("d"));
}

// ---------------------------------------------------------------------------------------------
// Value forms read

struct CasEntier {
    // Placed as it is after "k=", so it must hold no line end, and blanks around it would be
    // stripped before the number is read.
    const char* valeur;
    // No row's text means -7, so an expected -7 can only come from a refused value.
    int attendu;  // the default is -7
};

class EntierIni : public DocumentTest, public ::testing::WithParamInterface<CasEntier> {};

TEST_P(EntierIni, LitLesFormesAcceptees) {
    const TMemIniFile F = charge(std::string("[S]\r\nk=") + GetParam().valeur + "\r\n");
    EXPECT_EQ(F.ReadInteger("S", "k", -7), GetParam().attendu) << GetParam().valeur;
}

// A value out of range is refused, not wrapped or clamped: 0x80000000 is 2147483648, one past
// INT_MAX, and gives the default instead of INT_MIN. The sign comes before the prefix, so "-$10"
// is -(1*16+0) = -16, and a prefix with no digit after it is no number.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, EntierIni,
    ::testing::Values(CasEntier{"42", 42}, CasEntier{"-40", -40}, CasEntier{"+5", 5}, CasEntier{"007", 7},
                      CasEntier{"$1F", 31},   // hexadecimal after a dollar sign...
                      CasEntier{"0x1F", 31},  // ...or after 0x
                      CasEntier{"0X1f", 31}, CasEntier{"-$10", -16},
                      CasEntier{"1.5", -7},  // a decimal fraction is not an integer
                      CasEntier{"1,5", -7}, CasEntier{"", -7}, CasEntier{"abc", -7}, CasEntier{"12abc", -7},
                      CasEntier{"1a", -7}, CasEntier{"a", -7},  // "a" is a digit in hexadecimal only
                      CasEntier{"1 2", -7}, CasEntier{"-", -7}, CasEntier{"$", -7}, CasEntier{"0x", -7},
                      CasEntier{"$G", -7}, CasEntier{"1e3", -7}, CasEntier{"2147483647", INT_MAX},
                      CasEntier{"-2147483648", INT_MIN}, CasEntier{"2147483648", -7},  // one past the range
                      CasEntier{"-2147483649", -7}, CasEntier{"99999999999999999999999999999", -7},
                      CasEntier{"$FFFFFFFFFFFFFFFFFF", -7}, CasEntier{"0x80000000", -7}));

TEST_F(DocumentTest, BooleenLuCommeEntierNonNul) {
    const TMemIniFile F =
        charge("[S]\r\nun=1\r\nzero=0\r\ndeux=2\r\nmoins=-1\r\nhex=$0\r\nmot=oui\r\nvide=\r\n");
    // For the five numeric keys the default passed is the opposite of the expected answer, so a
    // read that merely fell back to the default would fail the test. "$0" goes through the same
    // hexadecimal form as ReadInteger and is therefore false.
    EXPECT_TRUE(F.ReadBool("S", "un", false));
    EXPECT_FALSE(F.ReadBool("S", "zero", true));
    EXPECT_TRUE(F.ReadBool("S", "deux", false));
    EXPECT_TRUE(F.ReadBool("S", "moins", false));
    EXPECT_FALSE(F.ReadBool("S", "hex", true));
    EXPECT_TRUE(F.ReadBool("S", "mot", true));  // not a number: the default, either way
    EXPECT_FALSE(F.ReadBool("S", "mot", false));
    EXPECT_TRUE(F.ReadBool("S", "vide", true));
    EXPECT_TRUE(F.ReadBool("S", "absente", true));
}

struct CasReel {
    const char* valeur;
    // -1.25 has an exact binary form and no row's text means it, so it marks a refused value
    // without doubt.
    double attendu;  // the default is -1.25
};

class ReelIni : public DocumentTest, public ::testing::WithParamInterface<CasReel> {};

TEST_P(ReelIni, LitLePointEtLaVirgule) {
    const TMemIniFile F = charge(std::string("[S]\r\nk=") + GetParam().valeur + "\r\n");
    EXPECT_DOUBLE_EQ(F.ReadFloat("S", "k", -1.25), GetParam().attendu) << GetParam().valeur;
}

// One separator is accepted, point or comma, and a second one refuses the whole text: "1,2.3" is
// neither 1.2 nor 12.3. std::strtod would accept "0x10", "inf" and "nan", which must be refused
// here, and 1e999 must give the default, not infinity.
INSTANTIATE_TEST_SUITE_P(
    Valeurs, ReelIni,
    ::testing::Values(CasReel{"120", 120}, CasReel{"-40", -40},
                      CasReel{"1.5", 1.5},  // written under an English locale
                      CasReel{"1,5", 1.5},  // written under a French one
                      CasReel{"+2.25", 2.25}, CasReel{".5", 0.5}, CasReel{"5.", 5}, CasReel{"1e3", 1000},
                      CasReel{"1,5E-3", 0.0015}, CasReel{"-2.5e+2", -250}, CasReel{"1.2.3", -1.25},
                      CasReel{"1,2.3", -1.25}, CasReel{"abc", -1.25}, CasReel{"", -1.25}, CasReel{".", -1.25},
                      CasReel{"1e", -1.25}, CasReel{"1e+", -1.25}, CasReel{"e5", -1.25},
                      CasReel{"1 000", -1.25}, CasReel{"0x10", -1.25}, CasReel{"inf", -1.25},
                      CasReel{"nan", -1.25}, CasReel{"1e999", -1.25}));  // beyond a double

TEST_F(DocumentTest, ChaineVideOuAbsente) {
    const TMemIniFile F = charge("[S]\r\nvide=\r\n");
    // An empty value is still a value, so the default "d" is not used; it comes back only when the
    // key or its section is missing.
    EXPECT_EQ(F.ReadString("S", "vide", "d"), "");
    EXPECT_EQ(F.ReadString("S", "absente", "d"), "d");
    EXPECT_EQ(F.ReadString("T", "vide", "d"), "d");
}

// ---------------------------------------------------------------------------------------------
// Value forms written

struct CasEcritureReel {
    double valeur;
    char separateur;
    const char* attendu;
};

class EcritureReel : public DocumentTest, public ::testing::WithParamInterface<CasEcritureReel> {};

TEST_P(EcritureReel, QuinzeChiffresSignificatifs) {
    const CasEcritureReel& c = GetParam();
    // The separator is a variable outside the layer, and WriteFloat follows it. Other tests expect
    // a point, such as "x=2.5" in the written form below, so a comma set by a row here must not
    // last beyond its test.
    separateurDecimal = c.separateur;
    TMemIniFile F = charge("");
    F.WriteFloat("S", "k", c.valeur);
    EXPECT_EQ(F.ReadString("S", "k", "?"), c.attendu);
    // Whatever the separator, the text reads back as the value it was written from.
    EXPECT_NEAR(F.ReadFloat("S", "k", -1), c.valeur, std::abs(c.valeur) * 1e-14);
}

// The plain form is kept for magnitudes from 1E-5 up to fifteen integer digits; outside that the
// exponent is written without a plus sign or padding zeros. The choice follows the rounded digits:
// 99999.99999999999 has sixteen, rounds at fifteen to 100000.000000000, and loses its trailing
// zeros and separator to give "100000".
INSTANTIATE_TEST_SUITE_P(
    Valeurs, EcritureReel,
    ::testing::Values(
        CasEcritureReel{120, '.', "120"},  // whole numbers have no separator
        CasEcritureReel{-40, '.', "-40"}, CasEcritureReel{0, '.', "0"}, CasEcritureReel{-0.0, '.', "0"},
        CasEcritureReel{0.5, '.', "0.5"}, CasEcritureReel{1.5, ',', "1,5"},  // the user's separator
        CasEcritureReel{static_cast<float>(0.1), '.', "0.100000001490116"},  // a Single seen as a double
        CasEcritureReel{2.0 / 3.0, '.', "0.666666666666667"}, CasEcritureReel{1234.5678, '.', "1234.5678"},
        CasEcritureReel{0.00001, '.', "0.00001"},  // the smallest magnitude without exponent
        CasEcritureReel{-0.000015, ',', "-0,000015"}, CasEcritureReel{0.000001, '.', "1E-6"},
        CasEcritureReel{0.0000015, ',', "1,5E-6"},
        CasEcritureReel{123456789012345.0, '.', "123456789012345"},  // 15 integer digits
        CasEcritureReel{1e15, '.', "1E15"},                          // 16: scientific
        CasEcritureReel{1234567890123456.0, '.', "1.23456789012346E15"},
        CasEcritureReel{99999.99999999999, '.', "100000"}));  // rounding carries into a new digit

// ---------------------------------------------------------------------------------------------
// Written form

TEST_F(DocumentTest, FormeEcriteCleExistanteEnPlaceNouvelleALaFin) {
    // The key names are given in another case than in the file on purpose: the lookup must find
    // Tikz and mru0, change their values in place and leave the file's own spelling. "[Vide]" has
    // no blank line after it here, but the written form ends each section with one.
    TMemIniFile F = charge("[Fichier]\r\nTikz=1\r\nmru0=a.pst\r\n\r\n[Vide]\r\n");
    F.WriteBool("fichier", "tikz", false);
    F.WriteString("Fichier", "Langue", "fr");
    F.WriteInteger("Nouvelle", "n", -12);
    F.WriteString("Fichier", "MRU0", "b.pst");
    F.WriteFloat("Nouvelle", "x", 2.5);
    F.WriteString("Nouvelle", "texte", " a=b ");
    // The line "texte= a=b " in the raw string ends with a blank that belongs to the expected
    // value; an editor that strips trailing blanks would break this test. The raw string has bare
    // line feeds, which crlf() turns into the CRLF that is written.
    EXPECT_EQ(F.octets(), crlf(R"([Fichier]
Tikz=0
mru0=b.pst
Langue=fr

[Vide]

[Nouvelle]
n=-12
x=2.5
texte= a=b 

)"));
}

TEST_F(DocumentTest, SectionEffaceePuisReecriteVaALaFin) {
    TMemIniFile F = charge("[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    F.EraseSection("a");
    EXPECT_FALSE(F.SectionExists("A"));
    EXPECT_EQ(F.ReadString("A", "k", "?"), "?");
    // The rewritten A is a new section: it goes after B and does not get its old k back. Erasing a
    // section that does not exist, on the next line, must change nothing.
    F.WriteString("A", "j", "3");
    F.EraseSection("absente");
    EXPECT_EQ(F.ReadSections(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(F.octets(), crlf("[B]\nk=2\n\n[A]\nj=3\n\n"));
}

TEST_F(DocumentTest, BlancsDesValeursPerdusEgalGarde) {
    TMemIniFile F = charge("");
    // The layer writes the blanks out, but reading strips them, so the loss shows only after the
    // text is loaded again. The inner "=" survives because a line is split at its first one.
    F.WriteString("S", "k", "  a = b  ");
    EXPECT_EQ(charge(F.octets()).ReadString("S", "k", "?"), "a = b");
}

// A layer started empty for a file rewritten whole builds the text as it is written; whatever is
// written, in order or not, it must read and write exactly as a layer loaded from an empty file.
struct Ecriture {
    const char* section;
    // Ignored when the entry erases a section, though the reads that follow each step still ask
    // for it in both layers.
    const char* cle;
    const char* valeur;  // nullptr: the section is erased
};
struct CasEcritureEnOrdre {
    // Becomes part of the gtest test name through the lambda at the end of the instantiation, so
    // it must be unique and made of letters, digits or underscores.
    const char* nom;
    // Applied one by one in this order; the order is what each case is about, since it decides
    // whether a write continues the last section or goes back to an earlier one.
    std::vector<Ecriture> ecritures;
};

class EcritureEnOrdre : public DocumentTest, public ::testing::WithParamInterface<CasEcritureEnOrdre> {};

TEST_P(EcritureEnOrdre, LitEtEcritCommeUnContenuVide) {
    // This local variable hides the function charge inside the test, which is why depuisOctets is
    // called directly.
    TMemIniFile charge = TMemIniFile::depuisOctets("");
    TMemIniFile enOrdre = TMemIniFile::videAvecEncodageDe("", "");
    for (const Ecriture& e : GetParam().ecritures) {
        // Both layers get the same call before anything is compared, so a difference can be pinned
        // to the write just made.
        for (TMemIniFile* F : {&charge, &enOrdre}) {
            if (e.valeur == nullptr) {
                F->EraseSection(e.section);
            } else {
                F->WriteString(e.section, e.cle, e.valeur);
            }
        }
        // The whole list is read again after each write, including entries not written yet, which
        // must be missing from both layers. This also catches a write that damages an earlier key.
        // The cost is the square of the list's length, so the lists should stay short.
        for (const Ecriture& lue : GetParam().ecritures) {
            EXPECT_EQ(enOrdre.ReadString(lue.section, lue.cle, "?"),
                      charge.ReadString(lue.section, lue.cle, "?"))
                << lue.section << "/" << lue.cle;
            EXPECT_EQ(enOrdre.ValueExists(lue.section, lue.cle), charge.ValueExists(lue.section, lue.cle));
        }
    }
    EXPECT_EQ(enOrdre.ReadSections(), charge.ReadSections());
    EXPECT_EQ(enOrdre.octets(), charge.octets());
}

// These cases only require the two layers to agree; the exact text is fixed by the neighbouring
// tests. CleReecrite changes X after Y has been written behind it, so the new value cannot just be
// appended. RetourAUneSection adds j to A once B has begun, so the line must land before [B].
// SectionEffacee writes to a section that was erased, which must come back after B.
INSTANTIATE_TEST_SUITE_P(
    Ecritures, EcritureEnOrdre,
    ::testing::Values(
        CasEcritureEnOrdre{"DansLOrdre",
                           {{"D0", "X", "40"}, {"D0", "nom", "R"}, {"L1", "OD", "0"}, {"L1", "OF", "0"}}},
        CasEcritureEnOrdre{"CleReecrite", {{"D0", "X", "40"}, {"D0", "Y", "2"}, {"d0", "x", "60"}}},
        CasEcritureEnOrdre{"RetourAUneSection", {{"A", "k", "1"}, {"B", "k", "2"}, {"a", "j", "3"}}},
        CasEcritureEnOrdre{"SectionEffacee",
                           {{"A", "k", "1"}, {"B", "k", "2"}, {"A", "", nullptr}, {"a", "k", "4"}}},
        // names and values that a line would not give back as they are
        CasEcritureEnOrdre{"BlancsAutour", {{"S", "k", " v "}, {" T ", " j", "1"}, {"T", "j ", "2"}}},
        CasEcritureEnOrdre{"FinsDeLigne", {{"S", "k", "a\r\nb=c"}, {"S", "j\nk", "1"}, {"U\rV", "k", "1"}}},
        CasEcritureEnOrdre{"CommentaireEtEnTete", {{"S", ";k", "1"}, {"S", "[k", "]"}, {"S", "a=b", "2"}}},
        CasEcritureEnOrdre{"NomsVides", {{"", "", ""}, {"", "k", ""}, {"S", "", "x"}}},
        CasEcritureEnOrdre{"Utf8Invalide", {{"S", "k", "\xE9t\xC3\xA9"}, {"S", "j", "\xC3"}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(DocumentTest, EcritureEnOrdreDonneLeTexteAttendu) {
    TMemIniFile F = TMemIniFile::videAvecEncodageDe("", "");
    F.WriteFloat("D0", "X", 40);
    F.WriteInteger("D0", "A", -2);
    F.WriteString("L1", "nom", "R1");
    // A name taken from the layer itself stays readable while the layer grows.
    F.WriteString(F.NomSection(0), F.NomSection(1), F.NomSection(0));
    // NomSection(0) is "D0" and NomSection(1) is "L1", so the last write puts L1=D0 into D0. It
    // lands after A=-2 and before [L1], although L1 was already begun.
    EXPECT_EQ(F.octets(), crlf("[D0]\nX=40\nA=-2\nL1=D0\n\n[L1]\nnom=R1\n\n"));
}

// ---------------------------------------------------------------------------------------------
// Encodings

std::string utf16(std::u16string_view texte, bool grosBoutiste) {
    // Starts with the byte order mark, U+FEFF, in the chosen order; it is what tells the reader
    // which of the two UTF-16 forms follows.
    std::string r = grosBoutiste ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : texte) {
        // Works on code units, not characters: Ω (U+03A9) gives 03 A9 in big endian and A9 03 in
        // little endian, and a surrogate is copied like any other unit. The malformed text test
        // relies on that to get a lone surrogate into its bytes.
        const char haut = static_cast<char>(u >> 8), bas = static_cast<char>(u & 0xFF);
        r += grosBoutiste ? haut : bas;
        r += grosBoutiste ? bas : haut;
    }
    return r;
}

TEST_F(DocumentTest, Windows1252LuEtRendu) {
    // The byte E9 followed by "t" cannot be UTF-8, which makes the text read as Windows-1252. The
    // blank line at the end is needed for the bytes to come back identical, since the written form
    // closes a section with one; the other round trips below end the same way.
    const std::string octets = "[S]\r\nk=\xE9t\xE9 \x80 \x85\r\n\r\n";
    const TMemIniFile F = charge(octets);
    EXPECT_EQ(F.encodage(), EncodageIni::Cp1252);
    EXPECT_EQ(F.ReadString("S", "k", ""), "été € …");
    EXPECT_EQ(F.octets(), octets);
}

TEST_F(DocumentTest, Windows1252TableComplete) {
    // Every byte from 0x80 up, the five the code page leaves undefined included, reads as its
    // character and writes back as the same byte.
    std::string haut;
    for (int o = 0x80; o <= 0xFF; ++o) haut += static_cast<char>(o);
    const std::string octets = "[S]\r\nk=" + haut + "\r\n\r\n";
    const TMemIniFile F = charge(octets);
    const std::string texte = F.ReadString("S", "k", "");
    EXPECT_TRUE(texte.starts_with("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ\u00A0¡"))
        << texte;
    EXPECT_TRUE(texte.ends_with("ýþÿ"));
    EXPECT_EQ(F.octets(), octets);
}

TEST_F(DocumentTest, Utf8SansMarqueLuEtRendu) {
    // With no mark, the bytes themselves must settle the encoding: é is C3 A9 here, and the whole
    // text is well-formed UTF-8, so it is not taken for Windows-1252.
    const std::string octets = "[S]\r\nk=été € Ω\r\n\r\n";
    const TMemIniFile F = charge(octets);
    EXPECT_EQ(F.encodage(), EncodageIni::Utf8);
    EXPECT_EQ(F.ReadString("S", "k", ""), "été € Ω");
    EXPECT_EQ(F.octets(), octets);
}

TEST_F(DocumentTest, Utf8MalFormeSansMarqueLuEnWindows1252) {
    // An encoded surrogate, overlong forms of two, three and four bytes and a truncated sequence
    // are not UTF-8.
    for (const char* octets : {"\xED\xA0\x80", "\xC0\xA9", "\xE0\x80\x80", "\xF0\x80\x80\x80", "\xE2\x82"}) {
        const TMemIniFile F = charge(std::string("[S]\r\nk=") + octets + "\r\n");
        EXPECT_EQ(F.encodage(), EncodageIni::Cp1252) << octets;
    }
    // ED A0 80 would be the surrogate U+D800, which UTF-8 forbids, so each byte is read alone: ED
    // is í, A0 the no-break space and 80 the euro sign.
    EXPECT_EQ(charge("[S]\r\nk=\xED\xA0\x80\r\n").ReadString("S", "k", ""), "í\u00A0€");
}

TEST_F(DocumentTest, Utf8AvecMarqueLuEtRendu) {
    const std::string octets = "\xEF\xBB\xBF[S]\r\nk=été\r\n\r\n";
    const TMemIniFile F = charge(octets);
    EXPECT_EQ(F.encodage(), EncodageIni::Utf8Bom);
    // The mark must be removed before the lines are split; left in front of "[S]", it would keep
    // the line from starting with a bracket and the section would be lost.
    EXPECT_EQ(F.ReadSections(), std::vector<std::string>{"S"});
    EXPECT_EQ(F.ReadString("S", "k", ""), "été");
    EXPECT_EQ(F.octets(), octets);
}

TEST_F(DocumentTest, Utf8AvecMarqueOctetsInvalidesRemplaces) {
    // The mark settles the encoding, so bad bytes do not send the text back to Windows-1252, where
    // E9 would read as é. Each bad byte gives one U+FFFD: one for E9 and two for C0 80. The z
    // after E9 must not be swallowed.
    const TMemIniFile F = charge("\xEF\xBB\xBF[S]\r\nk=a\xE9z\xC0\x80\r\n");
    EXPECT_EQ(F.ReadString("S", "k", ""), "a\uFFFDz\uFFFD\uFFFD");
}

TEST_F(DocumentTest, Utf16LuEtRendu) {
    for (bool grosBoutiste : {false, true}) {
        // U+1F600 lies beyond 16 bits, so it is two code units here, D83D DE00. They must be
        // joined into one character when read and split again when written.
        const std::string octets = utf16(u"[S]\r\nk=été € \U0001F600\r\n\r\n", grosBoutiste);
        const TMemIniFile F = charge(octets);
        EXPECT_EQ(F.encodage(), grosBoutiste ? EncodageIni::Utf16BE : EncodageIni::Utf16LE);
        EXPECT_EQ(F.ReadString("S", "k", ""), "été € \U0001F600");
        EXPECT_EQ(F.octets(), octets);
    }
}

TEST_F(DocumentTest, Utf16MalFormeNeFaitPasEchouer) {
    // A lone surrogate and an odd last byte become U+FFFD.
    const std::string octets = utf16(u"[S]\r\nk=a\xD800z", false) + "\x41";
    EXPECT_EQ(charge(octets).ReadString("S", "k", ""), "a\uFFFDz\uFFFD");
}

struct CasEncodageNeuf {
    const char* texte;
    // The complete bytes of the file, with the mark when one is expected. A Windows-1252 result
    // has no mark, so it must not also be valid UTF-8, or the next load would choose the wrong
    // encoding.
    const char* octetsAttendus;
};

class EncodageNouveauFichier : public DocumentTest, public ::testing::WithParamInterface<CasEncodageNeuf> {};

TEST_P(EncodageNouveauFichier, Windows1252QuandToutYEntre) {
    TMemIniFile F = charge("");
    F.WriteString("S", "k", GetParam().texte);
    EXPECT_EQ(F.octets(), GetParam().octetsAttendus);
    // This is the reason for the last row: in Windows-1252, Ã is C3 and © is A9, and C3 A9 without
    // a mark would be loaded as é.
    EXPECT_EQ(charge(F.octets()).ReadString("S", "k", ""), GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, EncodageNouveauFichier,
    ::testing::Values(CasEncodageNeuf{"R1", "[S]\r\nk=R1\r\n\r\n"},
                      CasEncodageNeuf{"été €", "[S]\r\nk=\xE9t\xE9 \x80\r\n\r\n"},
                      // Ω has no byte in Windows-1252
                      CasEncodageNeuf{"10 Ω", "\xEF\xBB\xBF[S]\r\nk=10 Ω\r\n\r\n"},
                      // Windows-1252 bytes that would read back as UTF-8 ("é"): UTF-8 with a mark
                      CasEncodageNeuf{"Ã©", "\xEF\xBB\xBF[S]\r\nk=Ã©\r\n\r\n"}));

TEST_F(DocumentTest, FichierWindows1252QuiRecoitOmegaPasseEnUtf8AvecMarque) {
    const fs::path chemin = dossier / "a.ini";
    ecritFichier(chemin, "[S]\r\nk=\xE9t\xE9\r\n");
    TMemIniFile F(chemin.string());
    F.WriteString("S", "j", "Ω");
    F.UpdateFile();
    // The change of encoding applies to the whole file and not to the new line alone: the é that
    // was the byte E9 on disk is C3 A9 after the save, as the next line checks.
    EXPECT_EQ(F.encodage(), EncodageIni::Utf8Bom);
    EXPECT_EQ(litFichier(chemin), "\xEF\xBB\xBF[S]\r\nk=été\r\nj=Ω\r\n\r\n");
    const TMemIniFile relu(chemin.string());
    EXPECT_EQ(relu.ReadString("S", "k", ""), "été");
    EXPECT_EQ(relu.ReadString("S", "j", ""), "Ω");
}

TEST_F(DocumentTest, FichierUtf16GardeSonEncodage) {
    const fs::path chemin = dossier / "a.ini";
    ecritFichier(chemin, utf16(u"[S]\r\nk=1\r\n", false));
    TMemIniFile F(chemin.string());
    F.WriteString("S", "k", "Ω");
    F.UpdateFile();
    // UTF-16 has a form for Ω, so unlike the Windows-1252 file above there is no reason to change
    // encoding.
    EXPECT_EQ(litFichier(chemin), utf16(u"[S]\r\nk=Ω\r\n\r\n", false));
}

// ---------------------------------------------------------------------------------------------
// Files

TEST_F(DocumentTest, FichierAbsentDonneUnContenuVide) {
    const TMemIniFile F((dossier / "absent.ini").string());
    EXPECT_TRUE(F.ReadSections().empty());
    EXPECT_EQ(F.octets(), "");
    // Here the parent folder is missing too. Reading treats that like a missing file and throws
    // nothing; only a save to such a path fails, as EcritureDansUnDossierAbsent shows.
    const TMemIniFile sousFichier((dossier / "absent" / "x.ini").string());
    EXPECT_TRUE(sousFichier.ReadSections().empty());
}

TEST_F(DocumentTest, UpdateFileCreeLeFichier) {
    const fs::path chemin = dossier / "neuf.ini";
    TMemIniFile F(chemin.string());
    F.WriteInteger("S", "k", 3);
    F.UpdateFile();
    EXPECT_EQ(litFichier(chemin), "[S]\r\nk=3\r\n\r\n");
    EXPECT_EQ(fs::directory_iterator(dossier)->path(), chemin);  // no temporary file left
}

TEST_F(DocumentTest, UpdateFileGardeLesDroitsDuFichier) {
    const fs::path chemin = dossier / "prive.ini";
    ecritFichier(chemin, "[S]\r\n");
    // A save puts a new file in place of the old one, so the permissions have to be carried over.
    // Without that, a private file could become readable by others after its first save, depending
    // on the umask.
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write);
    TMemIniFile F(chemin.string());
    F.WriteInteger("S", "k", 1);
    F.UpdateFile();
    EXPECT_EQ(fs::status(chemin).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DocumentTest, UpdateFileParUnLienRemplaceLeFichierPointe) {
    const fs::path vrai = dossier / "vrai.ini";
    const fs::path lien = dossier / "lien.ini";
    ecritFichier(vrai, "[S]\r\n");
    fs::create_symlink(vrai, lien);
    TMemIniFile F(lien.string());
    F.WriteInteger("S", "k", 1);
    F.UpdateFile();
    // A rename onto the link's own path would replace the link with a plain file and leave
    // vrai.ini as it was, so the save has to follow the link first.
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(litFichier(vrai), "[S]\r\nk=1\r\n\r\n");
}

TEST_F(DocumentTest, FichierIllisibleLeveErreurFichier) {
    const fs::path chemin = dossier / "dossier.ini";
    fs::create_directory(chemin);
    try {
        TMemIniFile F(chemin.string());
        // FAIL() returns from the test at once. ADD_FAILURE(), used in some tests below, records
        // the failure and goes on, for cases where later lines still have to run.
        FAIL() << "a folder read as a file";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.chemin(), chemin.string());
        EXPECT_EQ(e.raison(), std::strerror(EISDIR));
    }
}

// Replacing a file: each case makes the write fail at another step; the error names the file and
// the system's reason, and whatever was at the target is left as it was, with no temporary behind.
TEST_F(DocumentTest, EcritureDansUnDossierAbsent) {
    const fs::path chemin = dossier / "absent" / "a.ini";
    // Loading from this path succeeds with an empty content, so the error is expected from
    // UpdateFile alone. The folder must not be created along the way either.
    TMemIniFile F(chemin.string());
    F.WriteInteger("S", "k", 1);
    try {
        F.UpdateFile();
        FAIL() << "written into a missing folder";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.chemin(), chemin.string());
        EXPECT_EQ(e.raison(), std::strerror(ENOENT));
        EXPECT_EQ(std::string(e.what()), chemin.string() + ": " + std::strerror(ENOENT));
    }
    EXPECT_FALSE(fs::exists(chemin.parent_path()));
}

TEST_F(DocumentTest, EcritureSurUnDossierLaisseLeDossier) {
    // The temporary file is written, the rename over a non-empty folder fails.
    const fs::path chemin = dossier / "cible.ini";
    fs::create_directory(chemin);
    ecritFichier(chemin / "dedans", "x");
    // The path is given beside the content because the constructor that reads the file would
    // already throw on a folder, before any save could be tried.
    TMemIniFile F = TMemIniFile::depuisOctets("", chemin.string());
    F.WriteInteger("S", "k", 1);
    EXPECT_THROW(F.UpdateFile(), ErreurFichier);
    EXPECT_EQ(litFichier(chemin / "dedans"), "x");
    // The only entry left is cible.ini itself; a temporary file not removed after the failed
    // rename would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
}

TEST_F(DocumentTest, EcritureInterrompueLaisseLAncienFichier) {
    const fs::path chemin = dossier / "a.ini";
    const std::string ancien = "[S]\r\nk=ancien\r\n\r\n";
    ecritFichier(chemin, ancien);
    TMemIniFile F(chemin.string());
    F.WriteString("S", "k", std::string(100000, 'x'));
    try {
        // The value alone is 100000 bytes, so a limit of 1000 makes the write fail part way. The
        // object lives only in the try block and is destroyed before the catch runs, so the limit
        // covers the save and nothing after it.
        LimiteTailleFichier limite(1000);
        F.UpdateFile();
        ADD_FAILURE() << "the write did not fail";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.chemin(), chemin.string());
        EXPECT_EQ(e.raison(), std::strerror(EFBIG));
    }
    EXPECT_EQ(litFichier(chemin), ancien);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
}

TEST_F(DocumentTest, EcritureDansUnDossierEnLectureSeule) {
    // Root ignores permission bits, so the save would succeed there and the test would prove
    // nothing.
    sansPrivileges([this] {
        const fs::path sousDossier = dossier / "lecture";
        fs::create_directory(sousDossier);
        const fs::path chemin = sousDossier / "a.ini";
        ecritFichier(chemin, "[S]\r\nk=ancien\r\n");
        // Read and execute are kept so that a.ini can still be opened and loaded below; only
        // creating or replacing an entry in the folder is refused.
        fs::permissions(sousDossier, fs::perms::owner_read | fs::perms::owner_exec);
        TMemIniFile F(chemin.string());
        F.WriteString("S", "k", "neuf");
        try {
            F.UpdateFile();
            // Must not be FAIL(), which would leave the lambda before the folder gets its
            // permissions back.
            ADD_FAILURE() << "written into a read-only folder";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.raison(), "the folder " + sousDossier.string() + " cannot be written (" +
                                      std::strerror(EACCES) +
                                      "), and a save writes beside the file before it replaces it");
        }
        // Deleting a file needs write permission on its folder, so without this line sousDossier
        // could not be cleared away after the test.
        fs::permissions(sousDossier, fs::perms::owner_all);
        EXPECT_EQ(litFichier(chemin), "[S]\r\nk=ancien\r\n");
    });
}

// ---------------------------------------------------------------------------------------------
// Large and hostile input: read correctly, in one pass (these would run for hours if parsing or
// lookups were quadratic).

TEST_F(DocumentTest, LigneDeDixMegaoctets) {
    const std::string longue(10 * 1024 * 1024, '7');
    const TMemIniFile F = charge("[S]\r\nk=" + longue + "\r\nj=1\r\n");
    EXPECT_EQ(F.ReadString("S", "k", "").size(), longue.size());
    // Ten million digits are far beyond an int, so the default comes back, as for the shorter
    // overflowing values above.
    EXPECT_EQ(F.ReadInteger("S", "k", -1), -1);
    EXPECT_EQ(F.ReadFloat("S", "k", -1), -1);  // beyond a double
    // The key after the long line must still be found, so the line is neither cut nor allowed to
    // run into the next one.
    EXPECT_EQ(F.ReadInteger("S", "j", 0), 1);
    // A header that never closes opens no section, even when the search for its bracket runs
    // through the whole content.
    const TMemIniFile sansFin = charge("[" + longue);
    EXPECT_TRUE(sansFin.ReadSections().empty());
}

TEST_F(DocumentTest, CentMilleSectionsEtCles) {
    std::string texte;
    for (int i = 0; i < 100000; ++i)
        texte += "[D" + std::to_string(i) + "]\r\nX=" + std::to_string(i) + "\r\n";
    texte += "[Grande]\r\n";
    for (int i = 0; i < 100000; ++i) texte += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    TMemIniFile F = charge(texte);
    // The 100000 numbered sections plus Grande, well under the million sections at which loading
    // is refused.
    EXPECT_EQ(F.ReadSections().size(), 100001u);
    EXPECT_EQ(F.ReadInteger("d99999", "x", -1), 99999);
    EXPECT_EQ(F.ReadInteger("Grande", "K54321", -1), 54321);
    // The loop erases sections while it walks the names, so ReadSections must hand back a list of
    // its own and not a view into the layer. The sections go from the front, the worst order for a
    // layer that shifts the rest on each erasure: about 5 billion moves for 100000 sections.
    for (const std::string& s : F.ReadSections()) F.EraseSection(s);
    EXPECT_TRUE(F.ReadSections().empty());
    EXPECT_EQ(F.octets(), "");
}

}  // namespace
