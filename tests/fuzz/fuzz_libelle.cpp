// Fuzzes the label typesetter: any bytes must lay out and draw without a crash, a hang or a size
// that is not a number, in the face of unbalanced groups, dangling commands and broken UTF-8.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "display/canvas.h"
#include "display/libelle.h"

namespace {

// Measures like a font would, and checks every box it is asked to fill.
class CanvasMesure : public TCanvasMuet {
public:
    CanvasMesure() : TCanvasMuet(1000, 1000) {}
    float TextWidth(const std::string& texte) override {
        return etat.taillePolice * 0.5f * static_cast<float>(texte.size());
    }
    float TextHeight(const std::string&) override { return etat.taillePolice * 1.2f; }
    void FillText(const TRectF& b, const std::string&, float) override {
        if (!std::isfinite(b.Left) || !std::isfinite(b.Top) || !std::isfinite(b.Right) ||
            !std::isfinite(b.Bottom))
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string s(reinterpret_cast<const char*>(data), size);
    CanvasMesure canvas;
    const TLibelle l = composeLibelle(canvas, s, size % 2 == 0);
    if (!std::isfinite(l.largeur) || !std::isfinite(l.haut) || !std::isfinite(l.bas)) std::abort();
    for (const TMorceau& m : l.morceaux)
        if (!(m.taille >= tailleLibelle / 2) || !std::isfinite(m.x) || !std::isfinite(m.dy)) std::abort();
    canvasCourant = &canvas;
    traceLibelle({10, 10}, 1, -1, s, true);
    canvasCourant = nullptr;
    return 0;
}
