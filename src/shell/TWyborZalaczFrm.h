#pragma once

// Asks the kind of a new attachment of a main declaration.

#include "core/Kinds.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>

class QPushButton;
class QVBoxLayout;
class TRadioGroup;

class TWyborZalaczFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWyborZalaczFrm(QWidget* parent = nullptr);

    // Lists the attachment kinds of the main declaration, selects the first and shows the
    // dialog modally; on QDialog::Accepted the chosen kind is in Zalacznik.
    int Execute(std::uint8_t mainKind, int mainEdition);
    // The rows of Execute, without showing the dialog.
    void FillRows(std::uint8_t mainKind, int mainEdition);
    const QStringList& Rows() const { return rows_; }

    // The text of the selected row becomes the chosen kind; the dialog closes.
    void OkBtnClick();

    std::uint8_t Zalacznik = 0; // the chosen attachment kind
    TRadioGroup* ZalaczBox = nullptr;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

private:
    TDeklInfo deklInfo_;
    QStringList rows_;
    QVBoxLayout* boxPlace_;
};
