#pragma once

class Tsetto;

// One entry of the engine's interval list: the stretch of an upper wall's
// axis that rests on one supporting wall of the floor below, as a coordinate
// along one plan axis (cm).
struct Tinters {
    Tsetto* setto = nullptr;  // not owned
    double inizio = 0.0;
    double fine = 0.0;
};
