#pragma once

// Corrections of where the data of a form kind land on the paper: a left and a top
// margin in whole millimetres for each page, kept in the margins store.

#include "core/Kinds.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class TSpinEditW;

class TMarginFrm : public QDialog {
    Q_OBJECT
public:
    explicit TMarginFrm(QWidget* parent = nullptr);

    // Shows the kind's pages with their stored margins, modally.
    void Execute(std::uint8_t kind);
    // Shows the rows of the kind's pages only (row 1 always).
    void ShowPageRows();
    void LoadMargins();
    void SaveMargins();
    // Saves and closes.
    void PostBtnClick();

    TSpinEditW *M_1_L, *M_2_L, *M_3_L, *M_4_L;
    TSpinEditW *M_1_G, *M_2_G, *M_3_G, *M_4_G;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

    // Whether the row of the page (1-4) is shown.
    bool PageRowShown(int page) const;

private:
    // The pages of the kind whose rows are used: the shown rows, at least page 1.
    int PagesUsed() const;

    TDeklInfo deklInfo_;
    std::array<QLabel*, 4> labels_{};
    std::array<TSpinEditW*, 4> left_{};
    std::array<TSpinEditW*, 4> top_{};
};
