#pragma once

class QGraphicsView;

// Qt's scroll bars hold the plan in int pixels and divide by their span: a
// plan beyond about 2^31 pixels at the view's zoom ends the program with a
// division by zero at its next repaint. Past a margin below that (at most
// `massimoPixelZoom` from the origin), the view's zoom steps back until the
// plan fits; called whenever the scroll bars' ranges change, so every zoom
// step and every growth of the plan passes through it.
constexpr double massimoPixelZoom = 1e9;
void contieniZoom(QGraphicsView& vista);
