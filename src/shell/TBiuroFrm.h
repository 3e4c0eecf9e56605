#pragma once

// The dialog "Dane biura podatkowego": the office's NIP, name and addresses and its
// representative, read from and written to the office data (TBiuro).

#include "TBiuro.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class TMaskEditW;

class TBiuroFrm : public QDialog {
    Q_OBJECT
public:
    explicit TBiuroFrm(QWidget* parent = nullptr);
    ~TBiuroFrm() override;

    // Loads the office data into the controls and shows the dialog modally.
    void Execute();
    void LoadControls();
    // Takes the controls back, saves the office data and closes; on an error its text is
    // shown and the dialog stays open.
    void PostBtnClick();

    TMaskEditW* FNIP;
    QLineEdit* FNazwa;
    QLineEdit* FAdresKor;
    QLineEdit* FKraj;
    QLineEdit* FWojew;
    QLineEdit* FPowiat;
    QLineEdit* FGmina;
    QLineEdit* FUlica;
    QLineEdit* FPosesja;
    QLineEdit* FLokal;
    QLineEdit* FMiasto;
    QLineEdit* FKodPoczt;
    QLineEdit* FPoczta;
    TMaskEditW* FNipFiz;
    QLineEdit* FNazwisko;
    QLineEdit* FImie;
    QLineEdit* FAdresFiz;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void FormCreate();
    void FormDestroy();

    std::unique_ptr<TBiuro> Biuro;
};
