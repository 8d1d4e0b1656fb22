#pragma once

struct EntityDumperSet;

// Attaches the import's handler of each entity class for the length of one
// import and takes them off again. One registry may be initialised at a
// time: a second initialisation fails with OdError.
class ExProtocolExtension
{
public:
    ExProtocolExtension() = default;
    virtual ~ExProtocolExtension();
    ExProtocolExtension(const ExProtocolExtension&) = delete;
    ExProtocolExtension& operator=(const ExProtocolExtension&) = delete;

    virtual void initialize();
    virtual void uninitialize();
    bool inizializzato() const { return m_gestori != nullptr; }

private:
    EntityDumperSet* m_gestori = nullptr;
};
