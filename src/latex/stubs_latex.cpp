// Temporary: definitions that let the core link while the LaTeX files are being written.
#include <stdexcept>

#include "latex/latex.h"
#include "model/voltaroker.h"

namespace {
// Each stub below ends in this one throw, so the program links but a call to any of them raises
// std::logic_error. Marking it [[noreturn]] lets the stubs that return a std::string or an int
// have no return statement. The unnamed namespace keeps the function local, so the same name can
// be used elsewhere with another message.
[[noreturn]] void pasEncore() { throw std::logic_error("LaTeX generation not built yet"); }
}  // namespace

// A non-inline member function may be defined once in the program, so a stub has to go when the
// real definition is linked in.
std::string TObjet::getCodeBorne(int) { pasEncore(); }
void TObjet::ChercheNoeuds() { pasEncore(); }
std::string TObjet::labelOffsetLatex() const { pasEncore(); }
std::string TObjet::getNomBorne() { pasEncore(); }
void TObjet::setNomObjet(const std::string&) { pasEncore(); }
void TNoeud::EcritLatex() const { pasEncore(); }
std::string TNoeud::TexteCircuitikz() const { pasEncore(); }

std::string TDipole::getCodeBorne(int) { pasEncore(); }
void TDipole::EcritLatex() { pasEncore(); }
std::string TTripole::getCodeBorne(int) { pasEncore(); }
void TTripole::EcritLatex() { pasEncore(); }
std::string TQuadripole::getCodeBorne(int) { pasEncore(); }
void TQuadripole::EcritLatex() { pasEncore(); }
std::string TMonopole::getCodeBorne(int) { pasEncore(); }
void TMonopole::EcritLatex() { pasEncore(); }
void TMonopole::ChercheNoeuds() { pasEncore(); }
std::string TCarrefour::getCodeBorne(int) { pasEncore(); }
void TCarrefour::EcritLatex() { pasEncore(); }
void TCarrefour::ChercheNoeuds() { pasEncore(); }
std::string TTexte::getCodeBorne(int) { pasEncore(); }
void TTexte::EcritLatex() { pasEncore(); }
void TTexte::ChercheNoeuds() { pasEncore(); }
void Tlien::EcritLatex() { pasEncore(); }
void Tlien::ChercheNoeuds() { pasEncore(); }
std::string TTension::getCodeBorne(int) { pasEncore(); }
void TTension::EcritLatex() { pasEncore(); }
void TTension::ChercheNoeuds() { pasEncore(); }
void TFrame::EcritLatex() { pasEncore(); }

// Data, not a function: it is default-initialised here to give the linker its symbol, and reading
// it does not reach pasEncore().
TPuitsTexte puitsPressePapier;
void preparerNoeuds() { pasEncore(); }
// No class checks the signature of a free function: a parameter type differing from the declared
// one would define another overload and leave the declared function unresolved at link time.
int indexNoeud(TPointF, const std::string&) { pasEncore(); }
std::string nomImprimable(const std::string&) { pasEncore(); }
void preambulePST() { pasEncore(); }
void schemaPST() { pasEncore(); }
void preambuleTikz() { pasEncore(); }
void schemaTikz() { pasEncore(); }
void calculeOrigine() { pasEncore(); }
void versPressePapier() { pasEncore(); }
std::string nombreLatex(float) { pasEncore(); }
std::string pointLatex(TPointF) { pasEncore(); }
void ajouteOption(std::string&, const std::string&) { pasEncore(); }
std::string texteMath(const std::string&) { pasEncore(); }
void suiteChemin(TNoeud&, std::string&) { pasEncore(); }
