#pragma once

// The values given to the next new wall or foundation strip.
struct DatiSettoDefault {
    double spessore = 30.0;  // cm
    double altezza = 3.0;    // m
    int materiale = 1;       // index in the window's material list
    int vincolo = 2;         // 2 fixed ("Incastro"), otherwise cantilever ("Mensola")
    bool esterno = false;
};
