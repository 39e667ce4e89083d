// The per-user settings file: dialect, "Straight", recent files, language; and the examples index.
// Remembered element defaults are read by the constructors and written by each kind's EcritDefault.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMemIniFile;

// The settings file as last read, shared by every constructor that takes defaults from it; one for
// the whole program like the other document globals, reset whenever the program writes the file.
struct TReglagesLus;
extern std::shared_ptr<TReglagesLus> cacheReglages;

// The settings file as the element constructors take their defaults from it: read once, and again
// only once it changed (another path, or the file rewritten). Nothing without a settings file, and
// nothing when it cannot be read: an unreadable file means no settings (litReglages reports it).
const TMemIniFile* reglagesLus();

// While one lives, reglagesLus answers the settings file as it was when it was made, without asking
// the disk again at each element: the elements of one load or save take one version of the settings,
// and a diagram of many grounds and arrows costs one stat instead of one each.
class TReglagesFiges {
public:
    TReglagesFiges();
    ~TReglagesFiges();
    TReglagesFiges(const TReglagesFiges&) = delete;
    TReglagesFiges& operator=(const TReglagesFiges&) = delete;

private:
    std::shared_ptr<TReglagesLus> tenus;  // a write in between starts a new cache, which is not frozen
};

// Stores keys into the settings file through ecrit, keeping everything else it holds (comments,
// lines and sections of no use to the program). A file that is no settings at all is first kept
// aside (see prendAvisReglages) and replaced by a new one; a file the program did not write (its
// writer would not give back the same bytes) is first copied aside, then rewritten. Throws ErreurFichier without writing when
// the file cannot be read, and when it cannot be written.
void modifieReglages(const std::function<void(TMemIniFile&)>& ecrit);

// The copy of the settings file that the last writes had to keep aside, once, for the host to tell
// the user; empty when there was none.
std::string prendAvisReglages();
// The same, as the sentence that tells the user why the copy was kept and where; empty when none.
std::string prendTexteAvisReglages();

// Start-up reading. Sets modeTikz, straight, symbolesSimples and codeLangue when the settings file exists
// (codeLangue must already hold the system's language) and answers the recent files, most recent first.
// Throws ErreurFichier when the file exists but cannot be read: the host warns once and goes on with the
// defaults, which is what the program then uses.
std::vector<std::string> litReglages();
// Closing writing: dialect, "Straight", the simple symbols, the recent files and the language, each only
// where the file would not read back as the value (langueParDefaut: the language a file without one
// gives). Writes nothing when nothing changed, and when the file cannot be read (that was reported at
// start-up). Throws ErreurFichier when it cannot be written.
void ecritReglages(const std::vector<std::string>& fichiersRecents, const std::string& langueParDefaut = "");

// Options of the editor's window (which panels are shown), read and written one at a time in the
// settings file, so that a choice is kept as soon as it is made. A missing file or key gives defaut.
bool litOptionFenetre(const std::string& cle, bool defaut);
void ecritOptionFenetre(const std::string& cle, bool valeur);  // throws ErreurFichier
int litEntierFenetre(const std::string& cle, int defaut);
void ecritEntierFenetre(const std::string& cle, int valeur);  // throws ErreurFichier
// A text of one line (the window's geometry and layout, encoded by the host); empty without one.
std::string litTexteFenetre(const std::string& cle);
void ecritTexteFenetre(const std::string& cle, const std::string& valeur);  // throws ErreurFichier

// Seconds a TeX chain of the preview or of an exported PDF or SVG may run: "TimeLimit" of [Latex],
// 30 without it or when it is no whole number of seconds from 1 to 3600 (a large picture may need
// more than the default on a slow machine).
int litDelaiTex();

struct TExemple {
    int index;          // menu item, 0 to 10
    std::string nom;    // file name relative to the examples folder
    std::string texte;  // caption of the menu item
    std::string texteAnglais;  // its caption under the English interface: texte when the index has none
};
// Entries of "Exemples.ini" in dossierExemples (with a trailing separator); empty when it is absent.
std::vector<TExemple> litExemples(const std::string& dossierExemples);
