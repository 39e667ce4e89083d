// Node shapes that circuitikz turns with their element ("rotate" in the export): the frame the
// screen draws them in, and the joins from each terminal to the turned anchors. The export joins a
// terminal to an anchor with "-|" or "|-"; a quarter turn swaps the two, so that the join still goes
// along the element's leads first, and a slanted element is joined straight.
#include "display/dialecte.h"
#include "model/voltaroker.h"

TRepere repereTikz(const TObjet& o, TPointF lieu) {
    TRepere r = repereObjet(o);
    r.origine = lieu;
    return r;
}

void joinTikz(const TObjet& o, TPointF de, TPointF vers, bool traversDabord) {
    const int k = ((o.Fangle % 8) + 8) % 8;
    if (k % 2 == 1) {
        canvasCourant->DrawLine(de, vers, 1);
        return;
    }
    const bool horizontal = (k % 4 == 0) == traversDabord;
    const TPointF coin = horizontal ? TPointF{vers.X, de.Y} : TPointF{de.X, vers.Y};
    canvasCourant->DrawLine(de, coin, 1);
    canvasCourant->DrawLine(coin, vers, 1);
}
