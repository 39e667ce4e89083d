// The scene rendered into an image: what the drawing surface shows at that size (grey surface, page,
// grid, elements, the current element in red), for tests and the command line's --png; without the
// terminal dots and resize handles, which only help editing.
#pragma once

#include <QImage>
#include <QSize>

#include "model/voltaroker.h"

// Runs DessineSchema (node discovery included) into a new image of the given size; a null image for
// an empty size. canvasCourant is left as it was before the call, never at the image's canvas,
// which does not outlive this function.
QImage rendSchema(QSize taille, TObjet* objetCourant);
