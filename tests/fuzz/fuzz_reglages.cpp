// Reads arbitrary bytes as the user's settings file, as the editor does at start-up and every element
// constructor does for its defaults, then writes it back as the editor does at closing. Nothing may
// crash, hang or leak; and the rewritten file must give back every value that was read from it,
// since the closing keeps whatever it does not own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/voltaroker.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {

// What the settings give the program: the start-up values and a new element of each kind that takes
// defaults from the file.
std::string valeursLues() {
    codeLangue = "en";
    modeTikz = false;
    straight = false;
    std::string v;
    try {
        litReglages();
    } catch (const ErreurFichier&) {
        return "illisible";
    }
    v += std::to_string(modeTikz) + std::to_string(straight) + codeLangue + '\n';
    const auto d = TDipole::Create(dR);
    v += std::to_string(d->filtre) + std::to_string(d->variable) + d->tension + '|' + d->courant + '|' +
         std::to_string(d->zigzag) + std::to_string(d->inverseCourant) + std::to_string(d->inverseTension) +
         '\n';
    const auto t = TTripole::Create(tnpn);
    v += std::to_string(t->SortieEnHaut) + std::to_string(t->inversion) + std::to_string(t->ideal) +
         std::to_string(t->alimentation) + std::to_string(t->zigzag) + std::to_string(t->french) + ' ' +
         std::to_string(t->ModeleTransistor) + ' ' + std::to_string(t->DroiteGauche) + '\n';
    const auto q = TQuadripole::Create(qTransfo);
    v += std::to_string(q->ideal) + std::to_string(q->noyau) + '\n';
    const auto m = TMonopole::Create();
    v += std::to_string(m->ModeleM) + std::to_string(m->connectingDot) + std::to_string(m->Modele) + '\n';
    const auto a = TTension::Create();
    v += std::to_string(a->LabelOffset) + '\n';
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char modele[] = "/tmp/voltaro-fuzz-reglages-XXXXXX";
    if (::mkdtemp(modele) == nullptr) std::abort();
    dossierHome = std::string(modele) + "/";
    fichierIni = dossierHome + "voltaro.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::FILE* f = std::fopen(fichierIni.c_str(), "wb");
    if (f == nullptr || std::fwrite(donnees, 1, taille, f) != taille || std::fclose(f) != 0) std::abort();
    cacheReglages.reset();  // the same size within one clock tick would look like the same file
    const std::string avant = valeursLues();
    if (avant == "illisible") std::abort();  // a file this process just wrote is always readable
    std::vector<std::string> recents;
    for (int i = 0; i < 4; ++i) recents.push_back("/r/" + std::to_string(i) + ".pst");
    ecritReglages(recents);
    prendAvisReglages();
    std::remove((fichierIni + ".bak").c_str());
    cacheReglages.reset();
    if (valeursLues() != avant) std::abort();
    return 0;
}
