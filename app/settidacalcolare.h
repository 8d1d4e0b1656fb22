#pragma once

class MainWindow;

// Whether the document holds a live wall on a live floor. When it does not,
// says so in one box: there is nothing to calculate or report on.
bool settiDaCalcolare(MainWindow& finestra);
