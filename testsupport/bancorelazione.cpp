/*
 * Lets a test read what a report window shows, as plain text or as the colour of a passage. The
 * bench gives the report window the main window's scene before a test touches the engine.
 */
#include "bancorelazione.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"

QTextBrowser* vistaDi(ReportWindow& r)
{
    return r.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
}

QString testoDi(ReportWindow& r)
{
    return vistaDi(r)->toPlainText();
}

QColor coloreDi(ReportWindow& r, const QString& pezzo, const QString& dopo)
{
    QTextDocument* doc = vistaDi(r)->document();
    QTextCursor da(doc);
    if (!dopo.isEmpty()) {
        da = doc->find(dopo);
        if (da.isNull())
            return {};
    }
    // The search resumes at the end of the selected `dopo`, so a `pezzo` inside it is not matched.
    const QTextCursor trovato = doc->find(pezzo, da);
    if (trovato.isNull())
        return {};
    // A cursor's format is that of the character before it.
    QTextCursor primo(doc);
    // A match starting at 10 puts the cursor at 11, which reads character 10. Text without a
    // colour of its own yields black, equal to `nero`.
    primo.setPosition(trovato.selectionStart() + 1);
    return primo.charFormat().foreground().color();
}

QString leggiDati(const QString& nome)
{
    QFile f(QFINDTESTDATA(QStringLiteral("../tests/data/") + nome));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(manca %1)").arg(nome);
    return QString::fromUtf8(f.readAll());
}

BancoRelazione::BancoRelazione()
{
    r.scene = w.scene;
}

BancoRelazione::BancoRelazione(int condizione, int tipoCalcolo)
    : BancoRelazione()
{
    motore().cond = condizione;
    motore().datiGenerali.tipoCalcolo = tipoCalcolo;
}

PXcalcoliOrdinaria& BancoRelazione::motore()
{
    return *w.calcoliOrdinaria;
}
