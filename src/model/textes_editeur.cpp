#include "model/textes_editeur.h"

#include <stdexcept>

#include "model/textes_dialogues.h"

namespace {
const char* const cliquerFr = "Cliquer sur un point rouge ou un espace vide ";
const char* const cliquerEn = "Click on a red point or a blank space ";

std::string choix(const char* francais, const char* english) {
    return anglais ? english : francais;
}

}  // namespace

std::string TexteAide(Tetat etat) {
    switch (etat) {
        case eNone:
            return "";
        case eDeplace:
            return choix("Déplacer l'objet", "Move about the object");
        case eLienDebut:
            return anglais ? std::string(cliquerEn) + "(start)" : std::string(cliquerFr) + "(début)";
        case eLienFin:
            return anglais ? std::string(cliquerEn) + "(stop)" : std::string(cliquerFr) + "(fin)";
        case eAjoute:
            return choix("Cliquer pour ajouter l'objet", "Click on the diagram to add the object");
        case eDecale:
            return choix("Déplacer le dessin", "Shift diagram");
        case eTensionDebut:
            return choix(cliquerFr, cliquerEn) + "(base)";
        case eTensionFin:
            return choix(cliquerFr, cliquerEn) + "(flèche)";  // the English text keeps the French word
        case eFrameDebut:
        case eFrameFin:
            return choix(cliquerFr, cliquerEn);
    }
    return "";
}

std::string TexteAideObjet() {
    return choix(" : clic droit pour modifier ; Suppr pour supprimer ; clic+Ctrl pour pivoter",
                 " : right-click to change ; Del. to delete ; Ctrl+click to rotate");
}

std::string nomClasse(TgenreObjet genre) {
    switch (genre) {
        case Un_monopole:
            return "TMonopole";
        case Un_dipole:
            return "TDipole";
        case Un_tripole:
            return "TTripole";
        case Un_quadripole:
            return "TQuadripole";
        case Un_lien:
            return "Tlien";
        case Un_Carrefour:
            return "TCarrefour";
        case Une_tension:
            return "TTension";
        case Un_texte:
            return "TTexte";
        case Un_frame:
            return "TFrame";
    }
    return "";
}

const std::array<TTexteMenu, 21> textesMenus{{
    {"AboutMenu", "A propos", "About"},
    {"ExitMenu", "Quitter Voltaro", "Quit Voltaro"},
    {"FileMenu", "Fichier", "File"},
    {"HelpMenu", "Aide", "Help"},
    {"AideMenu", "Aide", "Help"},
    {"SaveMenu", "Enregistrer", "Save"},
    {"CloseMenu", "Fermer", "Close"},
    {"SaveAsMenu", "Enregistrer sous...", "Save as..."},
    {"OpenMenu", "Ouvrir...", "Open..."},
    {"PrintMenu", "Imprimer...", "Print..."},
    {"NewMenu", "Nouveau", "New"},
    {"EditionItem", "Edition", "Edition"},
    {"UndoItem", "Défaire", "Undo"},
    {"CopyItem", "Copier", "Copy"},
    {"PasteItem", "Coller", "Paste"},
    {"AffichageMenu", "Affichage", "View"},
    {"SymbolesSimplesItem", "Symboles simples", "Simple symbols"},
    {"PreambPstMenu", "Préambule PST vers presse-papiers", "Préambule PST to clipboard"},
    {"SchemaPstMenu", "Schéma PST vers presse-papiers", "Schéma PST to clipboard"},
    {"PreambTikzMenu", "Préambule Tikz vers presse-papiers", "Préambule Tikz to clipboard"},
    {"SchemaTikzMenu", "Schéma Tikz vers presse-papiers", "Schéma Tikz to clipboard"},
}};

std::string texteMenu(const std::string& nom) {
    for (const TTexteMenu& t : textesMenus)
        if (nom == t.nom) return anglais ? t.anglais : t.francais;
    throw std::out_of_range("menu item " + nom);
}

std::string texteSauverFichier() {
    return choix("Sauver le fichier ?", "Save the file ?");
}
std::string texteNonTrouve() {
    return choix(" non trouvé", " not found");
}
std::string titreTexte() {
    return choix("Texte", "Text");
}
std::string inviteTexte() {
    return choix("texte : ", "text : ");
}

std::string texteErreurLecture(const std::string& chemin, const std::string& raison) {
    return (anglais ? "Cannot read the file " : "Impossible de lire le fichier ") + chemin + " : " + raison;
}

std::string texteErreurEcriture(const std::string& chemin, const std::string& raison) {
    return (anglais ? "Cannot write the file " : "Impossible d'écrire le fichier ") + chemin + " : " + raison;
}

std::string texteFichierIntrouvable(const std::string& chemin) {
    return (anglais ? "File not found: " : "Fichier introuvable : ") + chemin;
}

std::string texteManuelAbsent(const std::string& chemin) {
    if (chemin.empty())
        return anglais ? "No PDF manual is installed with this program; Help in the Help menu shows a short "
                         "guide."
                       : "Aucun manuel PDF n'est install\xc3\xa9 avec ce programme ; la commande Aide du "
                         "menu Aide "
                         "donne un guide court.";
    return (anglais ? "The PDF manual cannot be opened: "
                    : "Le manuel PDF ne peut pas \xc3\xaatre ouvert : ") +
           chemin;
}

const TRessourceTraduction& ressourceFenetrePrincipale() {
    static const TRessourceTraduction ressource{
        {"fr", tableFrancaisCommune()},
        {"en", tableAnglaisCommune()},
    };
    return ressource;
}
