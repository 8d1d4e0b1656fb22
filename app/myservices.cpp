#include "app/myservices.h"

#include <QDebug>

#include "exchange/kitdisegno.h"

MyServices g_svcs;

MyServices::~MyServices() = default;

void MyServices::init()
{
    KitDisegno::odInitialize(this);
}

void MyServices::uninit()
{
    KitDisegno::odUninitialize();
    qDebug() << "bye bye cruel word :(°°°°";
}
