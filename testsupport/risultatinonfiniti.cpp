/*
 * Passes the result numbers of each floor and its walls through a checker that collects the names
 * of those that are not finite.
 */
#include "risultatinonfiniti.h"

#include <cmath>

#include "app/mainwindow.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

QStringList risultatiNonFiniti(const MainWindow& w)
{
    QStringList errati;
    auto controlla = [&errati](const QString& dove) {
        // `dove` is captured by value because this inner function outlives the call that made it.
        return [&errati, dove](const char* nome, double v) {
            if (!std::isfinite(v))
                errati << dove + QLatin1Char('.') + QLatin1String(nome);
        };
    };
    for (const CustomGraphicFloor* p : w.piani) {
        perOgniNumero(p->risultati, controlla(p->nome));
        for (const QGraphicsItem* f : p->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto)) {
                const auto* s = static_cast<const Tsetto*>(f);
                perOgniNumero(s->risultati, controlla(s->nome));
            }
    }
    // Elements sharing a name and a bad field would otherwise repeat the same entry.
    errati.removeDuplicates();
    return errati;
}
