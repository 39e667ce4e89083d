// Printing of the drawing surface: the surface rendered into an image at its own size, then drawn on
// the page from its top-left corner, scaled so that the 40 screen pixels of a centimetre print as
// one centimetre on a page taken to be 21 cm wide.
//
// How the Print command uses it:
//     QPrinter imprimante;                                   // the default printer
//     if (QPrinterInfo::defaultPrinter().isNull() &&         // none: QPrintDialog lets the user
//         !questions().choisitImprimante(this, imprimante))  // pick one, or a PDF file
//         return;
//     const float coeff = coefficientImpression(imprimante.width());
//     modal message "coeff=" + QLocale().toString(coeff);
//     imprimeSchema(imprimante, PaintBox->size(), objetCourant);
// imprimeSchema paints the whole scene again (node discovery included) and leaves canvasCourant as
// it found it. A printer that cannot start a job makes it return without printing.
#pragma once

#include <QSize>

#include "model/voltaroker.h"

class QPrinter;

// Printer pixels per screen pixel, in single precision: (page width / 21) / 40.
float coefficientImpression(int largeurPagePixels);

// Prints the surface of the given size with coefficientImpression(imprimante.width()).
void imprimeSchema(QPrinter& imprimante, QSize surface, TObjet* objetCourant);
