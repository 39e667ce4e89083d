// What the tests over every diagram share: the list of diagrams (the test data and the shipped
// examples) and the export of one of them after a paint, as the editor exports it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "display/canvas.h"
#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"

// Every diagram under tests/data and the shipped examples, in name order.
inline std::vector<std::filesystem::path> tousLesSchemas() {
    std::vector<std::filesystem::path> r;
    for (const char* dossier : {VOLTARO_TEST_DATA, VOLTARO_TEST_DATA "/../../examples/Exemples"})
        for (const auto& e : std::filesystem::directory_iterator(dossier))
            if (e.path().extension() == ".pst") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

class SchemaTest : public DocumentTest {
protected:
    void TearDown() override {
        puitsPressePapier = nullptr;
        DocumentTest::TearDown();
    }

    // Opens the diagram, paints it as the editor does, and answers the picture of the dialect.
    std::string exporte(const std::filesystem::path& chemin, bool tikz) {
        reinitialiseDocument();
        modeTikz = tikz;
        OuvreFichier(chemin.string());
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        if (tikz)
            schemaTikz();
        else
            schemaPST();
        return texte;
    }
};
