// Labels that keep the picture from compiling: the braces and `$` the editor checks before TeX, the
// element a TeX error names, and the name a message gives the element.
#include "latex/libelles_fautifs.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "model/voltaroker.h"

namespace {

struct CasDefaut {
    const char* libelle;
    DefautLibelle defaut;
};

TEST(DefautLibelle, BracesAndDollarsPairUpEscapesDoNotCount) {
    const CasDefaut cas[] = {
        {"", DefautLibelle::aucun},
        {"R_1", DefautLibelle::aucun},
        {"$\\frac{1}{2}$", DefautLibelle::aucun},
        {"$\\frac{1$", DefautLibelle::accoladeOuverte},
        {"$u_{R$}", DefautLibelle::aucun},  // TeX's business, not the pairing's
        {"a}b{", DefautLibelle::accoladeFermante},
        {"$x", DefautLibelle::dollar},
        {"$a$ et $b", DefautLibelle::dollar},
        {"10\\$", DefautLibelle::aucun},
        {"\\{x", DefautLibelle::aucun},
        {"x\\}", DefautLibelle::aucun},
        {"a\\\\{b", DefautLibelle::accoladeOuverte},  // a line break, then a real brace
        {"\\\\$", DefautLibelle::dollar},
        {"fin\\", DefautLibelle::aucun},
    };
    for (const CasDefaut& c : cas) EXPECT_EQ(defautLibelle(c.libelle), c.defaut) << c.libelle;
}

class LibellesFautifs : public DocumentTest {
protected:
    TDipole* dipole(const char* nom, const char* tension = "") {
        auto d = TDipole::Create(dR);
        d->Fnom = nom;
        d->tension = tension;
        return ajoute(std::move(d));
    }
};

TEST_F(LibellesFautifs, TheFirstUnpairedLabelOfTheDiagramWithItsElementsName) {
    EXPECT_EQ(libelleDesequilibre().objet, nullptr) << "empty diagram";
    dipole("$R_1$", "$u$");
    TDipole* fautif = dipole("$R_2$", "$\\frac{1$");
    dipole("$C", "");
    const TLibelleFautif f = libelleDesequilibre();
    ASSERT_EQ(f.objet, fautif);
    EXPECT_EQ(f.libelle, "$\\frac{1$");
    EXPECT_EQ(f.defaut, DefautLibelle::accoladeOuverte);
    EXPECT_EQ(nomElement(*f.objet, f.libelle), "R2");
    // The name itself at fault: the message cannot name the element by it.
    fautif->tension = "";
    const TLibelleFautif g = libelleDesequilibre();
    ASSERT_NE(g.objet, nullptr);
    EXPECT_EQ(g.libelle, "$C");
    EXPECT_EQ(nomElement(*g.objet, g.libelle), "");
    // Commands are no part of a name; letters beyond ASCII are.
    TDipole* grec = dipole("$\\Omega_{é}2$");
    EXPECT_EQ(nomElement(*grec, ""), "é2");
}

// TeX's message names the command it stopped on; the label on that document line that holds it is
// the one at fault, unless two elements' labels do.
TEST_F(LibellesFautifs, TheElementATexErrorNames) {
    TDipole* r = dipole("$R$", "$\\pasDeTelle{1}$");
    TDipole* c = dipole("$C$", "$u_C$");
    const std::string ligne =
        "\\draw (0,0) to [R,l=$R$,v=$\\pasDeTelle{1}$] (2,0) to [C,l=$C$,v=$u_C$] (4,0);";
    const std::string message =
        "! Undefined control sequence.\n<argument> \\pasDeTelle\nl.12 \\draw (0,0) to";
    const TLibelleFautif f = libelleDeLErreur(ligne, message);
    EXPECT_EQ(f.objet, r);
    EXPECT_EQ(f.libelle, "$\\pasDeTelle{1}$");
    // Only whole commands: \pasDeTelleCommande is another one.
    EXPECT_EQ(libelleDeLErreur(ligne, "! Undefined control sequence.\n\\pasDeTelleCommande").objet, nullptr);
    // A label that is not on the line TeX stopped at is not the one.
    EXPECT_EQ(libelleDeLErreur("\\draw (0,0) -- (1,0);", message).objet, nullptr);
    // Two elements with the command: no telling which.
    c->tension = "$\\pasDeTelle{2}$";
    EXPECT_EQ(libelleDeLErreur(ligne + " $\\pasDeTelle{2}$", message).objet, nullptr);
}

}  // namespace
