// Runs the exporter's whole command line on command lines built from its own words, in a private
// folder where the diagram is reachable under several names (a symlink, a hard link, "./", a detour
// through a subfolder) beside a dangling link, a link loop, a subfolder, a LaTeX file, an empty file
// and a read-only file. The diagram's bytes come from the input too. Whatever the command line,
// nothing may crash, hang or leak, the exit status is one of those the help lists, the diagram and
// the files the user did not name as output keep their bytes, and no temporary file is left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/export_cli.h"

namespace fs = std::filesystem;

namespace {

// Options, names that reach the diagram, names that do not, and outputs.
constexpr std::array<std::string_view, 34> mots = {
    "--tikz",
    "--pst",
    "--preamble",
    "--standalone",
    "-o",
    "--png",
    "--pdf",
    "--svg",
    "-h",
    "--",
    "-",
    "-x",
    "",
    "d.pst",
    "./d.pst",
    "lien.pst",
    "dur.pst",
    "sous/../d.pst",
    "absent.pst",
    "pendant.pst",
    "boucle.pst",
    "sous",
    "texte.pst",
    "vide.pst",
    "sortie.tex",
    "image.png",
    "lecture.tex",
    "sous/s.tex",
    "absent/s.tex",
    "pendant.tex",
    "d.pst/x",
    "image.pdf",
    "image.svg",
    "--help",
};

constexpr std::string_view texteLatex =
    "\\begin{pspicture}(0,0)(4,2)\n\\psline(0,0)(4,2)\n\\end{pspicture}\n";
constexpr std::string_view texteLecture = "gardé\n";

// Takes what the exporter prints, so that a run writes nothing to the fuzzer's own streams, and
// never fails, so the program's own checks of its output stream pass as they do on a terminal.
class Puits : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

fs::path dossier;
Puits puits;
int argcQt = 1;
char nomQt[] = "fuzz_export";
std::array<char*, 2> argvQt = {nomQt, nullptr};
fs::path dossierDeDepart;  // the fuzzer's own, where it reads and writes its corpus

std::string lit(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ecrit(const fs::path& chemin, std::string_view octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f) std::abort();
}

// The folder as each command line finds it.
void prepare(std::string_view diagramme) {
    for (const fs::directory_entry& e : fs::directory_iterator(dossier)) {
        if (e.path().filename() == "reglages" || e.path().filename() == "vide") continue;
        std::error_code erreur;
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, erreur);
        fs::remove_all(e.path());
    }
    ecrit(dossier / "d.pst", diagramme);
    fs::create_symlink("d.pst", dossier / "lien.pst");
    fs::create_hard_link(dossier / "d.pst", dossier / "dur.pst");
    fs::create_symlink("manque.pst", dossier / "pendant.pst");
    fs::create_symlink("manque.tex", dossier / "pendant.tex");
    fs::create_symlink("boucle.pst", dossier / "boucle.pst");
    fs::create_directory(dossier / "sous");
    ecrit(dossier / "texte.pst", texteLatex);
    ecrit(dossier / "vide.pst", "");
    ecrit(dossier / "lecture.tex", texteLecture);
    fs::permissions(dossier / "lecture.tex",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

bool resteUnTemporaire(const fs::path& d) {
    for (const fs::directory_entry& e : fs::directory_iterator(d)) {
        if (e.path().filename().string().starts_with(".voltaro-")) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char modele[] = "/tmp/fuzz_export-XXXXXX";
    if (::mkdtemp(modele) == nullptr) std::abort();
    dossier = modele;
    fs::create_directory(dossier / "reglages");  // no settings file: the defaults
    fs::create_directory(dossier / "vide");      // the PATH: no TeX program is found, so none runs
    ::setenv("XDG_CONFIG_HOME", (dossier / "reglages").c_str(), 1);
    ::setenv("PATH", (dossier / "vide").c_str(), 1);
    ::setenv("LC_ALL", "C", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    dossierDeDepart = fs::current_path();
    // Made here, it goes before the Qt internals it made along the way at the program's end.
    static const QGuiApplication application(argcQt, argvQt.data());
    std::cout.rdbuf(&puits);
    std::cerr.rdbuf(&puits);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) return 0;
    const std::size_t nombreMots = donnees[0] % 8;
    if (taille < 1 + nombreMots) return 0;
    std::vector<std::string> arguments = {"voltaro-export"};
    for (std::size_t i = 0; i < nombreMots; ++i) arguments.emplace_back(mots[donnees[1 + i] % mots.size()]);
    const std::string_view diagramme(reinterpret_cast<const char*>(donnees) + 1 + nombreMots,
                                     taille - 1 - nombreMots);
    prepare(diagramme);
    fs::current_path(dossier);

    // Each file that may not change unasked, with how the command line names it: after an output
    // option, or anywhere else (then it may be the diagram read). A word after "--" is taken for
    // what it looks like, which only makes the check looser.
    struct Temoin {
        fs::path chemin;
        std::string octets;
        bool nommeEnSortie = false;
        bool nommeAilleurs = false;
    };
    std::vector<Temoin> temoins = {{dossier / "d.pst", std::string(diagramme)},
                                   {dossier / "texte.pst", std::string(texteLatex)},
                                   {dossier / "vide.pst", ""},
                                   {dossier / "lecture.tex", std::string(texteLecture)}};
    for (Temoin& t : temoins) {
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            std::error_code erreur;
            if (!fs::equivalent(arguments[i], t.chemin, erreur)) continue;
            const std::string& avant = arguments[i - 1];
            const bool sortie = avant == "-o" || avant == "--png" || avant == "--pdf" || avant == "--svg";
            (sortie ? t.nommeEnSortie : t.nommeAilleurs) = true;
        }
    }

    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::cout.clear();
    const int etat = lanceExport(static_cast<int>(arguments.size()), argv.data());
    fs::current_path(dossierDeDepart);

    if (etat < 0 || etat > 3) std::abort();
    for (const Temoin& t : temoins) {
        if (lit(t.chemin) == t.octets) continue;
        // Only a named output is written, never the diagram read, never a read-only file, and only
        // by a run that succeeds.
        if (etat != 0 || !t.nommeEnSortie || t.nommeAilleurs || t.chemin.filename() == "lecture.tex")
            std::abort();
    }
    if (resteUnTemporaire(dossier) || resteUnTemporaire(dossier / "sous")) std::abort();
    return 0;
}
