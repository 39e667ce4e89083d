// What the diagram's drawing covers, as the screen draws it: every stroke, fill and label of every
// element, wires and voltage arrows included, without the page and grid. Fitting the view to the
// diagram uses it, so that labels left of an element and a wire above it are not cut.
#pragma once

#include <QRectF>

// In model pixels; empty when nothing is drawn. Runs a paint of the whole diagram on a canvas that
// draws nothing, with the same faces the window uses, so labels measure as they show.
QRectF boiteDessinee();
