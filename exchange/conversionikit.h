#pragma once

#include <QColor>
#include <QString>

#include "exchange/odbase.h"
#include "exchange/odcmcolor.h"

class OdDbEntity;
class QPen;

// How the entities of an imported drawing become pens: linetype names become
// pen styles, colours and lineweights follow the drawing's by-layer and
// by-block rules against the values a block insert hands down.

void setPenLine(QPen* pen, OdString nome);
void setPenFromLinetype(OdDbEntity* entity, QPen* pen, OdString ereditato);
void setPenColor(QPen* pen, OdCmColor colore);
void setQColor(QColor& risultato, OdCmColor colore);
void setPenFromColor(OdDbEntity* entity, QPen* pen, OdCmColor ereditato);
void setQColorFromColor(OdDbEntity* entity, OdCmEntityColor colore, QColor& risultato, OdCmColor ereditato);
void setPenFromLineWeight(OdDbEntity* entity, QPen* pen, OdDb::LineWeight ereditato);
QString toQString(const OdString& s);
