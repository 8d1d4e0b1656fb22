/*
 * Turns text into the layer's UTF-32 strings, carries error messages and grows boxes of geometry.
 * 8-bit text passes through QString, which does the decoding, before it becomes an OdString.
 */
#include "exchange/odbase.h"

#include <QVector>

#include <cstring>

OdString::OdString(const char* testo, OdCodePageId cp)
{
    // A null pointer gives an empty string.
    if (!testo)
        return;
    const QString s = cp == CP_UTF_8_LAYER ? QString::fromUtf8(testo) : QString::fromLatin1(testo);
    *this = daQString(s);
}

OdString OdString::daQString(const QString& s)
{
    const QVector<uint> ucs4 = s.toUcs4();
    OdString r;
    r.reserve(ucs4.size());
    for (uint c : ucs4)
        r.push_back(char32_t(c));
    return r;
}

OdString& OdString::makeUpper()
{
    // One character maps to one, so the length never changes; those above 0xFFFF don't fit a QChar
    // and stay as they are.
    for (char32_t& c : *this) {
        if (c < 0x10000)
            c = QChar(ushort(c)).toUpper().unicode();
    }
    return *this;
}

int OdString::compare(const char* ascii) const
{
    const size_t n = std::strlen(ascii);
    for (size_t i = 0; i < n && i < size(); ++i) {
        const char32_t a = (*this)[i];
        const char32_t b = static_cast<unsigned char>(ascii[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // With an equal common part the shorter string sorts first: "AB" against "ABC" gives -1.
    if (size() == n)
        return 0;
    return size() < n ? -1 : 1;
}

OdError::OdError(const QString& descrizione)
    : std::runtime_error(descrizione.toStdString()), m_descrizione(descrizione)
{
}

void OdGeExtents3d::addPoint(const OdGePoint3d& p)
{
    minPoint.x = qMin(minPoint.x, p.x);
    minPoint.y = qMin(minPoint.y, p.y);
    minPoint.z = qMin(minPoint.z, p.z);
    maxPoint.x = qMax(maxPoint.x, p.x);
    maxPoint.y = qMax(maxPoint.y, p.y);
    maxPoint.z = qMax(maxPoint.z, p.z);
}

void OdGeExtents3d::addExt(const OdGeExtents3d& e)
{
    // An empty box still has its inverted corners at 1e20, which would blow up the sum.
    if (!e.isValid())
        return;
    addPoint(e.minPoint);
    addPoint(e.maxPoint);
}
