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
    {"Version à jour", "Current version"},
    {"valeur actuelle par défaut", "Use these values for new elements"},
    {"Symbole à la française", "French-style symbol"},
    {"connecting dot", "Connection dot"},
};

TTableTraduction avec(TTableTraduction table, const TTableTraduction& ajouts) {
    table.insert(table.end(), ajouts.begin(), ajouts.end());
    return table;
}

TRessourceTraduction ressource(const TTableTraduction& ajoutsFrancais,
                               const TTableTraduction& ajoutsAnglais) {
    return {{"fr", avec(francaisCommun, ajoutsFrancais)}, {"en", avec(anglaisCommun, ajoutsAnglais)}};
}

}  // namespace

std::string texteLangue(const TTexteBilingue& texte) {
    return anglais ? texte.anglais : texte.francais;
}

TTableTraduction tableAnglaisCommune() {
    return anglaisCommun;
}

TTableTraduction tableFrancaisCommune() {
    return francaisCommun;
}

const TRessourceTraduction& traductionDipole() {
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
    static const TRessourceTraduction r =
        ressource({{"Masse", "Ground"}}, {{ligneDialectes, "LaTeX code for CircuiTikZ and pst-circ"},
                                          {lignesCredits[0], "Idea: the teachers who draw circuits"},
                                          {lignesCredits[1], "Contributions: the users of Voltaro"},
                                          {lignesCredits[2], "Contact: through the update page"}});
    return r;
}

// The help box's text is chosen by anglais, so its tables are empty.
const TRessourceTraduction& traductionAide() {
    static const TRessourceTraduction r{{"fr", {}}, {"en", {}}};
    return r;
}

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

std::string texteInversion(gTripole modele, bool libelleDrain) {
    switch (modele) {
        case AO:
            return "Inversion des bornes + et -";
        case tnpn:
            return texteLangue(libelleDrain ? TTexteBilingue{"Drain en bas", "Drain down"}
                                            : TTexteBilingue{"Emetteur en haut", "Emitter up"});
        case tpnp:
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

std::pair<std::string, std::string> texteCoupleurs(bool pstricks) {
    if (pstricks) return {"Coupleur", "Générique"};
    return {"Opto-Coupleur", "Coupleur bis"};
}

const std::array<const char*, 19> aideFrancais{
    "Pour ajouter un composant, cliquer sur le bouton correspondant, puis cliquer à l'endroit où vous "
    "voulez le placer.",
    "",
    "Pour déplacer un composant, cliquer-glisser celui-ci (il devient rouge lorsque cela est possible).",
    "",
    "Pour supprimer un composant, cliquer dessus (il devient rouge) et appuyer sur \"Suppr\" : c'est le "
    "dernier composant cliqué qui est supprimé, pas celui qui est sous la souris.",
    "",
    "Pour faire tourner un composant, cliquer dessus avec la touche Ctrl enfoncée.",
    "",
    "Pour ajouter une liaison, cliquer sur Lien puis cliquer sur les points à relier correspondant",
    "(ils deviennent rouges lorsque cela est possible). Cliquer dans un espace vide crée un noeud.",
    "Ce mode reste actif tant qu'on n'a pas recliqué sur le bouton Lien.",
    "",
    "Pour modifier les options d'un composant (y compris son type R -> C par ex.)",
    "cliquer avec le bouton droit (ou double cliquer) sur le composant.",
    "",
    "Pour déplacer l'ensemble, cliquer-glisser à partir d'un endroit libre.",
    "La touche ESC permet de sortir de l'état courant.",
    "",
    "Une aide contextuelle  est disponible en bas de la fenêtre.",
};

const std::array<const char*, 21> aideAnglais{
    "To insert a component (ie diode), click on the corresponding button,",
    "then click anywhere you want the new component to be.",
    "",
    "Drag and drop the component you want to move about.",
    "",
    "To delete a component, click on it (it turns red) and press \"Delete\": the component clicked last "
    "is deleted, not the one under the mouse.",
    "",
    "To rotate a component, control click on the component.",
    "",
    "To create a connection between the components, click the button \"Connection\"",
    "then click on the anchors you want to be connected, they turn red when the connection is possible.",
    "Clicking on a blank space will create a node.",
    "This mode will remain active as long as you don't click on the \"Connection\" button again.",
    "",
    "To modify the options of any component (even its type: for instance, resistor can be changed into "
    "capacitor)",
    "right-click or double click on the component.",
    "",
    "To shift the whole diagram, drag and drop from a blank space.",
    "ESC enables you to get back to the previous situation.",
    "",
    "Contextual help is available below.",
};
