/*
 * Keeps the chain of open recalculations and shows each distinct warning once while one is open.
 * Opening a scope saves the two pointers it replaces, the file-wide one and the engine's, and
 * closing puts them back, so scopes must close in reverse order of opening. The axis warnings
 * trace both ends first, then pass through avvisa, which looks for repeats in the innermost scope.
 */
#include "engine/ambitoricalcolo.h"

#include <QMessageBox>

#include "app/messaggi.h"
#include "engine/istantaneaedificio.h"
#include "engine/mappasostegni.h"
#include "engine/pxcalcoli.h"
#include "engine/tracciacalcolo.h"

namespace {
AmbitoRicalcolo* ambitoAperto = nullptr;

void traccia(const AsseSetto& a)
{
    qCDebug(tracciaCalcolo) << "estremo sin" << a.sin << "estremo des" << a.des << "lungOriginale"
                            << a.lungOriginale;
}
} // namespace

AmbitoRicalcolo::AmbitoRicalcolo(PXcalcoli& m)
    : motore(m)
    , precedente(ambitoAperto)
    , precedenteDelMotore(m.ambitoRicalcolo)
{
    ambitoAperto = this;
    motore.ambitoRicalcolo = this;
}

AmbitoRicalcolo::~AmbitoRicalcolo()
{
    motore.ambitoRicalcolo = precedenteDelMotore;
    ambitoAperto = precedente;
}

AmbitoRicalcolo* AmbitoRicalcolo::corrente()
{
    return ambitoAperto;
}

void AmbitoRicalcolo::avvisa(const QString& testo, const QString& informativo)
{
    if (ambitoAperto) {
        // The null character keeps pairs apart: "ab" with "c" and "a" with "bc" give different
        // keys.
        const QString chiave = testo + QChar(0) + informativo;
        if (ambitoAperto->mostrati.contains(chiave))
            return;
        // Recorded before the modal box runs, so the same warning raised meanwhile is dropped.
        ambitoAperto->mostrati.insert(chiave);
    }
    QMessageBox box;
    box.setText(testo);
    box.setInformativeText(informativo);
    box.setStandardButtons(QMessageBox::Ok);
    Messaggi::esegui(box);
}

void avvisaAsseRidotto(const AsseSetto& a)
{
    traccia(a);
    qCDebug(tracciaCalcolo) << "Riduzione" << "lungRidotta" << a.lungNuova;
    if (a.versoErrato)
        AmbitoRicalcolo::avvisa(QStringLiteral("lunghezza ridotta > lungOriginale"), QStringLiteral("---------"));
}

void avvisaAsseAumentato(const AsseSetto& a)
{
    traccia(a);
    qCDebug(tracciaCalcolo) << "Aumento" << "lungAumentata" << a.lungNuova;
    if (a.versoErrato)
        AmbitoRicalcolo::avvisa(QStringLiteral("lunghezza lungAumentata < lungOriginale"),
                                QStringLiteral("---------"));
}
