#pragma once

// A private X server (Xvfb) for the start-up benchmarks, and a watcher of the windows
// its clients map: the moment a program's main window appears is the moment the X
// server maps it, and the moment it is painted is the moment its image on the server
// stops being a blank background and holds still.

#include <QProcess>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

class XDisplay {
public:
    // Starts Xvfb on a free display; Name() is empty when it could not start.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    const QString& Name() const { return name_; } // ":N"
    const QString& Error() const { return error_; }

    // Waits until a top-level window with this title is mapped; its id, or 0 on timeout.
    unsigned WaitForWindow(const QString& title, std::chrono::milliseconds timeout);

    // Looks at the window's image on the server again and again until it is painted: not
    // a blank background (at least a few colours) and, at the next look, changed in
    // fewer than one pixel in 200 (a scroll bar moving while rows are read is not a
    // repaint). Answers the moment of the first look that saw that image (to within one
    // look, a few milliseconds), or nothing when the window was not painted in time.
    std::optional<std::chrono::steady_clock::time_point> WaitForPaint(unsigned window,
                                                                      std::chrono::milliseconds timeout);

private:
    QString WindowTitle(unsigned window);
    // The window's pixels as the server holds them; empty when it cannot be read.
    std::vector<uint32_t> Image(unsigned window);

    QProcess server_;
    QString name_;
    QString error_;
    xcb_connection_t* connection_ = nullptr;
    unsigned nameAtom_ = 0, utf8Atom_ = 0;
};
