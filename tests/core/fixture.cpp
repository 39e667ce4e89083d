/*
 * Gives each test its own temporary folder and a known global state, then clears both afterwards.
 * The model and the settings live in globals, so setup and teardown must both reset them or one
 * test would leak into the next. Helpers build wires, write and read files byte for byte, run a
 * case without root rights in a child process, and cap file size for a scope.
 */
#include "fixture.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "model/affichage.h"
#include "model/undo.h"
#include "persistence/reglages.h"

void DocumentTest::SetUp() {
    std::random_device alea;
    dossier = std::filesystem::temp_directory_path() / ("voltaro-test-" + std::to_string(alea()));
    std::filesystem::create_directories(dossier);
    // Whatever the test makes in the user's cache (the dumped preambles of TeX) goes with its folder.
    setenv("XDG_CACHE_HOME", (dossier / "cache").c_str(), 1);
    reinitialiseDocument();
    listeNoeuds.Clear();
    // The trailing slash matters, since the settings path is made by plain string concatenation.
    dossierHome = dossier.string() + "/";
    fichierIni = dossierHome + "voltaro.ini";
    cacheReglages.reset();
    fichierAide.clear();
    anglais = false;
    codeLangue.clear();
    modeTikz = false;
    symbolesSimples = false;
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
    cacheReglages.reset();
    reinitialiseDocument();
    listeNoeuds.Clear();
    listeLatex.clear();
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ignore;
    std::filesystem::remove_all(dossier, ignore);
}

void DocumentTest::ecritReglages(const std::string& texte) const {
    ecritFichier(fichierIni, crlf(texte));
    cacheReglages.reset();  // a rewrite of the same size within one clock tick looks like the same file
}

// Root bypasses file permission checks, so a case expecting a refusal needs an ordinary user.
// Under root the case runs in a forked child, and only its exit status comes back: changes it
// makes to variables are lost to the parent.
void DocumentTest::sansPrivileges(const std::function<void()>& cas) const {
    if (::geteuid() != 0) {
        cas();
        return;
    }
    const passwd* utilisateur = ::getpwnam("nobody");
    const group* groupe = ::getgrnam("nogroup");
    const uid_t uid = utilisateur != nullptr ? utilisateur->pw_uid : 65534;
    const gid_t gid = groupe != nullptr ? groupe->gr_gid : 65534;
    ASSERT_EQ(::chown(dossier.c_str(), uid, gid), 0) << std::strerror(errno);
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0) << std::strerror(errno);
    if (enfant == 0) {
        // Groups first: once the user id is given up, nothing else may be changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0) {
            std::fprintf(stderr, "cannot give up root privileges: %s\n", std::strerror(errno));
            std::_Exit(2);
        }
        try {
            cas();
        } catch (const std::exception& e) {
            // An exception must not unwind past this point, or the child would carry on running
            // the parent's test program.
            ADD_FAILURE() << "exception: " << e.what();
        }
        std::fflush(nullptr);
        // No destructors or exit handlers: they belong to the parent's run.
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat)) << "the unprivileged case died of signal " << WTERMSIG(etat);
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "the unprivileged case failed (its messages are above)";
}

LimiteTailleFichier::LimiteTailleFichier(rlim_t octets) {
    // By default this signal kills the process; once ignored, a write beyond the limit fails with
    // an error instead.
    signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &avant);
    rlimit limite = avant;
    // Only the soft limit moves, so the destructor can raise it again without privileges.
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichier::~LimiteTailleFichier() {
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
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
        // "a\nb" becomes "a\r\nb", but text already holding "\r\n" would get a second '\r'.
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// A file that cannot be opened gives an empty string, just like an empty file.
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
