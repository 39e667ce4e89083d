// Temporary: definitions that let the core link while the persistence files are being written.
#include <stdexcept>

#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {
// Throws std::logic_error, which is no std::runtime_error, so a handler for ErreurFichier lets it
// through. Being noreturn, it allows the bodies below to end without a return value, even where
// they promise a string or a vector.
[[noreturn]] void pasEncore() { throw std::logic_error("persistence not built yet"); }
}  // namespace

// Unlike its neighbours this one does its work: path "a.ini" and reason "denied" give the message
// "a.ini: denied", and both parts are also kept apart.
ErreurFichier::ErreurFichier(const std::string& c, const std::string& r)
    : std::runtime_error(c + ": " + r), Fchemin(c), Fraison(r) {}
TMemIniFile::TMemIniFile(std::string) { pasEncore(); }
TMemIniFile TMemIniFile::depuisOctets(const std::string&, std::string) { pasEncore(); }
std::vector<std::string> TMemIniFile::ReadSections() const { pasEncore(); }
bool TMemIniFile::SectionExists(const std::string&) const { pasEncore(); }
void TMemIniFile::EraseSection(const std::string&) { pasEncore(); }
std::string TMemIniFile::ReadString(const std::string&, const std::string&, const std::string&) const { pasEncore(); }
int TMemIniFile::ReadInteger(const std::string&, const std::string&, int) const { pasEncore(); }
bool TMemIniFile::ReadBool(const std::string&, const std::string&, bool) const { pasEncore(); }
double TMemIniFile::ReadFloat(const std::string&, const std::string&, double) const { pasEncore(); }
void TMemIniFile::WriteString(const std::string&, const std::string&, const std::string&) { pasEncore(); }
void TMemIniFile::WriteInteger(const std::string&, const std::string&, int) { pasEncore(); }
void TMemIniFile::WriteBool(const std::string&, const std::string&, bool) { pasEncore(); }
void TMemIniFile::WriteFloat(const std::string&, const std::string&, double) { pasEncore(); }
void TMemIniFile::UpdateFile() { pasEncore(); }
std::string TMemIniFile::octets() const { pasEncore(); }

void TObjet::EcritEnTete(TMemIniFile&, const std::string&) const { pasEncore(); }
void TObjet::LitFichier(TMemIniFile&, const std::string&) { pasEncore(); }
// Takes a class name and defines its two file methods; the class must already declare both with
// these exact parameters. The expansion ends on a closing brace, so its uses need no semicolon.
#define STUB_FICHIER(T)                                                 \
    void T::EcritFichier(TMemIniFile&, int) { pasEncore(); }           \
    void T::LitFichier(TMemIniFile&, const std::string&) { pasEncore(); }
STUB_FICHIER(TDipole)
STUB_FICHIER(TTripole)
STUB_FICHIER(TQuadripole)
STUB_FICHIER(TMonopole)
STUB_FICHIER(TCarrefour)
STUB_FICHIER(TTexte)
STUB_FICHIER(Tlien)
STUB_FICHIER(TTension)
STUB_FICHIER(TFrame)
void TDipole::EcritDefault() { pasEncore(); }
// EcritDefault stays out of the macro, which would also define it for TCarrefour, TTexte, Tlien
// and TFrame.
void TTripole::EcritDefault() { pasEncore(); }
void TQuadripole::EcritDefault() { pasEncore(); }
void TMonopole::EcritDefault() { pasEncore(); }
void TTension::EcritDefault() { pasEncore(); }

void OuvreFichier(const std::string&) { pasEncore(); }
void OuvreOctets(const std::string&) { pasEncore(); }
std::string SauveFichier(const std::string&) { pasEncore(); }
std::string octetsDiagramme() { pasEncore(); }
std::string cheminPst(const std::string&) { pasEncore(); }
// This function and the two after it are also defined in reglages.cpp, so a program can link only
// one of the two files.
std::vector<std::string> litReglages() { pasEncore(); }
void ecritReglages(const std::vector<std::string>&) { pasEncore(); }
std::vector<TExemple> litExemples(const std::string&) { pasEncore(); }
