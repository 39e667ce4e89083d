// Temporary: definitions that let the core link while the CircuiTikZ emission is being written.
#include <stdexcept>

#include "model/voltaroker.h"

namespace {
// Local to this file through the unnamed namespace, with a message that tells which emission was
// called. As it never returns, the stubs below need no std::string to give back.
[[noreturn]] void pasEncore() { throw std::logic_error("CircuiTikZ emission not built yet"); }
}  // namespace
// The int parameters below stay unnamed because no body reads them; their type must still match
// the declaration for the definition to be accepted as that member.
std::string TObjet::DessineCircuitikz() { pasEncore(); }
std::string TObjet::TexteCircuitikz(int) { pasEncore(); }
std::string TDipole::DessineCircuitikz() { pasEncore(); }
std::string TDipole::TexteCircuitikz(int) { pasEncore(); }
std::string TTripole::DessineCircuitikz() { pasEncore(); }
std::string TTripole::TexteCircuitikz(int) { pasEncore(); }
std::string TQuadripole::DessineCircuitikz() { pasEncore(); }
std::string TQuadripole::TexteCircuitikz(int) { pasEncore(); }
std::string TMonopole::TexteCircuitikz(int) { pasEncore(); }
std::string TCarrefour::DessineCircuitikz() { pasEncore(); }
std::string TCarrefour::TexteCircuitikz(int) { pasEncore(); }
std::string TTexte::DessineCircuitikz() { pasEncore(); }
std::string Tlien::TexteCircuitikz(int) { pasEncore(); }
std::string TTension::DessineCircuitikz() { pasEncore(); }
std::string TFrame::DessineCircuitikz() { pasEncore(); }
