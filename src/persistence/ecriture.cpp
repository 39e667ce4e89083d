// Replacing a file without ever losing it.
//
// The usual way is a new file beside the target, renamed over it: the rename is atomic, so readers
// and crashes see the old content or the new, never a mix. A rename makes a new inode, though, which
// would cut the file's other hard links loose and give it this user's ownership; those files are
// rewritten in place instead, after a copy of the old content is safely on the disk. Temporary files
// carry the writer's process id, so that the next write in the folder can tell the ones a killed run
// left behind from the ones another running program is still writing.
#include "persistence/ecriture.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

ErreurFichier::ErreurFichier(const std::string& c, const std::string& r)
    : std::runtime_error(c + ": " + r), Fchemin(c), Fraison(r) {}

namespace {

namespace fs = std::filesystem;

constexpr std::string_view prefixeTemporaire = ".voltaro-";
constexpr std::string_view suffixeTemporaire = ".tmp";
constexpr int maximumLiens = 40;  // as the kernel allows before ELOOP
// A temporary file without a process id in its name is older than this program; no write lasts that long.
constexpr std::time_t ageTemporaireAbandonne = 600;

[[noreturn]] void echec(const std::string& chemin, int erreur) {
    throw ErreurFichier(chemin, std::strerror(erreur != 0 ? erreur : EIO));
}

// A file the user may write, in a folder they may not: the system's reason alone ("Permission
// denied") would point at the file.
[[noreturn]] void echecDossier(const std::string& chemin, const std::filesystem::path& dossier, int erreur,
                               bool existe = true) {
    if (erreur != EACCES && erreur != EPERM && erreur != EROFS) echec(chemin, erreur);
    throw ErreurFichier(chemin,
                        "the folder " + dossier.string() + " cannot be written (" + std::strerror(erreur) +
                            (existe ? "), and a save writes beside the file before it replaces it" : ")"));
}

// Closes a descriptor on every way out.
class Descripteur {
public:
    explicit Descripteur(int fd = -1) : Ffd(fd) {}
    ~Descripteur() { ferme(); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return Ffd; }
    // Answers the error of close, 0 when it went well.
    int ferme() {
        if (Ffd < 0) return 0;
        const int r = ::close(Ffd);
        Ffd = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int Ffd;
};

// Writes all of donnees from offset 0; answers errno, 0 on success.
int ecritTout(int fd, std::string_view donnees) {
    std::size_t fait = 0;
    while (fait < donnees.size()) {
        const ssize_t n =
            ::pwrite(fd, donnees.data() + fait, donnees.size() - fait, static_cast<off_t>(fait));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        fait += static_cast<std::size_t>(n);
    }
    return 0;
}

int synchronise(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The folder's own entry has to reach the disk too, or a crash can forget the rename.
void synchroniseDossier(const fs::path& dossier) {
    const Descripteur d(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd() >= 0) ::fsync(d.fd());  // some file systems refuse it for folders; the data is written
}

fs::path dossierDe(const fs::path& chemin) {
    const fs::path d = chemin.parent_path();
    return d.empty() ? fs::path(".") : d;
}

// A fresh file of this process in dossier, created for writing with mode (the default mode of a new
// file unless told).
std::pair<fs::path, int> creeTemporaire(const fs::path& dossier, std::string_view suffixe,
                                        mode_t mode = 0666) {
    std::random_device alea;
    for (int essai = 0;; ++essai) {
        char nom[64];
        std::snprintf(nom, sizeof nom, ".voltaro-%ld-%08x%.*s", static_cast<long>(::getpid()),
                      static_cast<unsigned>(alea()), static_cast<int>(suffixe.size()), suffixe.data());
        const fs::path chemin = dossier / nom;
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return {chemin, fd};
        if (errno != EEXIST || essai == 8) return {chemin, -1};
    }
}

// Whether a temporary file of this program was left by a run that can no longer finish it.
bool temporaireAbandonne(std::string_view nom, const struct stat& etat) {
    const std::string_view milieu = nom.substr(
        prefixeTemporaire.size(), nom.size() - prefixeTemporaire.size() - suffixeTemporaire.size());
    const std::size_t tiret = milieu.find('-');
    if (tiret == std::string_view::npos || tiret == 0)
        return std::time(nullptr) - etat.st_mtime > ageTemporaireAbandonne;
    long pid = 0;
    for (const char c : milieu.substr(0, tiret)) {
        if (c < '0' || c > '9' || pid > INT_MAX / 10) return false;
        pid = pid * 10 + (c - '0');
    }
    if (pid == ::getpid()) return false;  // this process writes one file at a time, and is writing now
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes what runs of this program killed before their rename left in the folder: only regular
// files of this user, named as this program names them, whose writer is gone.
void nettoieTemporaires(const fs::path& dossier) {
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return;
    std::vector<std::string> abandonnes;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nom = e->d_name;
        if (nom.size() <= prefixeTemporaire.size() + suffixeTemporaire.size() ||
            !nom.starts_with(prefixeTemporaire) || !nom.ends_with(suffixeTemporaire))
            continue;
        struct stat etat {};
        if (::fstatat(::dirfd(d), e->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid()) continue;
        if (temporaireAbandonne(nom, etat)) abandonnes.emplace_back(nom);
    }
    for (const std::string& nom : abandonnes) ::unlinkat(::dirfd(d), nom.c_str(), 0);
    ::closedir(d);
}

std::string lisTout(int fd, int& erreur) {
    std::string octets;
    char tampon[65536];
    erreur = 0;
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            erreur = errno;
            return octets;
        }
        if (n == 0) return octets;
        octets.append(tampon, static_cast<std::size_t>(n));
    }
}

// Where an in-place rewrite keeps the previous content of cible until the new one is on the disk: one
// name per file, so that the next open through that name finds it. The inode in the name keeps a
// copy from ever being put into another file that took the name since.
fs::path copieDe(const fs::path& cible, ino_t inode) {
    return dossierDe(cible) / (std::string(prefixeTemporaire) + cible.filename().string() + "-" +
                               std::to_string(static_cast<std::uintmax_t>(inode)) + ".bak");
}

// An in-place rewrite holds an advisory lock on the file: two of them at once would splice both
// contents, and an open that found the copy of a rewrite still running would put back the old one.
// The lock goes with the descriptor, also when the writer is killed. Answers false when another
// descriptor holds it; a file system without locks counts as unlocked.
bool verrouille(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno != EWOULDBLOCK;
    }
    return true;
}

int ecritSurPlace(int fd, std::string_view donnees) {
    int erreur = ecritTout(fd, donnees);
    if (erreur == 0 && ::ftruncate(fd, static_cast<off_t>(donnees.size())) != 0) erreur = errno;
    if (erreur == 0) erreur = synchronise(fd);
    return erreur;
}

// Rewrites the file in place, so it keeps its inode: its other hard links and its owner. The old
// content is first copied beside it (whole, under its final name only once on the disk, with the
// file's mode); if the rewrite fails it is put back, and if even that fails, or the program is killed
// in the middle, the copy stays for the next open to restore (restaureCopieInterrompue). A copy
// already there is the content a killed rewrite could not finish replacing, and is kept as it is.
void remplaceSurPlace(const std::string& chemin, const fs::path& cible, std::string_view donnees) {
    Descripteur f(::open(cible.c_str(), O_RDWR | O_CLOEXEC));
    if (f.fd() < 0) echec(chemin, errno);
    if (!verrouille(f.fd())) throw ErreurFichier(chemin, "another program is saving this file at the moment");
    struct stat etat {};
    if (::fstat(f.fd(), &etat) != 0) echec(chemin, errno);
    int erreur = 0;
    const std::string ancien = lisTout(f.fd(), erreur);
    if (erreur != 0) echec(chemin, erreur);

    const fs::path dossier = dossierDe(cible);
    const fs::path copie = copieDe(cible, etat.st_ino);
    std::error_code ignore;
    struct stat etatCopie {};
    const bool copieAnterieure = ::lstat(copie.c_str(), &etatCopie) == 0 && S_ISREG(etatCopie.st_mode);
    if (!copieAnterieure) {
        auto [temporaire, fdCopie] = creeTemporaire(dossier, suffixeTemporaire, S_IRUSR | S_IWUSR);
        if (fdCopie < 0) echecDossier(chemin, dossier, errno);
        {
            Descripteur c(fdCopie);
            if (::fchmod(c.fd(), etat.st_mode & 0777) != 0) erreur = errno;
            if (erreur == 0) erreur = ecritTout(c.fd(), ancien);
            if (erreur == 0) erreur = synchronise(c.fd());
            if (const int e = c.ferme(); erreur == 0) erreur = e;
        }
        if (erreur == 0 && std::rename(temporaire.c_str(), copie.c_str()) != 0) erreur = errno;
        if (erreur != 0) {
            fs::remove(temporaire, ignore);
            throw ErreurFichier(
                chemin, std::string("cannot keep a copy of the previous content: ") + std::strerror(erreur));
        }
        synchroniseDossier(dossier);
    }
    erreur = ecritSurPlace(f.fd(), donnees);
    if (erreur == 0) {
        // While the lock is held: an open must never find the copy of a rewrite that succeeded.
        fs::remove(copie, ignore);
        synchroniseDossier(dossier);
        if (const int e = f.ferme(); e != 0) echec(chemin, e);
        return;
    }
    if (ecritSurPlace(f.fd(), ancien) == 0) {
        // An older copy holds more than what was put back: the content before a killed rewrite.
        if (!copieAnterieure) fs::remove(copie, ignore);
        echec(chemin, erreur);
    }
    throw ErreurFichier(
        chemin, std::string(std::strerror(erreur)) + "; the previous content is kept in " + copie.string());
}

}  // namespace

std::optional<std::string> litOctets(const std::string& chemin) {
    // Without O_NONBLOCK, opening a pipe nobody writes would wait for ever.
    Descripteur f(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (f.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        echec(chemin, errno);
    }
    struct stat etat {};
    if (::fstat(f.fd(), &etat) != 0) echec(chemin, errno);
    if (S_ISDIR(etat.st_mode)) echec(chemin, EISDIR);
    if (!S_ISREG(etat.st_mode)) throw ErreurFichier(chemin, "not a regular file");
    const auto refuseTaille = [&chemin] {
        throw ErreurFichier(chemin, "larger than " + std::to_string(tailleMaximaleLue >> 20) +
                                        " MB, the most the program loads");
    };
    if (static_cast<std::uintmax_t>(etat.st_size) > tailleMaximaleLue) refuseTaille();
    ::fcntl(f.fd(), F_SETFL, ::fcntl(f.fd(), F_GETFL) & ~O_NONBLOCK);
    std::string octets;
    octets.reserve(static_cast<std::size_t>(etat.st_size));
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd(), tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            echec(chemin, errno);
        }
        if (n == 0) return octets;
        octets.append(tampon, static_cast<std::size_t>(n));
        if (octets.size() > tailleMaximaleLue) refuseTaille();  // a file that grows while read
    }
}

std::string cheminReel(const std::string& chemin) {
    fs::path p(chemin);
    for (int n = 0; n <= maximumLiens; ++n) {
        struct stat etat {};
        if (::lstat(p.c_str(), &etat) != 0) {
            if (errno == ENOENT) return p.string();  // the file to create
            echec(chemin, errno);
        }
        if (!S_ISLNK(etat.st_mode)) return p.string();
        std::vector<char> tampon(static_cast<std::size_t>(etat.st_size > 0 ? etat.st_size : PATH_MAX) + 1);
        const ssize_t n2 = ::readlink(p.c_str(), tampon.data(), tampon.size());
        if (n2 < 0) echec(chemin, errno);
        const fs::path lien(std::string(tampon.data(), static_cast<std::size_t>(n2)));
        p = lien.is_absolute() ? lien : p.parent_path() / lien;
    }
    echec(chemin, ELOOP);
}

bool memeFichier(const std::string& a, const std::string& b) {
    struct stat ea {
    }, eb{};
    if (::stat(a.c_str(), &ea) != 0 || ::stat(b.c_str(), &eb) != 0) return false;
    return ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

void remplaceFichier(const std::string& chemin, std::string_view donnees) {
    const fs::path cible = cheminReel(chemin);
    struct stat ancien {};
    bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (!existe && errno != ENOENT) echec(chemin, errno);
    if (existe) {
        if (S_ISDIR(ancien.st_mode)) echec(chemin, EISDIR);
        if (!S_ISREG(ancien.st_mode)) throw ErreurFichier(chemin, "not a regular file");
        // As a text editor does: a file without write permission is the user's way to keep it, even
        // from an administrator.
        if ((ancien.st_mode & 0222) == 0 || ::access(cible.c_str(), W_OK) != 0)
            throw ErreurFichier(chemin, "the file is read-only");
    }
    const fs::path dossier = dossierDe(cible);
    nettoieTemporaires(dossier);
    if (existe && ancien.st_nlink > 1) return remplaceSurPlace(chemin, cible, donnees);

    auto [temporaire, fd] = creeTemporaire(dossier, suffixeTemporaire);
    if (fd < 0) echecDossier(chemin, dossier, errno, existe);
    std::error_code ignore;
    Descripteur f(fd);
    if (existe) {
        struct stat neuf {};
        if (::fstat(f.fd(), &neuf) != 0 || ((neuf.st_uid != ancien.st_uid || neuf.st_gid != ancien.st_gid) &&
                                            ::fchown(f.fd(), ancien.st_uid, ancien.st_gid) != 0)) {
            // A file of another owner, or a group this user is not in: only writing in place keeps it.
            f.ferme();
            fs::remove(temporaire, ignore);
            return remplaceSurPlace(chemin, cible, donnees);
        }
        // After the chown, which clears set-id bits.
        ::fchmod(f.fd(), ancien.st_mode & 07777);
    }
    int erreur = ecritTout(f.fd(), donnees);
    if (erreur == 0) erreur = synchronise(f.fd());
    if (const int e = f.ferme(); erreur == 0) erreur = e;
    if (erreur == 0 && std::rename(temporaire.c_str(), cible.c_str()) != 0) erreur = errno;
    if (erreur != 0) {
        fs::remove(temporaire, ignore);
        echec(chemin, erreur);
    }
    // A whole new content: the copy of an older rewrite killed half way would only bring back less.
    if (existe) fs::remove(copieDe(cible, ancien.st_ino), ignore);
    synchroniseDossier(dossier);
}

bool restaureCopieInterrompue(const std::string& chemin) {
    const fs::path cible = cheminReel(chemin);
    struct stat etat {};
    if (::stat(cible.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
    const fs::path copie = copieDe(cible, etat.st_ino);
    struct stat etatCopie {};
    if (::lstat(copie.c_str(), &etatCopie) != 0 || !S_ISREG(etatCopie.st_mode) ||
        etatCopie.st_uid != ::geteuid())
        return false;
    const auto garde = [&](int erreur) {
        throw ErreurFichier(chemin, std::string("a save was interrupted (") + std::strerror(erreur) +
                                        "); the previous content is kept in " + copie.string());
    };
    Descripteur f(::open(cible.c_str(), O_RDWR | O_CLOEXEC));
    if (f.fd() < 0) {
        if (errno == ENOENT) return false;  // the copy belongs to no file any more
        garde(errno);
    }
    if (::fstat(f.fd(), &etat) != 0 || copieDe(cible, etat.st_ino) != copie) return false;  // replaced since
    if (!verrouille(f.fd())) return false;  // a save is running, and its copy is no leftover
    // Read under the lock: a save that ended meanwhile has removed it.
    const std::optional<std::string> ancien = litOctets(copie.string());
    if (!ancien) return false;
    if (const int erreur = ecritSurPlace(f.fd(), *ancien); erreur != 0) garde(erreur);
    std::error_code ignore;
    fs::remove(copie, ignore);
    synchroniseDossier(dossierDe(cible));
    return true;
}
