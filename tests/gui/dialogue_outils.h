// What the dialog tests share: user gestures on the real widgets, and a dialog whose messages are
// recorded instead of shown modally.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>

// Clicks a check box or a radio button on its indicator, as a user does.
inline void coche(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

inline void clique(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a row of a list, scrolling to it first.
inline void choisit(QListWidget* liste, int ligne) {
    QListWidgetItem* item = liste->item(ligne);
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
}

// Replaces the text of an edit by typing: select all, then the keys.
inline void tape(QLineEdit* edit, const QString& texte) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (texte.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, texte);
    }
}

inline QStringList textes(const QListWidget* liste) {
    QStringList r;
    for (int i = 0; i < liste->count(); ++i) r << liste->item(i)->text();
    return r;
}

// The dialog as the editor uses it, except that messages are kept for the test to read.
template <typename Dialogue>
class Enregistre : public Dialogue {
public:
    QStringList messages;

protected:
    void montreMessage(const QString& texte) override { messages << texte; }
};

// For EXPECT_EQ messages that print QStrings readably.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
