#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

#include "catturamessaggi.h"

// QTEST_MAIN with the program's identity and test-mode folders, so no test
// reads or writes the user's own application data; a message box that no
// test asked to answer fails the test at once instead of waiting for a
// click until the time limit.
#define PILASTRIX_TEST_MAIN(Classe)                                   \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        QStandardPaths::setTestModeEnabled(true);                     \
        QApplication app(argc, argv);                                 \
        QApplication::setApplicationName(QStringLiteral("Pilastrix")); \
        QApplication::setOrganizationName(QStringLiteral("Valtorbanca")); \
        CatturaMessaggi::installaRispostaInattesa();                  \
        Classe t;                                                     \
        return QTest::qExec(&t, argc, argv);                          \
    }
