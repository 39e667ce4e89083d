/*
 * Builds the French and English sentences of the main window: status-bar help, element names, menu
 * items, questions and error messages. The language is read from the global anglais at the moment
 * of each call, so a text already on display stays in its old language until it is asked for
 * again. Short fixed texts go through choix, while sentences with a path or a count in the middle
 * are joined in two separate branches because the word order differs. Nothing is displayed or
 * asked here; callers receive plain strings, and paths and reasons are inserted unchanged.
 */
#include "model/textes_editeur.h"

#include <filesystem>
#include <stdexcept>

#include "model/libelles.h"
#include "model/textes_dialogues.h"

namespace {
// Both stems end with a space because TexteAide appends the point being asked for, as in "Click on
// a red point or a blank space (start)".
const char* const cliquerFr = "Cliquer sur un point rouge ou un espace vide ";
const char* const cliquerEn = "Click on a red point or a blank space ";

// Returning std::string rather than const char* lets callers append with + straight away. Both
// arguments must be non-null, since either may be converted.
std::string choix(const char* francais, const char* english) {
    return anglais ? english : francais;
}

}  // namespace

// There is no default label, so a compiler that checks switches over enumerations can report a
// state added without its text. The final return covers a value outside the listed states and
// gives the same empty help as eNone.
std::string TexteAide(Tetat etat) {
    switch (etat) {
        case eNone:
            return "";
        case eDeplace:
            return choix("Déplacer l'objet", "Move about the object");
        case eLienDebut:
            // The stem is converted to std::string first because two character pointers cannot be
            // joined with +.
            return anglais ? std::string(cliquerEn) + "(start)" : std::string(cliquerFr) + "(début)";
        case eLienFin:
            return anglais ? std::string(cliquerEn) + "(stop)" : std::string(cliquerFr) + "(fin)";
        case eAjoute:
            return choix("Cliquer pour ajouter l'objet", "Click on the diagram to add the object");
        case eDecale:
            return choix("Déplacer le dessin", "Shift diagram");
        case eTensionDebut:
            // The suffix "(base)" reads the same in both languages, so it is appended once, after
            // the choice of stem.
            return choix(cliquerFr, cliquerEn) + "(base)";
        case eTensionFin:
            return anglais ? std::string(cliquerEn) + "(arrow)" : std::string(cliquerFr) + "(flèche)";
        // Both corners of a frame share the bare stem, with no suffix to tell the first click from
        // the second.
        case eFrameDebut:
        case eFrameFin:
            return choix(cliquerFr, cliquerEn);
    }
    return "";
}

// The kind sets three flags first, then the sentence is assembled from them in a fixed order:
// change, delete, turn. Deleting is offered for each kind, so it depends on no flag.
std::string texteAideElement(const TObjet& o) {
    // The defaults suit elements that have options and can rotate; the cases below change only
    // what differs.
    bool options = true, tourne = true, retourne = false;
    switch (o.genreObjet()) {
        case Un_monopole:
        case Un_dipole:
        case Un_tripole:
        case Un_quadripole:
        case Un_Carrefour:
            break;
        // Ctrl+click reverses an arrow instead of rotating it, so one flag replaces the other and
        // the two phrases never appear together.
        case Une_tension:
            tourne = false;
            retourne = true;
            break;
        case Un_texte:
            tourne = false;  // a text is always written level
            break;
        // With both flags cleared only deletion remains; after the name this reads "Wire: Del to
        // delete".
        case Un_lien:
        case Un_frame:
            options = tourne = false;
            break;
    }
    // The text starts with the colon because it continues the element's name. French puts a space
    // before colons and semicolons and English does not, so the punctuation is chosen along with
    // the words.
    std::string t = anglais ? ": " : " : ";
    const std::string sep = anglais ? "; " : " ; ";
    // Here the separator follows the phrase, since deletion comes next; the later phrases put it
    // in front. Either way no separator is left dangling. An English voltage arrow gives ":
    // right-click or double-click to change; Del to delete; Ctrl+click to reverse".
    if (options)
        t += choix("clic droit ou double clic pour modifier", "right-click or double-click to change") + sep;
    t += choix("Suppr pour supprimer", "Del to delete");
    if (tourne) t += sep + choix("Ctrl+clic pour pivoter", "Ctrl+click to rotate");
    if (retourne) t += sep + choix("Ctrl+clic pour inverser", "Ctrl+click to reverse");
    return t;
}

std::string texteAideRepos() {
    return choix("Choisir un outil pour ajouter un élément ; glisser sur un espace vide pour sélectionner",
                 "Choose a tool to add an element; drag on empty space to select");
}

std::string texteBande() {
    // A drag on empty space used to shift the diagram: say where that went.
    return choix("Sélectionner les éléments du cadre (Maj+glisser : déplacer le dessin)",
                 "Select the elements inside the band (Shift+drag: shift diagram)");
}

std::string texteGlisseNom() {
    return choix("Relâcher du côté de l'élément où placer son nom",
                 "Release on the side of the element where its name goes");
}

// The "(s)" stands for both singular and plural, so n needs no special case: 1 gives "1 element(s)
// selected" and 3 gives "3 element(s) selected".
std::string texteSelection(int n) {
    const std::string nombre = std::to_string(n);
    return anglais ? nombre + " element(s) selected; Shift+drag on empty space shifts the diagram"
                   : nombre + " élément(s) sélectionné(s) ; Maj+glisser sur un espace vide déplace le dessin";
}

std::string texteDecalageRefuse(TBordDecalage bord) {
    // Left and up the page ends; right and down the shift stops at the window's drawing area, which
    // the user can widen or zoom out of.
    switch (bord) {
        case TBordDecalage::gauche:
            return choix("Décalage refusé : le dessin arriverait trop près du bord gauche de la page",
                         "Shift refused: the diagram would come too near the left edge of the page");
        case TBordDecalage::haut:
            return choix("Décalage refusé : le dessin arriverait trop près du haut de la page",
                         "Shift refused: the diagram would come too near the top of the page");
        case TBordDecalage::droite:
            return choix(
                "Décalage refusé : le dessin arriverait trop près du bord droit de la fenêtre ; "
                "agrandir la fenêtre ou réduire le zoom",
                "Shift refused: the diagram would come too near the right edge of the window; "
                "enlarge the window or zoom out");
        case TBordDecalage::bas:
            return choix(
                "Décalage refusé : le dessin arriverait trop près du bas de la fenêtre ; agrandir "
                "la fenêtre ou réduire le zoom",
                "Shift refused: the diagram would come too near the bottom of the window; enlarge "
                "the window or zoom out");
    }
    // Reached only if bord holds a value that is none of the four enumerators.
    return "";
}

// Each static_cast relies on genreObjet() agreeing with the object's real class; nothing checks it
// at run time. A new kind needs its own case, because without one genre stays empty and only the
// label would be shown.
std::string nomElement(const TObjet& o) {
    std::string genre;
    switch (o.genreObjet()) {
        case Un_monopole: {
            const auto& m = static_cast<const TMonopole&>(o);
            // Any model other than mAntenne is named as a ground, so a new one-terminal model
            // would take that name until it is distinguished here.
            genre = m.Modele == mAntenne ? choix("Antenne", "Antenna") : choix("Masse", "Ground");
            break;
        }
        case Un_dipole:
            genre = LibelleDipole(static_cast<const TDipole&>(o).Modele);
            break;
        case Un_tripole:
            genre = LibelleTripole(static_cast<const TTripole&>(o).Modele);
            break;
        case Un_quadripole:
            // This inner switch has no fallback either: a model added to TQuadripole needs a line
            // here or its name comes out empty.
            switch (static_cast<const TQuadripole&>(o).Modele) {
                case qTransfo:
                    genre = choix("Transformateur", "Transformer");
                    break;
                case qGyrator:
                    genre = choix("Gyrateur", "Gyrator");
                    break;
                case qOptoC:
                    genre = choix("Coupleur", "Coupler");
                    break;
                case qGenerique:
                    genre = choix("Quadripôle", "Two-port");
                    break;
            }
            // The breaks above leave only the inner switch; without this one a transformer would
            // fall through to the next case and be called a wire.
            break;
        case Un_lien:
            genre = choix("Fil", "Wire");
            break;
        case Un_Carrefour:
            genre = choix("Nœud", "Node");
            break;
        case Une_tension:
            genre = choix("Tension", "Voltage");
            break;
        case Un_texte:
            genre = choix("Texte", "Text");
            break;
        case Un_frame:
            genre = choix("Cadre", "Frame");
            break;
    }
    // The space is added only with a label, so an unlabelled wire reads "Wire" with nothing
    // trailing.
    return o.Fnom.empty() ? genre : genre + " " + o.Fnom;
}

// The extern declaration in the header gives this constant external linkage. The size 49 appears
// there too and must change together with the rows: extra rows do not compile, while missing ones
// would be filled with null pointers, which texteMenu would then compare with a name. Names must
// stay unique, since the first match wins.
const std::array<TTexteMenu, 49> textesMenus{{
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
    {"EditionItem", "Edition", "Edit"},
    {"UndoItem", "Défaire", "Undo"},
    {"RedoItem", "Refaire", "Redo"},
    {"CopyItem", "Copier", "Copy"},
    {"PasteItem", "Coller", "Paste"},
    {"CutItem", "Couper", "Cut"},
    {"SelectAllItem", "Tout sélectionner", "Select all"},
    {"PreambPstMenu", "Préambule PST vers presse-papiers", "PST preamble to clipboard"},
    {"SchemaPstMenu", "Schéma PST vers presse-papiers", "PST diagram to clipboard"},
    {"PreambTikzMenu", "Préambule Tikz vers presse-papiers", "TikZ preamble to clipboard"},
    {"SchemaTikzMenu", "Schéma Tikz vers presse-papiers", "TikZ diagram to clipboard"},
    {"ExemplesItem", "Exemples", "Examples"},
    {"AidepdfItem", "Manuel (PDF)", "Manual (PDF)"},
    {"AffichageMenu", "Affichage", "View"},
    {"ApercuItem", "Aperçu LaTeX", "LaTeX preview"},
    {"ExportItem", "Exporter l'image", "Export picture"},
    {"SymbolesSimplesItem", "Symboles simples", "Simple symbols"},
    {"ZoomAvantItem", "Zoom avant", "Zoom in"},
    {"ZoomArriereItem", "Zoom arrière", "Zoom out"},
    {"Zoom100Item", "Taille réelle (100 %)", "Actual size (100 %)"},
    {"AjustePageItem", "Ajuster à la page", "Fit page"},
    {"AjusteSchemaItem", "Ajuster au schéma", "Fit diagram"},
    {"GrilleItem", "Grille", "Grid"},
    {"PasGrilleMenu", "Pas de la grille", "Grid step"},
    {"PasGrille20", "0,5 cm", "0.5 cm"},
    {"PasGrille40", "1,0 cm", "1.0 cm"},
    {"PasGrille80", "2,0 cm", "2.0 cm"},
    {"AligneMenu", "Aligner", "Align"},
    {"AligneGaucheItem", "À gauche", "Left"},
    {"AligneDroiteItem", "À droite", "Right"},
    {"AligneHautItem", "En haut", "Top"},
    {"AligneBasItem", "En bas", "Bottom"},
    {"AligneCentreHItem", "Centrer sur une verticale", "Centre on a vertical line"},
    {"AligneCentreVItem", "Centrer sur une horizontale", "Centre on a horizontal line"},
    {"RepartitHItem", "Espacer également à l'horizontale", "Space evenly across"},
    {"RepartitVItem", "Espacer également à la verticale", "Space evenly down"},
    {"OutilsMenu", "Outils", "Tools"},
    {"RechercheOutilItem", "Chercher un outil...", "Find a tool..."},
}};

// A linear search by exact, case-sensitive name: "UndoItem" gives "Undo" in English and "Défaire"
// in French.
std::string texteMenu(const std::string& nom) {
    for (const TTexteMenu& t : textesMenus)
        if (nom == t.nom) return anglais ? t.anglais : t.francais;
    // An unknown name throws instead of giving an empty text, so a mismatch between a menu and the
    // table shows up at once.
    throw std::out_of_range("menu item " + nom);
}

std::string texteSauverFichier() {
    return choix("Sauver le fichier ?", "Save the file?");
}
// The leading space separates the words from the file name they follow.
std::string texteNonTrouve() {
    return choix(" non trouvé", " not found");
}
std::string titreTexte() {
    return choix("Texte", "Text");
}
std::string inviteTexte() {
    return choix("texte : ", "Text:");
}

// The reason ends the sentence exactly as received: no full stop is added and it is not
// translated, so the caller must supply it in the right language.
std::string texteErreurLecture(const std::string& chemin, const std::string& raison) {
    return anglais ? "Cannot read the file " + chemin + ": " + raison
                   : "Impossible de lire le fichier " + chemin + " : " + raison;
}

std::string texteErreurEcriture(const std::string& chemin, const std::string& raison) {
    return anglais ? "Cannot write the file " + chemin + ": " + raison
                   : "Impossible d'écrire le fichier " + chemin + " : " + raison;
}

// Also supplies the last sentence of texteRemplacerAutreFichier when the target holds a diagram,
// so rewording it changes both questions.
std::string texteRemplacerFichier(const std::string& chemin) {
    return anglais ? "The file " + chemin + " already exists. Replace it?"
                   : "Le fichier " + chemin + " existe déjà. Le remplacer ?";
}

// The question has up to three parts: the change of name, what would be lost, and the request to
// confirm. With tape "a.txt", cible "/d/a.pst" and diagramme true, the English text is "Voltaro
// diagrams are saved as .pst files: the name a.txt becomes a.pst. The file /d/a.pst already
// exists. Replace it?"
std::string texteRemplacerAutreFichier(const std::string& tape, const std::string& cible, bool diagramme) {
    std::string r;
    // Only the last component is kept, to match tape, which carries no folder; the full path still
    // appears in the sentence after it.
    const std::string nom = std::filesystem::path(cible).filename().string();
    if (!tape.empty())
        r = anglais ? "Voltaro diagrams are saved as .pst files: the name " + tape + " becomes " + nom + ". "
                    : "Les sch\xc3\xa9mas Voltaro s'enregistrent en fichiers .pst : le nom " + tape +
                          " devient " + nom + ". ";
    const std::string fichier = anglais ? "The file " + cible : "Le fichier " + cible;
    // Returns here because texteRemplacerFichier already ends with its own question; going on
    // would ask twice.
    if (diagramme) return r + texteRemplacerFichier(cible);
    // When the name was changed, the user may not know that the target exists, so the sentence
    // says so. When the user named the file directly, it says only that the file is not a diagram.
    if (!tape.empty())
        r += anglais ? fichier + " already exists and is not a Voltaro diagram: what it holds would be lost."
                     : fichier +
                           " existe d\xc3\xa9j\xc3\xa0 et n'est pas un sch\xc3\xa9ma Voltaro : son contenu "
                           "serait perdu.";
    else
        r += anglais ? fichier + " is not a Voltaro diagram: what it holds would be lost."
                     : fichier + " n'est pas un sch\xc3\xa9ma Voltaro : son contenu serait perdu.";
    return r + (anglais ? " Replace it?" : " Le remplacer ?");
}

// Accented letters are written here as UTF-8 bytes in hexadecimal escapes. Such an escape takes in
// every hexadecimal digit after it, so when rewording, split the literal if a letter from a to f
// or a digit would come directly after one.
std::string texteFichierChangeAvantSauvegarde(const std::string& chemin) {
    return anglais ? "The file " + chemin +
                         " was changed by another program since it was opened or saved here. Replace it with "
                         "this diagram?"
                   : "Le fichier " + chemin +
                         " a \xc3\xa9t\xc3\xa9 modifi\xc3\xa9 par un autre programme depuis qu'il a "
                         "\xc3\xa9t\xc3\xa9 "
                         "ouvert ou enregistr\xc3\xa9 ici. Le remplacer par ce sch\xc3\xa9ma ?";
}

// Only the closing question depends on modifie: the warning about losing changes appears when
// there are some to lose. The parentheses are needed because + binds tighter than the conditional
// operator.
std::string texteFichierChangeRelire(const std::string& chemin, bool modifie) {
    if (anglais)
        return "The file " + chemin + " was changed by another program. " +
               (modifie ? "Open it again and lose the changes made here?" : "Open it again?");
    return "Le fichier " + chemin + " a \xc3\xa9t\xc3\xa9 modifi\xc3\xa9 par un autre programme. " +
           (modifie ? "Le rouvrir et perdre les modifications faites ici ?" : "Le rouvrir ?");
}

std::string texteCopieRestauree(const std::string& chemin) {
    return anglais
               ? "The last save of " + chemin +
                     " was interrupted before it ended; the file is back to what it held before that save."
               : "Le dernier enregistrement de " + chemin +
                     " a été interrompu avant sa fin ; le fichier a retrouvé son contenu d'avant cet "
                     "enregistrement.";
}

std::string texteReglagesGardes(const std::string& chemin, const std::string& copie) {
    return anglais ? "The settings file " + chemin + " could not be understood; it is kept as " + copie +
                         " and a new one was written."
                   : "Le fichier de réglages " + chemin + " n'a pas pu être compris ; il est conservé sous " +
                         copie + " et un nouveau a été écrit.";
}

// Both sentences are built before anglais picks one, so both must stay valid for any pair of
// paths.
std::string texteReglagesCopies(const std::string& chemin, const std::string& copie) {
    const std::string en = "The settings file " + chemin +
                           " was not written by this program; it is kept as it was as " + copie +
                           " before the changed settings are written into it.";
    const std::string fr = "Le fichier de réglages " + chemin +
                           " n'a pas été écrit par ce programme ; il est conservé tel quel sous " + copie +
                           " avant que les réglages modifiés y soient écrits.";
    return anglais ? en : fr;
}

std::string texteErreurExport(const std::string& raison) {
    // Without the parentheses the reason would be joined to the French text alone, and the English
    // message would lose it.
    return (anglais ? "Nothing was exported: " : "Rien n'a été exporté : ") + raison;
}

std::string texteFichierIntrouvable(const std::string& chemin) {
    return (anglais ? "File not found: " : "Fichier introuvable : ") + chemin;
}

// A fragment with no capital or full stop, so that it can serve as the reason of
// texteErreurLecture: "Cannot read the file x.pst: not a Voltaro diagram".
std::string raisonPasUnDiagramme() {
    return anglais ? "not a Voltaro diagram" : "ce n'est pas un sch\xc3\xa9ma Voltaro";
}

std::string textePasUnDiagramme(const std::string& chemin) {
    return anglais ? "The file " + chemin + " is not a Voltaro diagram: it was not opened."
                   : "Le fichier " + chemin +
                         " n'est pas un sch\xc3\xa9ma Voltaro : il n'a pas \xc3\xa9t\xc3\xa9 ouvert.";
}

// The words change with the language, but the pattern in parentheses must stay the same in both.
std::string filtreFichiers() {
    return choix("Fichier Voltaro (*.pst)", "Voltaro diagram (*.pst)");
}

// An empty path means that no manual is installed, and the answer points to the short guide
// instead. Any other path is taken as a manual that failed to open and is quoted at the end.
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
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. It holds both languages, so a change of anglais does not require rebuilding it;
    // the code "fr" or "en" selects the table.
    static const TRessourceTraduction ressource{
        {"fr", tableFrancaisCommune()},
        {"en", tableAnglaisCommune()},
    };
    return ressource;
}
