#pragma once

#include <QHash>
#include <QString>

class OdRxClass;

// Base of every object of the drawing-exchange layer that has a run-time
// class: the class answers isA(), and queryX() finds the extension object
// attached for a protocol class to that class or to its nearest base.
class OdRxObject
{
public:
    virtual ~OdRxObject();
    virtual OdRxClass* isA() const = 0;
    OdRxObject* queryX(const OdRxClass* protocollo) const;
    bool isKindOf(const OdRxClass* classe) const;
};

// A run-time class: its name, its parent and the extension objects that
// other code has attached to it, one per protocol class.
class OdRxClass
{
public:
    OdRxClass(const QString& nome, OdRxClass* genitore) : m_nome(nome), m_genitore(genitore) {}

    const QString& name() const { return m_nome; }
    OdRxClass* myParent() const { return m_genitore; }
    bool isDerivedFrom(const OdRxClass* altra) const;

    // Attaches `estensione` for `protocollo` and returns the object it
    // replaces (null when none); the class does not own it.
    OdRxObject* addX(const OdRxClass* protocollo, OdRxObject* estensione);
    OdRxObject* delX(const OdRxClass* protocollo);
    OdRxObject* getX(const OdRxClass* protocollo) const;
    // The extension for `protocollo` of this class or of its nearest base.
    OdRxObject* queryX(const OdRxClass* protocollo) const;
    int numeroEstensioni() const { return m_estensioni.size(); }

private:
    QString m_nome;
    OdRxClass* m_genitore;
    QHash<const OdRxClass*, OdRxObject*> m_estensioni;
};

// The classes registered at run time (the protocol classes of the import):
// a name may be registered once; a second registration raises OdError.
OdRxClass* newOdRxClass(const QString& nome, OdRxClass* genitore);
void deleteOdRxClass(OdRxClass* classe);
OdRxClass* odrxClassePerNome(const QString& nome);

// The root of every class of the layer.
OdRxClass* odRxObjectDesc();
