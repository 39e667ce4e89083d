// Temporary: definitions that let the core link while the LaTeX files are being written.
#include <stdexcept>

#include "latex/latex.h"
#include "model/voltaroker.h"

namespace {
[[noreturn]] void pasEncore() { throw std::logic_error("LaTeX generation not built yet"); }
}  // namespace

std::string TObjet::getCodeBorne(int) { pasEncore(); }
std::string TObjet::DessineCircuitikz() { pasEncore(); }
std::string TObjet::TexteCircuitikz(int) { pasEncore(); }
void TObjet::ChercheNoeuds() { pasEncore(); }
std::string TObjet::labelOffsetLatex() const { pasEncore(); }
std::string TObjet::getNomBorne() { pasEncore(); }
void TObjet::setNomObjet(const std::string&) { pasEncore(); }
void TNoeud::EcritLatex() const { pasEncore(); }
std::string TNoeud::TexteCircuitikz() const { pasEncore(); }

std::string TDipole::getCodeBorne(int) { pasEncore(); }
void TDipole::EcritLatex() { pasEncore(); }
std::string TDipole::DessineCircuitikz() { pasEncore(); }
std::string TDipole::TexteCircuitikz(int) { pasEncore(); }
std::string TTripole::getCodeBorne(int) { pasEncore(); }
void TTripole::EcritLatex() { pasEncore(); }
std::string TTripole::DessineCircuitikz() { pasEncore(); }
std::string TTripole::TexteCircuitikz(int) { pasEncore(); }
std::string TQuadripole::getCodeBorne(int) { pasEncore(); }
void TQuadripole::EcritLatex() { pasEncore(); }
std::string TQuadripole::DessineCircuitikz() { pasEncore(); }
std::string TQuadripole::TexteCircuitikz(int) { pasEncore(); }
std::string TMonopole::getCodeBorne(int) { pasEncore(); }
void TMonopole::EcritLatex() { pasEncore(); }
std::string TMonopole::TexteCircuitikz(int) { pasEncore(); }
void TMonopole::ChercheNoeuds() { pasEncore(); }
std::string TCarrefour::getCodeBorne(int) { pasEncore(); }
void TCarrefour::EcritLatex() { pasEncore(); }
std::string TCarrefour::DessineCircuitikz() { pasEncore(); }
std::string TCarrefour::TexteCircuitikz(int) { pasEncore(); }
void TCarrefour::ChercheNoeuds() { pasEncore(); }
std::string TTexte::getCodeBorne(int) { pasEncore(); }
void TTexte::EcritLatex() { pasEncore(); }
std::string TTexte::DessineCircuitikz() { pasEncore(); }
void TTexte::ChercheNoeuds() { pasEncore(); }
void Tlien::EcritLatex() { pasEncore(); }
std::string Tlien::TexteCircuitikz(int) { pasEncore(); }
void Tlien::ChercheNoeuds() { pasEncore(); }
std::string TTension::getCodeBorne(int) { pasEncore(); }
void TTension::EcritLatex() { pasEncore(); }
std::string TTension::DessineCircuitikz() { pasEncore(); }
void TTension::ChercheNoeuds() { pasEncore(); }
void TFrame::EcritLatex() { pasEncore(); }
std::string TFrame::DessineCircuitikz() { pasEncore(); }

TPuitsTexte puitsPressePapier;
void preparerNoeuds() { pasEncore(); }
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
