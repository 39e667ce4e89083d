// What the TeX runner's tests share: an environment variable set for a while, and a request to a
// compiler that lives on.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QtGlobal>

#include "compile/compilation.h"

// Sets an environment variable for the life of the object, as a user's shell would have it.
class Variable {
public:
    Variable(const char* nom, const QByteArray& valeur)
        : Fnom(nom), Favant(qgetenv(nom)), Fdefini(qEnvironmentVariableIsSet(nom)) {
        qputenv(nom, valeur);
    }
    ~Variable() {
        if (Fdefini)
            qputenv(Fnom, Favant);
        else
            qunsetenv(Fnom);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* Fnom;
    QByteArray Favant;
    bool Fdefini;
};

// One request of a compiler that lives on, as the preview's does: its result, once the dump it started
// (if any) is over too, so that the TeX started after it is waiting.
inline TResultatCompilation demande(TCompilateur& compilateur, bool tikz, const QByteArray& document) {
    TResultatCompilation r;
    bool fini = false;
    QObject::connect(
        &compilateur, &TCompilateur::termine, &compilateur,
        [&](const TResultatCompilation& t) {
            r = t;
            fini = true;
        },
        Qt::SingleShotConnection);
    compilateur.lance(tikz, document);
    while (!fini || compilateur.formeEnCours())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return r;
}
