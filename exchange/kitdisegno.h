#pragma once

class MyServices;

// The program's own drawing-exchange kit layer: it is brought up once with
// the one services object of the program and shut down once at the end.
// Its parts: exchange/odbase.h (wide strings, errors, points, extents),
// odrxclass.h (run-time classes and their extensions), odcmcolor.h (colours,
// the index palette, lineweights), oddbdatabase.h and oddbentity.h (the
// drawing: tables, blocks, layouts, entities and curve operations) and
// letturadxf.h (the DXF reader); the services object reads drawings and
// makes new ones.
namespace KitDisegno {

void odInitialize(MyServices* servizi);
void odUninitialize();

// The services object the kit runs with; null while the kit is down.
MyServices* servizi();
int inizializzazioni();  // how many times the kit was brought up in this run
int chiusure();          // how many times it was shut down

}  // namespace KitDisegno
