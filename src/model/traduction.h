// Translation tables of the windows' fixed texts: plain data, applied to the widgets by the GUI.
//
// Each window carries a resource: per language code, lines "source=translation". A shown text that
// is exactly the key of a line is displayed as its value (first line wins); any other text stays.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TLigneTraduction {
    std::string source;
    std::string texte;
};
using TTableTraduction = std::vector<TLigneTraduction>;
using TRessourceTraduction = std::map<std::string, TTableTraduction>;

// The text shown for a source text under a table.
std::string traduitTexte(const TTableTraduction& table, const std::string& source);
// The source text of a shown text: the key of the first line whose value it is, else the text itself.
std::string texteSource(const TTableTraduction& table, const std::string& affiche);
