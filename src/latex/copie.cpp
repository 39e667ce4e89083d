// Each copy runs the export command as the command line does, then puts its comment lines into the
// interface language through a table of whole lines. Only the lines the exporter writes as comments
// are looked up: in a picture, those before \begin{pspicture}, so that no element's text is touched.
#include "latex/copie.h"

#include <array>
#include <vector>

#include "latex/autonome.h"
#include "latex/latex.h"

namespace {

struct TCommentaire {
    const char* francais;
    const char* anglais;
};

constexpr std::array<TCommentaire, 8> commentaires{{
    {"% Définition interrupteur commandé", "% Definition of the controlled switch"},
    {"% fin interrupteur", "% end of the controlled switch"},
    {"% Options possibles", "% Options you may set"},
    {R"(%\psset[arrowlength=1.4] par défaut)", R"(%\psset[arrowlength=1.4] by default)"},
    {R"(%\psset[arrowinset=0.4] par défaut)", R"(%\psset[arrowinset=0.4] by default)"},
    {"%Remplacer l= par l_= pour changer la position des étiquettes",
     "%Replace l= with l_= to put the labels on the other side"},
    {R"(%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:})",
     R"(%Without it babel's shorthands break the pictures; \shorthandoff{;?!:} then \shorthandon{;?!:} also work)"},
    {"% 1 cm par défaut", "% 1 cm by default"},
}};

std::string traduitLigne(const std::string& ligne, LangueCommentaires langue) {
    if (langue == LangueCommentaires::francais) return ligne;
    for (const TCommentaire& c : commentaires)
        if (ligne == c.francais) return c.anglais;
    return ligne;
}

// The lines of texte, those before the first line equal to fin (all of them when fin is empty)
// through the table.
std::vector<std::string> lignesTraduites(const std::string& texte, LangueCommentaires langue,
                                         const std::string& fin) {
    std::vector<std::string> lignes;
    bool commentaires = true;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t bout = texte.find('\n', debut);
        const std::string ligne = texte.substr(debut, bout == std::string::npos ? bout : bout - debut);
        if (!fin.empty() && ligne.rfind(fin, 0) == 0) commentaires = false;
        lignes.push_back(commentaires ? traduitLigne(ligne, langue) : ligne);
        if (bout == std::string::npos) return lignes;
        debut = bout + 1;
    }
}

}  // namespace

std::string commentaireCompilationPST(LangueCommentaires langue) {
    switch (langue) {
        case LangueCommentaires::francais:
            return "% À compiler avec latex, puis dvips : pdflatex demanderait -shell-escape et d'autres "
                   "paquets";
        case LangueCommentaires::anglais:
            return "% Compile with latex, then dvips: pdflatex would need -shell-escape and more packages";
    }
    return "";
}

void preambulePSTCopie(LangueCommentaires langue) {
    listeLatex = lignesTraduites(texteDe(preambulePST), langue, "");
    listeLatex.insert(listeLatex.begin(), commentaireCompilationPST(langue));
    versPressePapier();
}

void preambuleTikzCopie(LangueCommentaires langue) {
    listeLatex = lignesTraduites(texteDe(preambuleTikz), langue, "");
    versPressePapier();
}

void schemaPSTCopie(LangueCommentaires langue) {
    listeLatex = lignesTraduites(texteDe(schemaPST), langue, R"(\begin{pspicture})");
    versPressePapier();
}
