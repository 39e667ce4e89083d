// The label typesetter; see libelle.h.
#include "display/libelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// The name is stored without its backslash and is compared whole, so "in" does not match the start
// of \int.
struct TCommande {
    std::string_view nom;
    std::string_view texte;
};

// Commands that stand for one character (Greek, symbols, siunitx units and prefixes).
constexpr TCommande commandes[] = {
    {"alpha", "α"},      {"beta", "β"},      {"gamma", "γ"},      {"delta", "δ"},     {"epsilon", "ϵ"},
    {"varepsilon", "ε"}, {"zeta", "ζ"},      {"eta", "η"},        {"theta", "θ"},     {"vartheta", "ϑ"},
    {"iota", "ι"},       {"kappa", "κ"},     {"lambda", "λ"},     {"mu", "μ"},        {"nu", "ν"},
    {"xi", "ξ"},         {"pi", "π"},        {"varpi", "ϖ"},      {"rho", "ρ"},       {"varrho", "ϱ"},
    {"sigma", "σ"},      {"varsigma", "ς"},  {"tau", "τ"},        {"upsilon", "υ"},   {"phi", "ϕ"},
    {"varphi", "φ"},     {"chi", "χ"},       {"psi", "ψ"},        {"omega", "ω"},     {"Gamma", "Γ"},
    {"Delta", "Δ"},      {"Theta", "Θ"},     {"Lambda", "Λ"},     {"Xi", "Ξ"},        {"Pi", "Π"},
    {"Sigma", "Σ"},      {"Upsilon", "Υ"},   {"Phi", "Φ"},        {"Psi", "Ψ"},       {"Omega", "Ω"},
    {"pm", "±"},         {"mp", "∓"},        {"times", "×"},      {"cdot", "·"},      {"div", "÷"},
    {"infty", "∞"},      {"partial", "∂"},   {"nabla", "∇"},      {"sum", "∑"},       {"prod", "∏"},
    {"int", "∫"},        {"oint", "∮"},      {"sqrt", "√"},       {"le", "≤"},        {"leq", "≤"},
    {"ge", "≥"},         {"geq", "≥"},       {"ne", "≠"},         {"neq", "≠"},       {"approx", "≈"},
    {"simeq", "≃"},      {"sim", "∼"},       {"equiv", "≡"},      {"propto", "∝"},    {"to", "→"},
    {"rightarrow", "→"}, {"leftarrow", "←"}, {"Rightarrow", "⇒"}, {"Leftarrow", "⇐"}, {"leftrightarrow", "↔"},
    {"uparrow", "↑"},    {"downarrow", "↓"}, {"circ", "∘"},       {"degree", "°"},    {"bullet", "•"},
    {"ldots", "…"},      {"cdots", "⋯"},     {"dots", "…"},       {"prime", "′"},     {"angle", "∠"},
    {"parallel", "∥"},   {"perp", "⊥"},      {"in", "∈"},         {"forall", "∀"},    {"exists", "∃"},
    {"hbar", "ℏ"},       {"ell", "ℓ"},       {"Re", "ℜ"},         {"Im", "ℑ"},        {"langle", "⟨"},
    {"rangle", "⟩"},     {"vert", "|"},      {"lvert", "|"},      {"rvert", "|"},     {"mid", "|"},
    {"ohm", "Ω"},        {"volt", "V"},      {"ampere", "A"},     {"farad", "F"},     {"henry", "H"},
    {"hertz", "Hz"},     {"watt", "W"},      {"second", "s"},     {"siemens", "S"},   {"coulomb", "C"},
    {"joule", "J"},      {"kilo", "k"},      {"mega", "M"},       {"giga", "G"},      {"milli", "m"},
    {"micro", "µ"},      {"nano", "n"},      {"pico", "p"},       {"percent", "%"},   {"textbackslash", "\\"},
    {"S", "§"},          {"euro", "€"},      {"quad", "  "},      {"qquad", "    "},  {"textdegree", "°"},
    {"cdotp", "·"},      {"colon", ":"},     {"star", "⋆"},       {"oplus", "⊕"},     {"otimes", "⊗"},
    {"ominus", "⊖"},     {"wedge", "∧"},     {"land", "∧"},       {"vee", "∨"},       {"lor", "∨"},
    {"neg", "¬"},        {"lnot", "¬"},
};

// Commands that set the next group or character upright (roman) or bold.
constexpr std::array<std::string_view, 12> commandesDroites{"mathrm", "text",         "textrm", "textup",
                                                            "mbox",   "hbox",         "rm",     "mathsf",
                                                            "textsf", "operatorname", "mathup", "textnormal"};
constexpr std::array<std::string_view, 3> commandesGrasses{"mathbf", "textbf", "bf"};
constexpr std::array<std::string_view, 4> commandesItaliques{"mathit", "textit", "it", "emph"};

// Accent commands and the combining mark each puts after its letter.
constexpr std::array<std::pair<char, std::string_view>, 8> accents{{{'\'', "\u0301"},
                                                                    {'`', "\u0300"},
                                                                    {'^', "\u0302"},
                                                                    {'"', "\u0308"},
                                                                    {'~', "\u0303"},
                                                                    {'=', "\u0304"},
                                                                    {'.', "\u0307"},
                                                                    {'c', "\u0327"}}};
// Unlike the accents above, these are spelled with letters, so they are looked up by full command
// name. The mark is a combining character and has to follow the letter it sits on.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> accentsMath{{{"hat", "\u0302"},
                                                                                    {"bar", "\u0304"},
                                                                                    {"vec", "\u20D7"},
                                                                                    {"dot", "\u0307"},
                                                                                    {"tilde", "\u0303"},
                                                                                    {"overline", "\u0305"}}};

enum class TScript : std::uint8_t { aucun, indice, exposant };

// One entry per open group. A new group starts from a copy of its parent's entry, so size, shift
// and face are inherited, while script, marque and separateur belong to one group and are reset.
// dy is added to the page's Y: positive lowers the text, negative raises it.
struct TStyle {
    float taille;
    float dy;
    bool math;
    bool droit;  // upright in math
    bool gras;
    bool italique;                    // forced italic in text
    TScript script = TScript::aucun;  // this group is a sub- or superscript
    std::string_view marque;          // combining mark put after the group's first character
    std::string_view separateur;      // written when the group closes (\frac, \SI)
};

// Length in bytes of the UTF-8 character that starts at s[i]; a stray byte counts as one.
std::size_t longueurCaractere(const std::string& s, std::size_t i) {
    // Unsigned, because a plain char may be signed and bytes from 0x80 up would then compare as
    // negative.
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (c >= 0xF0 && c < 0xF8)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    // Bytes from 0xF8 up start no UTF-8 character, but they passed the 0xE0 test above and got 3.
    if (c >= 0xF8) n = 1;
    // A character cut short by the end of the string counts as one byte, which keeps the caller's
    // substr and index inside s. The result is at least 1, so the parsing loop always advances.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// ASCII only: this decides where a command name ends and what math sets in italics. A Greek letter
// typed directly is not a letter here and stays upright in math, like its command.
bool estLettre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Turns a label's source into runs of equal style in one pass. pas reads one step and hands
// characters to atome, which gathers them in courant; ferme measures that run, stores it and moves
// x past it. Braces push and pop styles on pile, while a script sign or a style command only
// leaves a pending mark for the next character or group to take. Since x is out of date while a
// run is being built, whatever reads or moves x has to call ferme first.
class Compositeur {
public:
    Compositeur(TCanvas& canvas, float taille, bool math) : canvas(canvas), base(taille) {
        // The label's own style stays at the bottom of the stack: groups are popped only while
        // more than one entry is left, so pile.back() is valid throughout.
        pile.push_back({taille, 0, math, false, false, false, TScript::aucun, {}, {}});
    }

    // Good for one call per object, because the result is moved out at the end.
    TLibelle compose(const std::string& s) {
        std::size_t i = 0;
        while (i < s.size()) i = pas(s, i);
        ferme();
        // Groups left open close at the end, writing their separators.
        while (pile.size() > 1) fermeGroupe();
        ferme();
        // With no run, the label still gets the height of a plain line, 0.7 of the size above the
        // baseline and 0.2 below: 8.4 and 2.4 at size 12. Its width can be non-zero if the source
        // held only spacing commands.
        if (resultat.morceaux.empty()) {
            resultat.haut = base * 0.7f;
            resultat.bas = base * 0.2f;
        }
        resultat.largeur = std::max(x, finScripts);
        return std::move(resultat);
    }

private:
    // One step from s[i]; returns the index of the next step.
    std::size_t pas(const std::string& s, std::size_t i) {
        const char c = s[i];
        switch (c) {
            case '$':
                ferme();
                // The switch is made in the current group's style, so closing the group brings
                // back the mode that was in force outside it.
                pile.back().math = !pile.back().math;
                return i + 1;
            case '{':
                ouvreGroupe();
                return i + 1;
            case '}':
                // A closing brace without an opening one is dropped, which protects the bottom
                // entry of the stack.
                if (pile.size() > 1) fermeGroupe();
                return i + 1;
            case '_':
            case '^':
                // Nothing is written yet: the next atom or group takes the script. In math, spaces
                // in between are skipped and leave it pending.
                script = c == '_' ? TScript::indice : TScript::exposant;
                return i + 1;
            case '\\':
                return commande(s, i + 1);
            case '~':
                atome(" ", false);
                return i + 1;
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                // Math ignores spaces; text keeps one.
                if (!pile.back().math) atome(" ", false);
                return i + 1;
            default: {
                const std::size_t n = longueurCaractere(s, i);
                const bool lettre = estLettre(c);
                atome(std::string_view(s).substr(i, n), lettre);
                return i + n;
            }
        }
    }

    // i is the index just after the backslash. The branches either write something at once or set
    // a pending mark for what follows, and return where reading resumes.
    std::size_t commande(const std::string& s, std::size_t i) {
        if (i >= s.size()) {
            // A lone backslash at the end of the source is shown as itself.
            atome("\\", false);
            return i;
        }
        if (!estLettre(s[i])) {
            const char c = s[i];
            for (const auto& [signe, marque] : accents)
                if (signe == c && c != 'c') return accent(s, i + 1, marque);
            switch (c) {
                case ',':
                    // Spaces are fractions of the label's base size, not of the current script's:
                    // at size 12 this one is 2.04 wide.
                    espace(base * 0.17f);
                    return i + 1;
                case ':':
                case '>':
                    espace(base * 0.22f);
                    return i + 1;
                case ';':
                    espace(base * 0.28f);
                    return i + 1;
                // TeX's negative space is ignored, so x does not move back here.
                case '!':
                    return i + 1;
                case ' ':
                case '\\':
                    espace(base * 0.33f);
                    return i + 1;
                default: {
                    // An escaped sign such as \%, \_ or \{ is written as a plain character,
                    // without the effect it has unescaped.
                    const std::size_t n = longueurCaractere(s, i);
                    atome(std::string_view(s).substr(i, n), false);
                    return i + n;
                }
            }
        }
        std::size_t fin = i;
        while (fin < s.size() && estLettre(s[fin])) ++fin;
        const std::string_view nom = std::string_view(s).substr(i, fin - i);
        // A command name ends at the first non-letter; one space after it is part of it.
        std::size_t suite = fin;
        // Without this, the space that ends the name in "\alpha b" would show up in text mode.
        if (suite < s.size() && s[suite] == ' ') ++suite;
        if (nom == "c") return accent(s, suite, "\u0327");
        for (const auto& [n, marque] : accentsMath)
            if (n == nom) return accent(s, suite, marque);
        for (const TCommande& k : commandes)
            if (k.nom == nom) {
                // Passed as a non-letter, so in math Greek letters and units stay upright unless
                // an italic command is in force.
                atome(k.texte, false);
                return suite;
            }
        if (std::find(commandesDroites.begin(), commandesDroites.end(), nom) != commandesDroites.end()) {
            // Only a flag, so that style commands can add up before the group or character that
            // takes them.
            droitEnAttente = true;
            return suite;
        }
        if (std::find(commandesGrasses.begin(), commandesGrasses.end(), nom) != commandesGrasses.end()) {
            grasEnAttente = true;
            return suite;
        }
        if (std::find(commandesItaliques.begin(), commandesItaliques.end(), nom) !=
            commandesItaliques.end()) {
            italiqueEnAttente = true;
            return suite;
        }
        if (nom == "frac" || nom == "dfrac" || nom == "tfrac") {
            // A fraction is set on one line: the first group writes the sign as it closes and the
            // second simply follows, so \frac{a}{b} reads a/b.
            separateurEnAttente = "/";
            return suite;
        }
        if (nom == "SI" || nom == "qty") {
            // \SI{10}{\kilo\ohm} reads "10 kΩ". The space goes straight to atome when the first
            // group closes, so math mode, which skips the spaces of the source, keeps it.
            separateurEnAttente = " ";
            return suite;
        }
        // These leave no trace: their argument is then read as an ordinary group, and the
        // delimiter after \left or \right as an ordinary character.
        if (nom == "si" || nom == "unit" || nom == "ensuremath" || nom == "displaystyle" ||
            nom == "textstyle" || nom == "left" || nom == "right" || nom == "big" || nom == "Big" ||
            nom == "mathnormal" || nom == "boldsymbol" || nom == "small" || nom == "scriptsize" ||
            nom == "footnotesize" || nom == "tiny" || nom == "large" || nom == "Large" || nom == "normalsize")
            return suite;
        // Unknown: its name, as a reader would guess it from the source.
        atome(nom, false);
        return suite;
    }

    // An accent on the next character or the first character of the next group.
    std::size_t accent(const std::string& s, std::size_t i, std::string_view marque) {
        if (i < s.size() && s[i] == '{') {
            // The group has to be opened first, because ouvreGroupe clears marque in the entry it
            // pushes.
            ouvreGroupe();
            pile.back().marque = marque;
            return i + 1;
        }
        // An accent with nothing after it is dropped.
        if (i >= s.size()) return i;
        const std::size_t n = longueurCaractere(s, i);
        std::string texte = s.substr(i, n);
        texte += marque;
        atome(texte, estLettre(s[i]));
        return i + n;
    }

    // At base size 12, a subscript on normal text has size 8.4 and sits 3 lower, a superscript 4.8
    // higher. Shifts add up when scripts nest, while sizes stop at half the base: a second level
    // would be 5.88 and becomes 6.
    TStyle styleScript(const TStyle& parent, TScript genre) const {
        TStyle st = parent;
        st.taille = std::max(base * 0.5f, parent.taille * 0.7f);
        st.dy = parent.dy + (genre == TScript::indice ? parent.taille * 0.25f : -parent.taille * 0.4f);
        st.script = genre;
        st.marque = {};
        st.separateur = {};
        return st;
    }

    // The run before the brace is closed first, so that debutScript notes an up-to-date x. Pending
    // styles go on last, over the script's size and shift, and the group's contents then inherit
    // them.
    void ouvreGroupe() {
        ferme();
        TStyle st = pile.back();
        st.script = TScript::aucun;
        st.marque = {};
        st.separateur = {};
        if (script != TScript::aucun) {
            debutScript(script);
            st = styleScript(pile.back(), script);
            script = TScript::aucun;
        }
        appliqueAttentes(st);
        pile.push_back(st);
    }

    // The separator is written after the pop, so it takes the style of the surrounding group: in
    // x^{\frac{1}{2}} the slash is still at superscript size and height.
    void fermeGroupe() {
        ferme();
        // A copy, since the entry is gone after the pop.
        const TStyle st = pile.back();
        pile.pop_back();
        if (st.script != TScript::aucun) finScript(st.script);
        if (!st.separateur.empty()) atome(st.separateur, false);
    }

    // The order settles combinations: italic comes last and cancels the upright flag that bold
    // sets, so \textbf\textit{x} is bold italic. All pending marks are used up here, whether or
    // not they changed anything.
    void appliqueAttentes(TStyle& st) {
        if (droitEnAttente) {
            st.droit = true;
            st.italique = false;
        }
        if (grasEnAttente) {
            st.gras = true;
            st.droit = true;
        }
        if (italiqueEnAttente) {
            st.italique = true;
            st.droit = false;
        }
        if (!separateurEnAttente.empty()) {
            // Only the first of the two groups carries the separator.
            st.separateur = separateurEnAttente;
        }
        droitEnAttente = grasEnAttente = italiqueEnAttente = false;
        separateurEnAttente = {};
    }

    // A sub- and a superscript on the same base start at the same place.
    void debutScript(TScript genre) {
        // In x_1^2, if the subscript runs from 10 to 15, the superscript goes back to 10. Two
        // scripts of the same kind in a row do not share a start: the second follows the first.
        if (dernierScript != TScript::aucun && dernierScript != genre && scriptJusteFini) {
            ferme();
            x = debutDernierScript;
        } else {
            // A new first script forgets the right edge of earlier ones.
            finScripts = 0;
        }
        debutDernierScript = x;
    }

    // Leaves x at the right edge of the wider script. With a subscript ending at 15 and a
    // superscript at 14, the text that follows starts at 15.
    void finScript(TScript genre) {
        ferme();
        dernierScript = genre;
        scriptJusteFini = true;
        if (x < finScripts) x = finScripts;
        finScripts = x;
    }

    // Adds a piece of text to the current run, or starts a new run if the style differs. A pending
    // script or style command applies to this one piece only and leaves the group's style
    // unchanged.
    void atome(std::string_view texte, bool lettre) {
        TStyle st = pile.back();
        const TScript genre = script;
        if (genre != TScript::aucun) {
            ferme();
            debutScript(genre);
            st = styleScript(st, genre);
            script = TScript::aucun;
        } else if (scriptJusteFini) {
            // Ordinary text ends the pairing of scripts: in x_1y^2 the superscript starts after y,
            // not above the 1.
            scriptJusteFini = false;
            dernierScript = TScript::aucun;
        }
        // Pending style commands apply to a lone character as to a group.
        if (droitEnAttente || grasEnAttente || italiqueEnAttente || !separateurEnAttente.empty()) {
            separateurEnAttente = {};
            TStyle copie = st;
            appliqueAttentes(copie);
            copie.separateur = {};
            st = copie;
        }
        // Math sets letters in italics and leaves digits and signs upright, so "2R" gives two
        // runs.
        const bool italique = st.italique || (st.math && !st.droit && lettre);
        std::string contenu(texte);
        // The mark is cleared once used, so only the first piece of the group carries it. A script
        // does not take it.
        if (!pile.back().marque.empty() && genre == TScript::aucun) {
            contenu += pile.back().marque;
            pile.back().marque = {};
        }
        if (!courant.texte.empty() && (courant.taille != st.taille || courant.dy != st.dy ||
                                       courant.italique != italique || courant.gras != st.gras))
            ferme();
        if (courant.texte.empty()) {
            // The run's place is fixed when it starts; x moves only when ferme has measured the
            // whole run.
            courant.x = x;
            courant.dy = st.dy;
            courant.taille = st.taille;
            courant.italique = italique;
            courant.gras = st.gras;
        }
        courant.texte += contenu;
        // A script without braces covers a single piece and ends at once: in x_12 the 1 is a
        // subscript and the 2 is back on the baseline.
        if (genre != TScript::aucun) finScript(genre);
    }

    // Closing the run first puts the gap after the text already read; otherwise the next character
    // could join that run and the gap would fall in front of it. A space also ends the pairing of
    // scripts.
    void espace(float largeur) {
        ferme();
        x += largeur;
        scriptJusteFini = false;
    }

    // Ends the run being built: measures it and moves on.
    void ferme() {
        // Makes a repeated call harmless, which the other methods rely on.
        if (courant.texte.empty()) return;
        TEtatPinceau& e = canvas.etat;
        const float taille = e.taillePolice;
        const bool gras = e.gras, italique = e.italique, serif = e.serif;
        // Measured with the serif setting that traceMorceaux draws with; the caller's pen settings
        // are put back below.
        e.serif = true;
        e.taillePolice = courant.taille;
        e.gras = courant.gras;
        e.italique = courant.italique;
        float w = canvas.TextWidth(courant.texte);
        e.taillePolice = taille;
        e.gras = gras;
        e.italique = italique;
        e.serif = serif;
        // One infinite or undefined width would otherwise spread to the place of every later run
        // and to the label's width.
        if (!std::isfinite(w) || w < 0) w = 0;
        x += w;
        // The inked height is estimated from size and shift, not measured. At base size 12 a
        // superscript reaches 0.7 × 8.4 + 4.8 = 10.68 above the baseline, against 8.4 for normal
        // text.
        resultat.haut = std::max(resultat.haut, courant.taille * 0.7f - courant.dy);
        resultat.bas = std::max(resultat.bas, courant.taille * 0.2f + courant.dy);
        resultat.morceaux.push_back(std::move(courant));
        // A moved-from string has no guaranteed content, and an empty courant.texte is what marks
        // that no run is open.
        courant = {};
    }

    TCanvas& canvas;
    // Size of the whole label, the measure for spaces and for the smallest script.
    float base;
    std::vector<TStyle> pile;
    TLibelle resultat;
    TMorceau courant;
    // Distance from the label's left edge to the end of the last closed run.
    float x = 0;
    TScript script = TScript::aucun;
    bool droitEnAttente = false, grasEnAttente = false, italiqueEnAttente = false;
    // Views a string literal, as do the copies in TStyle, so it does not depend on the lifetime of
    // the source.
    std::string_view separateurEnAttente;
    TScript dernierScript = TScript::aucun;
    bool scriptJusteFini = false;
    // Where the latest script began, for a script of the other kind to return to.
    float debutDernierScript = 0;
    // Right edge reached by the scripts of the current pair, 0 when a new pair starts.
    float finScripts = 0;
};

}  // namespace

TLibelle composeLibelle(TCanvas& canvas, const std::string& s, bool enMath, float taille) {
    // A source that contains a dollar sign switches modes by itself, so it starts in text: in "$U$
    // max" only the U is math, whatever enMath says.
    const bool math = enMath && s.find('$') == std::string::npos;
    return Compositeur(canvas, taille, math).compose(s);
}

namespace {

// Sets the pen for run m as the label draws it.
void prendPoliceDe(TEtatPinceau& e, const TMorceau& m) {
    // Fill and serif are left to the callers, which set them once for all runs.
    e.taillePolice = m.taille;
    e.italique = m.italique;
    e.gras = m.gras;
}

// tailles, when given, holds each run's width and height measured in the faces this canvas draws with.
void traceMorceaux(TCanvas& canvas, const TLibelle& l, TPointF c, const std::vector<TPointF>* tailles) {
    TEtatPinceau& e = canvas.etat;
    // The whole pen state is saved, so drawing a label leaves nothing behind for the next symbol.
    const TEtatPinceau avant = e;
    e.remplissage = TGenreRemplissage::plein;
    e.serif = true;
    // The baseline sits so that the inked box is centred on c.
    const float gauche = c.X - l.largeur / 2;
    // The ink goes from haut above the baseline to bas below it. With 8.4 and 2.4 the baseline
    // lies 3 below c, which leaves 5.4 on each side.
    const float ligne = c.Y + (l.haut - l.bas) / 2;
    for (std::size_t k = 0; k < l.morceaux.size(); ++k) {
        const TMorceau& m = l.morceaux[k];
        prendPoliceDe(e, m);
        // tailles runs parallel to morceaux, one entry per run in the same order.
        const float w = tailles != nullptr ? (*tailles)[k].X : canvas.TextWidth(m.texte);
        const float h = tailles != nullptr ? (*tailles)[k].Y : canvas.TextHeight(m.texte);
        // A run's box is centred on its x-height middle, a third of its size above the baseline.
        const float milieu = ligne + m.dy - m.taille * 0.3f;
        canvas.FillText({gauche + m.x, milieu - h / 2, gauche + m.x + w, milieu + h / 2}, m.texte, 1);
    }
    e = avant;
}

// Beyond this, the layouts of texts no longer painted are let go: a hundred labels of megabytes.
constexpr std::size_t octetsGardes = std::size_t{1} << 30;
// A limit on the number of layouts too, because short labels add little to the byte count, which
// covers only texts, runs and sizes.
constexpr std::size_t posesGardees = 100000;

}  // namespace

// Without stored sizes, each run is measured again at every call.
void traceLibelleCentre(TCanvas& canvas, const TLibelle& l, TPointF c) {
    traceMorceaux(canvas, l, c, nullptr);
}

// Finds the layout by text, then by mode and exact size, and composes it on a miss. The returned
// reference is good only until the next call that adds a layout or empties the cache, since either
// may move or destroy the stored entry.
const TCacheLibelles::TPose& TCacheLibelles::libelle(TCanvas& canvas, const std::string& s, bool enMath,
                                                     float taille) {
    if (const auto it = poses.find(s); it != poses.end())
        for (const TVariante& v : it->second)
            if (v.enMath == enMath && v.taille == taille) return v.pose;
    TPose pose{composeLibelle(canvas, s, enMath, taille), {}};
    std::size_t texte = s.size();
    // Measured as traceLibelleCentre measures them, in the pen it sets.
    TEtatPinceau& e = canvas.etat;
    const TEtatPinceau avant = e;
    e.remplissage = TGenreRemplissage::plein;
    e.serif = true;
    pose.tailles.reserve(pose.libelle.morceaux.size());
    for (const TMorceau& m : pose.libelle.morceaux) {
        // The same font settings as for drawing, so the stored sizes can stand in for measuring at
        // each paint.
        prendPoliceDe(e, m);
        pose.tailles.push_back({canvas.TextWidth(m.texte), canvas.TextHeight(m.texte)});
        texte += m.texte.size() + sizeof(TMorceau) + sizeof(TPointF);
    }
    e = avant;
    // Once a limit is reached, everything is dropped rather than the oldest entries. The new
    // layout is still a local here, so it survives and is stored even if it exceeds the limit
    // alone.
    if (octets + texte > octetsGardes || nombre() >= posesGardees) {
        poses.clear();
        octets = 0;
    }
    octets += texte;
    std::vector<TVariante>& variantes = poses[s];
    variantes.push_back({enMath, taille, std::move(pose)});
    return variantes.back().pose;
}

// Stored widths hold only for the fonts they were measured with, so a new signature empties the
// cache and ends any reference obtained from it.
void TCacheLibelles::pourFaces(const std::string& signature) {
    if (signature == faces) return;
    poses.clear();
    octets = 0;
    faces = signature;
}

// Counts layouts, not texts: one text in two sizes counts twice. It goes through all the texts at
// each call.
std::size_t TCacheLibelles::nombre() const {
    std::size_t n = 0;
    for (const auto& [texte, variantes] : poses) n += variantes.size();
    return n;
}

// Draws s beside p, on the side that dx, dy points to, with ecart between p and the label's box. A
// zero direction centres the label on p and leaves ecart without effect.
void traceLibelle(TPointF p, float dx, float dy, const std::string& s, bool enMath, float ecart,
                  TRectF* boite, float taille) {
    // Nothing is drawn and *boite stays as it was, so a caller that reads it needs a non-empty
    // text.
    if (s.empty() || canvasCourant == nullptr) return;
    TCacheLibelles* cache = canvasCourant->cacheLibelles();
    // Holds the layout when the canvas has no cache; it is declared out here because l refers to
    // it until the end.
    TLibelle compose;
    const TCacheLibelles::TPose* pose = nullptr;
    if (cache != nullptr)
        pose = &cache->libelle(*canvasCourant, s, enMath, taille);
    else
        compose = composeLibelle(*canvasCourant, s, enMath, taille);
    const TLibelle& l = pose != nullptr ? pose->libelle : compose;
    // Half sizes of the box with the gap included: a label 40 wide and 10 high with a gap of 3
    // gives 23 and 8.
    const float w = l.largeur / 2 + ecart, h = (l.haut + l.bas) / 2 + ecart;
    const float n = std::hypot(dx, dy);
    TPointF c = p;
    if (n > 1e-6f && std::isfinite(n)) {
        const float ux = dx / n, uy = dy / n;
        // The centre goes out along the direction until the box's border reaches p.
        const float tx = std::fabs(ux) > 1e-6f ? w / std::fabs(ux) : 1e30f;
        const float ty = std::fabs(uy) > 1e-6f ? h / std::fabs(uy) : 1e30f;
        // Compared with a tolerance, as components computed from an angle are rarely exactly
        // equal.
        if (std::fabs(std::fabs(ux) - std::fabs(uy)) < 1e-3f) {
            // A diagonal puts the box's corner on p, as TeX's "above right" anchors at south west.
            c = {p.X + (ux > 0 ? w : -w), p.Y + (uy > 0 ? h : -h)};
        } else {
            // The nearer border decides. With half sizes 23 and 8, straight up moves the centre by
            // 8; along (0.6, -0.8) the distances are 38.3 and 10, so it moves by 10, to 6 right
            // and 8 up.
            const float t = std::min(tx, ty);
            c = {p.X + ux * t, p.Y + uy * t};
        }
    }
    traceMorceaux(*canvasCourant, l, c, pose != nullptr ? &pose->tailles : nullptr);
    if (boite != nullptr) {
        // The box handed back is the ink alone, without the gap.
        const float hl = (l.haut + l.bas) / 2;
        *boite = {c.X - l.largeur / 2, c.Y - hl, c.X + l.largeur / 2, c.Y + hl};
    }
}
