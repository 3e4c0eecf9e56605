#pragma once

// The remembered position and size of one window, kept in the user's settings store
// (organisation "Varnok", application "Ewidar") in a group named after the window.

#include <QRect>
#include <QString>

class TWindow {
public:
    QString FormName;
    QString AppName;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    void SetFormName(const QString& name) { FormName = name; }
    void SetLeft(int value) { Left = value < 0 ? 0 : value; }
    void SetTop(int value) { Top = value < 0 ? 0 : value; }
    void SetWidth(int value) { Width = value; }
    void SetHeight(int value) { Height = value; }

    // Reads the four values when the window's group exists and holds all of them;
    // otherwise changes nothing and answers false.
    bool LoadPlacement();
    // Writes the four values, creating the group when missing; a store the user made
    // read-only is left as it is.
    void SavePlacement() const;
};

// The one placement object shared by the entry screens (they are modal, so they use it in turn).
extern TWindow* WindowPlacement;

// A window's place and size as read from a settings file, brought onto the screen: the
// size within the minimum and the available area (a stored size of -5 or of two thousand
// million pixels is none a window can have), the place moved so that the whole window
// lies inside the available area.
QRect OnScreen(const QPoint& place, const QSize& size, const QRect& available,
               const QSize& minimum = QSize(160, 80));
// A size as read from a settings file when a window can have it, else `standard`: a side
// not above zero or beyond the largest a window can have (16 777 215 pixels), such as -5 or
// 2147483647, says nothing of the size the window had, so the whole size is the standard one.
QSize PossibleSize(const QSize& stored, const QSize& standard);
// The available area (without panels) of the screen that holds the point, or of the
// primary screen when none does; an empty rectangle without any screen.
QRect AvailableArea(const QPoint& at);

// Readies a settings file of the user's own for writing: its folder is made when missing,
// and the folder and the file are readable and writable by their owner only. False, and
// nothing changed, for a file the user has made read-only (there, and its owner may not
// write it): such a file is left as the user set it, never written.
bool MakeUserSettingsPrivate(const QString& filePath);
