#include "WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

TWindow* WindowPlacement = nullptr;

namespace {
const char* const Keys[] = {"Left", "Top", "Width", "Height"};
const QString Organisation = QStringLiteral("Varnok");

// A settings file the user has made read-only: there, and its owner may not write it (the
// owner's write permission taken away, which counts for the administrator too, or a file
// this user may not write for another reason).
bool UserMadeReadOnly(const QString& filePath) {
    const QFileInfo file(filePath);
    return file.exists() && (!file.permissions().testFlag(QFileDevice::WriteOwner) || !file.isWritable());
}
} // namespace

bool TWindow::LoadPlacement() {
    QSettings store(Organisation, AppName);
    if (!store.childGroups().contains(FormName))
        return false;
    store.beginGroup(FormName);
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = store.value(QLatin1String(Keys[i])).toInt(&ok);
        if (!ok)
            return false; // a key the program never writes this way: keep the design-time placement
    }
    SetLeft(values[0]);
    SetTop(values[1]);
    SetWidth(values[2]);
    SetHeight(values[3]);
    return true;
}

void TWindow::SavePlacement() const {
    QSettings store(Organisation, AppName);
    if (!MakeUserSettingsPrivate(store.fileName()))
        return; // a store the user made read-only keeps what it holds
    store.beginGroup(FormName);
    store.setValue(QStringLiteral("Left"), Left);
    store.setValue(QStringLiteral("Top"), Top);
    store.setValue(QStringLiteral("Width"), Width);
    store.setValue(QStringLiteral("Height"), Height);
    store.endGroup();
    store.sync();
    MakeUserSettingsPrivate(store.fileName()); // written anew: its permissions once more
}

QRect OnScreen(const QPoint& place, const QSize& size, const QRect& available, const QSize& minimum) {
    if (available.isEmpty())
        return QRect(place, size);
    const int width =
        std::clamp(size.width(), std::min(minimum.width(), available.width()), available.width());
    const int height =
        std::clamp(size.height(), std::min(minimum.height(), available.height()), available.height());
    const int left = std::clamp(place.x(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(place.y(), available.top(), available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

QSize PossibleSize(const QSize& stored, const QSize& standard) {
    constexpr int largest = (1 << 24) - 1; // the largest side of a window
    const auto possible = [](int side) { return side > 0 && side <= largest; };
    return possible(stored.width()) && possible(stored.height()) ? stored : standard;
}

QRect AvailableArea(const QPoint& at) {
    if (QGuiApplication::instance() == nullptr)
        return QRect();
    if (QScreen* screen = QGuiApplication::screenAt(at))
        return screen->availableGeometry();
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return QRect();
}

bool MakeUserSettingsPrivate(const QString& filePath) {
    if (UserMadeReadOnly(filePath))
        return false;
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString folder = QFileInfo(filePath).absolutePath();
    // Every folder made on the way is the user's own, as is the file's.
    QStringList missing;
    for (QString f = folder; !QFileInfo::exists(f) && !missing.contains(f); f = QFileInfo(f).absolutePath())
        missing.prepend(f);
    for (const QString& f : missing)
        if (QDir().mkdir(f))
            QFile::setPermissions(f, ownerOnly);
    QFile::setPermissions(folder, ownerOnly);
    if (!QFileInfo::exists(filePath)) {
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
