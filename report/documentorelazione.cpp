/*
 * Only forwards the parent; refusing resources is the base class's work.
 */
#include "report/documentorelazione.h"

DocumentoRelazione::DocumentoRelazione(QObject* parent)
    : DocumentoSenzaRisorse(parent)
{
}
