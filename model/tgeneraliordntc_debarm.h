#pragma once

#include <QObject>

// The formwork-block engine's own record: it carries no data (the bar data
// of formwork blocks come from the reinforced-masonry record) and is neither
// saved nor edited.
class TGeneraliOrdNTC_debarm : public QObject
{
    Q_OBJECT

public:
    explicit TGeneraliOrdNTC_debarm(QObject* parent = nullptr);
};
