/*
 * Supplies the wording of the dialogs in French and English, by two routes. Fixed control texts go
 * through translation tables, which the traduction functions build on first call, mostly from the
 * shared lines followed by a window's own, and then keep returning as the same object. Texts that
 * depend on the language, the model or the transistor technology are worked out at each call: some
 * come back already in the current language, others as French source texts for which the shared
 * English table has a line. The help paragraphs are two parallel arrays.
 */
#include "model/textes_dialogues.h"

namespace {

// The fixed texts that each window's "fr" table renames: controls designed with an English text.
const TTableTraduction francaisCommun{
    {"Switch", "Inter."},
    {"connecting dot", "pointillé"},
};

// The English table every window shares. First line wins on both lookups, and several French texts
// share one English text ("Ground", "Switch"); a window remembers the source of each text it
// translated, so the order matters only for texts the code has changed since.
const TTableTraduction anglaisCommun{
    {"Aide", "Help"},
    {"Masse", "Ground"},
    {"Moteur", "Motor"},
    {"Noeud", "Node"},
    {"Filtre", "Filter"},
    {"Batterie", "Battery"},
    {"Voltmètre", "Voltmeter"},
    {"Terre", "Ground"},
    {"Texte", "Text"},
    {"Circulateur", "Circulator"},
    {"en bas", "Bottom"},
    {"en haut", "Top"},
    {"Nom", "Name"},
    {"Abandon", "Cancel"},
    {"Quadripole", "Two-port"},
    {"Géné.", "Source"},
    {"OK", "OK"},
    {"Entrée", "Input"},
    {"Mixer", "Mixer"},
    {"Switch", "Switch"},
    {"bipolaire", "Bipolar"},
    {"Inversion des bornes + et -", "Swap the + and - inputs"},
    {"Potentiomètre", "Potentiometer"},
    {"Transformateur", "Transformer"},
    {"Gyrateur", "Gyrator"},
    {"Générique", "Generic"},
    {"Trait (réf.)", "Reference"},
    {"Chassis", "Chassis"},
    {"Générateur de tension", "Voltage source"},
    {"Générateur de courant", "Current source"},
    {"Ampéremètre", "Ammeter"},
    {"Quartz", "Crystal"},
    {"Diode Zener", "Zener diode"},
    {"Lampe", "Lamp"},
    {"Photodiode", "Photodiode"},
    {"Moteur cc", "DC motor"},
    {"Tension", "Voltage"},
    {"Courant", "Current"},
    {"Insérer dans nom", "Use as name"},
    {"passe-bas", "Low-pass"},
    {"passe-bande", "Band-pass"},
    {"passe-haut", "High-pass"},
    {"Cadre", "Frame"},
    {"Transistor", "Transistor"},
    {"Source", "Source"},
    {"Pot.", "Pot."},
    {"Zener", "Zener"},
    {"Inter", "Switch"},
    {"Inverseur", "Changeover"},
    {"Générateur tension AC", "AC voltage source"},
    {"Inter. commandé", "Controlled switch"},
    {"Diode", "Diode"},
    {"Résistance", "Resistor"},
    {"Capacité", "Capacitor"},
    {"Inductance", "Inductor"},
    {"Diode anti parallèle", "Body diode"},
    {"Alimentation", "Supply pins"},
    {"Photo", "Photo"},
    {"Triangle (signal)", "Signal"},
    {"Interrupteur", "Switch"},
    {"coupe-bande", "Band-stop"},
    {"Inverse", "Reverse"},
    {"Destination", "LaTeX dialect"},
    {"Décalage du texte", "Label offset"},
    {"OptoCoupleur", "Optocoupler"},
    {"Coupleur", "Coupler"},
    {"Opto-Coupleur", "Coupler, crossed arrows"},
    {"Coupleur bis", "Coupler, curved arrows"},
    {"AO", "Op-amp"},
    {"Position de l'inter.", "Switch position"},
    {"StraightVoltages", "Straight voltage arrows"},
    {"Lien (F2)", "Connection (F2)"},
    {"Borne connectée", "Connection dot"},
    {"valeur actuelle par défaut", "Use these values for new elements"},
    {"Symbole à la française", "French-style symbol"},
    {"connecting dot", "Connection dot"},
    {"ZigZag style", "Zigzag style"},
    {"zigzag style", "Zigzag style"},
};

// Takes table by value, so the lines are added to a copy and the shared constant passed in stays
// as it was. The additions go last: since the first line wins, one that repeats a source text of
// the shared table, such as "Diode", would not override it.
TTableTraduction avec(TTableTraduction table, const TTableTraduction& ajouts) {
    table.insert(table.end(), ajouts.begin(), ajouts.end());
    return table;
}

// Builds both languages of one window. For the tripole window, "fr" ends up with just the two
// shared French lines, while "en" holds all the shared English lines followed by Centre, Droite
// and Gauche.
TRessourceTraduction ressource(const TTableTraduction& ajoutsFrancais,
                               const TTableTraduction& ajoutsAnglais) {
    return {{"fr", avec(francaisCommun, ajoutsFrancais)}, {"en", avec(anglaisCommun, ajoutsAnglais)}};
}

}  // namespace

// Reads anglais at the moment of the call and returns a plain string, so a text already fetched
// does not follow a later change of language; it has to be asked for again.
std::string texteLangue(const TTexteBilingue& texte) {
    return anglais ? texte.anglais : texte.francais;
}

// The whole sentence is chosen by language here, since the version and date inside it vary and a
// table of fixed texts could not list it. The date is inserted exactly as given, in both
// languages.
std::string ligneVersion(const std::string& version, const std::string& date) {
    return anglais ? "Version " + version + ", built on " + date
                   : "Version " + version + ", construite le " + date;
}

// Returned by value: a caller may add to or reorder its copy without touching the table the
// windows are built from.
TTableTraduction tableAnglaisCommune() {
    return anglaisCommun;
}

TTableTraduction tableFrancaisCommune() {
    return francaisCommun;
}

// The static is built on the first call and later calls return the same object, so the reference
// stays good while the program runs. That first call copies the shared tables, which are globals
// of this source file, so it must not come from the initialisation of a global elsewhere, where
// they might not be filled yet.
const TRessourceTraduction& traductionDipole() {
    // These source texts are spelled without accents and so are separate from the shared lines:
    // "Amperemetre" is not the key "Ampéremètre", and "Inter commande" gives "Switch" where the
    // shared "Inter. commandé" gives "Controlled switch".
    static const TRessourceTraduction r =
        ressource({{"Amperemetre", "Ampéremètre"}},
                  {{"Amperemetre", "Ammeter"}, {"Inter commande", "Switch"}, {"Voltmetre", "Voltmeter"}});
    return r;
}

const TRessourceTraduction& traductionTripole() {
    static const TRessourceTraduction r =
        ressource({}, {{"Centre", "Center"}, {"Droite", "Right"}, {"Gauche", "Left"}});
    return r;
}

// Holds the shared lines alone. The ground, voltage and junction windows return this very object,
// so a line added here for two-ports would reach them too; a window that needs its own wording
// must first get its own static, as the dipole one has.
const TRessourceTraduction& traductionQuadripole() {
    static const TRessourceTraduction r = ressource({}, {});
    return r;
}

const TRessourceTraduction& traductionMasse() {
    return traductionQuadripole();
}

const TRessourceTraduction& traductionTension() {
    return traductionQuadripole();
}

const TRessourceTraduction& traductionCarrefour() {
    return traductionQuadripole();
}

// The title and the version stay as written in every language.
const TRessourceTraduction& traductionAPropos() {
    // The keys are the same constants that hold the French lines, so rewording one of those keeps
    // the match, but the English text beside it has to be reworded by hand.
    static const TRessourceTraduction r =
        ressource({{"Masse", "Ground"}}, {{ligneDialectes, "LaTeX code for CircuiTikZ and pst-circ"},
                                          {lignesCredits[0], "Idea: the teachers who draw circuits"},
                                          {lignesCredits[1], "Contributions: the users of Voltaro"}});
    return r;
}

// The help box's text is chosen by anglais, so its tables are empty.
const TRessourceTraduction& traductionAide() {
    // Built directly, because ressource would bring in the shared lines. Both language codes stay
    // present, each with a table that has no lines.
    static const TRessourceTraduction r{{"fr", {}}, {"en", {}}};
    return r;
}

// The doubled backslashes are C++ escapes: for dR the string reads R_1=\SI{3}{\kilo\ohm}, whose
// \SI and unit macros come from the siunitx package. Models with no example break out to the last
// return. The switch has no default, so a compiler that warns about unhandled enumerators can
// point at a model added later.
std::string exempleLabel(gDipole modele) {
    switch (modele) {
        case dR:
            return "R_1=\\SI{3}{\\kilo\\ohm}";
        case dC:
            return "C_1=\\SI{3}{\\micro\\farad}";
        case dL:
            return "L_1=\\SI{3}{\\milli\\henry}";
        case dGT:
        case dGC:
        case dAm:
        case dVm:
        case dQuartz:
        case dSwitch:
        case dBat:
        case dDiode:
        case dZener:
        case dGTO:
        case dLed:
        case dinterC:
        case dPhotoDiode:
        case dVaricap:
        case dLampe:
        case dFilter:
        case dVCO:
        case dAmpli:
        case dMotor:
        case dNot:
        case dGTac:
            break;
    }
    return "";
}

// Differs from libelleDrainChangement for tPhoto alone: false here, true there. With tnpn, passing
// the answer on to texteInversion gives "Emitter up" from this one and "Drain down" from the
// other, so the two cannot be merged without changing a label.
bool libelleDrainOuverture(gTransistor technologie) {
    switch (technologie) {
        case tFet:
        case tMos:
            return true;
        case tBipolaire:
        case tigbt:
        case tPhoto:
            return false;
    }
    // Reached only by a value outside the enumerators listed, since each of those returns from the
    // switch.
    return false;
}

bool libelleDrainChangement(gTransistor technologie) {
    switch (technologie) {
        case tFet:
        case tMos:
        case tPhoto:
            return true;
        case tBipolaire:
        case tigbt:
            return false;
    }
    return false;
}

// The results are of two kinds. For AO it is the French source text in either language, which the
// shared English table turns into "Swap the + and - inputs"; the transistor texts have no line
// there, so texteLangue picks their language at once. libelleDrain matters only for tnpn and tpnp.
std::string texteInversion(gTripole modele, bool libelleDrain) {
    switch (modele) {
        case AO:
            return "Inversion des bornes + et -";
        case tnpn:
            return texteLangue(libelleDrain ? TTexteBilingue{"Drain en bas", "Drain down"}
                                            : TTexteBilingue{"Emetteur en haut", "Emitter up"});
        case tpnp:
            // The mirror of the tnpn case: for the same libelleDrain, up and down trade places.
            return texteLangue(libelleDrain ? TTexteBilingue{"Drain en haut", "Drain up"}
                                            : TTexteBilingue{"Emetteur en bas", "Emitter down"});
        case tpotar:
        case tSwitch:
        case tMixer:
        case tCirculator:
        case tAND:
        case tOR:
        case tNAND:
        case tNOR:
        case tXOR:
            break;
    }
    return "";
}

// Both pairs are French source texts, whatever the language. In the shared English table the
// PSTricks pair becomes "Coupler" and "Generic", the other "Coupler, crossed arrows" and "Coupler,
// curved arrows"; a rewording here needs the same change in the keys there.
std::pair<std::string, std::string> texteCoupleurs(bool pstricks) {
    if (pstricks) return {"Coupleur", "Générique"};
    return {"Opto-Coupleur", "Coupleur bis"};
}

// One entry per paragraph, in the same order as aideAnglais: index 5 is "Modifier" here and
// "Editing" there. Neighbouring literals with no comma between them join into one paragraph, so a
// comma dropped between two entries merges them and leaves a null pointer at the end of the array.
const std::array<const char*, 24> aideFrancais{
    "Dessiner",
    "Choisir un outil sur les barres d'outils, puis cliquer sur la page à l'endroit voulu. Échap abandonne "
    "l'outil.",
    "Lien (F2) : cliquer sur une borne puis sur la borne à relier (elles deviennent rouges quand le lien est "
    "possible) ; un clic dans un espace vide crée un noeud. L'outil reste actif jusqu'à Échap ou un nouveau "
    "clic sur son bouton.",
    "Tension : cliquer sur les deux points entre lesquels va la flèche. Texte : placer un texte et le taper.",
    "",
    "Modifier",
    "Glisser un élément le déplace. Glisser dans un espace vide trace une bande qui sélectionne les éléments "
    "qu'elle entoure ; Maj+clic ajoute ou retire un élément, Ctrl+A sélectionne tout, les flèches du clavier "
    "déplacent la sélection.",
    "Clic droit ou double clic sur un élément : ses options (nom, valeur, modèle : une résistance peut "
    "devenir un condensateur).",
    "Ctrl+clic fait tourner l'élément ou la sélection. Suppr efface la sélection, ou le dernier élément "
    "cliqué.",
    "Ctrl+Z défait, Ctrl+Y (ou Ctrl+Maj+Z) refait ; Ctrl+X, Ctrl+C et Ctrl+V coupent, copient et collent.",
    "",
    "Voir",
    "Ctrl+molette, Ctrl++ et Ctrl+- zooment, Ctrl+0 montre la taille réelle ; Affichage › Ajuster à la page "
    "ou Ajuster au schéma.",
    "La molette fait défiler, Maj+molette de côté ; le bouton du milieu, ou glisser en tenant Espace, "
    "déplace la vue. Maj+glisser dans un espace vide déplace tout le dessin sur la page.",
    "Affichage › Aperçu LaTeX montre l'image compilée par TeX après chaque modification.",
    "",
    "LaTeX",
    "Latex › TikZ ou PSTricks choisit le dialecte. Le menu Latex copie le préambule et le schéma de chaque "
    "dialecte dans le presse-papiers : coller le préambule dans celui du document, et le schéma à la place "
    "de la figure. Le code PSTricks se compile avec latex puis dvips.",
    "Fichier › Exporter l'image écrit l'image compilée en PDF, SVG ou PNG ; Fichier › Imprimer imprime le "
    "dessin.",
    "",
    "La ligne du bas de la fenêtre dit ce que fait un clic à cet instant. Aide › Exemples ouvre des schémas "
    "tout faits ; Aide › Manuel (PDF) ouvre le manuel complet.",
    "",
    "Voltaro-export, en ligne de commande, écrit le même code LaTeX qu'un schéma enregistré (voltaro-export "
    "--help).",
    "",
};

// The size is fixed at 24, as in aideFrancais: an extra entry does not compile, but a missing one
// does and leaves a null last element. Add or remove a paragraph in both arrays and change both
// sizes together.
const std::array<const char*, 24> aideAnglais{
    "Drawing",
    "Choose a tool on the tool bars, then click on the page where the element goes. Esc gives the tool up.",
    "Connection (F2): click a terminal, then the terminal to join (both turn red when they can be joined); a "
    "click on a blank space makes a node. The tool stays armed until Esc or another click on its button.",
    "Voltage arrow: click the two points the arrow goes between. Text: place a text and type it.",
    "",
    "Editing",
    "Drag an element to move it. A drag on a blank space draws a band that selects the elements it encloses; "
    "Shift+click adds or removes one element, Ctrl+A selects everything, the arrow keys move the selection.",
    "Right-click or double-click an element for its options (name, value, model: a resistor can become a "
    "capacitor).",
    "Ctrl+click turns the element or the selection. Del deletes the selection, or the element clicked last.",
    "Ctrl+Z undoes, Ctrl+Y (or Ctrl+Shift+Z) redoes; Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste.",
    "",
    "Viewing",
    "Ctrl+wheel, Ctrl++ and Ctrl+- zoom, Ctrl+0 shows the actual size; View › Fit page or Fit diagram.",
    "The wheel scrolls, Shift+wheel sideways; the middle button, or a drag with Space held, pans the view. "
    "Shift+drag on a blank space shifts the whole diagram on the page.",
    "View › LaTeX preview shows the picture compiled by TeX after each change.",
    "",
    "LaTeX",
    "Latex › TikZ or PSTricks chooses the dialect. The Latex menu copies the preamble and the diagram of "
    "either dialect to the clipboard: paste the preamble into your document's preamble, and the diagram "
    "where the picture goes. The PSTricks code compiles with latex, then dvips.",
    "File › Export picture writes the compiled picture as PDF, SVG or PNG; File › Print... prints the "
    "drawing.",
    "",
    "The line at the bottom of the window says what a click does now. Help › Examples opens ready-made "
    "diagrams; Help › Manual (PDF) opens the full manual.",
    "",
    "On the command line, voltaro-export writes the same LaTeX code from a saved diagram (voltaro-export "
    "--help).",
    "",
};
