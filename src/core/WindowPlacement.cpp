#include "WindowPlacement.h"

#include <QSettings>

TWindow* WindowPlacement = nullptr;

namespace {
const char* const Keys[] = {"Left", "Top", "Width", "Height"};
const QString Organisation = QStringLiteral("Varnok");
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
    store.beginGroup(FormName);
    store.setValue(QStringLiteral("Left"), Left);
    store.setValue(QStringLiteral("Top"), Top);
    store.setValue(QStringLiteral("Width"), Width);
    store.setValue(QStringLiteral("Height"), Height);
}
