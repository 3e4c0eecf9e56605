#pragma once

// The remembered position and size of one window, kept in the user's settings store
// (organisation "Varnok", application "Ewidar") in a group named after the window.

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
    // Writes the four values, creating the group when missing.
    void SavePlacement() const;
};

// The one placement object shared by the entry screens (they are modal, so they use it in turn).
extern TWindow* WindowPlacement;
