// The in-memory ini layer shared by diagram files, the settings file and the examples index.
//
// Load a whole file, answer typed reads with a default, take typed writes, write the whole content
// back on request. Text inside the layer is UTF-8; the file's own encoding (byte-order mark, UTF-8
// without one, or Windows-1252) is found on loading and kept on writing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/erreur_fichier.h"

enum class EncodageIni { Cp1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

// The most sections a file may hold for the program to read it. The size limit of a file does not
// bound what it makes the program build: a bare header of a few bytes becomes a whole element.
constexpr std::size_t sectionsMaximalesLues = 1'000'000;

class TMemIniFile {
public:
    // Loads the file at chemin; a missing file gives an empty layer. Throws ErreurFichier when the
    // file exists but cannot be read, or holds more than sectionsMaximalesLues sections.
    explicit TMemIniFile(std::string chemin);
    // A layer parsed from raw file bytes, written back (if ever) to chemin.
    static TMemIniFile depuisOctets(std::string octets, std::string chemin = "");
    // An empty layer that writes to chemin in the encoding the bytes of the file there show: for a
    // file rewritten whole, which needs no parsing. Written section after section and key after key,
    // as a diagram is, it builds the file's text as it goes (see Fflux).
    static TMemIniFile videAvecEncodageDe(std::string_view octets, std::string chemin);

    std::vector<std::string> ReadSections() const;
    // The sections in file order, erased ones included, without copying their names: NomSection
    // answers an empty name for an erased section. Names stay valid until the layer changes.
    std::size_t NombreSections() const { return Fsections.size(); }
    std::string_view NomSection(std::size_t i) const;
    // Empties the layer, keeping its path and encoding: for a file rewritten whole.
    void Clear();
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view cle) const;
    void EraseSection(std::string_view section);

    std::string ReadString(std::string_view section, std::string_view cle, const std::string& defaut) const;
    int ReadInteger(std::string_view section, std::string_view cle, int defaut) const;
    bool ReadBool(std::string_view section, std::string_view cle, bool defaut) const;
    double ReadFloat(std::string_view section, std::string_view cle, double defaut) const;

    void WriteString(std::string_view section, std::string_view cle, std::string_view valeur);
    void WriteInteger(std::string_view section, std::string_view cle, int valeur);
    void WriteBool(std::string_view section, std::string_view cle, bool valeur);
    void WriteFloat(std::string_view section, std::string_view cle, double valeur);

    // Writes the content to the file it was loaded from, through a temporary file renamed over it,
    // so a failed write leaves the previous file whole. Throws ErreurFichier.
    void UpdateFile();
    // The bytes UpdateFile would write.
    std::string octets() const;

    const std::string& chemin() const { return Fchemin; }
    // False for content that is no ini text at all (lines, but not one section, or zero bytes as
    // UTF-16 without its mark has): whoever rewrites such a file should keep the original first.
    bool compris() const { return Fcompris; }
    EncodageIni encodage() const { return Fencodage; }

private:
    // Every name, value and kept line is a stretch of Ftexte: the text loaded, followed by what was
    // written since. A file of any size thus takes one block for its text, and a value rewritten
    // leaves its old bytes behind, unused.
    struct Plage {
        std::uint32_t debut = 0;
        std::uint32_t longueur = 0;
    };
    // A key, or a line the layer keeps without reading it (a comment, a line without "=", a repeated
    // key), written back as it was: libre, with the line in valeur.
    struct Cle {
        Plage nom;
        Plage valeur;
        bool libre = false;
    };
    // The keys of a section are Fcles[premiere, premiere + nombre), with room up to premiere + place:
    // a file's sections lie one after the other, and a section that grows elsewhere than at the end
    // moves to the end with room to spare, as a vector would.
    struct Section {
        Plage nom;
        std::uint32_t premiere = 0;
        std::uint32_t nombre = 0;
        std::uint32_t place = 0;
        bool effacee = false;  // left in place, so that positions held elsewhere stay right
        bool indexee = false;  // its keys are in FindexCles
        // One bit per key, picked by its compared name: a name whose bit is clear is not there, and
        // a key read or written for the first time needs no search.
        std::uint64_t signature = 0;
    };
    TMemIniFile() = default;
    void charge(std::string octets);
    void analyse();
    std::string_view vue(Plage p) const { return std::string_view(Ftexte).substr(p.debut, p.longueur); }
    Plage plageDe(std::string_view dansTexte) const;
    Plage ajouteTexte(std::string_view s);
    bool dansTexte(std::string_view s) const;
    std::optional<std::size_t> chercheSection(std::string_view nom) const;
    void placeSection(std::size_t s);
    Section& ajouteSection(Plage nom);
    void indexeSection(std::size_t s);
    void ajouteCle(std::size_t s, const Cle& c);
    std::optional<std::size_t> positionSection(std::string_view section) const;
    std::optional<std::uint32_t> positionCle(std::size_t s, std::string_view cle) const;
    std::optional<Plage> valeurDe(std::string_view section, std::string_view cle) const;
    bool ecritEnFlux(std::string_view section, std::string_view cle, std::string_view valeur);
    void quitteFlux();
    Cle& cleAEcrire(std::string_view section, std::string_view cle);
    std::string texte() const;
    std::pair<std::string, EncodageIni> encode() const;

    std::string Fchemin;
    EncodageIni Fencodage = EncodageIni::Cp1252;  // Cp1252 also stands for a new or pure-ASCII file
    std::string Ftexte;
    std::vector<Section> Fsections;
    std::vector<Cle> Fcles;
    // Open addressing on the compared form of the names: position + 1 of a section, 0 for a free
    // slot. An erased section keeps its slot, skipped by every search, until the table grows.
    std::vector<std::uint32_t> FtableSections;
    std::size_t FoccupeesSections = 0;
    // Keys of the large sections only (a search through a few keys is cheaper than hashing): the
    // section's position and the key's compared name -> position among the section's keys.
    std::unordered_map<std::string, std::uint32_t> FindexCles;
    // The section found last, by its name as asked, and where in it the last key was: an element's
    // keys are read and written one after the other in file order, and neither needs a search again.
    // Forgotten when a section is erased or the layer emptied.
    mutable std::optional<std::size_t> FderniereSection;
    mutable std::string FnomDerniereSection;
    mutable std::uint32_t FcurseurCle = 0;
    // Lines before the first section, and those of repeated sections (which reading ignores),
    // written back before and after the sections so that nothing the user wrote is lost.
    std::vector<Plage> Fpreface;
    std::vector<Plage> Fepilogue;
    bool Fcompris = true;
    // A layer started empty is written in order: while each write adds a new key at the end of the
    // last section, or starts a new section, Ftexte is the file's text itself, ending with the blank
    // line after the last section, and Fcles stays empty; a section knows where its keys start
    // (premiere) and which names it has (signature, FclesFlux for the last one). Any other change
    // parses that text into the usual form first. Names and values that would not read back as
    // written (line breaks, blanks at either end, "=" in a key name) end it the same way.
    bool Fflux = false;
    std::vector<Plage> FclesFlux;
};
