#pragma once

#include <QTextDocument>

class QGraphicsTextItem;

// A rich text read from outside (a project's text item, a paste, an imported
// drawing, a reopened report) may name images and style sheets anywhere: a
// device, a huge or remote file, a picture larger than the picture budget.
// This document loads none of them; an image it cannot load shows as an
// empty point, so Qt never falls back to opening the file itself.
class DocumentoSenzaRisorse : public QTextDocument
{
    Q_OBJECT

public:
    explicit DocumentoSenzaRisorse(QObject* parent = nullptr);

    // A text item of the plan whose document is one of these.
    static QGraphicsTextItem* nuovoTesto();
    // Sets the HTML of such an item without the images it carries inline
    // (`data:` addresses): they would escape the picture budget.
    static void impostaHtml(QGraphicsTextItem* item, const QString& html);
    static void togliImmaginiInLinea(QTextDocument& documento);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
