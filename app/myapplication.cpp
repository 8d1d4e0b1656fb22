#include "app/myapplication.h"

#include <QFileOpenEvent>

#include "app/mainwindow.h"

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

MyApplication::~MyApplication() = default;

bool MyApplication::event(QEvent* e)
{
    // A document handed over by the desktop always gets a window of its own,
    // even beside an empty one; the window stays when the file cannot be read.
    if (e->type() == QEvent::FileOpen) {
        auto* finestra = new MainWindow;
        finestra->show();
        finestra->openDocument(static_cast<QFileOpenEvent*>(e)->file());
    }
    return QApplication::event(e);
}
