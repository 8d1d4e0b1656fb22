#include "app/mainwindow.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDebug>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QRadialGradient>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

#include "app/paginafoglio.h"
#include "app/risorse.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tpolcar.h"
#include "ui_mainwindow.h"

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

    QRadialGradient sfumatura;
    sfumatura.setColorAt(0.0, Qt::green);
    sfumatura.setColorAt(1.0, Qt::white);
    sfumatura.setCoordinateMode(QGradient::ObjectBoundingMode);
    brushCorrente = new QBrush(sfumatura);

    printer = new QPrinter(QPrinter::HighResolution);
    const QSizeF paginaMm = printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
    qDebug() << "pagina (mm)" << paginaMm;
    qDebug() << "foglio (cm)" << rettangoloFoglioDaPagina(paginaMm, scalaDisegno).size();

    graphicsView->setScene(scene);
    graphicsView->setRubberBandSelectionMode(Qt::ContainsItemShape);

    showMaximized();
    qDebug() << "altezza barra di stato" << statusBar()->height();

    // One scene centimetre becomes s pixels at the drawing scale.
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96.0;
    const double s = dpi / 2.54 / scalaDisegno;
    trasformazioneIniziale = graphicsView->transform();
    graphicsView->scale(s, s);

    vediNumeriSetti = vediNumeriFondazioni = vediFondazioni = true;
    vediRetiniSetti = vediRetiniCarichi = vediNumeriCarichi = vediGriglia = bloccoFoglio = true;
    bloccoElementiGrafici = bloccoFondazioni = false;
    tracciamento = 1;

    pianoFondazioni = new CustomGraphicFloor;
    scene->addItem(pianoFondazioni);
    defaultFondazione.spessore = 80.0;

    initializeFloor();
    aggiornaMenuPiani();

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

    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty())
        setWindowFilePath(documenti.first());

    connect(comboPiani, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MainWindow::changeLayer);

    statusBar()->showMessage(tr("Ready"));
    statusBar()->setFont(QFont(QStringLiteral("Courier")));
    statusBar()->addWidget(new QLabel(QStringLiteral("Armatura ordinaria")));

    passoGriglia = 0.0;
    ui->actionNessuna->setChecked(true);
    tipoStruttura = 2;

    daRicalcolare = true;
}

MainWindow::~MainWindow()
{
    delete ui;
    delete undoStack;
    delete printer;
    delete brushCorrente;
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
