#pragma once

#include <functional>

// The window's "results out of date" mark. It is read and written like a
// bool by every path that edits the model (dialogs, tables, the tree, grips,
// undo and redo, copies of floors, project dialogs); a change of value is
// announced to the one listener the window installs, so that no path can
// leave walls painted with the colours of results no longer current.
class StatoRicalcolo
{
public:
    StatoRicalcolo() = default;
    StatoRicalcolo(const StatoRicalcolo&) = delete;
    StatoRicalcolo& operator=(const StatoRicalcolo&) = delete;

    StatoRicalcolo& operator=(bool valore)
    {
        if (valore == m_valore)
            return *this;
        m_valore = valore;
        if (m_avviso)
            m_avviso(valore);
        return *this;
    }

    operator bool() const { return m_valore; }

    // Called with the new value on each change; an empty one stops the calls.
    void quandoCambia(std::function<void(bool)> avviso) { m_avviso = std::move(avviso); }

private:
    bool m_valore = true;
    std::function<void(bool)> m_avviso;
};
