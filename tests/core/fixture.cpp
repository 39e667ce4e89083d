#include "fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "model/undo.h"

void DocumentTest::SetUp() {
    std::random_device alea;
    dossier = std::filesystem::temp_directory_path() / ("voltaro-test-" + std::to_string(alea()));
    std::filesystem::create_directories(dossier);
    reinitialiseDocument();
    listeNoeuds.Clear();
    dossierHome = dossier.string() + "/";
    fichierIni = dossierHome + "voltaro.ini";
    fichierAide.clear();
    anglais = false;
    codeLangue.clear();
    modeTikz = false;
    straight = false;
    pointOrigine = TPointF{};
    compteurGenre.fill(0);
    origineX = origineY = 0;
    listeLatex.clear();
    ligneSupplementaire.clear();
    largeurPorte = 80;
    hauteurPorte = 40;
    demiLargeurQuadripole = 60;
    demiHauteurQuadripole = 60;
    largeurEcran = 1920;
    separateurDecimal = '.';
}

void DocumentTest::TearDown() {
    reinitialiseDocument();
    listeNoeuds.Clear();
    listeLatex.clear();
    std::error_code ignore;
    std::filesystem::remove_all(dossier, ignore);
}

void DocumentTest::ecritReglages(const std::string& texte) const {
    ecritFichier(fichierIni, crlf(texte));
}

Tlien* fil(TObjet* debut, int borneDebut, TObjet* fin, int borneFin) {
    auto* w = ajoute(Tlien::Create());
    w->Debut = debut;
    w->BorneDebut = borneDebut;
    w->Fin = fin;
    w->BorneFin = borneFin;
    return w;
}

std::string crlf(std::string_view texte) {
    std::string r;
    for (char c : texte) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

std::string litFichier(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void ecritFichier(const std::filesystem::path& chemin, const std::string& octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << octets;
}
