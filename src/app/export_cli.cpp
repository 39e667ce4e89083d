// voltaro-export: the editor's Latex menu as a command. Reads a diagram file and writes the preamble
// or the picture of one dialect, or a whole document that compiles as is, to stdout or a file.
//
// It is a host of the core like the editor: it starts the model, reads the user's settings file (the
// element defaults that the file reader's constructors take, and the "Straight" option of voltage
// arrows), reads the diagram with the editor's loop, runs the same node discovery as the editor's
// paint, then runs the export commands with the clipboard sink pointed at a string. With --png it
// renders the editor's drawing surface into an image instead; only then does it start Qt GUI.
#include "app/export_cli.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "compile/compilation.h"
#include "compile/formats.h"
#include "display/scene.h"
#include "editor/rendu.h"
#include "latex/autonome.h"
#include "latex/latex.h"
#include "model/textes_editeur.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"
#include "persistence/ecriture.h"
#include "persistence/inifile.h"
#include "persistence/reglages.h"

namespace {

constexpr const char* nomProgramme = "voltaro-export";

constexpr const char* texteUsage =
    R"(Usage: voltaro-export [--tikz|--pst] [--preamble] [--standalone] [-o FILE] DIAGRAM.pst
       voltaro-export [--tikz|--pst] --png IMAGE.png DIAGRAM.pst
       voltaro-export [--tikz|--pst] [--pdf FILE.pdf] [--svg FILE.svg] DIAGRAM.pst

Writes the LaTeX code of a Voltaro diagram, the text that the editor's Latex menu
copies to the clipboard, followed by a newline.

  --tikz        TikZ with the circuitikz package (the default)
  --pst         PSTricks with the pst-circ package
  --preamble    write the preamble lines of the dialect instead of the picture;
                DIAGRAM.pst may then be left out
  --standalone  write one complete document, preamble and picture, that compiles
                as is: with pdflatex for TikZ, with latex then dvips for PSTricks
  -o FILE       write to FILE instead of the standard output
  --png FILE    instead of LaTeX, write a PNG image of the diagram as the editor
                shows it: the page with its centimetre grid and every symbol, in
                the sizes of the chosen dialect; the image covers the A4 page and
                grows to hold elements placed beyond it
  --pdf FILE    compile the standalone document and write the picture as PDF:
                pdflatex for TikZ; latex, dvips and ps2pdf for PSTricks
  --svg FILE    the same picture as SVG, converted by pdftocairo; --pdf and
                --svg may be given together
  -h, --help    show this help and exit

Element defaults and the "Straight" option of voltage arrows come from the user's
settings file, as in the editor: $XDG_CONFIG_HOME/voltaro.ini, or
~/.config/voltaro.ini when XDG_CONFIG_HOME is not set.

The TeX chain may run for 30 seconds, or for the TimeLimit of the [Latex]
section of that file. --pdf and --svg keep the preamble compiled once, as the
editor does, in $XDG_CACHE_HOME/voltaro/formats (~/.cache/voltaro/formats).

Files are replaced whole: a write that fails leaves the previous file as it was.
The output is never written over DIAGRAM.pst itself. A diagram whose last save
was cut short is read back from the copy that save kept, and the standard error
says so.

Exit status: 0 on success, 1 when a file cannot be read or written, 2 on a
usage error (an output file that is the diagram included), 3 when a program of
the TeX chain is missing, fails or runs out of time (its error lines then go to
the standard error).

Example:
  voltaro-export --standalone -o filtre.tex filtre.pst && pdflatex filtre.tex
)";

// A command line that cannot be run; reported with exit status 2.
class ErreurUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Demande {
    bool tikz = true;
    bool preambule = false;
    bool autonome = false;
    bool aide = false;
    std::string sortie;  // empty: standard output
    std::string image;   // --png: the image file; empty for LaTeX
    std::string pdf;     // --pdf, --svg: the compiled picture's files
    std::string svg;
    std::string diagramme;
};

Demande analyseArguments(int argc, char** argv) {
    Demande d;
    bool finOptions = false;
    bool sortieDonnee = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!finOptions && a.size() > 1 && a[0] == '-') {
            if (a == "--") {
                finOptions = true;
            } else if (a == "--tikz") {
                d.tikz = true;
            } else if (a == "--pst") {
                d.tikz = false;
            } else if (a == "--preamble") {
                d.preambule = true;
            } else if (a == "--standalone") {
                d.autonome = true;
            } else if (a == "--png") {
                if (i + 1 >= argc) throw ErreurUsage("option --png needs a file name");
                if (!d.image.empty()) throw ErreurUsage("option --png given twice");
                d.image = argv[++i];
                if (d.image.empty()) throw ErreurUsage("option --png needs a file name");
            } else if (a == "--pdf" || a == "--svg") {
                std::string& cible = a == "--pdf" ? d.pdf : d.svg;
                if (i + 1 >= argc) throw ErreurUsage("option " + std::string(a) + " needs a file name");
                if (!cible.empty()) throw ErreurUsage("option " + std::string(a) + " given twice");
                cible = argv[++i];
                if (cible.empty()) throw ErreurUsage("option " + std::string(a) + " needs a file name");
            } else if (a == "-h" || a == "--help") {
                d.aide = true;
            } else if (a == "-o") {
                if (i + 1 >= argc) throw ErreurUsage("option -o needs a file name");
                if (sortieDonnee) throw ErreurUsage("option -o given twice");
                d.sortie = argv[++i];
                sortieDonnee = true;
                if (d.sortie.empty()) throw ErreurUsage("option -o needs a file name");
            } else {
                throw ErreurUsage("unknown option '" + std::string(a) + "' (see --help)");
            }
        } else {
            if (!d.diagramme.empty()) throw ErreurUsage("more than one diagram file given (see --help)");
            d.diagramme = a;
            if (d.diagramme.empty()) throw ErreurUsage("empty diagram file name");
        }
    }
    if (d.aide) return d;
    if (d.preambule && d.autonome) throw ErreurUsage("--preamble and --standalone cannot be combined");
    if (!d.image.empty() && (d.preambule || d.autonome || sortieDonnee))
        throw ErreurUsage("--png cannot be combined with --preamble, --standalone or -o");
    const bool compile = !d.pdf.empty() || !d.svg.empty();
    if (compile && (d.preambule || d.autonome || sortieDonnee || !d.image.empty()))
        throw ErreurUsage("--pdf and --svg cannot be combined with --preamble, --standalone, -o or --png");
    if (d.diagramme.empty() && !d.preambule) throw ErreurUsage("no diagram file given (see --help)");
    return d;
}

// The editor's choice of language: French for a French locale, English for any other.
std::string langueSysteme() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur != nullptr && *valeur != '\0')
            return std::string_view(valeur).starts_with("fr") ? "fr" : "en";
    }
    return "en";
}

// What the editor's paint does to the model between opening a file and an export: node discovery
// (the origin of an export is computed from the nodes it left: stretched terminals, wire corners)
// and the drawing itself, which centres dipoles between junction nodes and arrows between their
// nodes. The paint goes to a canvas that draws nothing.
void peintCommeEditeur() {
    TCanvasMuet muet(840, 1160);
    DessineSchema(muet, nullptr);
    canvasCourant = nullptr;  // the canvas dies here
}

// Runs one export command and answers what it handed to the clipboard.
std::string capture(void (*commande)()) {
    std::string texte;
    puitsPressePapier = [&texte](const std::string& t) { texte = t; };
    commande();
    puitsPressePapier = nullptr;
    return texte;
}

// A stream the user names for output (/dev/stdout, a pipe) holds nothing to keep: it is written as
// is. Every file goes through the program's one writer, so a failed write leaves the old file whole.
void ecritFichierSortie(const std::string& chemin, const std::string& octets) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0 && (S_ISCHR(etat.st_mode) || S_ISFIFO(etat.st_mode))) {
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        if (f == nullptr) throw ErreurFichier(chemin, std::strerror(errno));
        const bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
        const int raison = errno;
        if (std::fclose(f) != 0 || !ecrit) throw ErreurFichier(chemin, std::strerror(ecrit ? errno : raison));
        return;
    }
    remplaceFichier(chemin, octets);
}

void ecrit(const Demande& d, const std::string& texte) {
    if (d.sortie.empty()) {
        errno = 0;
        std::cout << texte << '\n';
        std::cout.flush();
        if (!std::cout)
            throw ErreurFichier("standard output", errno != 0 ? std::strerror(errno) : "write failed");
        return;
    }
    ecritFichierSortie(d.sortie, texte + '\n');
}

// Writing over the diagram would replace the user's drawing by what was made of it.
void verifieSortieDistincte(const Demande& d) {
    if (d.diagramme.empty()) return;
    for (const std::string& sortie : {d.sortie, d.image, d.pdf, d.svg}) {
        if (!sortie.empty() && memeFichier(sortie, d.diagramme))
            throw ErreurUsage("the output file '" + sortie + "' is the diagram '" + d.diagramme +
                              "' itself; it is not overwritten");
    }
}

// --pdf and --svg naming one file, by any path, would keep only the last picture written there.
void verifieImagesDistinctes(const Demande& d) {
    if (d.pdf.empty() || d.svg.empty()) return;
    namespace fs = std::filesystem;
    // Absolute first: a relative path none of whose parts exists would stay as typed.
    const auto complet = [](const std::string& chemin, std::error_code& e) {
        const fs::path absolu = fs::absolute(cheminReel(chemin), e);
        return e ? absolu : fs::weakly_canonical(absolu, e);
    };
    std::error_code e1, e2;
    const fs::path pdf = complet(d.pdf, e1), svg = complet(d.svg, e2);
    if (d.pdf == d.svg || memeFichier(d.pdf, d.svg) || (!e1 && !e2 && pdf == svg))
        throw ErreurUsage("--pdf and --svg name one file, '" + d.pdf + "'; give each picture its own");
}

// The editor's loop reads a missing file as an empty diagram; asked for by name, that is an error.
// Any other reason a file cannot be reached (a loop of links, a folder without search permission) is
// the system's own.
void verifieDiagramme(const std::string& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0)
        throw ErreurFichier(chemin, errno == ENOENT ? "no such file" : std::strerror(errno));
    if (S_ISDIR(etat.st_mode)) throw ErreurFichier(chemin, "is a directory");
}

// An unreadable settings file means no settings: one warning, then the defaults, as in the editor.
void litReglagesOuAvertit() {
    try {
        litReglages();
    } catch (const ErreurFichier& e) {
        std::string message = e.what();
        for (char& c : message) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        std::cerr << nomProgramme << ": warning: " << message << "; the default settings are used\n";
    }
}

// As the editor does, says when the diagram's last save had been killed and the file was put back.
void ouvreDiagramme(const std::string& chemin) {
    if (OuvreFichier(chemin)) std::cerr << nomProgramme << ": " << texteCopieRestauree(chemin) << '\n';
}

std::string produit(const Demande& d) {
    // The exports set modeTikz themselves; setting it first makes the paint use the
    // geometry of the dialect about to be written, as the editor's screen does after such an export.
    modeTikz = d.tikz;
    if (!d.diagramme.empty()) {
        ouvreDiagramme(d.diagramme);
        peintCommeEditeur();
    }
    if (d.preambule) return capture(d.tikz ? preambuleTikz : preambulePST);
    if (d.autonome) return documentAutonome(d.tikz);
    return capture(d.tikz ? schemaTikz : schemaPST);
}

// The drawing surface that shows the whole diagram: at least the A4 page, and beyond it as far as
// the furthest terminal, route corner or frame corner, with a margin for symbols and labels.
QSize surfaceImage() {
    constexpr float marge = 80;
    float xmax = 840, ymax = 1160;
    const auto etend = [&](TPointF p) {
        xmax = std::max(xmax, p.X + marge);
        ymax = std::max(ymax, p.Y + marge);
    };
    for (const TObjet* o : listeObjets) {
        etend(o->Point());
        for (int i = 1; i <= o->Nbornes; ++i) etend(o->getBorne(i));
        if (const auto* f = dynamic_cast<const TFrame*>(o)) {
            etend(f->Debut);
            etend(f->Fin);
        }
    }
    // Whole centimetres, so the grid ends on a line. A hand-edited file may place an element
    // anywhere a float reaches: the image stops at two metres square, about 256 MB of pixels.
    const auto cm = [](float v) {
        constexpr float plusGrand = 8000;
        return static_cast<int>(std::ceil((v < plusGrand ? v : plusGrand) / 40)) * 40;
    };
    return {cm(xmax), cm(ymax)};
}

void ecritImage(const Demande& d, int argc, char** argv) {
    modeTikz = d.tikz;
    // The file is read before Qt starts: Qt sets the C library's locale from the environment.
    ouvreDiagramme(d.diagramme);
    peintCommeEditeur();  // places what the paint moves, so the size sees it
    const QSize taille = surfaceImage();
    // An image needs fonts but no screen: without a display, Qt's offscreen platform does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder, no screen) say nothing about the image; what
    // fails is reported by this program, with its exit status.
    qInstallMessageHandler([](QtMsgType genre, const QMessageLogContext&, const QString& message) {
        if (genre == QtCriticalMsg || genre == QtFatalMsg)
            std::cerr << nomProgramme << ": " << message.toStdString() << '\n';
    });
    std::optional<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) application.emplace(argc, argv);
    const QImage image = rendSchema(taille, nullptr);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "PNG")) throw ErreurFichier(d.image, "the image cannot be encoded as PNG");
    ecritFichierSortie(d.image, std::string(png.constData(), static_cast<std::size_t>(png.size())));
}

// A TeX chain that cannot make the picture; reported with exit status 3, the TeX error lines after it.
class ErreurCompilation : public std::runtime_error {
public:
    ErreurCompilation(const std::string& message, std::string details)
        : std::runtime_error(message), Fdetails(std::move(details)) {}
    const std::string& details() const { return Fdetails; }

private:
    std::string Fdetails;
};

// The lines of the document that TeX stopped at, as the editor's preview shows them.
std::string detailsErreurs(const TResultatCompilation& r) {
    std::string details;
    for (const TErreurTex& e : r.erreurs) {
        for (const QString& ligne : e.message.split('\n')) details += "  " + ligne.toStdString() + "\n";
        if (e.ligne > 0)
            details +=
                "  line " + std::to_string(e.ligne) + " of the document: " + e.source.toStdString() + "\n";
    }
    return details;
}

void ecritCompilation(const Demande& d, int argc, char** argv) {
    modeTikz = d.tikz;
    // The file is read before Qt starts: Qt sets the C library's locale from the environment.
    ouvreDiagramme(d.diagramme);
    peintCommeEditeur();
    const std::string document = documentAutonome(d.tikz);
    std::optional<QCoreApplication> application;
    if (QCoreApplication::instance() == nullptr) application.emplace(argc, argv);
    const TResultatCompilation r = TCompilateur::compile(
        d.tikz, QByteArray::fromStdString(document), !d.svg.empty(), litDelaiTex() * 1000, dossierFormats());
    const std::string programme = r.programme.toStdString();
    const std::string dialecte = d.tikz ? "TikZ" : "PSTricks";
    switch (r.etat) {
        case TResultatCompilation::Etat::reussi:
            break;
        case TResultatCompilation::Etat::programmeAbsent:
            throw ErreurCompilation(programme +
                                        " is not installed (not found on the PATH); it comes with the " +
                                        paquetProgramme(r.programme).toStdString() + " package",
                                    "");
        case TResultatCompilation::Etat::delaiDepasse:
            throw ErreurCompilation(programme + " was stopped after running for " +
                                        std::to_string(r.delai / 1000) + " seconds on " + d.diagramme,
                                    "");
        case TResultatCompilation::Etat::erreurTex:
            throw ErreurCompilation(programme + " failed on the " + dialecte + " document of " + d.diagramme,
                                    detailsErreurs(r));
    }
    // Nothing is written unless every asked file can be: a failed compile keeps the previous files,
    // and when the SVG cannot be written the PDF gets back what it held (or goes, if it was new).
    if (d.svg.empty()) return ecritFichierSortie(d.pdf, r.pdf.toStdString());
    if (d.pdf.empty()) return ecritFichierSortie(d.svg, r.svg.toStdString());
    std::optional<std::string> pdfAvant;
    try {
        pdfAvant = litOctets(d.pdf);
    } catch (const ErreurFichier&) {
        // Not a regular file (a stream): whatever goes there cannot be taken back, so it goes last.
        ecritFichierSortie(d.svg, r.svg.toStdString());
        return ecritFichierSortie(d.pdf, r.pdf.toStdString());
    }
    ecritFichierSortie(d.pdf, r.pdf.toStdString());
    try {
        ecritFichierSortie(d.svg, r.svg.toStdString());
    } catch (const ErreurFichier&) {
        std::error_code ignore;
        if (pdfAvant)
            remplaceFichier(d.pdf, *pdfAvant);
        else
            std::filesystem::remove(d.pdf, ignore);
        throw;
    }
}

// Frees the document on every way out, so that nothing the file created outlives the program.
struct ModeleDemarre {
    ModeleDemarre() { demarreModele(); }
    ~ModeleDemarre() { arreteModele(); }
    ModeleDemarre(const ModeleDemarre&) = delete;
    ModeleDemarre& operator=(const ModeleDemarre&) = delete;
};

// One line on stderr, whatever the message holds.
int erreur(std::string message, int code) {
    for (char& c : message) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    std::cerr << nomProgramme << ": " << message << '\n';
    return code;
}

}  // namespace

int lanceExport(int argc, char** argv) {
    Demande d;
    try {
        d = analyseArguments(argc, argv);
        verifieSortieDistincte(d);
        verifieImagesDistinctes(d);
    } catch (const ErreurUsage& e) {
        return erreur(e.what(), 2);
    } catch (const ErreurFichier& e) {  // a loop of links in an output's name
        return erreur(e.what(), 1);
    }
    if (d.aide) {
        std::cout << texteUsage;
        return 0;
    }
    try {
        if (!d.diagramme.empty()) verifieDiagramme(d.diagramme);
        const ModeleDemarre modele;
        codeLangue = langueSysteme();
        litReglagesOuAvertit();
        anglais = codeLangue == "en";
        if (!d.pdf.empty() || !d.svg.empty())
            ecritCompilation(d, argc, argv);
        else if (d.image.empty())
            ecrit(d, produit(d));
        else
            ecritImage(d, argc, argv);
        return 0;
    } catch (const ErreurCompilation& e) {
        erreur(e.what(), 3);
        std::cerr << e.details();
        return 3;
    } catch (const std::exception& e) {
        return erreur(e.what(), 1);
    }
}
