// The one file writer: what a replaced file keeps (content on failure, mode, owner, other names,
// the link that leads to it), what it refuses, and the temporary files it leaves or cleans.
#include "persistence/ecriture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fixture.h"
#include "persistence/diagramme.h"

namespace {

namespace fs = std::filesystem;

struct stat etat(const fs::path& chemin) {
    struct stat e {};
    EXPECT_EQ(::stat(chemin.c_str(), &e), 0) << chemin;
    return e;
}

std::size_t nombreEntrees(const fs::path& dossier) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
}

// The reason the writer gives for refusing chemin; empty when it wrote.
std::string raisonRefus(const fs::path& chemin, std::string_view donnees) {
    try {
        remplaceFichier(chemin.string(), donnees);
        return "";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.chemin(), chemin.string());
        return e.raison();
    }
}

TEST_F(DocumentTest, NouveauFichierAuxDroitsParDefaut) {
    const mode_t masque = ::umask(022);
    remplaceFichier((dossier / "neuf.tex").string(), "texte");
    ::umask(masque);
    EXPECT_EQ(litFichier(dossier / "neuf.tex"), "texte");
    EXPECT_EQ(etat(dossier / "neuf.tex").st_mode & 07777, 0644u);
    EXPECT_EQ(nombreEntrees(dossier), 1u);  // no temporary file left
}

TEST_F(DocumentTest, RemplacementGardeLeMode) {
    const fs::path chemin = dossier / "prive.pst";
    ecritFichier(chemin, "ancien");
    ::chmod(chemin.c_str(), 0640);
    remplaceFichier(chemin.string(), "neuf");
    EXPECT_EQ(litFichier(chemin), "neuf");
    EXPECT_EQ(etat(chemin).st_mode & 07777, 0640u);
}

// A link stays a link and the file it leads to is written, even when that file does not exist yet;
// relative links are read from the link's own folder.
TEST_F(DocumentTest, LienSuiviJusquAuFichier) {
    fs::create_directory(dossier / "vrais");
    ecritFichier(dossier / "vrais" / "a.pst", "ancien");
    fs::create_symlink("vrais/a.pst", dossier / "lien.pst");
    fs::create_symlink("lien.pst", dossier / "lien2.pst");  // a link to a link
    fs::create_symlink("vrais/absent.pst", dossier / "pendant.pst");

    remplaceFichier((dossier / "lien2.pst").string(), "neuf");
    remplaceFichier((dossier / "pendant.pst").string(), "cree");

    EXPECT_TRUE(fs::is_symlink(dossier / "lien.pst"));
    EXPECT_TRUE(fs::is_symlink(dossier / "lien2.pst"));
    EXPECT_TRUE(fs::is_symlink(dossier / "pendant.pst"));
    EXPECT_EQ(litFichier(dossier / "vrais" / "a.pst"), "neuf");
    EXPECT_EQ(litFichier(dossier / "vrais" / "absent.pst"), "cree");
    EXPECT_EQ(nombreEntrees(dossier / "vrais"), 2u);
    EXPECT_EQ(cheminReel((dossier / "lien2.pst").string()), (dossier / "vrais" / "a.pst").string());
}

TEST_F(DocumentTest, BoucleDeLiensRefusee) {
    fs::create_symlink("b.pst", dossier / "a.pst");
    fs::create_symlink("a.pst", dossier / "b.pst");
    EXPECT_EQ(raisonRefus(dossier / "a.pst", "x"), std::strerror(ELOOP));
    EXPECT_TRUE(fs::is_symlink(dossier / "a.pst"));
}

// Several names of one file: a rename would give only the written name the new content.
TEST_F(DocumentTest, LiensDursGardentLeMemeFichier) {
    const fs::path a = dossier / "a.pst", b = dossier / "b.pst";
    ecritFichier(a, "un ancien contenu plus long que le nouveau");
    fs::create_hard_link(a, b);
    const ino_t inode = etat(a).st_ino;
    remplaceFichier(a.string(), "neuf");
    EXPECT_EQ(litFichier(b), "neuf");
    EXPECT_EQ(etat(a).st_ino, inode);
    EXPECT_EQ(etat(a).st_nlink, 2u);
    EXPECT_EQ(nombreEntrees(dossier), 2u);  // the copy of the old content is gone
}

// The in-place rewrite fails half way (as on a full disk): the old content is put back.
TEST_F(DocumentTest, LiensDursRemisEnEtatApresUnEchec) {
    const fs::path a = dossier / "a.pst", b = dossier / "b.pst";
    const std::string ancien(3000, 'a');
    ecritFichier(a, ancien);
    fs::create_hard_link(a, b);
    std::string raison;
    {
        const LimiteTailleFichier limite(4096);
        raison = raisonRefus(a, std::string(100000, 'n'));
    }
    EXPECT_EQ(raison, std::strerror(EFBIG));
    EXPECT_EQ(litFichier(b), ancien);
    EXPECT_EQ(nombreEntrees(dossier), 2u);
}

// Refused without touching the target: a file without write permission (also for an administrator,
// as a text editor does), a folder, a device.
TEST_F(DocumentTest, CiblesRefusees) {
    const fs::path lecture = dossier / "lecture.pst";
    ecritFichier(lecture, "garde");
    ::chmod(lecture.c_str(), 0444);
    fs::create_directory(dossier / "dossier.pst");
    fs::create_symlink(lecture, dossier / "lien.pst");
    struct Cas {
        fs::path cible;
        std::string raison;
    };
    for (const Cas& c :
         {Cas{lecture, "the file is read-only"},
          Cas{dossier / "lien.pst", "the file is read-only"},  // through a link
          Cas{dossier / "dossier.pst", std::strerror(EISDIR)}, Cas{"/dev/null", "not a regular file"},
          Cas{dossier / "absent" / "a.pst", std::strerror(ENOENT)}}) {
        EXPECT_EQ(raisonRefus(c.cible, "neuf"), c.raison) << c.cible;
    }
    EXPECT_EQ(litFichier(lecture), "garde");
    EXPECT_EQ(etat(lecture).st_mode & 07777, 0444u);
    EXPECT_EQ(nombreEntrees(dossier), 3u);
}

// What an ordinary user may not do: write a file of another user without write permission for
// them, or give a file away. A file that another user owns and lets this one write keeps its owner.
TEST_F(DocumentTest, FichiersDAutresUtilisateurs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator can make files of another user";
    const fs::path interdit = dossier / "interdit.pst";
    const fs::path partage = dossier / "partage.pst";
    ecritFichier(interdit, "garde");
    ecritFichier(partage, "ancien");
    ::chmod(interdit.c_str(), 0644);
    ::chmod(partage.c_str(), 0666);
    const uid_t proprietaire = etat(partage).st_uid;
    const gid_t groupe = etat(partage).st_gid;
    sansPrivileges([&] {
        EXPECT_EQ(raisonRefus(interdit, "neuf"), "the file is read-only");
        remplaceFichier(partage.string(), "neuf");
        EXPECT_EQ(litFichier(partage), "neuf");
    });
    EXPECT_EQ(litFichier(interdit), "garde");
    EXPECT_EQ(etat(partage).st_uid, proprietaire);
    EXPECT_EQ(etat(partage).st_gid, groupe);
    EXPECT_EQ(etat(partage).st_mode & 07777, 0666u);
    EXPECT_EQ(nombreEntrees(dossier), 2u);
}

// A file the user may write in a folder they may not, replaced by a rename or (with another name) in
// place: the message names the folder and why.
TEST_F(DocumentTest, DossierSansDroitDEcrireNomme) {
    const fs::path ferme = dossier / "ferme";
    fs::create_directory(ferme);
    for (const char* nom : {"seul.pst", "lie.pst"}) {
        ecritFichier(ferme / nom, "ancien");
        ::chmod((ferme / nom).c_str(), 0666);
    }
    fs::create_hard_link(ferme / "lie.pst", ferme / "autre.pst");
    ::chmod(ferme.c_str(), 0755);
    ::chmod(dossier.c_str(), 0755);
    sansPrivileges([&] {
        if (::geteuid() != 0) ::chmod(ferme.c_str(), 0555);
        for (const char* nom : {"seul.pst", "lie.pst"}) {
            EXPECT_EQ(raisonRefus(ferme / nom, "neuf"),
                      "the folder " + ferme.string() + " cannot be written (" + std::strerror(EACCES) +
                          "), and a save writes beside the file before it replaces it");
        }
    });
    ::chmod(ferme.c_str(), 0755);
    EXPECT_EQ(litFichier(ferme / "seul.pst"), "ancien");
    EXPECT_EQ(litFichier(ferme / "autre.pst"), "ancien");
}

// Where this user can give the new file the old owner, the write stays atomic and keeps it.
TEST_F(DocumentTest, ProprietaireGardeParLAdministrateur) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator can give a file to another user";
    const fs::path chemin = dossier / "a.pst";
    ecritFichier(chemin, "ancien");
    ASSERT_EQ(::chown(chemin.c_str(), 65534, 65534), 0);
    const ino_t inode = etat(chemin).st_ino;
    remplaceFichier(chemin.string(), "neuf");
    EXPECT_EQ(litFichier(chemin), "neuf");
    EXPECT_EQ(etat(chemin).st_uid, 65534u);
    EXPECT_EQ(etat(chemin).st_gid, 65534u);
    EXPECT_NE(etat(chemin).st_ino, inode);  // renamed, not rewritten in place
}

// A run killed before its rename leaves its temporary file; the next write in the folder removes it,
// and only it: not one whose writer still runs, nor files that only look alike.
TEST_F(DocumentTest, TemporairesAbandonnesNettoyes) {
    const pid_t mort = ::fork();
    if (mort == 0) std::_Exit(0);
    ASSERT_GT(mort, 0);
    ::waitpid(mort, nullptr, 0);
    const std::string abandonne = ".voltaro-" + std::to_string(mort) + "-0badf00d.tmp";
    const std::string vivant = ".voltaro-" + std::to_string(::getppid()) + "-0badf00d.tmp";
    for (const std::string& nom :
         {abandonne, vivant, std::string(".voltaro-notes.txt"),
          std::string(".voltaro-12ab34cd.tmp")})  // recent, written by an older version
        ecritFichier(dossier / nom, "x");
    fs::create_directory(dossier / (".voltaro-" + std::to_string(mort) + "-1.tmp"));  // not a file

    remplaceFichier((dossier / "a.pst").string(), "neuf");

    EXPECT_FALSE(fs::exists(dossier / abandonne));
    EXPECT_TRUE(fs::exists(dossier / vivant));
    EXPECT_TRUE(fs::exists(dossier / ".voltaro-notes.txt"));
    EXPECT_TRUE(fs::exists(dossier / ".voltaro-12ab34cd.tmp"));
    EXPECT_EQ(nombreEntrees(dossier), 5u);
}

// Runs remplaceFichier(chemin, donnees) in a child that the kernel kills (SIGXFSZ) at the write that
// takes a file past limite bytes: a kill at a known point of the save. Answers the child's signal.
int ecritureTuee(const fs::path& chemin, std::string_view donnees, rlim_t limite) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit r{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &r);
        try {
            remplaceFichier(chemin.string(), donnees);
        } catch (...) {
        }
        std::_Exit(0);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    return WIFSIGNALED(statut) ? WTERMSIG(statut) : 0;
}

// A hard-linked diagram, kept from other users, whose in-place save is killed half way: its content is
// then part new, and the copy of the previous content, as private as the diagram, is what the next
// open puts back (and says so) before reading; after that nothing is left beside it.
TEST_F(DocumentTest, SauvegardeSurPlaceTueeRestaureeALOuverture) {
    ajoute(TCarrefour::Create());
    const std::string ancien = octetsDiagramme();
    reinitialiseDocument();
    const fs::path a = dossier / "a.pst", b = dossier / "b.pst";
    ecritFichier(a, ancien);
    ::chmod(a.c_str(), 0640);
    fs::create_hard_link(a, b);

    ASSERT_EQ(ecritureTuee(b, std::string(100000, '\n'), 4096), SIGXFSZ);
    ASSERT_EQ(fs::file_size(a), 4096u);  // killed there: the start of the new content only
    const fs::path copie = dossier / (".voltaro-b.pst-" + std::to_string(etat(a).st_ino) + ".bak");
    ASSERT_TRUE(fs::exists(copie));
    EXPECT_EQ(etat(copie).st_mode & 07777, 0640u);
    {
        // Another save of the half-written file fails too: the copy still holds the content before both.
        const LimiteTailleFichier limite(4096);
        EXPECT_EQ(raisonRefus(b, std::string(100000, 'n')), std::strerror(EFBIG));
    }
    EXPECT_EQ(litFichier(copie), ancien);

    EXPECT_TRUE(OuvreFichier(b.string()));
    EXPECT_EQ(listeObjets.Count(), 1);
    EXPECT_EQ(litFichier(a), ancien);
    EXPECT_EQ(etat(a).st_nlink, 2u);
    EXPECT_FALSE(OuvreFichier(b.string()));  // restored once
    EXPECT_EQ(nombreEntrees(dossier), 2u);
}

// Killed while the copy is written, before the diagram is touched: no half copy can ever be put back,
// and the next save sweeps what the killed one left.
TEST_F(DocumentTest, SauvegardeTueePendantLaCopie) {
    const fs::path a = dossier / "a.pst";
    const std::string ancien(8000, ' ');
    ecritFichier(a, ancien);
    fs::create_hard_link(a, dossier / "b.pst");
    ASSERT_EQ(ecritureTuee(a, "neuf", 4096), SIGXFSZ);
    EXPECT_FALSE(restaureCopieInterrompue(a.string()));
    EXPECT_EQ(litFichier(a), ancien);
    remplaceFichier(a.string(), "neuf");
    EXPECT_EQ(litFichier(dossier / "b.pst"), "neuf");
    EXPECT_EQ(nombreEntrees(dossier), 2u);
}

// While one save rewrites a hard-linked file in place (here, this test holds its lock), another is
// refused without touching it, and an open leaves the running save's copy alone.
TEST_F(DocumentTest, DeuxSauvegardesSurPlaceALaFois) {
    const fs::path a = dossier / "a.pst", b = dossier / "b.pst";
    ecritFichier(a, "en cours");
    fs::create_hard_link(a, b);
    const fs::path copie = dossier / (".voltaro-a.pst-" + std::to_string(etat(a).st_ino) + ".bak");
    ecritFichier(copie, "ancien");
    ecritFichier(dossier / ".voltaro-a.pst-1.bak", "of a file that had the name before");
    const int fd = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(raisonRefus(b, "autre"), "another program is saving this file at the moment");
    EXPECT_FALSE(restaureCopieInterrompue(a.string()));
    EXPECT_EQ(litFichier(a), "en cours");
    EXPECT_TRUE(fs::exists(copie));
    ::close(fd);  // the save is over, or its writer killed
    EXPECT_TRUE(restaureCopieInterrompue(a.string()));
    EXPECT_EQ(litFichier(b), "ancien");
    EXPECT_EQ(nombreEntrees(dossier), 3u);  // the other file's copy is never put into this one
}

TEST_F(DocumentTest, MemeFichierQuelQueSoitLeNom) {
    const fs::path a = dossier / "a.pst";
    ecritFichier(a, "x");
    ecritFichier(dossier / "autre.pst", "x");
    fs::create_hard_link(a, dossier / "dur.pst");
    fs::create_symlink("a.pst", dossier / "lien.pst");
    EXPECT_TRUE(memeFichier(a.string(), (dossier / "." / "a.pst").string()));
    EXPECT_TRUE(memeFichier(a.string(), (dossier / "dur.pst").string()));
    EXPECT_TRUE(memeFichier(a.string(), (dossier / "lien.pst").string()));
    EXPECT_FALSE(memeFichier(a.string(), (dossier / "autre.pst").string()));
    EXPECT_FALSE(memeFichier(a.string(), (dossier / "absent.pst").string()));
}

}  // namespace
