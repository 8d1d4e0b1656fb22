#include "app/mainwindow.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QDebug>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QRadialGradient>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

#include "app/assistant.h"
#include "app/inquadraturafoglio.h"
#include "app/paginafoglio.h"
#include "app/risorse.h"
#include "editor/brushcombobox.h"
#include "editor/contenimentozoom.h"
#include "editor/listaretini.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/customluceitem.h"
#include "model/gridrect.h"
#include "model/tmateriale.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "ui_mainwindow.h"
#include "model/registro.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_MainWindow)
{
    inizializzaRisorse();

    undoStack = new QUndoStack;
    ui->setupUi(this);
    setUnifiedTitleAndToolBarOnMac(true);

    scene = new Scene(this);

    graphicsView = ui->graphicsView;
    ui->centralWidget->layout()->setContentsMargins(0, 0, 0, 0);
    graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    gruppoStrumenti = new QActionGroup(this);
    gruppoStrumenti->setExclusive(true);
    for (QAction* a : {ui->actionIntroduzione_setti, ui->actionIntroduzione_fondazioni, ui->selectAction,
                       ui->actionIntroduzione_rettangoli_di_carico, ui->actionPoligoni_di_carico,
                       ui->actiontext, ui->piuAction, ui->menoAction, ui->actionDelete,
                       ui->actionPorta_avanti, ui->actionPorta_dietro})
        gruppoStrumenti->addAction(a);

    scalaDisegno = 100.0;

    ui->mainToolBar->setCursor(Qt::PointingHandCursor);
    ui->mainToolBar->setMouseTracking(true);

    comboPiani = new QComboBox;
    ui->mainToolBar->addWidget(comboPiani);

    comboRetini = new brushComboBox;
    riempiListaRetini(comboRetini);

    QRadialGradient sfumatura;
    sfumatura.setColorAt(0.0, Qt::green);
    sfumatura.setColorAt(1.0, Qt::white);
    sfumatura.setCoordinateMode(QGradient::ObjectBoundingMode);
    brushCorrente = new QBrush(sfumatura);

    printer = new QPrinter(QPrinter::HighResolution);
    const QSizeF paginaMm = printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
    QRectF rettangoloFoglio = rettangoloFoglioDaPagina(paginaMm, scalaDisegno);
    qCDebug(registroFinestra) << "pagina (mm)" << paginaMm;
    qCDebug(registroFinestra) << "foglio (cm)" << rettangoloFoglio.size();

    graphicsView->setScene(scene);
    graphicsView->setRubberBandSelectionMode(Qt::ContainsItemShape);
    // Every zoom step and every growth of the plan sets the scroll bars'
    // ranges: the check runs there, before the next repaint.
    const auto contieni = [this] { contieniZoom(*graphicsView); };
    connect(graphicsView->horizontalScrollBar(), &QScrollBar::rangeChanged, this, contieni);
    connect(graphicsView->verticalScrollBar(), &QScrollBar::rangeChanged, this, contieni);

    showMaximized();
    qCDebug(registroFinestra) << "altezza barra di stato" << statusBar()->height();

    // One scene centimetre becomes s pixels at the drawing scale.
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96.0;
    const double s = dpi / 2.54 / scalaDisegno;
    trasformazioneIniziale = graphicsView->transform();
    graphicsView->scale(s, s);

    // The sheet stands on the x axis and extends upward (scene y grows down).
    rettangoloFoglio.moveTop(-rettangoloFoglio.height());

    vediNumeriSetti = vediNumeriFondazioni = vediFondazioni = true;
    vediRetiniSetti = vediRetiniCarichi = vediNumeriCarichi = vediGriglia = bloccoFoglio = true;
    bloccoElementiGrafici = bloccoFondazioni = false;
    tracciamento = 1;

    foglio = new GridRect(rettangoloFoglio);
    scene->addItem(foglio);
    foglio->setEnabled(!bloccoFoglio);
    foglio->setAcceptedMouseButtons(bloccoFoglio ? Qt::NoButton : Qt::AllButtons);
    inquadratura = new InquadraturaFoglio(
        graphicsView, [this] { return foglio ? foglio->mapRectToScene(foglio->rect()) : QRectF(); }, this);

    pianoFondazioni = new CustomGraphicFloor;
    scene->addItem(pianoFondazioni);
    defaultFondazione.spessore = 80.0;

    initializeFloor();
    aggiornaMenuPiani();

    const struct { const char* nome; qint16 retino; } predefiniti[] = {
        {"Materiale 1", 3}, {"Materiale 2", 4}, {"Materiale 3", 5}};
    for (const auto& m : predefiniti) {
        auto* materiale = new Tmateriale;
        materiale->nome = QString::fromLatin1(m.nome);
        materiale->retino = m.retino;
        materiali.append(materiale);
    }
    materialeDefault = materiali.first();

    camera = new cameraItem(lineaCameraIniziale(foglio->rect()));
    camera->setPen(pennaCamera());
    camera->setPos(0, 0);
    scene->addItem(camera);
    camera->setZValue(100000);

    luce = new customLuceItem;
    scene->addItem(luce);
    luce->setPos(camera->posizioneLuce);

    formatPressione = Formatter(1.0, 2, 0);
    formatForze = Formatter(1.0, 2, 0);
    formatMomenti = Formatter(1.0, 2, 0);
    formatAngle = Formatter(1.0, 4, 0);
    formatLunghezza = Formatter(1.0, 2, 0);
    formatCoordinate = Formatter(0.01, 2, 0);
    formatArea = Formatter(0.0001, 2, 0);
    formatCarichi = Formatter(1.0, 3, 0);
    formatCoefficienti = Formatter(1.0, 3, 0);
    formatRigidezza = Formatter(1.0, 3, 0);

    // normativa is already in force: each engine takes its drift limit from it.
    calcoliOrdinaria = new PXcalcoliOrdinaria(this);
    calcoliBlocchi = new PXcalcoliBlocchi(this);
    calcoliArmata = new PXcalcoliArmata(this);

    verificaTaglio = verificaPressoflessione = verificaOrtogonale = verificaRibaltamento = true;
    sismaBonus = false;

    // A new document is untitled, and is saved in the user's documents
    // folder unless told otherwise: titled after that folder, it would look
    // like a project of that name, and the save dialog would propose it.
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty())
        setWindowFilePath(QDir(documenti.first()).filePath(nomeNuovoDocumento()));

    connect(comboRetini, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::changePattern);
    connect(comboPiani, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::changeLayer);
    connect(undoStack, &QUndoStack::undoTextChanged, this, &MainWindow::updateUndoMenu);
    connect(undoStack, &QUndoStack::redoTextChanged, this, &MainWindow::updateRedoMenu);
    // An undo or redo can take away the item a gesture of the editor holds.
    // The status line shows the selected wall's data as they now stand.
    connect(undoStack, &QUndoStack::indexChanged, scene, [this] {
        scene->verificaGesti();
        scene->mostraStatoSelezione();
    });

    statusBar()->showMessage(tr("Ready"));
    statusBar()->setFont(QFont(QStringLiteral("Courier")));
    statusBar()->addWidget(new QLabel(QStringLiteral("Armatura ordinaria")));

    assistant = new Assistant;
    passoGriglia = 0.0;
    ui->actionNessuna->setChecked(true);
    tipoStruttura = 2;

    leggiImpostazioniPredefinite();
    // At the drawing scale, the sheet (as the default files place it) in the
    // middle of the view, however the maximised window ends up.
    inquadratura->inquadra(InquadraturaFoglio::Modo::Centra);
    daRicalcolare = true;
    daRicalcolare.quandoCambia([this](bool) { ridisegnaSetti(); });
}

MainWindow::~MainWindow()
{
    // What goes from here on may still write the mark; the floors may be gone.
    daRicalcolare.quandoCambia({});
    if (scene) {
        // A closing window needs no extent of its drawing: a fixed one spares
        // the scene's pending update measuring every item once more.
        scene->setSceneRect(QRectF(0.0, 0.0, 1.0, 1.0));
        // Items still waiting for the scene's first polish are each looked
        // for among all the others when they go: polish them now, in one
        // pass.
        QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
        // The project goes before the window is hidden: hiding it
        // deactivates the scene, which then walks all its items sorted by
        // stacking order. As when a project replaces another, the commands
        // holding items go first and the floors' menu is emptied quietly.
        if (undoStack)
            undoStack->clear();
        if (comboPiani) {
            const QSignalBlocker blocco(comboPiani);
            comboPiani->clear();
        }
        scene->clear();
        piani.clear();
        foglio = nullptr;
        camera = nullptr;
        luce = nullptr;
        pianoFondazioni = nullptr;
    }
    // The stack announces its texts once more while it goes: let it go
    // while the actions that show them are still there.
    delete undoStack;
    delete ui;
    delete assistant;
    delete printer;
    delete brushCorrente;
    delete comboRetini;
    // The template of new material rows leaves the list when a project is
    // read or imported, and is kept until the window goes.
    if (!materiali.contains(materialeDefault))
        delete materialeDefault;
    qDeleteAll(materiali);
}

void MainWindow::ridisegnaSetti()
{
    // The plan's items keep no cache: one repaint of the whole scene shows
    // every wall of every floor in its new colour. Not while a file is read:
    // a full update pending keeps the scene from following its new items one
    // by one, and it would then measure them all, sorted, for its extent.
    if (scene && !letturaInCorso)
        scene->update();
}

void MainWindow::initializeFloor()
{
    auto* p = new CustomGraphicFloor;
    piani.append(p);
    p->quota = 3.0;
    scene->addItem(p);
    p->cancellato = false;
    pianoCorrente = 1;
    pianiSoloAttivo = false;
    pianiAttenuati = true;
    pianiBloccati = true;
}

int MainWindow::numPianiValidi() const
{
    int n = 0;
    for (const CustomGraphicFloor* p : piani)
        n += p->cancellato ? 0 : 1;
    return n;
}

void MainWindow::setCaricoDefault(TPolCar* p)
{
    defaultCarico.G1 = p->PesoProprio;
    defaultCarico.G2 = p->CarichiPerm;
    defaultCarico.Q = p->CarichiEser;
    defaultCarico.tipo = p->Descrizione;
    defaultCarico.colore = p->colore;
    defaultCarico.psiSisma = p->psiSisma;
    defaultCarico.psiVento = p->psiVento;
}

void MainWindow::setSettoDefault(Tsetto* w)
{
    defaultSetto = {w->Ly * 100.0, w->Lz, w->NumMat, w->vincolo, w->esterno};
}

void MainWindow::setFondazioneDefault(Tfondrec* f)
{
    // Constraint and external flag mean nothing for a strip: they stay.
    defaultFondazione.spessore = f->Ly * 100.0;
    defaultFondazione.altezza = f->Lz;
    defaultFondazione.materiale = f->NumMat;
}
