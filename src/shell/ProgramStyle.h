#pragma once

// The program's style: the platform's own, except that the icon of the button a menu bar
// or a tool bar shows for the items that do not fit is read when that button is first
// drawn. Qt asks for it as each bar is made, and the first image read by file name goes
// through every image format plugin installed, loading them with their libraries: some
// milliseconds before the main window's first paint, for a button shown only when the
// window is too narrow for its menus.
//
// And a vertical scroll bar, which the style fills with gradients and lines of a blended
// colour along its whole height, is drawn in bands of a few dozen lines: the raster engine
// hands such a fill of about a hundred lines or more to a pool of threads in parts and
// waits for them, which within a keystroke (the grid's scroll bar moves with every search)
// costs more than the fill. The pixels drawn are the same.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    // The style drawing as `base` does (the one the application would use), which it takes.
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // Draws through `draw` once per band of the option's rectangle, each time with a painter
    // of that band; a part drawn while a band is drawn is drawn once, within it.
    template <typename Draw> void InBands(const QStyleOption* option, QPainter* painter, Draw draw) const;
    mutable bool inBand_ = false;
};
