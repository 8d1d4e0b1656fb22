// Printing, PDF and image exchange of the document window.
#include "app/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>

#include "app/dialoghifile.h"
#include "app/dialoghimodali.h"
#include "app/messaggi.h"
#include "app/stampafoglio.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/limitiimmagini.h"
#include "model/registro.h"

namespace {

void informa(QWidget* parent, const QString& titolo, const QString& testo)
{
    QMessageBox box(QMessageBox::Information, titolo, testo, QMessageBox::Ok, parent);
    Messaggi::esegui(box);
}

void avvisaScrittura(QWidget* parent, const QString& nome, const QString& errore)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pilastrix"),
                    QStringLiteral("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(nome), errore),
                    QMessageBox::Ok, parent);
    Messaggi::esegui(box);
}

// The floor that receives pictures, or null when the current floor has been
// deleted (or none is left): a picture there would be hidden with it and
// saved with no floor to hold it.
CustomGraphicFloor* pianoPerFigure(const MainWindow& w)
{
    // pianoCorrente counts from one, so 1 means piani[0], and 0 gives -1 and ends in null.
    const int i = w.pianoCorrente - 1;
    if (i < 0 || i >= w.piani.size() || w.piani.at(i)->cancellato)
        return nullptr;
    return w.piani.at(i);
}

void rifiutaSenzaPiano(QWidget* parent)
{
    informa(parent, QStringLiteral("Immagine"),
            QStringLiteral("Nessun piano attivo: l'immagine non può essere inserita."));
}

// A picture stands on its floor's origin with its lower-left corner.
QGraphicsPixmapItem* aggiungiFigura(MainWindow& w, CustomGraphicFloor* piano, const QPixmap& pixmap)
{
    // As a child of the floor the picture is owned by it, enters its scene and is hidden, moved
    // and disabled along with it.
    auto* figura = new QGraphicsPixmapItem(pixmap, piano);
    figura->setFlag(QGraphicsItem::ItemIsSelectable, true);
    figura->setFlag(QGraphicsItem::ItemIsMovable, true);
    // While graphic elements are locked, a new picture starts locked too.
    figura->setEnabled(!w.bloccoElementiGrafici);
    // A pixmap hangs down from its origin because y grows downwards, so it is lifted by its own
    // height in logical units: 200 pixels at a device ratio of 2 move it up by 100.
    figura->moveBy(0, -pixmap.height() / pixmap.devicePixelRatio());
    w.setWindowModified(true);
    return figura;
}

// The image that the export and the copy draw the plan into.
QImage immaginePulita(const QSize& pixel)
{
    // QImage is null for an empty size or one it cannot allocate, and callers must test for that
    // before drawing. Its pixels start uninitialised, hence the white fill.
    QImage immagine(pixel, QImage::Format_RGB32);
    if (!immagine.isNull())
        immagine.fill(Qt::white);
    return immagine;
}

void rifiutaDimensione(QWidget* parent, const QSizeF& dimensione)
{
    // The size shown is that of the area to draw, rounded to whole numbers: 1200.4 by 800.6 reads
    // as 1200 x 801.
    informa(parent, QStringLiteral("Immagine"),
            QStringLiteral("Immagine troppo grande o vuota (%1 x %2 pixel).")
                .arg(QString::number(dimensione.width(), 'f', 0), QString::number(dimensione.height(), 'f', 0)));
}

}  // namespace

void MainWindow::on_actionPrint_triggered()
{
    qCDebug(registroFinestra) << "resolution" << printer->resolution();
    qCDebug(registroFinestra) << "name" << printer->printerName();
    qCDebug(registroFinestra) << "page rect" << printer->pageRect(QPrinter::Millimeter);

    // No paper is that small: the print dialog starts from a custom size.
    printer->setPageSize(QPageSize(QSize(100, 100), QString(), QPageSize::FuzzyMatch));

    // The dialog stores the user's choices in printer itself, so the page rectangle may be read
    // only after it has been accepted.
    QPrintDialog dialogo(printer, this);
    if (DialoghiModali::esegui(dialogo) != QDialog::Accepted)
        return;

    qCDebug(registroFinestra) << "resolution" << printer->resolution();
    // The painter's origin already sits on the page rectangle's corner, so
    // the target starts at the origin and spans the page's size.
    const QRectF pagina(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());
    // Moving the sheet's rectangle by its position gives scene coordinates as long as the sheet
    // has no parent item, rotation or scale.
    disegnaScena(printer, scene, pagina, foglio->rect().translated(foglio->pos()));
}

void MainWindow::on_actionPrint_Preview_triggered()
{
    QPrintPreviewDialog anteprima(printer, this);
    // The preview asks for its pages through this signal while it runs, so it must be connected
    // before esegui.
    connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, &MainWindow::printPreview);
    DialoghiModali::esegui(anteprima);
}

void MainWindow::printPreview(QPrinter* stampante)
{
    // The page is measured on the printer handed over by the preview at each request, so a change
    // of paper or orientation is picked up.
    const QRect pagina = stampante->pageRect(QPrinter::DevicePixel).toRect();
    disegnaScena(stampante, scene, rettangoloAnteprima(pagina), foglio->mapRectToScene(foglio->rect()));
}

void MainWindow::on_actionPrint_Setup_triggered()
{
    // Built on first use: it needs no printer of the window's and keeps its
    // settings from one showing to the next.
    if (!dialogoImpostaPagina) {
        dialogoImpostaPagina = new QPageSetupDialog;
        // The dialog has no parent, so it is deleted when the window goes. The lambda holds its
        // own QPointer because the window's members no longer exist when destroyed is emitted; if
        // the dialog is already gone, the pointer is null and the delete does nothing.
        connect(this, &QObject::destroyed,
                [dialogo = QPointer<QPageSetupDialog>(dialogoImpostaPagina)] { delete dialogo.data(); });
    }
    dialogoImpostaPagina->show();
}

void MainWindow::on_actionPDF_2_triggered()
{
    // A printer of its own, so that the PDF settings below do not spill into the one used for
    // paper.
    QPrinter stampante(QPrinter::ScreenResolution);
    QString nome = DialoghiFile::salva(nullptr, QStringLiteral("Esporta PDF"), QString(), QStringLiteral("*.pdf"));
    if (nome.isEmpty())
        return;
    // Only a name with no suffix gets one: "pianta" becomes "pianta.pdf".
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QLatin1String(".pdf");

    // The paper is made to fit the sheet at the drawing's scale instead of the sheet being fitted
    // to a standard paper. A width or height of zero or less stops the export here.
    const QSizeF cartaMm = paginaPdfMm(foglio->rect(), scalaDisegno);
    if (cartaMm.isEmpty()) {
        informa(this, QStringLiteral("Esporta PDF"),
                QStringLiteral("Il foglio o la scala del disegno non danno una pagina valida."));
        return;
    }
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setPageSize(QPageSize(cartaMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    // Full page puts the painter's origin on the corner of the paper, which is why the target
    // below is taken from paperRect and not pageRect.
    stampante.setFullPage(true);
    stampante.setOutputFileName(nome);

    const QRectF pagina(QPointF(0, 0), stampante.paperRect(QPrinter::DevicePixel).size());
    if (!disegnaScena(&stampante, scene, pagina, foglio->mapRectToScene(foglio->rect()))) {
        // disegnaScena tells only that it failed, so the file is opened again to get the system's
        // reason. Append mode keeps whatever the file already holds.
        QFile prova(nome);
        prova.open(QIODevice::Append);
        avvisaScrittura(this, nome, prova.errorString());
    }
}

void MainWindow::on_actionImmagine_2_triggered()
{
    on_actionImage_Export_triggered();
}

void MainWindow::on_actionImage_Export_triggered()
{
    const QList<QByteArray> formati = QImageWriter::supportedImageFormats();
    const QString filtro = filtroEsportaImmagine(formati);
    qCDebug(registroFinestra) << formati;
    qCDebug(registroFinestra) << filtro;

    QString filtroScelto = QStringLiteral("jpg (*.jpg)");
    const QString nome = DialoghiFile::salva(this, QStringLiteral("Esporta come"), QStringLiteral("./untitled"),
                                             filtro, &filtroScelto);
    if (nome.isEmpty()) {
        informa(this, QStringLiteral("FIle not open"), QStringLiteral("File vuoto"));
        return;
    }

    // The export covers the whole scene rectangle, while the copy to the clipboard takes just the
    // sheet.
    const QRectF sorgente = scene->sceneRect();
    const QSize pixel = dimensioneImmagine(sorgente.size());
    QImage immagine = immaginePulita(pixel);
    if (immagine.isNull()) {
        rifiutaDimensione(this, sorgente.size());
        return;
    }
    // Changes the resolution recorded in the image, not its pixel count. Starting from 3780 dots
    // per metre, 3780 / 0.2835 rounds to 13333.
    const int dpm = qRound(immagine.dotsPerMeterX() / 0.2835);
    immagine.setDotsPerMeterX(dpm);
    immagine.setDotsPerMeterY(dpm);
    disegnaScena(&immagine, scene, QRectF(immagine.rect()), sorgente);

    // The writer picks the format from the suffix of the name; one it does not know makes write()
    // fail and shows its error.
    QImageWriter scrittore(nome);
    if (!scrittore.write(immagine))
        avvisaScrittura(this, nome, scrittore.errorString());
}

void MainWindow::on_actionImmagine_triggered()
{
    on_actionImage_Import_triggered();
}

void MainWindow::on_actionImage_Import_triggered()
{
    // Checked before the file dialog, so the user is not asked for a picture that has nowhere to
    // go.
    CustomGraphicFloor* piano = pianoPerFigure(*this);
    if (!piano) {
        rifiutaSenzaPiano(this);
        return;
    }

    const QList<QByteArray> formati = QImageReader::supportedImageFormats();
    qCDebug(registroFinestra) << formati;
    // The same text is both an entry of the list and the initial choice; the dialog can preselect
    // it only if the two match.
    QString filtroScelto = filtroImmagini(formati);
    const QString filtro = QStringLiteral("All files (*.*);;") + filtroScelto;
    const QString nome = DialoghiFile::apri(this, QStringLiteral("Open File"), QDir::currentPath(), filtro,
                                            &filtroScelto);
    if (nome.isEmpty())
        return;

    // The size is read from the header of the frame before any pixel is
    // decoded, so that a file claiming a huge image cannot exhaust memory, and
    // the picture budget keeps the project one that opens again once saved.
    const LimitiImmagini::Lettura letta =
        LimitiImmagini::leggi(nome, LimitiImmagini::massimoProgetto - LimitiImmagini::byteScena(scene));
    // A null image covers both a file that cannot be read and one that was refused; only a refusal
    // adds its reason to the message.
    if (letta.immagine.isNull()) {
        QString testo = QStringLiteral("Cannot load %1.").arg(QDir::toNativeSeparators(nome));
        if (letta.rifiutata)
            testo += QLatin1Char('\n') + letta.motivo;
        informa(this, QStringLiteral("Image Viewer"), testo);
        return;
    }
    aggiungiFigura(*this, piano, QPixmap::fromImage(letta.immagine));
}

void MainWindow::on_actionCopy_triggered()
{
    const QRectF sorgente = foglio->mapRectToScene(foglio->rect());
    // The pixel size comes from the sheet's own rectangle, the area to draw from the same
    // rectangle in scene coordinates.
    const QSize pixel = dimensioneImmagine(foglio->rect().size());
    QImage immagine = immaginePulita(pixel);
    if (immagine.isNull()) {
        rifiutaDimensione(this, foglio->rect().size());
        return;
    }
    immagine.setDotsPerMeterX(20000);
    immagine.setDotsPerMeterY(20000);
    disegnaScena(&immagine, scene, QRectF(immagine.rect()), sorgente);
    QApplication::clipboard()->setImage(immagine);
}

void MainWindow::on_actionPaste_triggered()
{
    CustomGraphicFloor* piano = pianoPerFigure(*this);
    if (!piano) {
        rifiutaSenzaPiano(this);
        return;
    }
    const QImage immagine = QApplication::clipboard()->image();
    QString motivo;
    // Same budget as for an imported file: the bytes of the pictures already in the scene are
    // subtracted, so each one added leaves less room for the next.
    if (!LimitiImmagini::ammessa(immagine, LimitiImmagini::massimoProgetto - LimitiImmagini::byteScena(scene),
                                 &motivo)) {
        informa(this, QStringLiteral("Incolla"), motivo);
        return;
    }
    QGraphicsPixmapItem* figura = aggiungiFigura(*this, piano, QPixmap::fromImage(immagine));
    // Pasted pictures are smoothed when scaled; imported ones keep Qt's default fast scaling.
    figura->setTransformationMode(Qt::SmoothTransformation);
}
