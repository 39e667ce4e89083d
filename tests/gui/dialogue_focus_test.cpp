// Every options dialog with a name opens with the name field focused and selected, whatever field
// the previous showing of the same box left focused: typing replaces the name.
#include <QLineEdit>
#include <QTest>

#include "dialogs/carrefourU.h"
#include "dialogs/dipoleU.h"
#include "dialogs/quadripoleU.h"
#include "dialogs/tensionU.h"
#include "dialogs/tripoleU.h"
#include "dialogue_outils.h"
#include "fixture.h"

namespace {

using DialogueFocus = DocumentTest;

// Shows the box for the element twice, the first time leaving the focus in another field, and
// types a name the second time.
template <typename Dialogue, typename Element>
void verifieNomEnPremier(Element* element, const char* nomAvant) {
    Enregistre<Dialogue> dlg;
    dlg.objetCourant = element;
    element->Fnom = nomAvant;
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.focusWidget(), dlg.NomEdit);
    // Another field last: the last one that takes the focus, a voltage label or a list.
    QWidget* autre = nullptr;
    for (QWidget* w : dlg.template findChildren<QWidget*>())
        if (w != dlg.NomEdit && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            autre = w;
    ASSERT_NE(autre, nullptr);
    autre->setFocus();
    ASSERT_NE(dlg.focusWidget(), dlg.NomEdit);
    dlg.reject();

    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.focusWidget(), dlg.NomEdit);
    EXPECT_EQ(dlg.NomEdit->selectedText(), QString(nomAvant));
    QTest::keyClicks(dlg.focusWidget(), "N_2");
    EXPECT_EQ(dlg.NomEdit->text(), "N_2");
    dlg.reject();
}

TEST_F(DialogueFocus, EveryNamedOptionsBoxOpensOnItsNameField) {
    {
        SCOPED_TRACE("dipole");
        verifieNomEnPremier<TDipoleDlg>(ajoute(TDipole::Create(dR)), "R_1");
    }
    {
        SCOPED_TRACE("tripole");
        verifieNomEnPremier<TTripoleDlg>(ajoute(TTripole::Create(AO)), "A");
    }
    {
        SCOPED_TRACE("quadripole");
        verifieNomEnPremier<TQuadripoleDlg>(ajoute(TQuadripole::Create(qTransfo)), "T");
    }
    {
        SCOPED_TRACE("voltage arrow");
        verifieNomEnPremier<TTensionDlg>(ajoute(TTension::Create()), "U");
    }
    {
        SCOPED_TRACE("node");
        verifieNomEnPremier<TCarrefourDlg>(ajoute(TCarrefour::Create()), "A");
    }
}

}  // namespace
