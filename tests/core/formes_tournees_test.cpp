// Turned elements in the three pictures: a meter's letter and arrow in circuitikz against the
// editor's, and, over every diagram shipped with the sources, the shapes an element's turn must turn
// in both exports (a shape written level where the editor turns it lands on its neighbours).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

#include "affiche_fixture.h"
#include "canvas_enregistreur.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "persistence/diagramme.h"
#include "schemas_fixture.h"

namespace {

struct Vecteur {
    double x, y;
};

Vecteur unitaire(Vecteur v) {
    const double n = std::hypot(v.x, v.y);
    return {v.x / n, v.y / n};
}

// "(x,y)" starting at pos; fin is set just past it.
Vecteur litPoint(const std::string& t, std::size_t pos, std::size_t& fin) {
    const std::size_t virgule = t.find(',', pos);
    fin = t.find(')', virgule) + 1;
    return {std::stod(t.substr(pos + 1, virgule - pos - 1)),
            std::stod(t.substr(virgule + 1, fin - virgule - 2))};
}

// One meter piece of a circuitikz path: "(a) to [voltmeter,...] (b)".
struct PieceMesureur {
    Vecteur depart, arrivee;
    std::string options;
};

std::vector<PieceMesureur> piecesMesureurs(const std::string& tikz) {
    std::vector<PieceMesureur> r;
    for (const char* forme : {"to [ammeter", "to [voltmeter"}) {
        for (std::size_t p = tikz.find(forme); p != std::string::npos; p = tikz.find(forme, p + 1)) {
            const std::size_t ouvre = tikz.rfind('(', p);
            std::size_t fin = 0;
            PieceMesureur m;
            m.depart = litPoint(tikz, ouvre, fin);
            const std::size_t ferme = tikz.find(']', p);
            m.options = tikz.substr(p + 4, ferme - p - 4);
            m.arrivee = litPoint(tikz, tikz.find('(', ferme), fin);
            r.push_back(m);
        }
    }
    return r;
}

// The way circuitikz's meter arrow points on the page (y up): its shape runs along the path, turned
// back by "invert,mirror", and the arrow goes from the lower left to the upper right of the shape.
Vecteur flecheCircuitikz(const PieceMesureur& m) {
    Vecteur axe = unitaire({m.arrivee.x - m.depart.x, m.arrivee.y - m.depart.y});
    if (m.options.find(",invert,mirror") != std::string::npos) axe = {-axe.x, -axe.y};
    return unitaire({axe.x - axe.y, axe.y + axe.x});
}

// circuitikz turns a meter's letter with its shape: off a level path it would read sideways, so the
// letter is set again, level, on a white disc at the middle of the path, where the shape is
// centred. True when the text holds it.
bool lettreDroite(const std::string& tikz, const PieceMesureur& m) {
    const std::string lettre = m.options.rfind("ammeter", 0) == 0 ? "A" : "V";
    const std::string disque =
        ") node[circle,fill=white,inner sep=0pt,minimum size=0.44cm]{\\textbf{" + lettre + "}} ;";
    for (std::size_t p = tikz.find(disque); p != std::string::npos; p = tikz.find(disque, p + 1)) {
        std::size_t fin = 0;
        const Vecteur c = litPoint(tikz, tikz.rfind("\\draw (", p) + 6, fin);
        if (std::hypot(c.x - (m.depart.x + m.arrivee.x) / 2, c.y - (m.depart.y + m.arrivee.y) / 2) < 1e-3)
            return true;
    }
    return false;
}

class FormesTournees : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        canvasCourant = nullptr;
        DocumentTest::TearDown();
    }
    // Paints the open diagram as the editor does, on the recording canvas, then exports it.
    std::string peintEtExporte(bool tikz) {
        modeTikz = tikz;
        symbolesSimples = false;
        canvas.appels.clear();
        DessineSchema(canvas, nullptr);
        canvasCourant = nullptr;
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        if (tikz)
            schemaTikz();
        else
            schemaPST();
        return texte;
    }
    // The shaft of the arrow whose filled head lies within 40 pixels of p, as drawn (y down).
    std::optional<Vecteur> flecheEcran(TPointF p) const {
        for (std::size_t k = 1; k < canvas.appels.size(); ++k) {
            const Appel& tete = canvas.appels[k];
            const Appel& trait = canvas.appels[k - 1];
            if (tete.genre != Appel::remplitPolygone || trait.genre != Appel::ligne) continue;
            const TPointF q = tete.points.front();
            if (std::hypot(q.X - p.X, q.Y - p.Y) > 40) continue;
            return unitaire(
                {trait.points[1].X - trait.points[0].X, -(trait.points[1].Y - trait.points[0].Y)});
        }
        return std::nullopt;
    }
    CanvasEnregistreur canvas{2000, 2000};
};

// A voltmeter at (400, 400), alone or reached first at terminal 2 by a wire from a junction.
std::string schemaMesureur(int angle, bool parLaBorne2) {
    std::ostringstream f;
    const double a = angle * std::acos(-1.0) / 4;
    const double x2 = 400 + 20 * std::cos(a), y2 = 400 - 20 * std::sin(a);
    int k = 0;
    if (parLaBorne2) f << "[N" << k++ << "]\nX=" << x2 << "\nY=" << y2 << "\nA=0\nnom=\nC=1\n\n";
    f << "[D" << k++ << "]\nX=400\nY=400\nA=" << angle
      << "\nnom=V\nM=6\nV=0\nTension=\nCourant=\nzigzag=0\nCourantI=0\nTensionI=0\n\n";
    if (parLaBorne2) f << "[L" << k++ << "]\nX=0\nY=0\nA=0\nnom=\nOD=0\nOF=1\nD=1\nF=2\n\n";
    return f.str();
}

// Every direction, entered by either terminal: the compiled letter never stands upside down (no
// path runs right to left unless turned back), and the compiled arrow points where the editor's does.
TEST_F(FormesTournees, LeMesureurSeLitEtPointeCommeALEcran) {
    for (int angle = 0; angle < 8; ++angle) {
        for (const bool parLaBorne2 : {false, true}) {
            SCOPED_TRACE("angle " + std::to_string(45 * angle) + (parLaBorne2 ? ", from terminal 2" : ""));
            OuvreOctets(schemaMesureur(angle, parLaBorne2));
            const std::string tikz = peintEtExporte(true);
            const auto pieces = piecesMesureurs(tikz);
            ASSERT_EQ(pieces.size(), 1u) << tikz;
            const PieceMesureur& m = pieces.front();
            const bool versLaGauche = m.arrivee.x < m.depart.x;
            EXPECT_EQ(m.options.find(",invert,mirror") != std::string::npos, versLaGauche) << tikz;
            const auto ecran = flecheEcran({400, 400});
            ASSERT_TRUE(ecran.has_value());
            const Vecteur compile = flecheCircuitikz(m);
            EXPECT_GT(ecran->x * compile.x + ecran->y * compile.y, 0.99) << tikz;
            // Off the level, the letter stands level on a disc in both pictures; level, the shape's
            // own letter reads right and nothing hides the arrow.
            const bool niveau = m.depart.y == m.arrivee.y;
            EXPECT_EQ(lettreDroite(tikz, m), !niveau) << tikz;
            const bool disque = std::any_of(canvas.appels.begin(), canvas.appels.end(), [](const Appel& a) {
                return a.genre == Appel::remplitEllipse && a.etat.couleurRemplissage == 0xFFFFFFFF &&
                       std::hypot((a.boite.Left + a.boite.Right) / 2 - 400,
                                  (a.boite.Top + a.boite.Bottom) / 2 - 400) < 1;
            });
            EXPECT_EQ(disque, !niveau);
        }
    }
}

// The text of the line that holds `cle`, empty when there is none.
std::string ligneAvec(const std::string& texte, const std::string& cle) {
    const std::size_t p = texte.find(cle);
    if (p == std::string::npos) return "";
    const std::size_t debut = texte.rfind('\n', p) + 1;
    return texte.substr(debut, texte.find('\n', p) - debut);
}

bool formeTournee(const TObjet& o) {
    if (o.Fangle % 8 == 0) return false;
    if (o.genreObjet() == Un_quadripole) return true;
    if (o.genreObjet() != Un_tripole) return false;
    const gTripole m = static_cast<const TTripole&>(o).Modele;
    return m == AO || m == tMixer || estPorte(m);
}

// Over every diagram: no meter reads upside down in TikZ, and every turned quadripole, gate,
// op-amp and mixer is written turned in both dialects (a transformer without shear, an op-amp with
// level signs, a gate with its symbol upright).
TEST_F(FormesTournees, ToutSchemaEcritTourneCeQuiEstTourne) {
    const auto liste = tousLesSchemas();
    ASSERT_GE(liste.size(), 20u);
    int tournees = 0, mesureurs = 0;
    for (const auto& chemin : liste) {
        SCOPED_TRACE(chemin.filename().string());
        for (const bool tikz : {true, false}) {
            reinitialiseDocument();
            OuvreFichier(chemin.string());
            const std::string texte = peintEtExporte(tikz);
            if (tikz) {
                for (const PieceMesureur& m : piecesMesureurs(texte)) {
                    ++mesureurs;
                    EXPECT_EQ(m.options.find(",invert,mirror") != std::string::npos, m.arrivee.x < m.depart.x)
                        << "meter [" << m.options << "] read upside down";
                    EXPECT_EQ(lettreDroite(texte, m), m.depart.y != m.arrivee.y)
                        << "meter [" << m.options << "] reads sideways";
                }
            }
            if (tikz) {
                // circuitikz turns a gate's symbol with the gate: each turned gate and inverter
                // writes its symbol again, upright.
                std::size_t symboles = 0, attendus = 0;
                const std::string disque = "fill=white,inner sep=0pt,minimum size=0.64cm]";
                for (std::size_t p = texte.find(disque); p != std::string::npos;
                     p = texte.find(disque, p + 1))
                    ++symboles;
                for (const TObjet* o : listeObjets) {
                    const auto* d = dynamic_cast<const TDipole*>(o);
                    const auto* t = dynamic_cast<const TTripole*>(o);
                    if (o->Fangle % 8 != 0 &&
                        ((d != nullptr && d->Modele == dNot) || (t != nullptr && estPorte(t->Modele))))
                        ++attendus;
                }
                EXPECT_EQ(symboles, attendus) << texte;
            }
            if (!tikz) {
                // A transistor at a quarter turn is turned by pst-circ about its base: inside a \rput,
                // it would turn about the picture's origin, away from its nodes.
                for (const TObjet* o : listeObjets) {
                    const auto* t = dynamic_cast<const TTripole*>(o);
                    if (t == nullptr || (t->Modele != tnpn && t->Modele != tpnp) || o->Fangle % 8 == 0 ||
                        o->Fangle % 2 != 0)
                        continue;
                    ++tournees;
                    std::string ligne;
                    std::istringstream lignes(texte);
                    for (std::string l; ligne.empty() && std::getline(lignes, l);)
                        if (l.find("\\transistor") != std::string::npos &&
                            l.find("(" + t->getNoeud(1).Fnom + ")") != std::string::npos)
                            ligne = l;
                    ASSERT_FALSE(ligne.empty()) << "no transistor on " << t->getNoeud(1).Fnom << ":\n"
                                                << texte;
                    const std::string trot = ",TRot=" + std::to_string(45 * o->Fangle);
                    const std::size_t p = ligne.find(trot);
                    EXPECT_TRUE(p != std::string::npos &&
                                (ligne[p + trot.size()] == ',' || ligne[p + trot.size()] == ']'))
                        << ligne;
                    EXPECT_EQ(ligne.find("\\rput"), std::string::npos) << ligne;
                }
            }
            for (const TObjet* o : listeObjets) {
                if (!formeTournee(*o)) continue;
                ++tournees;
                const std::string angle = std::to_string(45 * o->Fangle);
                if (tikz) {
                    // The shape's node is placed at the element's point or its gate output.
                    const TPointF lieu =
                        o->genreObjet() == Un_tripole && estPorte(static_cast<const TTripole*>(o)->Modele)
                            ? o->PointRel(largeurPorte, -hauteurPorte / 2)
                            : o->Point();
                    const std::string ligne = ligneAvec(texte, pointLatex(lieu) + " node[");
                    ASSERT_FALSE(ligne.empty()) << "no shape at " << pointLatex(lieu) << "\n" << texte;
                    EXPECT_NE(ligne.find(",rotate=" + angle), std::string::npos) << ligne;
                    if (const auto* q = dynamic_cast<const TQuadripole*>(o);
                        q != nullptr && q->Modele == qTransfo) {
                        EXPECT_NE(ligne.find("transform shape"), std::string::npos) << ligne;
                    }
                    if (const auto* t = dynamic_cast<const TTripole*>(o);
                        t != nullptr && t->Modele == AO && o->Fangle % 4 != 0) {
                        EXPECT_NE(ligne.find("amp minus="), std::string::npos) << ligne;
                    }
                } else {
                    // Turned about its point, or (op-amps and mixers) about the nodes it is given.
                    std::string cle = "\\rput{" + angle + "}";
                    if (o->genreObjet() == Un_quadripole)
                        cle += pointLatex(o->Point()) + "{\\pnode";
                    else if (const gTripole m = static_cast<const TTripole*>(o)->Modele; estPorte(m))
                        cle += pointLatex(o->Point()) + "{\\logic";
                    else
                        cle += m == AO ? "{\\OA" : "{\\mixer";
                    EXPECT_NE(texte.find(cle), std::string::npos) << cle << " missing:\n" << texte;
                    // pst-circ turns the op-amp's signs with it: they are written again upright.
                    if (o->genreObjet() == Un_tripole && static_cast<const TTripole*>(o)->Modele == AO &&
                        o->Fangle % 4 != 0) {
                        EXPECT_NE(ligneAvec(texte, cle).find("\\rput{*0}"), std::string::npos)
                            << ligneAvec(texte, cle);
                    }
                }
            }
        }
    }
    // The shipped diagrams hold both cases: the checks above were not vacuous.
    EXPECT_GT(tournees, 0);
    EXPECT_GT(mesureurs, 0);
}

// pst-circ sets the motor's M in the frame it turns the body into. Over every diagram, a PSTricks
// motor whose macro runs other than level to the right has the macro write no letter and an
// upright one set at the middle of its ends; a level one keeps the macro's own.
TEST_F(FormesTournees, LeMoteurPstSeLitALEndroit) {
    int tournes = 0;
    for (const auto& chemin : tousLesSchemas()) {
        SCOPED_TRACE(chemin.filename().string());
        reinitialiseDocument();
        OuvreFichier(chemin.string());
        const std::string texte = peintEtExporte(false);
        std::map<std::string, Vecteur> noeuds;
        // The point "(x,y)" or the declared node "(name)" at pos; fin is set just past it.
        const auto lieu = [&noeuds](const std::string& l, std::size_t pos, std::size_t& fin) {
            fin = l.find(')', pos) + 1;
            const std::string dedans = l.substr(pos + 1, fin - pos - 2);
            if (noeuds.contains(dedans)) return noeuds[dedans];
            return litPoint(l, pos, fin);
        };
        std::istringstream lignes(texte);
        for (std::string l; std::getline(lignes, l);) {
            std::size_t fin = 0;
            if (l.starts_with("\\pnode (")) {
                const Vecteur p = litPoint(l, 7, fin);
                noeuds[l.substr(fin + 2, l.size() - fin - 3)] = p;
                continue;
            }
            if (!l.starts_with("\\newarmature")) continue;
            const Vecteur a = lieu(l, l.find('('), fin);
            const Vecteur b = lieu(l, fin, fin);
            const bool niveau = a.y == b.y && b.x > a.x;
            EXPECT_EQ(l.find("labelInside=1") != std::string::npos, niveau) << l;
            if (niveau) continue;
            ++tournes;
            const TPointF milieu{static_cast<float>((a.x + b.x) / 2 * 40 + origineX),
                                 static_cast<float>(origineY - (a.y + b.y) / 2 * 40)};
            const std::string m = "\\rput" + pointLatex(milieu) + "{\\large\\bf M}";
            EXPECT_NE(texte.find(m + "\n"), std::string::npos) << m << " missing after " << l;
        }
    }
    EXPECT_GE(tournes, 4);  // moteurs_tournes holds four
}

// circuitikz numbers a circulator's anchors left (1), down (2), right (3) and up (4), turned and
// mirrored with the shape. Over every diagram, each TikZ join from a circulator's terminal reaches
// the anchor on that terminal's side of the circle: one on the far side crosses the circle.
TEST_F(FormesTournees, LeCirculateurTikzJointChaqueBorneDeSonCote) {
    int joints = 0;
    for (const auto& chemin : tousLesSchemas()) {
        SCOPED_TRACE(chemin.filename().string());
        reinitialiseDocument();
        OuvreFichier(chemin.string());
        const std::string texte = peintEtExporte(true);
        for (const TObjet* o : listeObjets) {
            const auto* t = dynamic_cast<const TTripole*>(o);
            if (t == nullptr || t->Modele != tCirculator) continue;
            const std::string forme = ligneAvec(texte, pointLatex(t->Point()) + " node[circulator");
            ASSERT_FALSE(forme.empty()) << texte;
            const std::size_t n = forme.find("] (") + 3;
            const std::string nom = forme.substr(n, forme.find(')', n) - n);
            const double a = t->Fangle * std::numbers::pi / 4;
            const double miroir = forme.find("yscale=-1") != std::string::npos ? -1 : 1;
            for (int i = 1; i <= 3; ++i) {
                const TPointF b = t->getNoeud(i).FPointF;
                const std::string depart = ligneAvec(texte, pointLatex(b) + " ");
                const std::size_t ancre = depart.find("(" + nom + ".");
                if (ancre == std::string::npos) continue;  // reached by a longer path
                ++joints;
                const int k = std::stoi(depart.substr(ancre + nom.size() + 2, 1));
                // The anchor's direction in the shape's frame, y up, then turned.
                const double ux = k == 1 ? -1 : (k == 3 ? 1 : 0);
                const double uy = (k == 2 ? -1 : (k == 4 ? 1 : 0)) * miroir;
                const double dx = ux * std::cos(a) - uy * std::sin(a),
                             dy = ux * std::sin(a) + uy * std::cos(a);
                const double vx = b.X - t->Point().X, vy = t->Point().Y - b.Y;
                EXPECT_GT(dx * vx + dy * vy, 0)
                    << "terminal " << i << " joins " << nom << "." << k << ": " << depart;
            }
        }
    }
    EXPECT_GE(joints, 10);
}

// On screen in TikZ mode, a turned shape is drawn where circuitikz turns it: the joins from the
// terminals end on the turned anchors (relative points in the element's own frame, as PointRel
// reads them), measured from circuitikz's shapes. A gate's node point is its output terminal, 0.784
// cm right of the box's middle and 0.196 cm left of the output pin.
struct CasAncre {
    const char* nom;
    gTripole modele;
    int angle;
    float l, h;  // the anchor, relative to the element's point (a gate's output terminal)
};

class AncresTournees : public AfficheTest, public ::testing::WithParamInterface<CasAncre> {};

TEST_P(AncresTournees, LeRaccordFinitSurLAncreTournee) {
    const CasAncre& c = GetParam();
    symbolesSimples = false;
    modeTikz = true;
    TTripole* t = ajoute(tripole(c.modele, c.angle));
    t->Fnom.clear();
    dessine(*t);
    // A gate's anchors are given from its node point, the output terminal (the gate's size is a
    // setting).
    const bool porte = estPorte(c.modele);
    const TPointF ancre = t->PointRel(c.l + (porte ? largeurPorte : 0), c.h - (porte ? hauteurPorte / 2 : 0));
    bool atteinte = false;
    for (const Appel& a : canvas.appels)
        if (a.genre == Appel::ligne)
            for (const TPointF p : a.points) atteinte |= std::hypot(p.X - ancre.X, p.Y - ancre.Y) < 0.5f;
    EXPECT_TRUE(atteinte) << "nothing drawn to " << ancre.X << "," << ancre.Y;
}

// The gate's box, in the same frame: its middle 0.784 cm left of the node point.
TEST_F(AfficheTest, LaBoiteDeLaPorteTikzEstOuCircuitikzLaPose) {
    symbolesSimples = false;
    modeTikz = true;
    for (const int angle : {0, 2, 4, 6, 1}) {
        SCOPED_TRACE(45 * angle);
        TTripole* p = ajoute(tripole(tOR, angle));
        p->Fnom.clear();
        dessine(*p);
        const Appel* boite = nullptr;
        for (const Appel& a : canvas.appels)
            if (a.genre == Appel::polygone && a.points.size() == 4 && a.etat.epaisseur == 1.5f) boite = &a;
        ASSERT_NE(boite, nullptr);
        TPointF milieu{0, 0};
        for (const TPointF q : boite->points) milieu = {milieu.X + q.X / 4, milieu.Y + q.Y / 4};
        const TPointF attendu = p->PointRel(largeurPorte - 31.36f, -hauteurPorte / 2);
        EXPECT_NEAR(milieu.X, attendu.X, 0.05);
        EXPECT_NEAR(milieu.Y, attendu.Y, 0.05);
        reinitialiseDocument();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, AncresTournees,
    ::testing::Values(
        // Gate output pin ("out"), 0.196 cm past the output terminal, and input "in 2" (terminal 1).
        CasAncre{"porte_0_sortie", tAND, 0, 7.84f, 0}, CasAncre{"porte_90_sortie", tAND, 2, 7.84f, 0},
        CasAncre{"porte_180_entree", tAND, 4, -70.56f, 8.19f}, CasAncre{"porte_45_sortie", tXOR, 1, 7.84f, 0},
        // Op-amp turned about its point: inputs 0.7 cm out of the triangle, output on its tip.
        CasAncre{"ampli_90_plus", AO, 2, -47, -19.5f}, CasAncre{"ampli_270_sortie", AO, 6, 47, 0},
        CasAncre{"ampli_45_moins", AO, 1, -47, 19.5f},
        // Mixer: its circle's west, east and south points turned with it.
        CasAncre{"melangeur_90_est", tMixer, 2, 19.3f, 0},
        CasAncre{"melangeur_180_sud", tMixer, 4, 0, 19.3f}),
    [](const ::testing::TestParamInfo<CasAncre>& info) { return std::string(info.param.nom); });

}  // namespace
