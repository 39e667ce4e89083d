// The helpers of the PSTricks emission that its files share (latex/pstricks.cpp and the files split
// from it by kind): angles, node names and labels as the lines write them, and the nodes an element
// declares for itself.
#pragma once

#include <string>
#include <vector>

class TObjet;

namespace pstricks {

// The rotation of \rput in degrees; wide enough for any angle a file can carry.
std::string degres(int angle);
// "(name)" of terminal i's node, appended to s.
void ajouteNomNoeud(std::string& s, const TObjet& o, int i);
// The math text of a label appended to s in braces, "{$...$}".
void ajouteLibelle(std::string& s, const std::string& texte);
// "options]" closing an option list opened by the macro's "[", or nothing when there are none.
std::string fermeOptions(const std::string& options);
// A terminal that no wire reached gets its node now, declared at once before the line that uses it.
void declareBorneLibre(TObjet& o, int i);

// Where a gate macro puts connection point `suffixe` (1, 2 or Q) of the gate whose points it
// defines, and the terminal that meets it; nothing to compare for a point the emission places.
struct PointPorte {
    const char* suffixe;
    int borne;
    bool surLaBorne;  // the macro puts the point on the terminal's own position
};
// A prefix for names of points an element defines itself, free and reserved (see pstricks.cpp).
std::string prefixePorte(TObjet& o, const std::vector<PointPorte>& points);
// "(x,y){nom}": terminal i's node relative to the element's point, in the element's own frame.
std::string relatif(const TObjet& t, int i, const char* nom);
// The same for any point p.
std::string relatifPoint(const TObjet& t, TPointF p, const char* nom);

}  // namespace pstricks
