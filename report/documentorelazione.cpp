#include "report/documentorelazione.h"

#include <QVariant>

DocumentoRelazione::DocumentoRelazione(QObject* parent)
    : QTextDocument(parent)
{
}

QVariant DocumentoRelazione::loadResource(int, const QUrl&)
{
    return QVariant();
}
