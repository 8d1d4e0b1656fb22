#pragma once

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/dialoghifile.h"
#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "exchange/esportazionedxf.h"
#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/oddbdatabase.h"

// What every entry point needs once: an application without a screen, in
// test mode, whose boxes and file dialogs answer at once, and one document
// window that every input is opened into.
struct Ambiente {
    QTemporaryDir cartella;
    QString file;
    QString nomeDaDare;
    MainWindow* finestra = nullptr;

    Ambiente()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char nome[] = "fuzz";
        static char* argv[] = {nome, nullptr};
        new QApplication(argc, argv);
        Messaggi::impostaRisponditore([](QMessageBox&) { return int(QMessageBox::Ok); });
        DialoghiFile::impostaRisponditore([this](DialoghiFile::Richiesta&) { return nomeDaDare; });
        file = cartella.filePath(QStringLiteral("ingresso"));
        finestra = new MainWindow;
    }

    // The input as a file with the given extension, for the entry points
    // that read a file by name.
    QString scrivi(const uint8_t* dati, size_t n, const char* estensione)
    {
        const QString nome = file + QLatin1String(estensione);
        QFile f(nome);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(dati), qint64(n));
        return nome;
    }

    // Exports the window as DXF (type 1 ASCII, 2 binary); an export the
    // program writes must read back through its own import reader.
    void esportaERileggi(int tipo)
    {
        const QString esportato = cartella.filePath(tipo == 1 ? QStringLiteral("esportato.dxf")
                                                              : QStringLiteral("esportato_binario.dxf"));
        if (!EsportazioneDxf::esporta(finestra, tipo, 5, esportato).isEmpty())
            return;
        try {
            LetturaDxf::leggiFile(esportato);
        } catch (const OdError& e) {
            std::fprintf(stderr, "il disegno esportato non si rilegge: %s\n", qPrintable(e.description()));
            std::abort();
        }
    }

    static Ambiente& uno()
    {
        static Ambiente a;
        return a;
    }
};
