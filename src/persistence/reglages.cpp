// The settings file at start-up and at closing, and the examples index.
//
// The settings file is read once and kept, with the identity of the file read (device, inode, size,
// times), which every reader compares with the file on disk: a constructor costs a stat, not a
// parse, and a file changed by anyone is read again. Writes keep what they do not own, so remembered
// element defaults survive the closing and the user's own lines survive both.
#include "persistence/reglages.h"

#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "model/affichage.h"
#include "model/textes_editeur.h"
#include "model/voltaroker.h"
#include "persistence/ecriture.h"
#include "persistence/inifile.h"

struct TReglagesLus {
    bool lu = false;
    std::string chemin;
    bool existe = false;
    struct stat identite {};
    std::optional<TMemIniFile> contenu;
    std::optional<ErreurFichier> erreur;
    std::string avis;
    bool avisIncompris = false;  // the copy is of content that was no settings at all
    // This reading is what the program wrote: its writer gives back the file's very bytes.
    bool ecritParLeProgramme = false;
    int figes = 0;  // how many TReglagesFiges hold this reading
};

namespace {

constexpr int nombreRecents = 4;
constexpr int nombreExemples = 11;

bool existe(const std::string& chemin) {
    std::error_code ignore;
    return std::filesystem::exists(chemin, ignore);
}

std::string cleRecent(std::size_t i) {
    return "MRU" + std::to_string(i);
}

bool memeIdentite(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

TReglagesLus& cache() {
    if (!cacheReglages) cacheReglages = std::make_shared<TReglagesLus>();
    return *cacheReglages;
}

// The first free name beside the settings file for a copy of it.
std::string nomCopie() {
    std::string nom = fichierIni + ".bak";
    std::error_code ignore;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(nom, ignore)) && n < 1000; ++n)
        nom = fichierIni + ".bak" + std::to_string(n);
    return nom;
}

// Writes F (the settings file as loaded) once ecrit has changed it. Content that is no settings at
// all is copied aside whole before the new file replaces it; so is a file the program did not write
// (another program's, or one written by hand with other line ends or spacing), which the rewrite
// would change beyond the settings asked for: the user has the original to go back to. What was
// written becomes the reading of the file, which is thus parsed once however many times it is
// written, and is known to be the program's own, so that it is not read again to compare.
// A new account has no configuration folder yet: it is made, for its owner alone, as the desktop
// makes it. Where it cannot be made, the write that follows says why.
void creeDossierReglages() {
    const std::filesystem::path dossier = std::filesystem::path(fichierIni).parent_path();
    std::error_code erreur;
    if (dossier.empty() || std::filesystem::exists(dossier, erreur)) return;
    if (std::filesystem::create_directories(dossier, erreur))
        std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, erreur);
}

void ecritDans(TMemIniFile F, const std::function<void(TMemIniFile&)>& ecrit) {
    std::string copie;
    const bool compris = F.compris();
    const bool duProgramme = cacheReglages && cacheReglages->ecritParLeProgramme;
    if (!compris || (!duProgramme && existe(fichierIni))) {
        const std::optional<std::string> original = litOctets(fichierIni);
        if (original && (!compris || *original != F.octets())) {
            copie = nomCopie();
            remplaceFichier(copie, *original);
            // The copy is no more readable to others than the file was.
            std::error_code ignore;
            std::filesystem::permissions(copie, std::filesystem::status(fichierIni, ignore).permissions(),
                                         ignore);
        }
        if (!compris) F.Clear();
    }
    ecrit(F);
    creeDossierReglages();
    F.UpdateFile();
    // A copy not told yet is told still, whichever write comes before the host asks.
    std::string avis = cacheReglages ? std::move(cacheReglages->avis) : std::string();
    bool avisIncompris = cacheReglages && cacheReglages->avisIncompris;
    if (!copie.empty()) {
        avis = copie;
        avisIncompris = !compris;
    }
    cacheReglages.reset();  // a new reading: the frozen ones keep theirs
    TReglagesLus& c = cache();
    c.avis = std::move(avis);
    c.avisIncompris = avisIncompris;
    struct stat etat {};
    if (::stat(fichierIni.c_str(), &etat) == 0) {
        c.lu = true;
        c.chemin = fichierIni;
        c.existe = true;
        c.identite = etat;
        c.contenu.emplace(std::move(F));
        c.ecritParLeProgramme = true;
    }
}

// The settings file as read, to be changed and written back: a copy of the reading, not a new
// parse. Throws the reading's ErreurFichier.
TMemIniFile reglagesAModifier() {
    const TMemIniFile* lu = reglagesLus();
    if (cache().erreur) throw *cache().erreur;
    return lu != nullptr ? *lu : TMemIniFile(fichierIni);
}

}  // namespace

const TMemIniFile* reglagesLus() {
    TReglagesLus& c = cache();
    if (c.figes > 0 && c.lu && c.chemin == fichierIni) return c.contenu ? &*c.contenu : nullptr;
    struct stat etat {};
    const bool existe = !fichierIni.empty() && ::stat(fichierIni.c_str(), &etat) == 0;
    if (c.lu && c.chemin == fichierIni && c.existe == existe && (!existe || memeIdentite(c.identite, etat)))
        return c.contenu ? &*c.contenu : nullptr;
    c.lu = true;
    c.chemin = fichierIni;
    c.existe = existe;
    c.identite = etat;
    c.contenu.reset();
    c.erreur.reset();
    c.ecritParLeProgramme = false;
    if (existe) {
        try {
            c.contenu.emplace(fichierIni);
            // What is no settings text gives no settings either: read here and lost on the next
            // write (which keeps the file aside whole), a value would change behind the user's back.
            if (!c.contenu->compris()) c.contenu->Clear();
        } catch (const ErreurFichier& e) {
            c.erreur = e;
        }
    }
    return c.contenu ? &*c.contenu : nullptr;
}

TReglagesFiges::TReglagesFiges() {
    reglagesLus();
    tenus = cacheReglages;
    ++tenus->figes;
}

TReglagesFiges::~TReglagesFiges() {
    --tenus->figes;
}

void modifieReglages(const std::function<void(TMemIniFile&)>& ecrit) {
    ecritDans(reglagesAModifier(), ecrit);
}

std::string prendAvisReglages() {
    if (!cacheReglages) return "";
    return std::exchange(cacheReglages->avis, {});
}

std::string prendTexteAvisReglages() {
    if (!cacheReglages) return "";
    const bool incompris = cacheReglages->avisIncompris;
    const std::string copie = prendAvisReglages();
    if (copie.empty()) return "";
    return incompris ? texteReglagesGardes(fichierIni, copie) : texteReglagesCopies(fichierIni, copie);
}

// Without a settings file (a first start) nothing is read: the PSTricks geometry and the system's
// language stay, where a file without the keys gives CircuiTikZ.
std::vector<std::string> litReglages() {
    std::vector<std::string> recents;
    const TMemIniFile* lu = reglagesLus();
    if (cache().erreur) throw *cache().erreur;
    if (lu == nullptr) return recents;
    const TMemIniFile& F = *lu;
    modeTikz = F.ReadBool("Fichier", "Tikz", true);
    straight = F.ReadBool("Tension", "Straight", false);
    symbolesSimples = F.ReadBool("Affichage", "SymbolesSimples", false);
    for (std::size_t i = 0; i < nombreRecents; ++i) {
        std::string s = F.ReadString("Fichier", cleRecent(i), "");
        if (!s.empty()) recents.push_back(std::move(s));
    }
    codeLangue = F.ReadString("Fichier", "Langue", codeLangue);
    return recents;
}

// The recent files are written from "MRU0" on; higher keys the file already held stay as they were.
// A key is written only where it would not read back as the value to keep, so closing leaves a file
// whose settings did not change byte for byte as it was, whoever wrote it. A new file gets every key:
// no file reads otherwise than a file without the keys. The language is written even when writing
// the rest failed, then the failure goes on to the caller.
void ecritReglages(const std::vector<std::string>& fichiersRecents, const std::string& langueParDefaut) {
    std::optional<TMemIniFile> F;
    try {
        F.emplace(reglagesAModifier());
    } catch (const ErreurFichier&) {
        return;  // reported at start-up; the user's file stays as it is
    }
    const bool nouveau = !existe(fichierIni);
    const TMemIniFile& lu = *F;
    const auto change = [&](const char* section, const char* cle, const std::string& valeur) {
        return nouveau || lu.ReadString(section, cle, "") != valeur || !lu.ValueExists(section, cle);
    };
    const auto changeBool = [&](const char* section, const char* cle, bool valeur, bool defaut) {
        return nouveau || lu.ReadBool(section, cle, defaut) != valeur;
    };
    const bool langue = nouveau || lu.ValueExists("Fichier", "Langue")
                            ? change("Fichier", "Langue", codeLangue)
                            : codeLangue != langueParDefaut;
    bool aEcrire = langue || changeBool("Fichier", "Tikz", modeTikz, true) ||
                   changeBool("Tension", "Straight", straight, false) ||
                   changeBool("Affichage", "SymbolesSimples", symbolesSimples, false);
    for (std::size_t i = 0; i < fichiersRecents.size(); ++i)
        aEcrire = aEcrire || change("Fichier", cleRecent(i).c_str(), fichiersRecents[i]);
    if (!aEcrire) return;
    std::exception_ptr echec;
    ecritDans(std::move(*F), [&](TMemIniFile& R) {
        try {
            if (changeBool("Fichier", "Tikz", modeTikz, true)) R.WriteBool("Fichier", "Tikz", modeTikz);
            if (changeBool("Tension", "Straight", straight, false))
                R.WriteBool("Tension", "Straight", straight);
            // Written once it was chosen, so the files of users who never chose it stay as they were.
            if (symbolesSimples || R.ValueExists("Affichage", "SymbolesSimples"))
                R.WriteBool("Affichage", "SymbolesSimples", symbolesSimples);
            for (std::size_t i = 0; i < fichiersRecents.size(); ++i)
                R.WriteString("Fichier", cleRecent(i), fichiersRecents[i]);
        } catch (...) {
            echec = std::current_exception();  // the language and the file are still written
        }
        if (langue) R.WriteString("Fichier", "Langue", codeLangue);
    });
    if (echec) std::rethrow_exception(echec);
}

// The window's options come from the one reading of the file, and are written only when they change.
bool litOptionFenetre(const std::string& cle, bool defaut) {
    const TMemIniFile* lu = reglagesLus();
    if (cache().erreur) throw *cache().erreur;
    return lu != nullptr ? lu->ReadBool("Fenetre", cle, defaut) : defaut;
}

void ecritOptionFenetre(const std::string& cle, bool valeur) {
    TMemIniFile F = reglagesAModifier();
    if (F.ValueExists("Fenetre", cle) && F.ReadBool("Fenetre", cle, !valeur) == valeur) return;
    ecritDans(std::move(F), [&](TMemIniFile& R) { R.WriteBool("Fenetre", cle, valeur); });
}

int litEntierFenetre(const std::string& cle, int defaut) {
    const TMemIniFile* lu = reglagesLus();
    if (cache().erreur) throw *cache().erreur;
    return lu != nullptr ? lu->ReadInteger("Fenetre", cle, defaut) : defaut;
}

void ecritEntierFenetre(const std::string& cle, int valeur) {
    TMemIniFile F = reglagesAModifier();
    if (F.ValueExists("Fenetre", cle) && F.ReadInteger("Fenetre", cle, valeur + 1) == valeur) return;
    ecritDans(std::move(F), [&](TMemIniFile& R) { R.WriteInteger("Fenetre", cle, valeur); });
}

std::string litTexteFenetre(const std::string& cle) {
    const TMemIniFile* lu = reglagesLus();
    if (cache().erreur) throw *cache().erreur;
    return lu != nullptr ? lu->ReadString("Fenetre", cle, "") : std::string();
}

void ecritTexteFenetre(const std::string& cle, const std::string& valeur) {
    TMemIniFile F = reglagesAModifier();
    if (F.ValueExists("Fenetre", cle) && F.ReadString("Fenetre", cle, "") == valeur) return;
    ecritDans(std::move(F), [&](TMemIniFile& R) { R.WriteString("Fenetre", cle, valeur); });
}

int litDelaiTex() {
    constexpr int defaut = 30;
    const TMemIniFile* reglages = reglagesLus();
    if (reglages == nullptr) return defaut;
    const int secondes = reglages->ReadInteger("Latex", "TimeLimit", defaut);
    return secondes >= 1 && secondes <= 3600 ? secondes : defaut;
}

std::vector<TExemple> litExemples(const std::string& dossierExemples) {
    std::vector<TExemple> exemples;
    const std::string chemin = dossierExemples + "Exemples.ini";
    if (!existe(chemin)) return exemples;
    const TMemIniFile F(chemin);
    for (int index = 0; index < nombreExemples; ++index) {
        const std::string section = std::to_string(index);
        std::string nom = F.ReadString(section, "Nom", "");
        if (nom.empty()) continue;
        std::string texte = F.ReadString(section, "Texte", nom);
        std::string texteAnglais = F.ReadString(section, "TexteEn", texte);
        exemples.push_back({index, std::move(nom), std::move(texte), std::move(texteAnglais)});
    }
    return exemples;
}
