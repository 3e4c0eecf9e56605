/*
 * Starts a private Xvfb server, connects to it as an ordinary X client and watches the windows
 * that other clients map there. The constructor must have succeeded before the waiting calls are
 * used, since they share its one connection and the atoms interned there. WaitForWindow turns map
 * events on the root window into a window id, and WaitForPaint takes that id and compares
 * successive images of the window. Failures come back as empty or zero results, with a text kept
 * only for start-up.
 */
#include "XDisplay.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
// Passing 0 for only-if-exists makes the server create a missing name, so None comes back only
// when the request fails. The reply is heap memory that the caller must free.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
} // namespace

XDisplay::XDisplay() {
    for (int n = 90; n < 110 && !connection_; ++n) {
        // A lock file marks a display number as taken, so the next one from 90 to 109 is tried.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        const QString name = QStringLiteral(":%1").arg(n);
        server_.start(QStringLiteral("Xvfb"),
                      {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // A program that cannot be started would fail for every number, so the search ends here
        // and keeps this more precise error.
        if (!server_.waitForStarted(5000)) {
            error_ = QStringLiteral("Xvfb could not start: ") + server_.errorString();
            return;
        }
        // Ready once a client can connect; a server that lost the race for the display ends.
        for (int wait = 0; wait < 200 && server_.state() == QProcess::Running; ++wait) {
            // xcb_connect returns an object even on failure, so each failed attempt must be
            // disconnected too. 200 attempts 25 ms apart allow about 5 seconds.
            xcb_connection_t* c = xcb_connect(name.toLatin1().constData(), nullptr);
            if (!xcb_connection_has_error(c)) {
                connection_ = c;
                name_ = name;
                break;
            }
            xcb_disconnect(c);
            QThread::msleep(25);
        }
        if (!connection_) {
            // The process must have ended before the same QProcess can be started for the next
            // number.
            server_.kill();
            server_.waitForFinished();
        }
    }
    if (!connection_) {
        error_ = QStringLiteral("no display could be opened with Xvfb");
        return;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Substructure events on the root report the mapping of its direct children, the top-level
    // windows; without this mask WaitForWindow would receive no map events.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    nameAtom_ = Atom(connection_, "_NET_WM_NAME");
    utf8Atom_ = Atom(connection_, "UTF8_STRING");
    xcb_flush(connection_);
}

XDisplay::~XDisplay() {
    if (connection_)
        xcb_disconnect(connection_);
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}

QString XDisplay::WindowTitle(unsigned window) {
    // The UTF-8 title is preferred, with the older WM_NAME as fallback. The length 256 counts
    // 4-byte units, so at most 1024 bytes are read.
    for (const auto& [property, type] : {std::pair{nameAtom_, utf8Atom_},
                                         std::pair<unsigned, unsigned>{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 256), nullptr);
        QString title;
        if (reply && xcb_get_property_value_length(reply) > 0)
            title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        std::free(reply);
        if (!title.isEmpty())
            return title;
    }
    return QString();
}

// The title is read only when a map event arrives, so it must be set before the window is mapped.
// Events taken here are gone for later calls.
unsigned XDisplay::WaitForWindow(const QString& title, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
        // The queue is emptied before polling because xcb may already have read events from the
        // socket, for instance while WindowTitle awaited a reply; poll would not wake for those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped && WindowTitle(window) == title)
                return window;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_))
            return 0;
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

std::vector<uint32_t> XDisplay::Image(unsigned window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!geometry)
        return {};
    const uint16_t width = geometry->width, height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
        nullptr);
    if (!image)
        return {};
    // The pixels belong to the reply, so they are copied before it is freed. The byte length is
    // divided by 4 for 32-bit pixels.
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    std::vector<uint32_t> pixels(data, data + xcb_get_image_data_length(image) / 4);
    std::free(image);
    return pixels;
}

namespace {
// A background, filled or patterned, has one or two colours; a painted window has its
// frames, buttons and text.
bool Painted(const std::vector<uint32_t>& pixels) {
    std::vector<uint32_t> seen;
    for (const uint32_t pixel : pixels) {
        // The top byte carries no colour at depth 24. Stopping at eight colours keeps the linear
        // search short.
        const uint32_t colour = pixel & 0xffffff;
        if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
            seen.push_back(colour);
            if (seen.size() >= 8)
                return true;
        }
    }
    return false;
}

bool AlmostSame(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size())
        return false;
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += ((a[i] ^ b[i]) & 0xffffff) != 0;
    // For 1000 pixels, 4 differences pass (800 < 1000) and 5 do not. Two empty images are not the
    // same.
    return differ * 200 < a.size();
}
} // namespace

std::optional<std::chrono::steady_clock::time_point>
XDisplay::WaitForPaint(unsigned window, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    std::vector<uint32_t> last;
    Clock::time_point lastSeen;
    std::optional<Clock::time_point> firstPainted;
    while (Clock::now() < deadline && !xcb_connection_has_error(connection_)) {
        const auto seen = Clock::now(); // the server takes the image after this
        std::vector<uint32_t> image = Image(window);
        if (Painted(image)) {
            // If looks at 10, 20 and 30 ms show a partial, a full and the same full image, the
            // answer is 20 ms, the earlier of the matching pair.
            if (!last.empty() && AlmostSame(last, image))
                return lastSeen;
            if (!firstPainted)
                firstPainted = seen;
            last = std::move(image);
            lastSeen = seen;
        }
        QThread::msleep(2);
    }
    // Painted but never still (rows being read all the while): its first painted image.
    return firstPainted;
}
