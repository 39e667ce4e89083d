// The main window under test: a real TVoltaroMainForm shown offscreen, its modal questions answered
// from scripts, mouse and keys sent to its drawing surface with QTest.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>

#include "editor/voltarou.h"
#include "editor/vue.h"
#include "fixture.h"

// Each question takes the next scripted answer; an unscripted question fails the test and answers
// as a user who cancels.
class TQuestionsScriptees : public TQuestions {
public:
    std::deque<Reponse> confirmations;
    std::deque<std::optional<QString>> textes;
    std::deque<QString> ouvertures;
    std::deque<QString> sauvegardes;
    std::deque<QString> exportations;
    std::deque<int> resultatsModaux;
    QStringList messages;         // every message shown
    QStringList questionsPosees;  // every prompt shown
    std::vector<QDialog*> dialogues;
    int impressions = 0;

    Reponse confirme(QWidget*, const QString& texte) override {
        questionsPosees << texte;
        if (confirmations.empty()) {
            ADD_FAILURE() << "unexpected prompt: " << texte.toStdString();
            return Reponse::Annuler;
        }
        const Reponse r = confirmations.front();
        confirmations.pop_front();
        return r;
    }
    // Asked from the same script; the prompt is noted among those whose default is No as well.
    Reponse confirmeNonParDefaut(QWidget* parent, const QString& texte) override {
        questionsNonParDefaut << texte;
        return confirme(parent, texte);
    }
    QStringList questionsNonParDefaut;
    void message(QWidget*, const QString& texte) override { messages << texte; }
    std::optional<QString> demandeTexte(QWidget*, const QString&, const QString&, const QString&) override {
        if (textes.empty()) {
            ADD_FAILURE() << "unexpected text query";
            return std::nullopt;
        }
        if (!textes.front().has_value()) {
            textes.pop_front();
            return std::nullopt;
        }
        const QString t = *textes.front();
        textes.pop_front();
        return t;
    }
    QString fichierAOuvrir(QWidget*, const QString&) override { return suivant(ouvertures, "open"); }
    QString fichierASauver(QWidget*, const QString& dossier) override {
        dossiersSauvegarde << dossier;
        return suivant(sauvegardes, "save");
    }
    QStringList dossiersSauvegarde;  // where each Save As dialog opened
    QString fichierExport(QWidget*, const QString&, const QString&) override {
        return suivant(exportations, "export");
    }
    int execModal(QDialog& d) override {
        dialogues.push_back(&d);
        if (resultatsModaux.empty()) {
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return 2;
        }
        if (remplitDialogue) remplitDialogue(d);
        const int r = resultatsModaux.front();
        resultatsModaux.pop_front();
        return r;
    }
    // Choosing a printer answers a PDF file when one is scripted, else cancels.
    bool choisitImprimante(QWidget*, QPrinter& imprimante) override {
        ++impressions;
        if (pdf.isEmpty()) return false;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        return true;
    }
    QString pdf;
    // What the user types into a dialog before its scripted result closes it.
    std::function<void(QDialog&)> remplitDialogue;

private:
    static QString suivant(std::deque<QString>& file, const char* quoi) {
        if (file.empty()) {
            ADD_FAILURE() << "unexpected " << quoi << " dialog";
            return {};
        }
        QString s = file.front();
        file.pop_front();
        return s;
    }
};

class EditeurTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        auto q = std::make_unique<TQuestionsScriptees>();
        questions = q.get();
        fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        peint();
    }
    void TearDown() override {
        if (fenetre) {
            fenetre->fichierModifie = false;  // no prompt when the test's window goes
            fenetre.reset();
        }
        QLocale::setDefault(QLocale::c());
        DocumentTest::TearDown();
    }

    QWidget* surface() const { return fenetre->PaintBox; }
    // A paint runs node discovery and the menu enabling, as after every edit on screen.
    void peint() { fenetre->PaintBox->repaint(); }
    // The mouse helpers take model points and aim at them through the view's zoom and scroll, as a
    // user aims at what the screen shows.
    QPointF ecran(float x, float y) const { return fenetre->Vue->versSurface(QPointF(x, y)); }
    void appuie(float x, float y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(surface(), b, m, ecran(x, y).toPoint());
    }
    void relache(float x, float y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(surface(), b, {}, ecran(x, y).toPoint());
        peint();
    }
    void clique(float x, float y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        appuie(x, y, b, m);
        relache(x, y, b);
    }
    void bouge(float x, float y, Qt::MouseButtons tenus = Qt::NoButton) {
        const QPointF p = ecran(x, y);
        QMouseEvent e(QEvent::MouseMove, p, surface()->mapToGlobal(p), Qt::NoButton, tenus, Qt::NoModifier);
        QApplication::sendEvent(surface(), &e);
    }
    // Moves onto the point, then clicks there: how a user aims at a terminal.
    void vise(TPointF p) {
        bouge(p.X, p.Y);
        clique(p.X, p.Y);
    }
    void touche(Qt::Key k) {
        QTest::keyClick(surface(), k);
        peint();
    }
    void outil(const char* nom) {
        QToolButton* b = fenetre->bouton(nom);
        ASSERT_NE(b, nullptr) << nom;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Arms a tool and drops its element at (x, y).
    TObjet* pose(const char* nomOutil, float x, float y) {
        outil(nomOutil);
        clique(x, y);
        return listeObjets.Count() > 0 ? listeObjets[listeObjets.Count() - 1] : nullptr;
    }

    TQuestionsScriptees* questions = nullptr;
    std::unique_ptr<TVoltaroMainForm> fenetre;
};
