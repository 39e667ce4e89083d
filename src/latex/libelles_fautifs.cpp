/*
 * Finds the element whose label stops LaTeX, either by counting braces and dollars before TeX runs
 * or by matching TeX's error line and message against the labels afterwards. Both searches walk
 * listeObjets in order, read each element's texts through libelles and store defautLibelle's
 * verdict in the result. That result points into the list, so it holds only while the element
 * lives.
 */
#include "latex/libelles_fautifs.h"

#include <array>
#include <cctype>

#include "model/voltaroker.h"

namespace {

// The texts of an element that go into the picture as LaTeX.
std::array<const std::string*, 3> libelles(const TObjet& o) {
    // Pointers into the element itself, with null for a text it lacks, so callers test before
    // reading.
    if (const auto* d = dynamic_cast<const TDipole*>(&o)) return {&o.Fnom, &d->tension, &d->courant};
    return {&o.Fnom, nullptr, nullptr};
}

bool lettre(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// One of the commands of the label ("\frac", "\omega") stands in the message as a whole command.
bool nommeUneCommande(const std::string& libelle, const std::string& message) {
    for (std::size_t i = 0; i < libelle.size(); ++i) {
        if (libelle[i] != '\\') continue;
        std::size_t fin = i + 1;
        while (fin < libelle.size() && lettre(libelle[fin])) ++fin;
        if (fin == i + 1) {
            // Skips the escaped character too: in "\\frac" written after a line break's first
            // backslash, the second must not start a command.
            ++i;
            continue;
        }
        const std::string commande = libelle.substr(i, fin - i);
        // Tries later occurrences as well: "\in" is refused inside "\int" but may stand whole
        // further on.
        for (std::size_t p = message.find(commande); p != std::string::npos;
             p = message.find(commande, p + 1))
            if (p + commande.size() == message.size() || !lettre(message[p + commande.size()])) return true;
        i = fin - 1;
    }
    return false;
}

}  // namespace

DefautLibelle defautLibelle(const std::string& texte) {
    int profondeur = 0;
    bool math = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\\') {
            ++i;  // the character after a backslash is a command's, or the character itself
            continue;
        }
        if (c == '{') ++profondeur;
        // Order counts, not just totals: "}{" drops to -1 at once.
        if (c == '}' && --profondeur < 0) return DefautLibelle::accoladeFermante;
        if (c == '$') math = !math;
    }
    if (profondeur > 0) return DefautLibelle::accoladeOuverte;
    return math ? DefautLibelle::dollar : DefautLibelle::aucun;
}

TLibelleFautif libelleDesequilibre() {
    for (int i = 0; i < listeObjets.Count(); ++i) {
        TObjet* o = listeObjets[i];
        for (const std::string* l : libelles(*o)) {
            if (l == nullptr) continue;
            const DefautLibelle d = defautLibelle(*l);
            if (d != DefautLibelle::aucun) return {o, *l, d};
        }
    }
    return {};
}

TLibelleFautif libelleDeLErreur(const std::string& ligne, const std::string& message) {
    TLibelleFautif trouve;
    for (int i = 0; i < listeObjets.Count(); ++i) {
        TObjet* o = listeObjets[i];
        for (const std::string* l : libelles(*o)) {
            // An empty label would be found in every line.
            if (l == nullptr || l->empty() || ligne.find(*l) == std::string::npos) continue;
            if (!nommeUneCommande(*l, message)) continue;
            // Two matching labels of one element are no conflict; the later replaces the earlier.
            if (trouve.objet != nullptr && trouve.objet != o) return {};  // two elements: no telling
            trouve = {o, *l, defautLibelle(*l)};
        }
    }
    return trouve;
}

std::string nomElement(const TObjet& o, const std::string& fautif) {
    if (o.Fnom == fautif) return {};
    std::string nom;
    for (std::size_t i = 0; i < o.Fnom.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(o.Fnom[i]);
        if (c == '\\') {
            // A command's own letters are no part of the name.
            while (i + 1 < o.Fnom.size() && std::isalpha(static_cast<unsigned char>(o.Fnom[i + 1]))) ++i;
            continue;
        }
        // Bytes from 0x80 up belong to UTF-8 letters and stay, so accented names remain whole.
        if (std::isalnum(c) || c >= 0x80) nom += static_cast<char>(c);
    }
    return nom;
}
