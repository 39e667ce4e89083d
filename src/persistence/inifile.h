// The in-memory ini layer shared by diagram files, the settings file and the examples index.
//
// Load a whole file, answer typed reads with a default, take typed writes, write the whole content
// back on request. Text inside the layer is UTF-8; the file's own encoding (byte-order mark, UTF-8
// without one, or Windows-1252) is found on loading and kept on writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/erreur_fichier.h"

enum class EncodageIni { Cp1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

class TMemIniFile {
public:
    // Loads the file at chemin; a missing file gives an empty layer. Throws ErreurFichier when the
    // file exists but cannot be read.
    explicit TMemIniFile(std::string chemin);
    // A layer parsed from raw file bytes, written back (if ever) to chemin.
    static TMemIniFile depuisOctets(const std::string& octets, std::string chemin = "");

    std::vector<std::string> ReadSections() const;
    // Empties the layer, keeping its path and encoding: for a file rewritten whole.
    void Clear();
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& cle) const;
    void EraseSection(const std::string& section);

    std::string ReadString(const std::string& section, const std::string& cle,
                           const std::string& defaut) const;
    int ReadInteger(const std::string& section, const std::string& cle, int defaut) const;
    bool ReadBool(const std::string& section, const std::string& cle, bool defaut) const;
    double ReadFloat(const std::string& section, const std::string& cle, double defaut) const;

    void WriteString(const std::string& section, const std::string& cle, const std::string& valeur);
    void WriteInteger(const std::string& section, const std::string& cle, int valeur);
    void WriteBool(const std::string& section, const std::string& cle, bool valeur);
    void WriteFloat(const std::string& section, const std::string& cle, double valeur);

    // Writes the content to the file it was loaded from, through a temporary file renamed over it,
    // so a failed write leaves the previous file whole. Throws ErreurFichier.
    void UpdateFile();
    // The bytes UpdateFile would write.
    std::string octets() const;

    const std::string& chemin() const { return Fchemin; }
    // False for content that is no ini text at all (lines, but not one section): whoever rewrites
    // such a file should keep the original first.
    bool compris() const { return Fcompris; }
    EncodageIni encodage() const { return Fencodage; }

private:
    // A key, or a line the layer keeps without reading it (a comment, a line without "=", a repeated
    // key), written back as it was: libre, with the line in valeur.
    struct Cle {
        std::string nom;
        std::string valeur;
        bool libre = false;
    };
    struct Section {
        std::string nom;
        std::vector<Cle> cles;
        // Compared name -> position in cles; built only once the section grows large, as a search
        // through a few keys is cheaper than hashing.
        std::unordered_map<std::string, std::size_t> index;
        bool effacee = false;

        std::optional<std::size_t> position(std::string_view cle) const;
        // The key's value, the key being added at the end when new; answers whether it was new.
        std::pair<std::string*, bool> place(std::string_view cle);
    };
    TMemIniFile() = default;
    void charge(std::string_view octets);
    void analyse(std::string_view texteUtf8);
    Section& ajouteSection(std::string_view nom);
    std::optional<std::size_t> positionSection(const std::string& section) const;
    const Section* trouveSection(const std::string& section) const;
    const Cle* trouve(const std::string& section, const std::string& cle) const;
    std::string& valeurAEcrire(const std::string& section, const std::string& cle);
    std::string texte() const;
    std::pair<std::string, EncodageIni> encode() const;

    std::string Fchemin;
    EncodageIni Fencodage = EncodageIni::Cp1252;  // Cp1252 also stands for a new or pure-ASCII file
    std::vector<Section> Fsections;               // erased sections stay, marked, so indexes hold
    std::unordered_map<std::string, std::size_t> FindexSections;  // compared name -> position
    // The section found last, by its name as asked: an element's keys are read and written one after
    // the other, and the same name needs no hashing again. Positions stay right until a section is
    // erased or the layer emptied, which forget it.
    mutable std::optional<std::size_t> FderniereSection;
    mutable std::string FnomDerniereSection;
    // Lines before the first section, and those of repeated sections (which reading ignores),
    // written back before and after the sections so that nothing the user wrote is lost.
    std::vector<std::string> Fpreface;
    std::vector<std::string> Fepilogue;
    bool Fcompris = true;
};
