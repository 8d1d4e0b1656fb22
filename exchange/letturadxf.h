#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class OdDbDatabase;

// Reads a DXF drawing, ASCII or binary, of versions R12 to R2018, into a
// database of the exchange layer. Every count, length and number of the file
// is checked against the bytes that are there: the first inconsistency stops
// the reading with an OdError that says where and what. The reading is linear
// in the size of the file.
namespace LetturaDxf {

// Called now and then with the bytes read so far and the total.
using Avanzamento = std::function<void(qint64 letti, qint64 totale)>;

// Largest file read, in bytes: the import's own limit, which a drawing of
// the budget's entities fits with room to spare.
constexpr qint64 massimoByte = qint64(120) * 1024 * 1024;

std::unique_ptr<OdDbDatabase> leggi(const QByteArray& dati, const Avanzamento& avanzamento = {});
// Reads the file; an unreadable or DWG file raises OdError as well.
std::unique_ptr<OdDbDatabase> leggiFile(const QString& percorso, const Avanzamento& avanzamento = {});

}  // namespace LetturaDxf
