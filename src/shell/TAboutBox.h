#pragma once

// The program's icon, title and version.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the application's icon and the product line; runs whenever the box becomes active.
    void FormActivate();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QPushButton* OkBtn;

protected:
    bool event(QEvent* event) override;
};
