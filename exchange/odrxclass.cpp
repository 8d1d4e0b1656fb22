/*
 * Keeps a registry of run-time classes by name and lets extension objects be attached to a class
 * under a protocol class. An object's query goes to the class isA() gives, then up the parents
 * until one holds an extension. A class must be created before its name can be looked up.
 */
#include "exchange/odrxclass.h"

#include <memory>

#include "exchange/odbase.h"

OdRxObject::~OdRxObject() = default;

OdRxObject* OdRxObject::queryX(const OdRxClass* protocollo) const
{
    return isA() ? isA()->queryX(protocollo) : nullptr;
}

bool OdRxObject::isKindOf(const OdRxClass* classe) const
{
    return isA() && isA()->isDerivedFrom(classe);
}

bool OdRxClass::isDerivedFrom(const OdRxClass* altra) const
{
    for (const OdRxClass* c = this; c; c = c->m_genitore) {
        // A class counts as derived from itself.
        if (c == altra)
            return true;
    }
    return false;
}

// Hands back the extension it displaces, or null, without deleting it.
OdRxObject* OdRxClass::addX(const OdRxClass* protocollo, OdRxObject* estensione)
{
    OdRxObject* prima = m_estensioni.value(protocollo, nullptr);
    m_estensioni.insert(protocollo, estensione);
    return prima;
}

OdRxObject* OdRxClass::delX(const OdRxClass* protocollo)
{
    return m_estensioni.take(protocollo);
}

OdRxObject* OdRxClass::getX(const OdRxClass* protocollo) const
{
    return m_estensioni.value(protocollo, nullptr);
}

OdRxObject* OdRxClass::queryX(const OdRxClass* protocollo) const
{
    // The nearest class wins, so an extension on a derived class hides its parent's.
    for (const OdRxClass* c = this; c; c = c->m_genitore) {
        if (OdRxObject* x = c->getX(protocollo))
            return x;
    }
    return nullptr;
}

namespace {
QHash<QString, OdRxClass*>& registro()
{
    static QHash<QString, OdRxClass*> r;
    return r;
}
}  // namespace

OdRxClass* newOdRxClass(const QString& nome, OdRxClass* genitore)
{
    if (registro().contains(nome))
        throw OdError(QStringLiteral("Classe %1 già registrata").arg(nome));
    auto* c = new OdRxClass(nome, genitore);
    registro().insert(nome, c);
    return c;
}

// Derived classes must go first, as their lookups walk through m_genitore.
void deleteOdRxClass(OdRxClass* classe)
{
    if (!classe)
        return;
    if (registro().value(classe->name()) == classe)
        registro().remove(classe->name());
    delete classe;
}

OdRxClass* odrxClassePerNome(const QString& nome)
{
    return registro().value(nome, nullptr);
}

OdRxClass* odRxObjectDesc()
{
    // Stays out of the registry, unlike classes from newOdRxClass.
    static OdRxClass radice(QStringLiteral("OdRxObject"), nullptr);
    return &radice;
}
