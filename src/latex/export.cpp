// The four LaTeX commands: the two preambles and the two pictures, the picture origin, and the hand
// over of the finished text to the host's clipboard sink.
//
// A picture export sets the dialect, computes the origin from the previous discovery, reruns node
// discovery, then asks every element for its code. PSTricks declares every node first and lets each
// element write its lines; CircuiTikZ first writes the shapes, then walks the still-to-draw state so
// that one \draw line follows a whole chain of elements.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <typeinfo>
#include <utility>
#include <vector>

#include "latex/erreur_export.h"
#include "latex/latex.h"
#include "latex/tables_passe.h"
#include "model/noms_tripoles.h"
#include "model/positions_noms.h"
#include "model/voltaroker.h"

TPuitsTexte puitsPressePapier;

void versPressePapier() {
    // The text of a large picture runs to megabytes: growing it line by line would copy it again
    // and again.
    std::size_t taille = listeLatex.size();
    for (const std::string& ligne : listeLatex) taille += ligne.size();
    std::string texte;
    texte.reserve(taille);
    for (std::size_t k = 0; k < listeLatex.size(); ++k) {
        if (k > 0) texte += '\n';
        texte += listeLatex[k];
    }
    if (puitsPressePapier) puitsPressePapier(texte);
    listeLatex.clear();
}

void preambulePST() {
    listeLatex = {
        R"(\usepackage{siunitx})",
        R"(\usepackage{pstricks,pst-circ})",
        R"(\usepackage{auto-pst-pdf})",
        R"(% Définition interrupteur commandé)",
        R"(\makeatletter % Need for anything that contains an @ command)",
        R"(\newCircDipole{interC}%)",
        R"(\def\pst@draw@interC{%)",
        R"(\pspolygon[arrows=-,linewidth=1.5\pslinewidth](-0.25,-0.3)(-0.25,0.3)(0.25,0))",
        R"(\psline[arrows=-,linewidth=1.5\pslinewidth](0.3,0.3)(0.3,-0.3))",
        R"(\psline[arrows=-](0.3,0.1)(0.6,0.2))",
        R"(\psline[arrows=-](0.3,0.2)(0.6,0.3))",
        R"(\pnode(-0.3,0){dipole@1})",
        R"(\pnode(+0.3,0){dipole@2}})",
        R"(\makeatother % End of region containing @ commands)",
        R"(% fin interrupteur)",
        R"(% Options possibles)",
        R"(%\psset{intensitywidth=3\pslinewidth})",
        R"(%\psset[arrowlength=1.4] par défaut)",
        R"(%\psset[arrowinset=0.4] par défaut)",
        R"(%\psset{arrowsize=0.15cm 2})",
    };
    versPressePapier();
}

void preambuleTikz() {
    listeLatex = {
        R"(\usepackage{tikz})",
        straight ? R"(\usepackage[european,straightvoltages,cuteinductors,siunitx]{circuitikz})"
                 : R"(\usepackage[european,cuteinductors,siunitx]{circuitikz})",
        R"(%Remplacer l= par l_= pour changer la position des étiquettes)",
        R"(\usetikzlibrary{babel})",
        R"(%Sinon problème avec babel. On peut aussi essayer \shorthandoff{;?!:} puis \shorthandon{;?!:})",
    };
    versPressePapier();
}

void calculeOrigine() {
    // Before the first discovery the node list may still be empty; it then reads as the origin node
    // alone, as it would after a reset, instead of failing on the first terminal that has an index.
    if (listeNoeuds.Count() == 0) listeNoeuds.Add(std::make_unique<TNoeud>(pointOrigine, "O"));
    float xmin = largeurEcran;
    float ymax = 0;
    for (TObjet* o : listeObjets) {
        // A voltage arrow with an end that has no node is drawn nowhere: its point places nothing.
        const bool flecheSansBout =
            o->genreObjet() == Une_tension && (o->indexBorne(1) == 0 || o->indexBorne(2) == 0);
        if (o->genreObjet() != Un_lien && !flecheSansBout) {
            xmin = std::min(xmin, o->Point().X);
            ymax = std::max(ymax, o->Point().Y);
        }
        for (int i = 1; i <= o->Nbornes; ++i) {
            const TPointF q = o->indexBorne(i) != 0 ? o->getNoeud(i).FPointF : o->getBorne(i);
            xmin = std::min(xmin, q.X);
            ymax = std::max(ymax, q.Y);
        }
        // A route's corners, once lined up with its ends, take their coordinates from the corners as
        // stored and from the ends: these bound them.
        if (const auto* l = o->genreObjet() == Un_lien ? static_cast<const Tlien*>(o) : nullptr;
            l && l->route)
            for (const TPointF c : *l->route) {
                xmin = std::min(xmin, c.X);
                ymax = std::max(ymax, c.Y);
            }
    }
    origineY = std::ceil(ymax / 40) * 40;
    origineX = std::floor(xmin / 40) * 40;
}

namespace {

// Discovery in list order, voltage arrows last: an arrow copies the nodes of its ends, which wires
// may give them, and the paint reads it after the wires too. Undo puts an element back at the end of
// the list, so the export must not depend on where the arrow stands.
void chercheNoeudsExport() {
    for (TObjet* o : listeObjets)
        if (o->genreObjet() != Une_tension) o->ChercheNoeuds();
    for (TObjet* o : listeObjets)
        if (o->genreObjet() == Une_tension) o->ChercheNoeuds();
}

bool contientPorte(const TObjet* o) {
    // Only tripoles are of this kind: the cast is not tried on every element.
    const auto* t = o->genreObjet() == Un_tripole ? dynamic_cast<const TTripole*>(o) : nullptr;
    return t != nullptr && estPorte(t->Modele);
}

// TeX reads no dimension past about 16383 pt-sized units: a coordinate of 16000 cm or more (a
// hand-edited file may hold 3e38) would be written as a number TeX stops on. Terminals, positions and
// frame corners bound everything a picture places, routes and labels included.
void verifiePortee() {
    constexpr double limite = 16000 * 40.0;  // pixels
    const auto verifie = [](int index, TPointF p) {
        const double x = static_cast<double>(p.X) - origineX, y = static_cast<double>(origineY) - p.Y;
        if (std::fabs(x) < limite && std::fabs(y) < limite) return;
        throw ErreurExport("element " + std::to_string(index + 1) + " lies at (" +
                           nombreLatex(static_cast<float>(x)) + "," + nombreLatex(static_cast<float>(y)) +
                           ") cm, beyond the 16000 cm that TeX can typeset; nothing was exported");
    };
    for (int k = 0; k < listeObjets.Count(); ++k) {
        const TObjet* o = listeObjets[k];
        if (o->genreObjet() != Un_lien) verifie(k, o->Point());  // a wire's own point means nothing
        for (int i = 1; i <= o->Nbornes; ++i) verifie(k, o->getBorne(i));
        if (const auto* l = o->genreObjet() == Un_lien ? static_cast<const Tlien*>(o) : nullptr;
            l && l->route) {
            for (const TPointF c : *l->route) verifie(k, c);
            for (const std::optional<TPointF>& bout : {l->routeDebut, l->routeFin})
                if (bout) verifie(k, *bout);
        }
        // Only frames are of this kind: the cast is not tried on every element.
        const auto* f = o->genreObjet() == Un_frame ? dynamic_cast<const TFrame*>(o) : nullptr;
        if (f != nullptr) {
            verifie(k, f->Debut);
            verifie(k, f->Fin);
        }
    }
}

void debutPST() {
    calculeOrigine();
    verifiePortee();
    const bool porte = std::any_of(listeObjets.begin(), listeObjets.end(), contientPorte);
    listeLatex = {
        R"(%\scriptsize)",
        R"(% tiny, scriptsize, footnotesize, small, normalsize, large, Large, huge, Huge)",
        R"(%\psset{unit=5mm})",
        R"(% 1 cm par défaut)",
    };
    if (porte) {
        listeLatex.push_back(R"(\psset{logicHeight=2})");
        listeLatex.push_back(R"(\psset{logicWireLength=0})");
    }
    listeLatex.push_back(R"(\begin{pspicture})");
    listeLatex.push_back(R"(%\psset{intensitywidth=3\pslinewidth})");
    preparerNoeuds();
    chercheNoeudsExport();
}

}  // namespace

// How wide a label set in math comes out, in pixels, erring on the wide side: a control word is one
// sign, braces, scripts' marks, dollars and spaces take no room, and every other character (a UTF-8
// sequence counted once) a quarter of a centimetre.
float largeurLibelle(const std::string& s) {
    int signes = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\\') {
            ++signes;
            if (i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1])) == 0) {
                ++i;
                continue;
            }
            while (i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1])) != 0) ++i;
        } else if (c != '{' && c != '}' && c != '^' && c != '_' && c != '$' && c != ' ' &&
                   (c & 0xC0) != 0x80) {
            ++signes;
        }
    }
    return 10.0f * static_cast<float>(signes);
}

namespace {

// The corners of the picture, "(x1,y1)(x2,y2)" in whole units: every node the picture declares,
// every element's own point and terminals, a gate's far corner, a frame's corners, the labels that
// texts and named junctions put beside their point, with one unit around for labels, arrows and
// symbols that reach past their nodes. Without them the picture would be a box of no size, and the
// drawing would run over the text that follows it.
std::string cadrePST() {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool vide = true;
    const auto etend = [&](TPointF p) {
        xmin = vide ? p.X : std::min(xmin, p.X);
        xmax = vide ? p.X : std::max(xmax, p.X);
        ymin = vide ? p.Y : std::min(ymin, p.Y);
        ymax = vide ? p.Y : std::max(ymax, p.Y);
        vide = false;
    };
    std::vector<TPointF> libelles;  // the corners of the labels, which need no margin of their own
    // \uput sets the label beside p on the side its angle names (eighths of a turn from the right,
    // counter-clockwise), a little away from it: its far corners go into the picture.
    const auto etendLibelle = [&](TPointF p, int angle, const std::string& texte) {
        if (texte.empty()) return;
        const float l = largeurLibelle(texte), h = 16, ecart = 8;
        const int a = angle & 7;
        const float x0 = a == 0 || a == 1 || a == 7 ? p.X + ecart
                         : a >= 3 && a <= 5         ? p.X - ecart - l
                                                    : p.X - l / 2;
        const float y0 = a >= 1 && a <= 3 ? p.Y - ecart - h : a >= 5 ? p.Y + ecart : p.Y - h / 2;
        libelles.push_back({x0, y0});
        libelles.push_back({x0 + l, y0 + h});
    };
    // pst-circ centres a dipole's voltage label 1.2 cm to the left of the line from its first node to
    // its second, past the unit kept around a top or side row.
    const auto etendTension = [&](const TDipole& d) {
        const TPointF a = d.getNoeud(1).FPointF, b = d.getNoeud(2).FPointF;
        const float dx = b.X - a.X, dy = b.Y - a.Y, n = std::hypot(dx, dy);
        if (!(n > 0)) return;
        const bool dessous = valeurDeplacable(d, vTension) && d.positionTension == pnDessous;
        const float l = largeurLibelle(d.tension) / 2 + 4, h = 12, ecart = (dessous ? -1.2f : 1.2f) * 40;
        const TPointF c{(a.X + b.X) / 2 + dy / n * ecart, (a.Y + b.Y) / 2 - dx / n * ecart};
        libelles.push_back({c.X - l, c.Y - h});
        libelles.push_back({c.X + l, c.Y + h});
    };
    // A source's name written beside its circle, 0.58 cm to the left of its line.
    const auto etendNomSource = [&](const TDipole& d) {
        const TPointF a = d.getNoeud(1).FPointF, b = d.getNoeud(2).FPointF;
        const float dx = b.X - a.X, dy = b.Y - a.Y, n = std::hypot(dx, dy);
        if (!(n > 0)) return;
        const float l = largeurLibelle(d.Fnom) / 2 + 4, h = 12, ecart = 0.58f * 40, s = signeCoteNom(d);
        const TPointF c{(a.X + b.X) / 2 + s * (dy / n * (ecart + l)),
                        (a.Y + b.Y) / 2 - s * (dx / n * (ecart + h))};
        libelles.push_back({c.X - l, c.Y - h});
        libelles.push_back({c.X + l, c.Y + h});
    };
    // A gate's name set level beside its box, outside, from a point 3 pixels out from the middle of
    // the box's bottom edge (along both axes on a slanted edge), by the side or corner facing it.
    const auto etendNomPorte = [&](const TTripole& o) {
        const int huitiemes = ((o.Fangle % 8) + 8) % 8;
        if (o.Fnom.empty() || (huitiemes % 4 == 0 && !nomPorteDehors(o))) return;
        if (o.coteNom != cnDefaut && nomTripoleDeplacable(o)) return;
        const TPointF bord = o.PointRel(largeurPorte / 2, 0);
        const TPointF dehors =
            o.PointRel(largeurPorte / 2, huitiemes % 2 == 1 ? 3 * std::numbers::sqrt2_v<float> : 3);
        const float l = largeurLibelle(o.Fnom), h = 8;
        const float x0 = dehors.X > bord.X + 0.5f   ? dehors.X
                         : dehors.X < bord.X - 0.5f ? dehors.X - l
                                                    : dehors.X - l / 2;
        const float y0 = dehors.Y > bord.Y + 0.5f   ? dehors.Y
                         : dehors.Y < bord.Y - 0.5f ? dehors.Y - 2 * h
                                                    : dehors.Y - h;
        libelles.push_back({x0, y0});
        libelles.push_back({x0 + l, y0 + 2 * h});
    };
    // A tripole's name the user moved beside a side of its body.
    const auto etendNomDeplace = [&](const TTripole& t) {
        if (t.coteNom == cnDefaut || !nomTripoleDeplacable(t)) return;
        const TPlaceNom place = placeNomTripole(t, t.coteNom, false);
        etendLibelle(place.point, place.huitieme, t.Fnom);
    };
    // An LED's or a cell's name, set past its light arrows to the left of the line from its first
    // node to its second.
    const auto etendNomDecale = [&](const TDipole& d) {
        if (d.Modele != dLed && d.Modele != dPhotoDiode) return;
        const float decalage = signeCoteNom(d) < 0 ? -decalageNomDessous(d) : decalageNomPst(d);
        const TPointF a = d.getNoeud(1).FPointF, b = d.getNoeud(2).FPointF;
        const float dx = b.X - a.X, dy = b.Y - a.Y, n = std::hypot(dx, dy);
        if (!(decalage != 0) || !(n > 0)) return;
        const float l = largeurLibelle(d.Fnom) / 2 + 4, h = 12;
        const TPointF c{(a.X + b.X) / 2 + dy / n * decalage, (a.Y + b.Y) / 2 - dx / n * decalage};
        libelles.push_back({c.X - l, c.Y - h});
        libelles.push_back({c.X + l, c.Y + h});
    };
    // A separate voltage arrow's label: \uput beside its curve, or \tension's at its offset to the
    // left of the line from its first node to its second.
    const auto etendFleche = [&](const TTension& t) {
        if (t.FIndexNoeud[1] == 0 || t.FIndexNoeud[2] == 0 || t.Fnom.empty()) return;
        const TPointF a = t.getNoeud(1).FPointF, b = t.getNoeud(2).FPointF;
        const float l = largeurLibelle(t.Fnom) / 2 + 4, h = 12;
        TPointF c{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        if (const TArcTension arc = arcTension(a, b); !straight && arc.valide && t.placeArc != paDehors) {
            c = centreNomArc(poseNomArc(a, b, t.placeArc), l, h);
        } else if (!straight && arc.valide) {
            c = {arc.sommet.X + arc.nx * (3 + l), arc.sommet.Y + arc.ny * (3 + h)};
        } else if (const float n = std::hypot(b.X - a.X, b.Y - a.Y); n > 0) {
            const float ecart = -8.0f * static_cast<float>(t.LabelOffset);
            c = {c.X + (b.Y - a.Y) / n * ecart, c.Y - (b.X - a.X) / n * ecart};
        }
        libelles.push_back({c.X - l, c.Y - h});
        libelles.push_back({c.X + l, c.Y + h});
    };
    for (int k = 1; k < listeNoeuds.Count(); ++k) etend(listeNoeuds[k].FPointF);
    for (const TObjet* o : listeObjets) {
        switch (o->genreObjet()) {
            case Un_lien:
                break;  // drawn between nodes
            case Une_tension:
                etendFleche(*static_cast<const TTension*>(o));
                break;
            case Un_frame: {
                const auto* f = static_cast<const TFrame*>(o);
                etend(f->Debut);
                etend(f->Fin);
                break;
            }
            case Un_texte:
            case Un_Carrefour:
                etend(o->Point());
                for (int i = 1; i <= o->Nbornes; ++i) etend(o->getBorne(i));
                etendLibelle(o->getNoeud(1).FPointF, o->Fangle, o->Fnom);
                break;
            default:
                etend(o->Point());
                for (int i = 1; i <= o->Nbornes; ++i) etend(o->getBorne(i));
                if (contientPorte(o)) {
                    etend(o->PointRel(largeurPorte, -hauteurPorte));
                    etendNomPorte(*static_cast<const TTripole*>(o));
                }
                if (o->genreObjet() == Un_tripole) etendNomDeplace(*static_cast<const TTripole*>(o));
                if (const auto* d = o->genreObjet() == Un_dipole ? dynamic_cast<const TDipole*>(o) : nullptr;
                    d != nullptr) {
                    if (!d->tension.empty()) etendTension(*d);
                    if (nomDansLeCercle(*d)) etendNomSource(*d);
                    etendNomDecale(*d);
                }
        }
    }
    if (vide) return "(0,0)(0,0)";
    double x1 = std::floor((xmin - origineX) / 40) - 1, y1 = std::floor((origineY - ymax) / 40) - 1;
    double x2 = std::ceil((xmax - origineX) / 40) + 1, y2 = std::ceil((origineY - ymin) / 40) + 1;
    // A long label reaches past the unit kept around the points: the picture grows to take it in.
    for (const TPointF p : libelles) {
        x1 = std::min(x1, std::floor((p.X - origineX) / 40.0));
        x2 = std::max(x2, std::ceil((p.X - origineX) / 40.0));
        y1 = std::min(y1, std::floor((origineY - p.Y) / 40.0));
        y2 = std::max(y2, std::ceil((origineY - p.Y) / 40.0));
    }
    const auto unite = [](double v) { return nombreLatex(static_cast<float>(v * 40)); };
    return "(" + unite(x1) + "," + unite(y1) + ")(" + unite(x2) + "," + unite(y2) + ")";
}

void finPST() {
    listeLatex.push_back(R"(\end{pspicture})");
    listeLatex.push_back(R"(%\normalsize)");
    versPressePapier();
}

void debutTikz() {
    calculeOrigine();
    verifiePortee();
    listeLatex = {R"(\begin{tikzpicture})"};
    preparerNoeuds();
}

void finTikz() {
    listeLatex.push_back(R"(\end{tikzpicture})");
    versPressePapier();
}

}  // namespace

void schemaPST() {
    modeTikz = false;
    debutPST();
    const auto debut =
        std::find(listeLatex.begin(), listeLatex.end(), R"(\begin{pspicture})") - listeLatex.begin();
    for (int k = 1; k < listeNoeuds.Count(); ++k) listeNoeuds[k].EcritLatex();
    for (TObjet* o : listeObjets) o->EcritLatex();
    // The size is known once every element has placed what it draws.
    listeLatex[static_cast<std::size_t>(debut)] += cadrePST();
    finPST();
}

void schemaTikz() {
    modeTikz = true;
    debutTikz();
    chercheNoeudsExport();
    // The named junctions' lines: whether a path end draws their pole is known once every path is
    // written, whatever their place in the list.
    std::vector<std::pair<std::size_t, const TCarrefour*>> lignesCarrefours;
    for (TObjet* o : listeObjets) {
        const std::string s = o->DessineCircuitikz();
        if (s.empty()) continue;
        // No kind derives from a junction: comparing the types is the cast without its search.
        if (typeid(*o) == typeid(TCarrefour))
            lignesCarrefours.emplace_back(listeLatex.size(), static_cast<const TCarrefour*>(o));
        listeLatex.push_back(s);
    }
    for (TObjet* o : listeObjets) {
        // Every piece clears some of its element's still-to-draw state, so four rounds (one per
        // terminal) always finish an element; the bound keeps a terminal number past the last one
        // from ever being asked for.
        for (int j = 1; j <= maxBornes && o->Atracer(); ++j) {
            ligneSupplementaire.clear();
            const std::string s = cheminCircuitikz(*o, j);
            if (!s.empty()) {
                std::string& ligne = listeLatex.emplace_back();
                ligne.reserve(s.size() + 8);
                ligne += "\\draw ";
                ligne += s;
                ligne += " ;";
            }
            if (!ligneSupplementaire.empty()) listeLatex.push_back(ligneSupplementaire);
        }
    }
    for (const auto& [ligne, k] : lignesCarrefours)
        if (tablesPasse.carrefours.poleOublie(*k)) listeLatex[ligne] = ligneCarrefourAvecPole(*k);
    finTikz();
}
