// The code the editor copies: in French exactly what the command line writes (the PSTricks preamble
// opened by the line that says how to compile it), in English the same lines with English comments.
#include "latex/copie.h"

#include <string>

#include "latex/autonome.h"
#include "schemas_fixture.h"

namespace {

class CopieTest : public SchemaTest {
protected:
    std::string copie(void (*commande)(LangueCommentaires), LangueCommentaires langue) {
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        commande(langue);
        EXPECT_TRUE(listeLatex.empty());
        return texte;
    }
    static std::string diagramme() { return VOLTARO_TEST_DATA "/dipoles.pst"; }
};

TEST_F(CopieTest, FrenchCopiesAreTheCommandLinesTexts) {
    EXPECT_EQ(copie(preambulePSTCopie, LangueCommentaires::francais),
              commentaireCompilationPST(LangueCommentaires::francais) + "\n" + texteDe(preambulePST));
    EXPECT_EQ(copie(preambuleTikzCopie, LangueCommentaires::francais), texteDe(preambuleTikz));
    for (const auto& chemin : tousLesSchemas()) {
        const std::string attendu = exporte(chemin, false);
        EXPECT_EQ(copie(schemaPSTCopie, LangueCommentaires::francais), attendu) << chemin;
    }
}

TEST_F(CopieTest, EnglishPreamblesHaveEnglishComments) {
    EXPECT_EQ(copie(preambulePSTCopie, LangueCommentaires::anglais),
              R"(% Compile with latex, then dvips: pdflatex would need -shell-escape and more packages
\usepackage{siunitx}
\usepackage{pstricks,pst-circ}
\usepackage{auto-pst-pdf}
% Definition of the controlled switch
\makeatletter % Need for anything that contains an @ command
\newCircDipole{interC}%
\def\pst@draw@interC{%
\pspolygon[arrows=-,linewidth=1.5\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0)
\psline[arrows=-,linewidth=1.5\pslinewidth](0.3,0.3)(0.3,-0.3)
\psline[arrows=-](0.3,0.1)(0.6,0.2)
\psline[arrows=-](0.3,0.2)(0.6,0.3)
\pnode(-0.3,0){dipole@1}
\pnode(+0.3,0){dipole@2}}
\makeatother % End of region containing @ commands
% end of the controlled switch
% Options you may set
%\psset{intensitywidth=3\pslinewidth}
%\psset[arrowlength=1.4] by default
%\psset[arrowinset=0.4] by default
%\psset{arrowsize=0.15cm 2})");
    straight = true;
    EXPECT_EQ(copie(preambuleTikzCopie, LangueCommentaires::anglais), R"(\usepackage{tikz}
\usepackage[european,straightvoltages,cuteinductors,siunitx]{circuitikz}
%Replace l= with l_= to put the labels on the other side
\usetikzlibrary{babel}
%Without it babel's shorthands break the pictures; \shorthandoff{;?!:} then \shorthandon{;?!:} also work)");
}

TEST_F(CopieTest, EnglishPictureChangesOnlyItsHeaderComment) {
    std::string attendu = exporte(diagramme(), false);
    const std::string francais = "% 1 cm par défaut\n";
    const std::size_t ou = attendu.find(francais);
    ASSERT_NE(ou, std::string::npos);
    attendu.replace(ou, francais.size(), "% 1 cm by default\n");
    EXPECT_EQ(copie(schemaPSTCopie, LangueCommentaires::anglais), attendu);
}

// No accented letter is left in any English copy, over every diagram: each would be a French word.
TEST_F(CopieTest, EnglishCopiesAreAscii) {
    const auto ascii = [](const std::string& s) {
        for (const char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    };
    EXPECT_TRUE(ascii(copie(preambulePSTCopie, LangueCommentaires::anglais)));
    EXPECT_TRUE(ascii(copie(preambuleTikzCopie, LangueCommentaires::anglais)));
    for (const auto& chemin : tousLesSchemas()) {
        exporte(chemin, false);
        const std::string texte = copie(schemaPSTCopie, LangueCommentaires::anglais);
        // A label may hold any letter: only the lines before the picture are the exporter's own.
        EXPECT_TRUE(ascii(texte.substr(0, texte.find(R"(\begin{pspicture})")))) << chemin;
    }
}

}  // namespace
