#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

// QTEST_MAIN with the program's identity and test-mode folders, so no test
// reads or writes the user's own application data.
#define PILASTRIX_TEST_MAIN(Classe)                                   \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        QStandardPaths::setTestModeEnabled(true);                     \
        QApplication app(argc, argv);                                 \
        QApplication::setApplicationName(QStringLiteral("Pilastrix")); \
        QApplication::setOrganizationName(QStringLiteral("Valtorbanca")); \
        Classe t;                                                     \
        return QTest::qExec(&t, argc, argv);                          \
    }
