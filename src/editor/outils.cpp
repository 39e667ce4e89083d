// The four tool bars, how a tool is armed, and the tool icons, each drawn by the element's own symbol.
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "display/canvas.h"
#include "editor/glisse_outil.h"
#include "editor/noyau_edition.h"
#include "editor/qtcanvas.h"
#include "editor/rangee.h"
#include "editor/recherche_outil.h"
#include "editor/voltarou.h"
#include "editor/vue.h"
#include "latex/latex.h"
#include "model/affichage.h"
#include "model/libelles.h"
#include "model/textes_editeur.h"
#include "persistence/inifile.h"

namespace {
// One row per tool button. The bars, the icons, the tool tips, the quick search names and what a
// click arms are all taken from these rows.
struct TOutil {
    int barre;  // 0 dipoles, 1 logic, 2 tripoles, 3 wires and annotations
    // Object name of the button, by which bouton() finds it again. Keep it plain ASCII:
    // setObjectName reads it as UTF-8, the comparisons here as Latin-1.
    const char* nom;
    const char* legende;
    // Minimum width of the button, and also what x advances by in construitBarres, so gaps are
    // reckoned from these widths and not from the real sizes.
    int largeur;
    TgenreObjet genre;
    int tag;
    int x;                // left edge on its bar, -1 right after the previous button
    const char* bulleFr;  // the model the tool places, for its tool tip
    const char* bulleEn;
    // Other names the quick search knows the tool by, comma separated, in either language.
    const char* autresNoms = "";
};

// The rows of one bar must stay together, because construitBarres starts again at x = 0 whenever
// barre changes. Within a bar the buttons are added in row order.
constexpr TOutil outils[] = {
    {0, "ResistanceBtn", "R", 80, Un_dipole, dR, -1, "Résistance", "Resistor"},
    {0, "ToolButton3", "L", 80, Un_dipole, dL, -1, "Inductance", "Inductor", "bobine, coil"},
    {0, "ToolButton2", "C", 80, Un_dipole, dC, -1, "Condensateur", "Capacitor", "capacité, capacitance"},
    {0, "ToolButton5", "Diode", 80, Un_dipole, dDiode, -1, "Diode", "Diode"},
    {0, "ToolButton7", "Zener", 80, Un_dipole, dZener, -1, "Diode Zener", "Zener diode"},
    {0, "ToolButton15", "GTO", 80, Un_dipole, dGTO, -1, "Thyristor GTO", "GTO thyristor"},
    {0, "quartzBtn", "Quartz", 80, Un_dipole, dQuartz, -1, "Quartz", "Crystal", "cristal"},
    {0, "LedBtn", "LED", 80, Un_dipole, dLed, -1, "Diode électroluminescente", "Light-emitting diode", "DEL"},
    {0, "ToolButton6", "Inter", 80, Un_dipole, dSwitch, -1, "Interrupteur", "Switch"},
    {0, "ToolButton4", "Géné.", 80, Un_dipole, dGT, -1, "Générateur de tension", "Voltage source",
     "source, pile, battery"},
    {0, "MoteurBtn", "Moteur", 80, Un_dipole, dMotor, -1, "Moteur à courant continu", "DC motor"},
    {1, "NotBtn", "NOT", 90, Un_dipole, dNot, -1, "Porte NON", "NOT gate"},
    {1, "NandBtn", "NAND", 90, Un_tripole, tNAND, -1, "Porte NON-ET", "NAND gate"},
    {1, "AndBtn", "AND", 90, Un_tripole, tAND, -1, "Porte ET", "AND gate"},
    {1, "NorBtn", "NOR", 90, Un_tripole, tNOR, -1, "Porte NON-OU", "NOR gate"},
    {1, "OrBtn", "OR", 90, Un_tripole, tOR, -1, "Porte OU", "OR gate"},
    {1, "xorbtn", "XOR", 90, Un_tripole, tXOR, -1, "Porte OU exclusif", "XOR gate"},
    {2, "ToolButton9", "AO", 90, Un_tripole, AO, -1, "Amplificateur opérationnel", "Operational amplifier",
     "ALI, ampli-op, op-amp"},
    {2, "transistorBtn", "Transistor", 90, Un_tripole, tnpn, -1, "Transistor", "Transistor"},
    {2, "MasseBtn", "Masse", 90, Un_monopole, 0, -1, "Masse", "Ground", "terre, earth"},
    {2, "QuadripoleBtn", "Quadripole", 90, Un_quadripole, qTransfo, -1, "Quadripôle (transformateur)",
     "Two-port (transformer)"},
    {2, "TensionBtn", "Tension", 90, Une_tension, 0, -1, "Flèche de tension", "Voltage arrow"},
    {2, "PotarBtn", "Pot.", 90, Un_tripole, tpotar, -1, "Potentiomètre", "Potentiometer"},
    {2, "InterBtn", "Inverseur", 90, Un_tripole, tSwitch, -1, "Inverseur (commutateur à deux directions)",
     "Changeover switch"},
    {3, "CadreBtn", "Cadre", 90, Un_frame, 0, -1, "Cadre", "Frame"},
    {3, "TexteBtn", "Texte", 80, Un_texte, 0, -1, "Texte", "Text"},
    {3, "NoeudBtn", "Noeud", 90, Un_Carrefour, 0, 270, "Noeud", "Node", "nœud, jonction, junction"},
    {3, "LienBtn", "Lien (F2)", 135, Un_lien, 0, 450, "Lien entre deux bornes", "Wire between two terminals",
     "fil"},
};

// Side of the square on which iconeOutil draws a symbol before cropping it. The coordinates in
// dessineLienOuTension and the corners of the sample frame are written for 200.
constexpr int cote = 200;
// Side of the finished icon at pixel ratio 1; iconeOutil makes it at 20, 40 and 60 pixels.
constexpr int tailleIcone = 20;  // the symbol is drawn at full size on a square this wide, then cropped

// Smallest box holding every drawn pixel of the image.
QRect boiteDessinee(const QImage& image) {
    // The box starts inside out, so the first drawn pixel sets all four sides. droite is still -1
    // at the end when every pixel is fully transparent, and an empty rectangle is returned.
    int gauche = image.width(), haut = image.height(), droite = -1, bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb needs 32-bit pixels, which the ARGB image of iconeOutil has.
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(ligne[x]) == 0) continue;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
            haut = std::min(haut, y);
            bas = std::max(bas, y);
        }
    }
    if (droite < 0) return {};
    // A QRect made from two points includes both: columns 30 to 170 give a width of 141.
    return QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

// Wires and voltage arrows are drawn between two elements and have no symbol of their own.
void dessineLienOuTension(QPainter& p, bool tension) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen trait(Qt::black, 10);
    p.setPen(trait);
    if (tension) {
        // The shaft stops inside the head, short of its tip at (175, 38), so the thick line does
        // not blunt the point.
        p.drawLine(QPointF(30, 150), QPointF(160, 50));
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(175, 38), QPointF(130, 52), QPointF(155, 82)}));
    } else {
        p.drawLine(QPointF(30, 140), QPointF(100, 140));
        p.drawLine(QPointF(100, 140), QPointF(100, 60));
        p.drawLine(QPointF(100, 60), QPointF(170, 60));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(30, 140), 14, 14);
        p.drawEllipse(QPointF(170, 60), 14, 14);
    }
}
}  // namespace

// Tells whether one press is enough to place what the button stands for; wires, voltage arrows and
// frames need two. A name found in no row gives false.
bool outilPoseDUnClic(const QString& bouton) {
    for (const TOutil& o : outils) {
        if (bouton != QLatin1String(o.nom)) continue;
        switch (o.genre) {
            case Un_monopole:
            case Un_dipole:
            case Un_tripole:
            case Un_quadripole:
            case Un_Carrefour:
            case Un_texte:
                return true;
            case Un_lien:
            case Une_tension:
            case Un_frame:
                return false;
        }
    }
    return false;
}

std::vector<TNomsOutil> nomsOutils() {
    std::vector<TNomsOutil> noms;
    for (const TOutil& o : outils) {
        TNomsOutil n{
            QString::fromLatin1(o.nom),
            {QString::fromUtf8(o.bulleFr), QString::fromUtf8(o.bulleEn), QString::fromUtf8(o.legende)}};
        // The other names join the two tips and the caption, trimmed of the space after the comma:
        // "bobine, coil" adds "bobine" and "coil".
        for (const QString& autre : QString::fromUtf8(o.autresNoms).split(u',', Qt::SkipEmptyParts))
            n.noms << autre.trimmed();
        noms.push_back(std::move(n));
    }
    return noms;
}

// Draws the symbol large on a transparent square, crops it to its own size, then scales it down
// for each pixel ratio. The icon is empty when the defaults cannot be read or nothing was drawn.
// canvasCourant is null afterwards, so do not call this in the middle of another drawing that
// relies on it.
QIcon TVoltaroMainForm::iconeOutil(TgenreObjet genre, int modele) const {
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in this block alone, so the drawing is finished before boiteDessinee
        // reads the pixels.
        QPainter p(&image);
        if (genre == Un_lien || genre == Une_tension) {
            dessineLienOuTension(p, genre == Une_tension);
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            std::unique_ptr<TObjet> objet;
            try {
                objet = genre == Un_texte ? std::unique_ptr<TObjet>(TTexte::Create("T"))
                                          : creeObjet(genre, modele);
            } catch (const ErreurFichier&) {
                return {};  // no readable defaults: a tool without icon, reported once at start
            }
            // An icon shows the symbol alone: names and arrows would only blur it at icon size.
            if (genre != Un_texte) objet->Fnom.clear();
            if (auto* d = dynamic_cast<TDipole*>(objet.get())) {
                d->tension.clear();
                d->courant.clear();
            }
            // A frame is placed by two corners instead of a centre; these put a 120 by 80 frame in
            // the middle of the square.
            if (auto* cadre = dynamic_cast<TFrame*>(objet.get())) {
                cadre->Debut = {40, 60};
                cadre->Fin = {160, 140};
            } else {
                objet->SetPosition(cote / 2.0F, cote / 2.0F);
            }
            // The symbols read the nodes of their terminals: the origin node alone stands for "none".
            if (listeNoeuds.Count() == 0) preparerNoeuds();
            QtCanvas canvas(p, QSize(cote, cote));
            canvas.etat.epaisseur = 3;
            // Affiche is given just a colour and draws on canvasCourant. That points to a local
            // here, so it is cleared before canvas goes out of scope.
            canvasCourant = &canvas;
            // An unnamed junction is no mark in either dialect: its tool shows the sketch's dot.
            const bool simples = symbolesSimples;
            if (genre == Un_Carrefour) symbolesSimples = true;
            objet->Affiche(0xFF000000);
            // The flag is shared with the drawing of the page, so the user's choice is put back at
            // once.
            symbolesSimples = simples;
            canvasCourant = nullptr;
        }
    }
    const QRect boite = boiteDessinee(image);
    if (boite.isEmpty()) return {};
    // A square around the symbol keeps thin symbols from being stretched.
    const int bord = std::max(boite.width(), boite.height()) + 8;
    QRect carre(0, 0, bord, bord);
    carre.moveCenter(boite.center());
    QImage icone(bord, bord, QImage::Format_ARGB32_Premultiplied);
    icone.fill(Qt::transparent);
    {
        QPainter p(&icone);
        // The square can reach past the edge of image when a symbol lies near it; the part outside
        // stays transparent from the fill above.
        p.drawImage(QPoint(0, 0), image, carre);
    }
    // One pixmap per screen pixel ratio, so the icon is drawn, not stretched, on dense screens.
    QIcon resultat;
    for (const int ratio : {1, 2, 3}) {
        const int taille = tailleIcone * ratio;
        // Strokes a pixel wide at full size would fade away at icon size: the scaled image is
        // darkened.
        QImage petite = icone.scaled(taille, taille, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
        // Each pixel turns black with its alpha multiplied by 3 at ratio 1 and by 2 at the denser
        // ratios, capped at 255. An alpha of 60 becomes 180 or 120, one of 100 becomes 255 or 200,
        // and 0 stays 0, so the background remains clear.
        for (int y = 0; y < petite.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(petite.scanLine(y));
            for (int x = 0; x < petite.width(); ++x)
                ligne[x] = qRgba(0, 0, 0, std::min(255, qAlpha(ligne[x]) * (ratio == 1 ? 3 : 2)));
        }
        // With its ratio set, the 40 or 60 pixel image counts as 20 by 20 units, and QIcon can
        // choose the one that suits the screen.
        petite.setDevicePixelRatio(ratio);
        resultat.addPixmap(QPixmap::fromImage(petite));
    }
    return resultat;
}

void TVoltaroMainForm::rafraichitIcones() {
    for (const TOutil& o : outils)
        if (QToolButton* b = bouton(o.nom)) b->setIcon(iconeOutil(o.genre, o.tag));
}

// The language is read from anglais at the time of the call, so this has to run again when that
// flag changes. construitBarres sets no tips itself.
void TVoltaroMainForm::TraduitBulles() {
    for (const TOutil& o : outils)
        if (QToolButton* b = bouton(o.nom)) b->setToolTip(QString::fromUtf8(anglais ? o.bulleEn : o.bulleFr));
    if (OutilsMenu != nullptr) traduitTouchesOutils();
}

// The flag is set first because both the icons and the page are drawn according to it.
void TVoltaroMainForm::SymbolesSimplesClick(bool simples) {
    symbolesSimples = simples;
    rafraichitIcones();
    PaintBox->update();
}

// Makes the four bars with an empty row widget in each, then fills the rows from the table, and
// last looks up the buttons that other code reaches directly. Those look-ups find a button by its
// name, so they must follow the loop. The widgets belong to their Qt parents, hence no delete.
void TVoltaroMainForm::construitBarres() {
    static const char* const nomsBarres[4] = {"DipoleToolBar", "LogicToolBar", "TripoleToolBar",
                                              "LienToolBar"};
    std::array<TRangeeOutils*, 4> rangees{};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) addToolBarBreak();
        QToolBar* barre = new QToolBar(nomsBarres[i], this);
        barre->setObjectName(nomsBarres[i]);
        barre->setMovable(false);
        barre->setFloatable(false);
        barre->setIconSize(QSize(tailleIcone, tailleIcone));
        barre->setContentsMargins(0, 0, 0, 0);
        barre->layout()->setSpacing(0);
        barre->layout()->setContentsMargins(0, 0, 0, 0);
        barre->setContextMenuPolicy(Qt::PreventContextMenu);
        addToolBar(Qt::TopToolBarArea, barre);
        barres[static_cast<std::size_t>(i)] = barre;
        rangees[static_cast<std::size_t>(i)] = new TRangeeOutils(barre);
        barre->addWidget(rangees[static_cast<std::size_t>(i)]);
    }
    auto* glisse = new TGlisseOutil(this);
    // x is the planned left edge of the next button on the current bar, and barreCourante is the
    // bar it refers to; -1 makes the first row start a bar.
    int x = 0, barreCourante = -1;
    for (const TOutil& o : outils) {
        TRangeeOutils* barre = rangees[static_cast<std::size_t>(o.barre)];
        if (o.barre != barreCourante) {
            barreCourante = o.barre;
            x = 0;
        }
        // On bar 3, Cadre (90) and Texte (80) bring x to 170. Noeud asks for 270, so a filler of
        // 100 goes in and x becomes 270 + 90 = 360; Lien asks for 450 and gets a filler of 90. An
        // o.x of -1 adds no filler.
        if (o.x > x) {  // a gap, so the button starts where its bar puts it
            auto* vide = new QWidget(barre);
            vide->setFixedWidth(o.x - x);
            barre->ajoute(vide);
            x = o.x;
        }
        auto* b = new QToolButton(barre);
        b->setObjectName(o.nom);
        b->setText(QString::fromUtf8(o.legende));
        b->setMinimumWidth(o.largeur);  // wider only when a translated caption needs it
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(iconeOutil(o.genre, o.tag));
        if (outilPoseDUnClic(QString::fromLatin1(o.nom))) b->installEventFilter(glisse);
        barre->ajoute(b);
        x += o.largeur;
        const TgenreObjet genre = o.genre;
        const int tag = o.tag;
        connect(b, &QToolButton::clicked, this, [this, b, genre, tag] {
            protege([&] {
                // Qt has already toggled a checkable button when clicked arrives, so the branches
                // set the pressed state again from the tool that is really active.
                switch (genre) {
                    case Un_lien:
                        LienItemClick();
                        break;
                    case Une_tension:
                        ChoisitOutil(genre, tag);  // the voltage tool is never shown pressed
                        b->setChecked(false);
                        break;
                    default:
                        ChoisitOutil(genre, tag);
                        // If ChoisitOutil left the editor at rest, no tool is armed and the button
                        // must not stay pressed.
                        if (etat != eNone)
                            EnfonceBouton(b);
                        else
                            relacheBoutons();
                        break;
                }
            });
        });
    }
    ResistanceBtn = bouton("ResistanceBtn");
    TensionBtn = bouton("TensionBtn");
    LienBtn = bouton("LienBtn");
    // After an edit the keyboard focus goes to this invisible control, away from any tool button.
    BidonBtn = new QWidget(rangees[3]);
    BidonBtn->setObjectName("BidonBtn");
    BidonBtn->setFixedSize(0, 0);
    BidonBtn->setFocusPolicy(Qt::StrongFocus);
    rangees[3]->ajoute(BidonBtn);
}

// Replaces whatever is going on by the given tool. A running drag is completed as a move, while a
// half-drawn wire, arrow or frame and an element waiting to be placed are dropped. Wires, arrows
// and frames then just activate their gesture; the other genres build an element first and hand it
// to the place tool.
void TVoltaroMainForm::ChoisitOutil(TgenreObjet genre, int modele) {
    TNoyauEdition& e = edition();
    // This comes first, while etat still says that a drag is running: after the repos below,
    // finitGlisse would return at once and the move would not be ended.
    e.finitGlisse();
    e.annuleOutils();
    objetCourant = nullptr;
    Circle->hide();
    Rectangle->hide();
    Line->hide();
    e.repos();  // also what stays when the element cannot be made

    std::unique_ptr<TObjet> aPoser;
    switch (genre) {
        case Un_monopole:
        case Un_dipole:
        case Un_tripole:
        case Un_quadripole:
        case Un_Carrefour:
            aPoser = creeObjet(genre, modele);
            // A dipole gets its name here, before it is placed; the other genres built by
            // creeObjet keep the name they come with.
            if (genre == Un_dipole) aPoser->Fnom = nomNouveauDipole(static_cast<gDipole>(modele));
            break;
        case Un_texte:
            // Its words are asked where it is dropped: nothing typed waits on a tool that another
            // tool could give up.
            aPoser = TTexte::Create(titreTexte());
            break;
        case Un_lien:
            e.active(e.fil);
            break;
        case Une_tension:
            e.active(e.tension);
            break;
        case Un_frame:
            e.active(e.cadre);
            break;
    }
    // arme takes ownership, points objetCourant at the element and activates the place gesture, so
    // etat already reads eAjoute in the lines below.
    if (aPoser) e.pose.arme(std::move(aPoser));
    // The help line, the wire button and the menu go by etat, which active has just set, and not
    // by genre: if nothing was armed they show the state at rest.
    AideLabel->setText(QString::fromStdString(etat == eNone ? texteAideAuRepos() : TexteAide(etat)));
    LienBtn->setChecked(etat == eLienDebut);
    EditionItem->menuAction()->setEnabled(etat == eNone);
    PaintBox->update();
}

// Asks for the words of a text being dropped. TOutilPose::appuie calls it while it holds an
// element and after SetPosition, so objetEnAttente is used unchecked and Point() is the drop
// point. False means that the query was cancelled, and the caller then drops the element.
bool TVoltaroMainForm::demandeTextePose() {
    const TPointF p = objetEnAttente->Point();
    // The drop point is turned from page to surface to screen coordinates for the question.
    // lieuTexte is reset once the answer is in, so the place does not carry over to a later
    // question.
    Fquestions->lieuTexte = PaintBox->mapToGlobal(Vue->versSurface(QPointF(p.X, p.Y))).toPoint();
    const auto texte = Fquestions->demandeTexte(this, QString::fromStdString(titreTexte()),
                                                QString::fromStdString(inviteTexte()), QString());
    Fquestions->lieuTexte.reset();
    if (!texte) return false;
    objetEnAttente->Fnom = texte->toStdString();
    return true;
}

// Keeps one button pressed at a time, remembered in BoutonCourant. Given the same button again, it
// just checks it, which undoes the toggle of a second click. The wire button is not tracked here
// and is released separately, so do not pass LienBtn: the last line would release it.
void TVoltaroMainForm::EnfonceBouton(QToolButton* b) {
    if (BoutonCourant != nullptr && BoutonCourant != b) BoutonCourant->setChecked(false);
    BoutonCourant = b;
    b->setChecked(true);
    LienBtn->setChecked(false);
}

// Switches the wire tool on or off, for its button and for F2. With a wire half drawn it also
// switches off, and that wire is lost.
void TVoltaroMainForm::LienItemClick() {
    if (etat != eLienDebut && etat != eLienFin) {
        ChoisitOutil(Un_lien, 0);
        return;
    }
    // repos alone would leave the half-drawn wire and its ghosts in the tool, so annule clears
    // them first.
    edition().fil.annule();
    edition().repos();
    Circle->hide();
    Line->hide();
    AideLabel->clear();
    relacheBoutons();
    PaintBox->update();
}
