// The reader of TeX logs on fixed logs, without TeX: every "!" error with the context TeX wrote after
// it, the line of the document it names and that line's text.
#include <gtest/gtest.h>

#include <vector>

#include "compile/compilation.h"

namespace {

struct ErreurAttendue {
    const char* message;
    int ligne;
    const char* source;
};

struct CasJournal {
    const char* nom;
    const char* journal;
    std::vector<ErreurAttendue> erreurs;
};

// Four lines, the last without an end of line, as an editor may leave a file.
const QByteArray document = "un\ndeux\n  trois \\faute \nquatre";

const CasJournal cas[] = {
    // The usual shape: message, then "l.N" and the text read so far.
    {"middle line",
     "(./d.tex\n! Undefined control sequence.\nl.3   trois \\faute\n\n",
     {{"! Undefined control sequence.\nl.3   trois \\faute", 3, "trois \\faute"}}},
    {"first line",
     "! Undefined control sequence.\nl.1 un\n",
     {{"! Undefined control sequence.\nl.1 un", 1, "un"}}},
    {"last line",
     "! Missing } inserted.\nl.4 quatre\n",
     {{"! Missing } inserted.\nl.4 quatre", 4, "quatre"}}},
    // A line past the end of the document names no text.
    {"past the end", "! Oops.\nl.5 \n", {{"! Oops.\nl.5", 5, ""}}},
    {"far past the end", "! Oops.\nl.99 x\n", {{"! Oops.\nl.99 x", 99, ""}}},
    // Context lines between the message and "l.N" are kept, blank lines dropped.
    {"context",
     "! Missing $ inserted.\n<inserted text> \n                $\n\nl.2 deux\n",
     {{"! Missing $ inserted.\n<inserted text>\n$\nl.2 deux", 2, "deux"}}},
    // Two errors, each with its own line.
    {"two errors",
     "! Undefined control sequence.\nl.2 deux\n\nSome text.\n! Missing number.\n<to be read again>\nl.4 "
     "quatre\n",
     {{"! Undefined control sequence.\nl.2 deux", 2, "deux"},
      {"! Missing number.\n<to be read again>\nl.4 quatre", 4, "quatre"}}},
    // Two errors in a row, the first without a line.
    {"two, the first without a line",
     "! Font not found.\n! Undefined control sequence.\nl.1 un\n",
     {{"! Font not found.", 0, ""}, {"! Undefined control sequence.\nl.1 un", 1, "un"}}},
    // An error with no line; -halt-on-error's own closing line is not an error of the document.
    {"no line",
     "! Emergency stop.\n<*> d.tex\n\n!  ==> Fatal error occurred, no output PDF file produced!\n",
     {{"! Emergency stop.\n<*> d.tex", 0, ""}}},
    {"clean", "This is pdfTeX\nOutput written on d.pdf (1 page).\n", {}},
};

TEST(JournalTex, EveryErrorWithTheDocumentLineItNamesAndItsText) {
    for (const CasJournal& c : cas) {
        SCOPED_TRACE(c.nom);
        const QList<TErreurTex> erreurs = erreursJournal(QString::fromUtf8(c.journal), document);
        ASSERT_EQ(static_cast<std::size_t>(erreurs.size()), c.erreurs.size());
        for (std::size_t i = 0; i < c.erreurs.size(); ++i) {
            const TErreurTex& e = erreurs[static_cast<qsizetype>(i)];
            EXPECT_EQ(e.message.toStdString(), c.erreurs[i].message) << "error " << i;
            EXPECT_EQ(e.ligne, c.erreurs[i].ligne) << "error " << i;
            EXPECT_EQ(e.source.toStdString(), c.erreurs[i].source) << "error " << i;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
