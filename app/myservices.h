#pragma once

// The one services object of the drawing-exchange kit: the kit is brought up
// with it before any window exists and shut down after the last one closed.
class MyServices
{
public:
    MyServices() = default;
    MyServices(const MyServices&) = delete;
    MyServices& operator=(const MyServices&) = delete;
    virtual ~MyServices();

    void init();
    void uninit();
};

extern MyServices g_svcs;
