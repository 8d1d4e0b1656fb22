/*
 * Keeps outside resources out of rich text in two ways. Images carried inline are cut from the
 * text once the HTML is set, and resource requests that reach the document's own loader get a
 * blank picture or nothing. The loader works only if the text item holds this kind of document, so
 * one is installed before the HTML is set.
 */
#include "model/documentosenzarisorse.h"

#include <QGraphicsTextItem>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <utility>
#include <vector>

DocumentoSenzaRisorse::DocumentoSenzaRisorse(QObject* parent)
    : QTextDocument(parent)
{
}

QGraphicsTextItem* DocumentoSenzaRisorse::nuovoTesto()
{
    auto* item = new QGraphicsTextItem;
    item->setDocument(new DocumentoSenzaRisorse(item));
    return item;
}

void DocumentoSenzaRisorse::impostaHtml(QGraphicsTextItem* item, const QString& html)
{
    // The replacement is a child of the item and is deleted with it.
    if (!qobject_cast<DocumentoSenzaRisorse*>(item->document()))
        item->setDocument(new DocumentoSenzaRisorse(item));
    item->setHtml(html);
    togliImmaginiInLinea(*item->document());
}

void DocumentoSenzaRisorse::togliImmaginiInLinea(QTextDocument& documento)
{
    // Position and length of the runs to cut, gathered first because removing text changes the
    // fragments being walked.
    std::vector<std::pair<int, int>> tratti;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment frammento = f.fragment();
            const QTextCharFormat formato = frammento.charFormat();
            if (formato.isImageFormat()
                && formato.toImageFormat().name().trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                tratti.emplace_back(frammento.position(), frammento.length());
        }
    }
    if (tratti.empty())
        return;
    // Outside the document's undo history: an undo must not bring them back.
    const bool annullabile = documento.isUndoRedoEnabled();
    // Turning undo off also clears the history already recorded, hence the early return when there
    // is nothing to remove.
    documento.setUndoRedoEnabled(false);
    // From the end, so that the positions still to remove stay put.
    for (auto t = tratti.rbegin(); t != tratti.rend(); ++t) {
        QTextCursor cursore(&documento);
        cursore.setPosition(t->first);
        cursore.setPosition(t->first + t->second, QTextCursor::KeepAnchor);
        cursore.removeSelectedText();
    }
    documento.setUndoRedoEnabled(annullabile);
}

QVariant DocumentoSenzaRisorse::loadResource(int type, const QUrl&)
{
    if (type == QTextDocument::ImageResource) {
        QImage vuota(1, 1, QImage::Format_ARGB32);
        vuota.fill(Qt::transparent);
        return vuota;
    }
    return QVariant();
}
