#pragma once

// The font in which data are printed onto the pre-printed forms and filled into the
// report pages. Changes the print settings in memory only on "&Zapisz".

#include <QDialog>

class QPushButton;
class TFontPicker;
class TSpinEditW;

class TFontForm : public QDialog {
    Q_OBJECT
public:
    explicit TFontForm(QWidget* parent = nullptr);

    // The controls show the current settings; runs whenever the dialog becomes active.
    void FormActivate();
    void PostBtnClick();

    TFontPicker* EdFontName;
    TSpinEditW* EdFontSize;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

protected:
    bool event(QEvent* event) override;
};
