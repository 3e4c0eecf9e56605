#pragma once

// A private X server (Xvfb) for the start-up benchmarks, and a watcher of the windows
// its clients map: the moment a program's main window appears is the moment the X
// server maps it.

#include <QProcess>
#include <QString>
#include <chrono>
#include <memory>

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

    // Waits until a top-level window with this title is mapped; false on timeout.
    bool WaitForWindow(const QString& title, std::chrono::milliseconds timeout);

private:
    QString WindowTitle(unsigned window);

    QProcess server_;
    QString name_;
    QString error_;
    xcb_connection_t* connection_ = nullptr;
    unsigned nameAtom_ = 0, utf8Atom_ = 0;
};
