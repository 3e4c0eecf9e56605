#pragma once

// The layout the program's small dialogs share: their content on the left, the confirm
// button and "&Anuluj" stacked on the right; and the framed "Informacja" note some of
// them carry.

#include <QString>

class QDialog;
class QGroupBox;
class QLayout;
class QPushButton;
class QWidget;

struct SideButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
};

// Lays the dialog out with the two buttons; "&Anuluj" rejects the dialog, what the
// confirm button does is the caller's.
SideButtons AddSideButtons(QDialog* dialog, QLayout* content, const QString& okCaption,
                           const QString& cancelCaption = QStringLiteral("&Anuluj"));
SideButtons AddSideButtons(QDialog* dialog, QWidget* content, const QString& okCaption,
                           const QString& cancelCaption = QStringLiteral("&Anuluj"));

// A group "Informacja" holding the text.
QGroupBox* InfoGroup(const QString& text, QWidget* parent = nullptr);
