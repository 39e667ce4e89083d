// The group of a replaced file: a file that stays its user's may still belong to a group that a new
// file in its folder would not get (the folder hands its own group down, or an administrator gave the
// file to another group). The write keeps that group, and stays atomic wherever the user may give the
// new file that group.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture.h"
#include "persistence/ecriture.h"

namespace {

namespace fs = std::filesystem;

struct stat etat(const fs::path& chemin) {
    struct stat e {};
    EXPECT_EQ(::stat(chemin.c_str(), &e), 0) << chemin;
    return e;
}

// The user and group that sansPrivileges runs its cases as.
uid_t utilisateurSansPrivileges() {
    const passwd* p = ::getpwnam("nobody");
    return p != nullptr ? p->pw_uid : 65534;
}
gid_t groupeSansPrivileges() {
    const group* g = ::getgrnam("nogroup");
    return g != nullptr ? g->gr_gid : 65534;
}

// Groups by their part: the ordinary user's own, root's (which a setgid folder hands down), and one
// that neither the ordinary user nor a new file of root's gets.
enum class Groupe { utilisateur, root, autre };

struct CasGroupe {
    const char* nom;
    bool sansPrivileges;  // written as the ordinary user, who is in no other group than its own
    bool dossierSetgid;   // the folder, of root's group, hands that group to every new file
    Groupe groupe;        // the file's
    bool atomique;        // a new file renamed over the old one, else rewritten in place
};

TEST_F(DocumentTest, UnFichierGardeSonGroupe) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator can give a file to another group";
    const uid_t nobody = utilisateurSansPrivileges();
    const gid_t nogroup = groupeSansPrivileges();
    ASSERT_NE(nogroup, 0u);
    const gid_t gids[] = {nogroup, 0, 1};  // 1: "daemon" on Debian, a group of neither user
    ASSERT_NE(nogroup, 1u);
    const CasGroupe cas[] = {
        // The user's own file in a folder whose group every new file takes: the user may give the new
        // file its group back, so the write stays a rename.
        {"setgid folder", true, true, Groupe::utilisateur, true},
        // Given by the administrator to a group the user is not in: only a rewrite in place keeps it.
        {"another group", true, false, Groupe::root, false},
        {"another group in a setgid folder", true, true, Groupe::autre, false},
        // The administrator's own file, of another group than the administrator's.
        {"administrator's file of another group", false, false, Groupe::utilisateur, true},
        {"administrator's file in a setgid folder", false, true, Groupe::autre, true},
    };
    for (const CasGroupe& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path sous = dossier / c.nom;
        fs::create_directory(sous);
        const fs::path chemin = sous / "schema.pst";
        ecritFichier(chemin, "ancien");
        const uid_t proprietaire = c.sansPrivileges ? nobody : 0;
        const gid_t groupe = gids[static_cast<int>(c.groupe)];
        ASSERT_EQ(::chown(sous.c_str(), proprietaire, 0), 0);
        ASSERT_EQ(::chmod(sous.c_str(), c.dossierSetgid ? 02775 : 0775), 0);
        ASSERT_EQ(::chown(chemin.c_str(), proprietaire, groupe), 0);
        ASSERT_EQ(::chmod(chemin.c_str(), 0664), 0);
        const ino_t inode = etat(chemin).st_ino;
        const auto ecrit = [&] {
            remplaceFichier(chemin.string(), "neuf");
            EXPECT_EQ(litFichier(chemin), "neuf");
        };
        if (c.sansPrivileges)
            sansPrivileges(ecrit);
        else
            ecrit();
        EXPECT_EQ(litFichier(chemin), "neuf");
        EXPECT_EQ(etat(chemin).st_uid, proprietaire);
        EXPECT_EQ(etat(chemin).st_gid, groupe);
        EXPECT_EQ(etat(chemin).st_mode & 07777, 0664u);
        EXPECT_EQ(etat(chemin).st_ino != inode, c.atomique);
        EXPECT_EQ(std::distance(fs::directory_iterator(sous), fs::directory_iterator()), 1)
            << "no temporary file or copy left";
    }
}

}  // namespace
