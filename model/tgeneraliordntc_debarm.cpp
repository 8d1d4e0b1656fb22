/*
 * An empty QObject whose constructor only passes its parent on.
 */
#include "model/tgeneraliordntc_debarm.h"

TGeneraliOrdNTC_debarm::TGeneraliOrdNTC_debarm(QObject* parent)
    : QObject(parent)
{
}
