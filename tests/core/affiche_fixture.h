// The fixture of the symbol tests: a recording canvas as canvasCourant, a node list with only the
// origin, and elements built at one point with the label "X".
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "canvas_enregistreur.h"
#include "display/primitives.h"
#include "fixture.h"
#include "latex/latex.h"
#include "model/affichage.h"

// Where the symbols under test are placed; traces are written relative to it.
constexpr TPointF O{200, 200};

class AfficheTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        canvasCourant = &canvas;
        // These tests pin the simple sketches; the dialect symbols have their own tests.
        symbolesSimples = true;
        preparerNoeuds();
    }
    void TearDown() override {
        canvasCourant = nullptr;
        DocumentTest::TearDown();
    }
    // The symbol's visible calls relative to its Point.
    std::string dessine(TObjet& o, TAlphaColor couleur = couleurNoire) {
        canvas.appels.clear();
        o.Affiche(couleur);
        return trace(canvas.appels, o.Point());
    }
    // Only the lines of a trace that start with the given word.
    static std::string lignes(const std::string& t, const std::string& mot) {
        std::string r;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);)
            if (l.starts_with(mot)) r += l + "\n";
        return r;
    }
    CanvasEnregistreur canvas;
};

inline std::unique_ptr<TDipole> dipole(gDipole modele, int angle = 0) {
    auto d = TDipole::CreateSimple();
    d->Modele = modele;
    d->Fnom = "X";
    d->FPointF = O;
    d->Fangle = angle;
    return d;
}

inline std::unique_ptr<TTripole> tripole(gTripole modele, int angle = 0) {
    auto t = TTripole::CreateSimple();
    t->Modele = modele;
    t->Fnom = "X";
    t->FPointF = O;
    t->Fangle = angle;
    return t;
}
