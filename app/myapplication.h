#pragma once

#include <QApplication>

// The application object; it also takes the documents the desktop hands over.
class MyApplication : public QApplication
{
public:
    MyApplication(int& argc, char** argv);
    ~MyApplication() override;

protected:
    bool event(QEvent* e) override;
};
