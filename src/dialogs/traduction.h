// Applies a window's translation resource to every fixed text of its widgets: buttons, labels,
// check boxes, radio buttons, group boxes, list items, menus and the window title.
#pragma once

#include <QWidget>
#include <string>

#include "model/traduction.h"

// Turns every shown text back to its source under the table installed before on this window (if
// any), then shows it under the table of code. A code the resource has no table for changes nothing.
void installeTraduction(QWidget& fenetre, const TRessourceTraduction& ressource, const std::string& code);
