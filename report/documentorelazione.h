#pragma once

#include "model/documentosenzarisorse.h"

// The report's document. A report holds text only; a reopened HTML file may
// name images or style sheets anywhere (a device, a huge or remote file), so
// the document loads no resource at all.
class DocumentoRelazione : public DocumentoSenzaRisorse
{
    Q_OBJECT

public:
    explicit DocumentoRelazione(QObject* parent = nullptr);
};
