#pragma once

// The dialog "Dane biura podatkowego": the office's NIP, name and addresses and its
// representative, read from and written to the office data (TBiuro).

#include "core/TBiuro.h"
#include "controls/TextInput.h"

#include <QDialog>
#include <memory>
#include <vector>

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
    // Takes the controls back, saves the office data and closes. A text the database's
    // code page cannot hold is refused first, naming its field; on that or an error while
    // saving the text is shown and the dialog stays open.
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
    std::vector<TextField> texts_; // the edits, named as a message names them
};
