/*
 * Copies the walls of one floor, each with its load polygons, to a chosen floor. The constructor
 * fills both boxes with the floors that are not deleted, and OK turns the two choices back into
 * indices of finestra->piani. CopiaPiano checks those indices again, gathers the source walls, and
 * then creates, fills, pushes and numbers the copies one by one inside a single undo macro.
 */
#include "dialogs/elements/dialogcopiapiano.h"

#include <QDebug>
#include <QUndoStack>

#include <cmath>

#include "app/mainwindow.h"
#include "editor/addcommand.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "ui_dialogcopiapiano.h"
#include "model/registro.h"

namespace {

// The floor at index i of the list when it is live and in the document.
CustomGraphicFloor* pianoVivo(const MainWindow* w, int i)
{
    if (i < 0 || i >= w->piani.size())
        return nullptr;
    CustomGraphicFloor* p = w->piani.at(i);
    return p && !p->cancellato && p->scene() == w->scene ? p : nullptr;
}

int indiceScelto(const QComboBox* combo)
{
    bool ok = false;
    const int i = combo->currentData().toInt(&ok);
    // An empty box has no valid data, so toInt fails; the -1 makes pianoVivo return null and
    // nothing is copied.
    return combo->currentIndex() >= 0 && ok ? i : -1;
}

// Copies field by field, so a field added to Tsetto must be added here to reach the copy. The line
// and position are set by the caller, and nome is left out because the copy is numbered
// afterwards.
void copiaDati(Tsetto* nuovo, const Tsetto& s)
{
    nuovo->semiLarghezza = s.semiLarghezza;
    nuovo->Lx = s.Lx;
    nuovo->Ly = s.Ly;
    nuovo->Lz = s.Lz;
    nuovo->Xg = s.Xg;
    nuovo->Yg = s.Yg;
    nuovo->esterno = s.esterno;
    if (std::isnan(s.angolo))
        qCDebug(registroDialoghi) << "angolo nan";
    nuovo->angolo = s.angolo;
    nuovo->NumMat = s.NumMat;
    nuovo->PrPermanente = s.PrPermanente;
    nuovo->PrEsercizio = s.PrEsercizio;
    nuovo->risega = s.risega;
    nuovo->ForzaSuperioreSpingente = s.ForzaSuperioreSpingente;
    nuovo->ForzaSuperioreResistente = s.ForzaSuperioreResistente;
    nuovo->vincolo = s.vincolo;
}

void copiaCarichi(TPolCar* nuovo, const TPolCar& c)
{
    nuovo->setZValue(c.zValue());
    nuovo->setPos(c.pos());
    nuovo->setNome(c.nome);
    nuovo->PesoProprio = c.PesoProprio;
    nuovo->CarichiPerm = c.CarichiPerm;
    nuovo->CarichiEser = c.CarichiEser;
    nuovo->Descrizione = c.Descrizione;
    nuovo->colore = c.colore;
    nuovo->psiSisma = c.psiSisma;
    nuovo->psiVento = c.psiVento;
}

}  // namespace

DialogCopiaPiano::DialogCopiaPiano(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogCopiaPiano), finestra(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(finestra);
    ui->setupUi(this);
    ui->pianoOrigineCombo->clear();
    ui->pianoDestinazioneCombo->clear();
    for (int i = 0; i < finestra->piani.size(); ++i) {
        const CustomGraphicFloor* p = finestra->piani.at(i);
        if (p->cancellato)
            continue;
        // The list index travels as item data because rows and indices part once a floor is
        // skipped: with the second of three floors deleted, the third sits at row 1 but carries 2.
        ui->pianoOrigineCombo->addItem(p->nome, i);
        ui->pianoDestinazioneCombo->addItem(p->nome, i);
    }
}

DialogCopiaPiano::~DialogCopiaPiano()
{
    delete ui;
}

void DialogCopiaPiano::on_buttonBox_accepted()
{
    CopiaPiano(indiceScelto(ui->pianoOrigineCombo), indiceScelto(ui->pianoDestinazioneCombo));
}

void DialogCopiaPiano::on_buttonBox_rejected()
{
}

void DialogCopiaPiano::CopiaPiano(int origin, int destination)
{
    CustomGraphicFloor* origine = pianoVivo(finestra, origin);
    CustomGraphicFloor* destinazione = pianoVivo(finestra, destination);
    Scene* scene = finestra->scene;
    if (!origine || !destinazione)
        return;

    // Taken once: copying a floor onto itself must not copy the copies.
    const QList<QGraphicsItem*> figli = origine->childItems();
    QList<const Tsetto*> sorgenti;
    for (QGraphicsItem* figlio : figli) {
        qCDebug(registroDialoghi) << "Tipo elemento:" << figlio->type() << "setto" << tipoDi(TipoElemento::Tsetto);
        if (eDiTipo(figlio, TipoElemento::Tsetto) && !eCancellato(figlio))
            sorgenti.append(static_cast<const Tsetto*>(figlio));
    }
    // Leaving before beginMacro keeps an empty step off the undo stack.
    if (sorgenti.isEmpty())
        return;

    // A copy onto the wrong floor, or onto the floor itself, must be one
    // step that undo takes back whole.
    finestra->undoStack->beginMacro(tr("Copia piano"));
    for (const Tsetto* s : qAsConst(sorgenti)) {
        auto* nuovo = new Tsetto(s->line(), destinazione);
        nuovo->setPos(s->pos());
        copiaDati(nuovo, *s);
        nuovo->createSelectionPolygon();
        // push runs the command's redo before it returns, so the numbering comes after it, and the
        // label after the numbering.
        finestra->undoStack->push(new AddCommand(nuovo, scene, destinazione));
        scene->NumeraSetti();
        nuovo->aggiungiEtichetta();

        for (QGraphicsItem* f : s->childItems()) {
            if (!eDiTipo(f, TipoElemento::TPolCar) || eCancellato(f))
                continue;
            const auto* c = static_cast<const TPolCar*>(f);
            // The load polygon is a child of the new wall and gets no command of its own, so undo
            // reaches it only through the wall.
            auto* carico = new TPolCar(c->polygon(), nuovo);
            carico->createSelectionPolygon();
            copiaCarichi(carico, *c);
            scene->NumeraCarichi();
            carico->aggiungiEtichetta();
        }
    }
    // Every path from beginMacro must arrive here: a macro left open would take in the commands
    // pushed later.
    finestra->undoStack->endMacro();
}
