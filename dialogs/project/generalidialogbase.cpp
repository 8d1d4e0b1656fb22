/*
 * Keeps a list of number fields, each tied to a double in a record, and carries the values between
 * the screen and the records. A derived dialog registers its fields, shows them with mostraCampi,
 * and on OK calls pronto, leggiCampi, istantanea, scriviCampi and concludi in that order, so a
 * refused field leaves the records as they were. The combo helpers turn stored values into item
 * positions and back, with -1 for no selection.
 */
#include "dialogs/project/generalidialogbase.h"

#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QLineEdit>

#include <cmath>

#include "app/mainwindow.h"
#include "dialogs/project/numerigenerali.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"

GeneraliDialogBase::GeneraliDialogBase(QWidget* parent)
    : QDialog(parent), mainWindow(qobject_cast<MainWindow*>(parent)), formatoTreDecimali(1.0, 3, 0)
{
    Q_ASSERT(mainWindow);
}

GeneraliDialogBase::~GeneraliDialogBase() = default;

void GeneraliDialogBase::aggiungiCampo(QLineEdit* campo, double* valore, const Formatter& formato,
                                       double minCampo, double maxCampo, double minOk, double maxOk)
{
    aggiungiCampo(campo, valore, formato, minCampo, maxCampo, formato, minOk, maxOk, false);
}

void GeneraliDialogBase::aggiungiCampo(QLineEdit* campo, double* valore, const Formatter& formatoCampo,
                                       double minCampo, double maxCampo, const Formatter& formatoOk,
                                       double minOk, double maxOk, bool mostraConFormato)
{
    campi.append({campo, valore, formatoCampo, minCampo, maxCampo, formatoOk, minOk, maxOk, mostraConFormato,
                  QString()});
    // The lambda keeps the position, not a reference, because a later append may move the elements
    // of campi.
    const int i = campi.size() - 1;
    connect(campo, &QLineEdit::editingFinished, this, [this, i] {
        const CampoNumero& c = campi.at(i);
        double letto = 0.0;
        valido = c.formatoCampo.lineEditToReal(c.campo, c.minCampo, c.maxCampo, letto);
    });
}

void GeneraliDialogBase::mostraCampi()
{
    // The shown text is kept so that leggiCampi can tell whether the user edited the field.
    for (CampoNumero& c : campi) {
        c.mostrato = c.mostraConFormato ? c.formatoOk.formatReal(*c.valore) : formatoGenerale(*c.valore);
        c.campo->setText(c.mostrato);
    }
    // setText does not emit editingFinished, so the result of an earlier check has to be cleared
    // here.
    valido = true;
}

bool GeneraliDialogBase::leggiCampi(QVector<double>& letti)
{
    letti.clear();
    for (const CampoNumero& c : qAsConst(campi)) {
        double v = 0.0;
        if (!c.formatoOk.lineEditToReal(c.campo, c.minOk, c.maxOk, v))
            return false;
        // The text must pass the OK bounds even when unedited; then the stored double replaces the
        // rounded one. A stored infinity or NaN is not kept: the number read takes its place.
        if (c.campo->text() == c.mostrato && std::isfinite(*c.valore))
            v = *c.valore;
        letti.append(v);
    }
    return true;
}

// Needs the list of a leggiCampi that returned true: values are matched to fields by position.
void GeneraliDialogBase::scriviCampi(const QVector<double>& letti)
{
    for (int i = 0; i < campi.size(); ++i)
        *campi[i].valore = letti.at(i);
}

bool GeneraliDialogBase::pronto()
{
    // Taking the focus from a field being edited fires its editingFinished at once, so valido is
    // up to date when it is returned.
    if (auto* pulsanti = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        pulsanti->setFocus(Qt::OtherFocusReason);
    return valido;
}

void GeneraliDialogBase::concludi(const QByteArray& prima)
{
    mainWindow->daRicalcolare = true;
    // The snapshot in prima must predate the first write, or no change would show.
    if (istantanea() != prima)
        mainWindow->setWindowModified(true);
    // While the results are out of date the plan paints every wall alike.
    mainWindow->scene->update();
    done(QDialog::Accepted);
}

QByteArray GeneraliDialogBase::istantanea() const
{
    QByteArray byte;
    QDataStream s(&byte, QIODevice::WriteOnly);
    const TGeneraliOrdNTE& g = mainWindow->calcoliOrdinaria->datiGenerali;
    // The record's stream leaves out the values that the project file keeps
    // in its trailing block.
    s << g << g.C1 << g.C2 << g.Copriferro << g.tensioneCalcolo << g.moduloElastico
      << mainWindow->calcoliArmata->generaliArmata;
    return byte;
}

void GeneraliDialogBase::selezionaIndice(QComboBox* combo, int indice)
{
    combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}

int GeneraliDialogBase::indiceScelto(const QComboBox* combo, int attuale)
{
    return combo->currentIndex() >= 0 ? combo->currentIndex() : attuale;
}

void GeneraliDialogBase::selezionaTesto(QComboBox* combo, const QString& testo)
{
    combo->setCurrentIndex(combo->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString GeneraliDialogBase::testoScelto(const QComboBox* combo, const QString& attuale)
{
    return combo->currentIndex() >= 0 ? combo->currentText() : attuale;
}

int GeneraliDialogBase::indiceDiametro(double diametro)
{
    // 12 mm gives 12 / 2 - 2 = 4, and 30 mm gives 13, the last index accepted.
    if (diametro == 5.0)
        return 0;
    const double i = std::trunc(diametro / 2.0 - 2.0);
    // The range is tested on the double, since converting NaN or a huge value to int is undefined.
    return std::isfinite(i) && i >= 0 && i <= 13 ? int(i) : -1;
}

double GeneraliDialogBase::diametroScelto(const QComboBox* combo, double attuale)
{
    const int i = combo->currentIndex();
    if (i < 0)
        return attuale;
    // Item 4 gives 2 * 4 + 4 = 12; item 0 would give 4 by the same formula, so it is set apart.
    return i == 0 ? 5.0 : 2.0 * i + 4.0;
}

int GeneraliDialogBase::indiceConteggio(double n)
{
    const double i = std::trunc(n - 1.0);
    return std::isfinite(i) && i >= 0 && i <= 1000 ? int(i) : -1;
}
