#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// The base vocabulary of the program's own drawing-exchange layer: wide
// strings, errors and points. The import and export code is written against
// these names; the layer itself reads and writes DXF with no outside library.

// Code page identifier under which 8-bit text is handed to the layer: UTF-8.
enum OdCodePageId { CP_UTF_8_LAYER = 45 };

// 32-bit wide characters (UTF-32).
class OdString : public std::u32string
{
public:
    OdString() = default;
    OdString(const std::u32string& s) : std::u32string(s) {}
    // 8-bit text in the given code page; 45 is UTF-8, any other is Latin-1.
    OdString(const char* testo, OdCodePageId cp = CP_UTF_8_LAYER);
    static OdString daQString(const QString& s);

    bool isEmpty() const { return empty(); }
    OdString& makeUpper();
    // Exact, case-sensitive comparison with an 8-bit literal: 0 when equal.
    int compare(const char* ascii) const;
};

// A failure of the layer, with a text for the user or the console.
class OdError : public std::runtime_error
{
public:
    explicit OdError(const QString& descrizione);
    QString description() const { return m_descrizione; }

private:
    QString m_descrizione;
};

struct OdGePoint3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

enum OdResult { eOk = 0, eInvalidInput = 5, eNotApplicable = 3, eDegenerateGeometry = 100, eInvalidExtents = 101 };

// A box of geometry; invalid until a point is added.
struct OdGeExtents3d {
    OdGePoint3d minPoint{1e20, 1e20, 1e20};
    OdGePoint3d maxPoint{-1e20, -1e20, -1e20};
    bool isValid() const { return minPoint.x <= maxPoint.x && minPoint.y <= maxPoint.y; }
    void addPoint(const OdGePoint3d& p);
    void addExt(const OdGeExtents3d& e);
};
