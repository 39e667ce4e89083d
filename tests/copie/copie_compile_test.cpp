// What a user pastes: the editor's copied preamble and picture, each as the clipboard holds it, put
// in an article and compiled the way the copied preamble says (latex then dvips for PSTricks, the
// PostScript run through Ghostscript, where a pst-circ macro may still fail), pdflatex for TikZ. In
// both interface languages, on the diagram that holds every two-terminal model and on the tripoles.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "editeur_fixture.h"
#include "latex/copie.h"

namespace {

struct CasCopie {
    const char* diagramme;
    bool anglais;
    bool tikz;
};

class CopieCompileTest : public EditeurTest, public ::testing::WithParamInterface<CasCopie> {
protected:
    // Runs a program of TeX Live in the folder; a failure names it and shows what it printed.
    static void lance(const QString& dossier, const QString& programme, const QStringList& arguments) {
        QProcess p;
        p.setWorkingDirectory(dossier);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme, arguments);
        ASSERT_TRUE(p.waitForStarted(30000))
            << programme.toStdString() << " does not start (scripts/install-deps installs it)";
        ASSERT_TRUE(p.waitForFinished(240000)) << programme.toStdString() << " did not finish";
        ASSERT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            << programme.toStdString() << " failed:\n"
            << p.readAll().right(3000).toStdString();
    }

    QString copie(QAction* commande) {
        QApplication::clipboard()->clear();
        commande->trigger();
        return QApplication::clipboard()->text();
    }
};

TEST_P(CopieCompileTest, CopiedPreambleAndPictureCompileTheWayThePreambleSays) {
    const CasCopie& cas = GetParam();
    if (cas.anglais) fenetre->EnglishMenu->trigger();
    questions->ouvertures.push_back(QString(VOLTARO_TEST_DATA "/") + cas.diagramme);
    fenetre->OpenMenu->trigger();
    ASSERT_GT(listeObjets.Count(), 0);
    peint();

    const QString preambule = copie(cas.tikz ? fenetre->PreambTikzMenu : fenetre->PreambPstMenu);
    const QString image = copie(cas.tikz ? fenetre->SchemaTikzMenu : fenetre->SchemaPstMenu);
    ASSERT_FALSE(preambule.isEmpty());
    ASSERT_FALSE(image.isEmpty());
    if (!cas.tikz) {
        // The first line tells the user how to compile, and that way is the one tried below.
        const QString premiere = preambule.section('\n', 0, 0);
        EXPECT_TRUE(premiere.startsWith("% ") && premiere.contains("latex") && premiere.contains("dvips"))
            << premiere.toStdString();
    }

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile tex(dossier.filePath("copie.tex"));
    ASSERT_TRUE(tex.open(QIODevice::WriteOnly));
    tex.write(
        ("\\documentclass{article}\n" + preambule + "\n\\begin{document}\n" + image + "\n\\end{document}\n")
            .toUtf8());
    tex.close();
    const QStringList options{"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "copie.tex"};
    // Each step stops the test when it fails: the next would only report the missing file.
    if (cas.tikz) {
        ASSERT_NO_FATAL_FAILURE(lance(dossier.path(), "pdflatex", options));
        EXPECT_TRUE(QFile::exists(dossier.filePath("copie.pdf")));
    } else {
        ASSERT_NO_FATAL_FAILURE(lance(dossier.path(), "latex", options));
        ASSERT_NO_FATAL_FAILURE(lance(dossier.path(), "dvips", {"-q", "copie.dvi", "-o", "copie.ps"}));
        lance(dossier.path(), "gs",
              {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", "copie.ps"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CopieCompileTest,
    ::testing::Values(CasCopie{"dipoles.pst", false, false}, CasCopie{"dipoles.pst", true, false},
                      CasCopie{"tripoles.pst", false, false}, CasCopie{"tripoles.pst", true, false},
                      CasCopie{"dipoles.pst", false, true}, CasCopie{"dipoles.pst", true, true},
                      CasCopie{"tripoles.pst", false, true}, CasCopie{"tripoles.pst", true, true}),
    [](const ::testing::TestParamInfo<CasCopie>& info) {
        std::string nom = info.param.diagramme;
        nom = nom.substr(0, nom.find('.'));
        return nom + (info.param.tikz ? "_tikz" : "_pst") + (info.param.anglais ? "_en" : "_fr");
    });

}  // namespace
