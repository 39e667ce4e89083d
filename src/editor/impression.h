// Printing: the diagram's A4 page, not the window. The page (21 x 29 cm at 40 pixels a centimetre),
// widened to take in any element placed beyond it, is painted on white with every element in black,
// no grid and no highlight, and scaled to fit the printer's printable area whatever the window's
// size or scroll. A printer that cannot start a job makes it answer false without printing.
#pragma once

#include <QRectF>

class QPrinter;

// The part of the model to print: the page, and every element's position, terminals and corners.
QRectF etenduePapier();

// Prints etenduePapier() on one page of the printer; false when the job could not start.
bool imprimeSchema(QPrinter& imprimante);
