// Prints how many distinct colours a rectangle of the screen shows, as the X server
// composed it: read from the root window with everything mapped over it, so a popup
// counts with what it painted. The real-X-server check uses it to see that an open menu
// shows its items rather than an unpainted, single-colour rectangle.
//
// Usage: ewidar_screen_colours X Y WIDTH HEIGHT   (run with QT_QPA_PLATFORM=xcb)
// Exit 0 with the count on standard output; 2 on wrong arguments or no screen image.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::array<int, 4> rect{};
    bool valid = args.size() == 5;
    for (int i = 0; valid && i < 4; ++i)
        rect[static_cast<std::size_t>(i)] = args[i + 1].toInt(&valid);
    const auto [x, y, width, height] = rect;
    if (!valid || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: ewidar_screen_colours X Y WIDTH HEIGHT\n");
        return 2;
    }
    // Window 0 is the whole screen (the root window), popups and all.
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height).toImage();
    if (image.isNull() || image.width() != width || image.height() != height) {
        std::fprintf(stderr, "ewidar_screen_colours: no screen image of %dx%d+%d+%d\n", width, height, x, y);
        return 2;
    }
    QSet<QRgb> colours;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            colours.insert(image.pixel(column, row));
    std::printf("%lld\n", static_cast<long long>(colours.size()));
    return 0;
}
