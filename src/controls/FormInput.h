#pragma once

// Shared behaviour of the program's forms.
//
// A form writes what the user typed into its data when the user leaves a control. A save,
// verify or button command reached by a keyboard shortcut leaves no control, so every such
// handler first calls CommitFocusedInput: the focused control hands its text over as if it
// had been left.

#include <QDialog>
#include <QString>
#include <functional>

class QWidget;

// Runs handler whenever the control is left (it loses the focus to another control of
// its window) and whenever CommitFocusedInput runs while it has the focus.
void OnExit(QWidget* control, std::function<void()> handler);

// Drops the exit handlers of every control of the form. A form going away drops them first:
// a control of it that still has the focus loses it only as the form's parts are destroyed,
// and its handlers would then run on what is gone.
void DropExitHandlers(QWidget* form);

// The focused control of the form hands its text over: its exit handlers run, a line edit
// signals editingFinished, a spin edit or a date edit reads its typed text. Does nothing
// when no control of the form has the focus.
void CommitFocusedInput(QWidget* form);

// A control shown only at times (a value shown only while it is printed, a box only some
// choices need) keeps its room while hidden, so that nothing moves when it shows or hides.
void KeepRoomWhenHidden(QWidget* control);

class TWindow;

// Sets a window's geometry from the placement stored under `name`; answers false and
// leaves the window alone when none is stored.
bool RestorePlacement(QWidget* window, TWindow& placement, const QString& name);
// Stores a window's geometry under `name`.
void StorePlacement(const QWidget* window, TWindow& placement, const QString& name);

// A dialog whose position and size are remembered per user under its window name
// (TWindow). LoadPlacement runs when the dialog is first shown, SavePlacement when it
// is closed.
class TPlacedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPlacedDialog(const QString& windowName, QWidget* parent = nullptr);

    void LoadPlacement();
    void SavePlacement() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QString windowName_;
    bool placed_ = false;
};
