// Reading and writing a whole diagram file (".pst"): one section per element, in list order.
#pragma once

#include <string>

// Replaces the open diagram by the file's content (a missing file gives an empty diagram). Throws
// ErreurFichier when the file exists but cannot be read.
void OuvreFichier(const std::string& chemin);
// Same, from the bytes of a file already in memory.
void OuvreOctets(const std::string& octets);

// Writes the open diagram; the extension becomes ".pst". Answers the path written. Throws
// ErreurFichier naming the path and the reason; the previous file is then left as it was.
std::string SauveFichier(const std::string& chemin);
// The bytes SauveFichier would write for a new file.
std::string octetsDiagramme();

// Path with its extension replaced by ".pst" (added when it has none).
std::string cheminPst(const std::string& chemin);
