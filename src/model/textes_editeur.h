// Texts of the main window that the program builds itself, in both languages, and the window's
// translation resource. Plain data: the editor turns them into widget texts.
#pragma once

#include <array>
#include <string>

#include "model/traduction.h"
#include "model/voltaroker.h"

// Status-bar help of an editing state, chosen by anglais.
std::string TexteAide(Tetat etat);
// What the status bar adds after the class name of the element under the mouse.
std::string TexteAideObjet();
// The class name shown on the status bar for an element of that kind ("TDipole", "Tlien", ...).
std::string nomClasse(TgenreObjet genre);

// A menu item whose text follows the language; the others keep their design text in both.
struct TTexteMenu {
    const char* nom;  // the item's name
    const char* francais;
    const char* anglais;
};
extern const std::array<TTexteMenu, 21> textesMenus;
// The text of a menu item in the current language; the name must be one of textesMenus.
std::string texteMenu(const std::string& nom);

// Texts of the messages and of the text query.
std::string texteSauverFichier();  // the save prompt
std::string texteNonTrouve();      // after a recent file's name
std::string titreTexte();          // caption of the text query
std::string inviteTexte();         // its prompt
// A file that could not be read or written: one sentence naming the file and the reason.
std::string texteErreurLecture(const std::string& chemin, const std::string& raison);
std::string texteErreurEcriture(const std::string& chemin, const std::string& raison);
// A file named on the command line that does not exist.
std::string texteFichierIntrouvable(const std::string& chemin);
// "Aide (pdf)" when there is no manual to open, or the desktop cannot open it.
std::string texteManuelAbsent(const std::string& chemin);

// The main window's translation resource: "fr" and "en" tables.
const TRessourceTraduction& ressourceFenetrePrincipale();
