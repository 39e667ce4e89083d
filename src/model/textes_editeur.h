// Texts of the main window that the program builds itself, in both languages, and the window's
// translation resource. Plain data: the editor turns them into widget texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/traduction.h"
#include "model/voltaroker.h"

// Status-bar help of an editing state, chosen by anglais.
std::string TexteAide(Tetat etat);
// What the status bar adds after the name of the element under the mouse, saying only what that
// element offers: wires and frames have no options, and only some kinds turn (a voltage arrow turns
// round).
std::string texteAideElement(const TObjet& o);
// The status bar over empty space when no tool is armed: what the mouse can do there.
std::string texteAideRepos();
// The status bar while a rubber band is drawn.
std::string texteBande();
// The status bar while an element's name is dragged to another side.
std::string texteGlisseNom();
// The status bar once a rubber band or a Shift+click has chosen n elements.
std::string texteSelection(int n);
// The edge of the page or of the window that a shift of the whole diagram would have crossed.
enum class TBordDecalage : std::uint8_t { gauche, haut, droite, bas };
// The status bar when such a shift is refused: why nothing moved.
std::string texteDecalageRefuse(TBordDecalage bord);
// The element as the user knows it, in the interface language: its kind, then its label when it has
// one ("Résistance R1", "Resistor R1", "Wire").
std::string nomElement(const TObjet& o);

// A menu item whose text follows the language; the others keep their design text in both.
struct TTexteMenu {
    const char* nom;  // the item's name
    const char* francais;
    const char* anglais;
};
extern const std::array<TTexteMenu, 49> textesMenus;
// The text of a menu item in the current language; the name must be one of textesMenus.
std::string texteMenu(const std::string& nom);

// Texts of the messages and of the text query.
std::string texteSauverFichier();  // the save prompt
std::string texteNonTrouve();      // after a recent file's name
std::string filtreFichiers();      // the file dialogs' filter of ".pst" files
std::string titreTexte();          // caption of the text query
std::string inviteTexte();         // its prompt
// A file that could not be read or written: one sentence naming the file and the reason.
std::string texteErreurLecture(const std::string& chemin, const std::string& raison);
std::string texteErreurEcriture(const std::string& chemin, const std::string& raison);
// The question asked before a save replaces a file other than the one the user confirmed.
std::string texteRemplacerFichier(const std::string& chemin);
// The question asked before a save replaces cible: the file of the file name typed (tape, without its
// folder), which a save gives the extension .pst, or, when tape is empty, the file named itself.
// diagramme: whether cible holds a diagram.
std::string texteRemplacerAutreFichier(const std::string& tape, const std::string& cible, bool diagramme);
// The file was changed on disk by another program since it was opened or saved here: asked before a
// save replaces it, and when the window comes to the front (whether to open it again; modifie: the
// diagram holds changes that would be lost).
std::string texteFichierChangeAvantSauvegarde(const std::string& chemin);
std::string texteFichierChangeRelire(const std::string& chemin, bool modifie);
// Said once the settings file, unreadable as settings, was kept aside under copie.
std::string texteReglagesGardes(const std::string& chemin, const std::string& copie);
// Said once a settings file the program did not write was copied aside before a setting changed it.
std::string texteReglagesCopies(const std::string& chemin, const std::string& copie);
// Said once a diagram whose last save was killed half way was given back its content from before it.
std::string texteCopieRestauree(const std::string& chemin);
// An export that TeX could not typeset.
std::string texteErreurExport(const std::string& raison);
// A file named on the command line that does not exist.
std::string texteFichierIntrouvable(const std::string& chemin);
// A file that holds something else than a diagram: why it is refused, and the whole sentence.
std::string raisonPasUnDiagramme();
std::string textePasUnDiagramme(const std::string& chemin);
// "Aide (pdf)" when there is no manual to open, or the desktop cannot open it.
std::string texteManuelAbsent(const std::string& chemin);

// The main window's translation resource: "fr" and "en" tables.
const TRessourceTraduction& ressourceFenetrePrincipale();
