#pragma once

// The print dialog of an overprint: which pages of the form, how many copies, whether
// whole sets print one after the other; from it the user also changes the printer, sends
// the sheets to a PDF file instead (the way to print with no printer installed) and sets
// the margins of the kind.

#include "core/Kinds.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TDrukFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDrukFrm(QWidget* parent = nullptr);

    // Sets the page boxes up for the kind and shows the dialog modally; the request is
    // read afterwards when it answers QDialog::Accepted.
    int Execute(std::uint8_t kind);
    void SetupPages();

    // The request.
    std::array<bool, 4> Strony{}; // pages 1 to 4
    int Kopie = 1;
    bool Sortuj = false;
    // A file the user has already agreed to overwrite in this dialog: the printer-setup
    // dialog asks before it accepts an existing file.
    QString OverwriteAccepted;

    QLabel* CurrentPrinterLbl;
    QSpinBox* EdKopie;
    QCheckBox* SortBox;
    std::array<QCheckBox*, 4> EdStr{}; // EdStr1 ... EdStr4
    QPushButton* PrintBtn;
    QPushButton* PrinterSetupBtn;
    QPushButton* PdfBtn;
    QPushButton* MarginBtn;
    QPushButton* Button3;

    void FormActivate();
    void EdKopieChange();
    void PrinterSetupBtnClick();
    void PdfBtnClick();
    void MarginBtnClick();
    void PrintBtnClick();

protected:
    bool event(QEvent* e) override;

private:
    TDeklInfo deklInfo_;
};
