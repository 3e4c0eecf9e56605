#pragma once

// The program's style: the platform's own, except that the icon of the button a menu bar
// or a tool bar shows for the items that do not fit is read when that button is first
// drawn. Qt asks for it as each bar is made, and the first image read by file name goes
// through every image format plugin installed, loading them with their libraries: some
// milliseconds before the main window's first paint, for a button shown only when the
// window is too narrow for its menus.

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    // The style drawing as `base` does (the one the application would use), which it takes.
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
