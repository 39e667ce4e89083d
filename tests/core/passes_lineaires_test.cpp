// The lookup tables behind node discovery, names, the path chaining and the file writer answer what
// the whole-list scans they replaced answered: generated diagrams of a few thousand elements are
// exported as the command line does (load, paint, export) and compared with the reference run of
// the scanning exporter (voltaro-export at 1f78e83), kept here as a digest and length of each text.
// The PSTricks references were renewed when gates and inverters came to print their names and
// symbols upright and when a dipole with an arrow whose end has no lead was given one, and the TikZ
// ones when transformers and gyrators were centred on their point (only those lines changed). Both
// were renewed when dipoles wired to themselves or turned by an odd number of eighths and stretched,
// and stretched PSTricks couplers, came to be drawn at their own terminals, joined by wires. The
// TikZ ones were renewed when meters off a level path got their letter again, level (only those
// lines were added), and the PSTricks ones when stretched inverters came to stay between their own
// terminals (only those lines moved) and when transformers whose nodes would move their body or
// bend their leads came to be drawn at their own terminals, joined by wires, and when the names of
// quarter-turned gates came to be set beside their boxes (only those lines changed); the TikZ ones
// when labels along slanted paths were asked to stay level (only that option was added), and the
// PSTricks ones when motors off a level path got their M upright (only those lines changed), and the
// TikZ ones when circulators' terminals 2 and 3 came to join the anchors on their own sides; the
// PSTricks ones when named dipoles along slanted lines had their names set further off the line,
// and the TikZ ones when turned circulators' names came to be set beside the ring rather than
// across it (only those lines changed).
// A chain as long as the diagram is written without a call per element on the stack.
#include <pthread.h>

#include <cstdint>
#include <string>

#include "display/scene.h"
#include "fixture.h"
#include "latex/latex.h"
#include "persistence/diagramme.h"
#include "schema_realiste.h"

namespace {

// FNV-1a, 64 bits: the reference texts are half a megabyte each, too long to keep whole.
std::uint64_t empreinte(const std::string& texte) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : texte) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct Reference {
    std::uint64_t empreinte;
    std::size_t taille;
};

struct CasSchema {
    const char* nom;
    int elements;
    unsigned graine;  // 0: the regular generated diagram, otherwise the one wired at random
    Reference pst;
    Reference tikz;
};

class PassesLineaires : public DocumentTest, public ::testing::WithParamInterface<CasSchema> {
protected:
    // What voltaro-export writes for the diagram: read from its bytes, painted, exported.
    std::string exporte(void (*commande)()) {
        std::string texte;
        puitsPressePapier = [&texte](const std::string& t) { texte = t; };
        commande();
        puitsPressePapier = nullptr;
        return texte;
    }
    void charge(const std::string& octets) {
        OuvreOctets(octets);
        TCanvasMuet muet(840, 1160);
        DessineSchema(muet, nullptr);
        canvasCourant = nullptr;
    }
};

TEST_P(PassesLineaires, ExporteCommeLaReference) {
    const CasSchema& cas = GetParam();
    if (cas.graine == 0)
        schema_realiste::construit(cas.elements);
    else
        schema_realiste::construitAuHasard(cas.elements, cas.graine);
    // The reference read a file without the key that keeps a junction off the grid of 20 where it
    // is: such a file still reads as it did then, snapped to 20.
    std::string octets = octetsDiagramme();
    for (std::size_t k; (k = octets.find("Grille=10\r\n")) != std::string::npos;) octets.erase(k, 11);
    for (auto [commande, reference, dialecte] :
         {std::tuple{&schemaPST, cas.pst, "PSTricks"}, std::tuple{&schemaTikz, cas.tikz, "TikZ"}}) {
        // The command line paints in the geometry of the dialect it is about to write.
        modeTikz = commande == &schemaTikz;
        charge(octets);
        const std::string texte = exporte(commande);
        EXPECT_EQ(texte.size(), reference.taille) << dialecte;
        EXPECT_EQ(empreinte(texte), reference.empreinte)
            << dialecte << ": the export changed; if on purpose, the new digest is 0x" << std::hex
            << empreinte(texte) << std::dec << " for " << texte.size() << " bytes";
    }
}

// The writer names a wire's ends by their positions, looked up in a table of the list: a change of
// the list between two saves renumbers them.
TEST_F(PassesLineaires, LaSauvegardeSuitLesChangementsDeLaListe) {
    auto* a = schema_realiste::element(TDipole::CreateSimple());
    auto* b = schema_realiste::element(TDipole::CreateSimple());
    schema_realiste::relie(a, 1, b, 2);
    EXPECT_NE(octetsDiagramme().find("OD=0\r\nOF=1\r\n"), std::string::npos);
    listeObjets.Insert(0, TMonopole::Create().release());
    EXPECT_NE(octetsDiagramme().find("OD=1\r\nOF=2\r\n"), std::string::npos);
    listeObjets.Remove(a);
    delete a;
    // The wire's start is gone from the list: it reads as position 0, as it always did.
    EXPECT_NE(octetsDiagramme().find("OD=0\r\nOF=1\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, PassesLineaires,
    ::testing::Values(
        // Every kind in cells of named junctions, grounds and arrows, chained to their neighbours.
        CasSchema{"regulier2000", 2000, 0, {0x69c12199a1067e8f, 115211}, {0x85b049fda21e7662, 72692}},
        CasSchema{"regulier5000", 5000, 0, {0xd700aedc820cd767, 292084}, {0xebce007d3adacd99, 183807}},
        // Coinciding points and names, wires to any terminal (off-element ones too), arrows anywhere.
        CasSchema{"hasard1", 1500, 1, {0x64c42a80b8bfc394, 180160}, {0x07a5a4047e60dfb8, 123846}},
        CasSchema{"hasard2", 1500, 2, {0xbfd391ad88eb747e, 180151}, {0xf997d30c99bf9599, 123342}},
        CasSchema{"hasard3", 3000, 3, {0xa1b352124971b9c7, 366918}, {0xe3aa9dee3e3cced4, 252708}}),
    [](const ::testing::TestParamInfo<CasSchema>& info) { return std::string(info.param.nom); });

// Two resistors joined by wires all in parallel: the TikZ path chaining used to call itself once
// per wire, which overflowed an 8 MB stack at 20,000 wires. Run here on a thread with a 1 MB stack;
// the reference text was written by the scanning exporter with no stack limit, and renewed when the
// resistors, each wired to itself, came to be drawn at their own terminals.
class CheminProfond : public DocumentTest {};

void* exporteTikz(void* texte) {
    puitsPressePapier = [texte](const std::string& t) { *static_cast<std::string*>(texte) = t; };
    schemaTikz();
    puitsPressePapier = nullptr;
    return nullptr;
}

TEST_F(CheminProfond, QuaranteCinqMilleFilsEnParallele) {
    std::string fichier = "[D0]\nX=200\nY=100\nA=0\nnom=R\n\n[D1]\nX=200\nY=300\nA=0\nnom=S\n\n";
    for (int k = 0; k < 45000; ++k)
        fichier += "[L" + std::to_string(k + 2) +
                   "]\nX=0\nY=0\nA=0\nnom=\nOD=0\nOF=1\nD=" + std::to_string(1 + k % 2) +
                   "\nF=" + std::to_string(1 + (k / 2) % 2) + "\n\n";
    modeTikz = true;
    OuvreOctets(fichier);
    ASSERT_EQ(listeObjets.Count(), 45002);
    TCanvasMuet muet(840, 1160);
    DessineSchema(muet, nullptr);
    canvasCourant = nullptr;

    std::string texte;
    pthread_attr_t attributs;
    pthread_attr_init(&attributs);
    pthread_attr_setstacksize(&attributs, 1 << 20);
    pthread_t fil;
    ASSERT_EQ(pthread_create(&fil, &attributs, exporteTikz, &texte), 0);
    pthread_join(fil, nullptr);
    pthread_attr_destroy(&attributs);
    EXPECT_EQ(texte.size(), 585177u);
    EXPECT_EQ(empreinte(texte), 0x1eef9f6ec61ede1fu);
}

}  // namespace
