#include "app/myapplication.h"

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

MyApplication::~MyApplication() = default;

bool MyApplication::event(QEvent* e)
{
    return QApplication::event(e);
}
