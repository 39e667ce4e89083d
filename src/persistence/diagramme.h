// Reading and writing a whole diagram file (".pst"): one section per element, in list order.
#pragma once

#include <string>

#include "persistence/inifile.h"

// A file that can be read but holds something else than a diagram (a LaTeX picture or a binary file
// that shares the ".pst" extension): opening it would lose it at the next save, so it is refused.
class ErreurPasUnDiagramme : public ErreurFichier {
public:
    explicit ErreurPasUnDiagramme(const std::string& chemin);
};

// A diagram is blank (a new or emptied file), or has at least one section named as the program
// names an element's: a kind's letter followed by digits. Other sections and keys may come along.
// The bytes are those of a whole file.
bool estUnDiagramme(const std::string& octets);

// Replaces the open diagram by the file's content (a missing file gives an empty diagram). Throws
// ErreurPasUnDiagramme for a file that is not a diagram and ErreurFichier when the file exists but
// cannot be read; the open diagram then stays as it was. A file whose last save was killed half way is
// first given back the content it had before that save; answers whether it was (the user is to be told).
bool OuvreFichier(const std::string& chemin);
// Same, from the bytes of a file already in memory.
void OuvreOctets(const std::string& octets);

// Writes the open diagram; the extension becomes ".pst". Answers the path written. Throws
// ErreurFichier naming the path and the reason; the previous file is then left as it was. A file
// that is not a diagram is replaced only when named as is (ErreurPasUnDiagramme otherwise).
std::string SauveFichier(const std::string& chemin);
// The bytes SauveFichier would write for a new file.
std::string octetsDiagramme();

// Path with its extension replaced by ".pst" (added when it has none).
std::string cheminPst(const std::string& chemin);
