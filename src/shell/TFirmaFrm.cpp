#include "TFirmaFrm.h"

#include "ErrorBox.h"
#include "RadioGroup.h"
#include "controls/FormInput.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFirmaFrm* FirmaFrm = nullptr;

TFirmaFrm::TFirmaFrm(QWidget* parent)
    : TRegisterForm(QStringLiteral("FirmaFrm"), QStringLiteral("Dane firmy"), parent) {
    QVBoxLayout* page = AddPage(QStringLiteral("Dane firmy"));
    Group id(*this, page, QStringLiteral("Dane identyfikacyjne"), 2);
    id.Mask(QStringLiteral("FNIP"), QStringLiteral("NIP"), QStringLiteral("NIP"),
            QStringLiteral("999-99-99-999;1;_"));
    id.Mask(QStringLiteral("FRegon"), QStringLiteral("REGON"), QStringLiteral("REGON"),
            QStringLiteral("999999999;1;_"));
    id.Edit(QStringLiteral("FNazwa"), QStringLiteral("Nazwa pełna"), QStringLiteral("NAZWA"), 0, 2);
    id.Edit(QStringLiteral("FNazwaSkr"), QStringLiteral("Nazwa skrócona"), QStringLiteral("NAZWASKR"), 0, 2);
    id.Radio(QStringLiteral("FFormaPrawna"), QStringLiteral("Podstawowa forma prawna"),
             {QStringLiteral("1. osoba prawna"),
              QStringLiteral("2. jednostka organizacyjna niemająca osobowości prawnej")},
             QStringLiteral("FORMAPRAW"));
    id.Radio(QStringLiteral("FBilans"), QStringLiteral("Bilans"),
             {QStringLiteral("1. podmiot sporządzający bilans"),
              QStringLiteral("2. podmiot niesporządzający bilansu")},
             QStringLiteral("BILANS"));
    page->addStretch();

    page = AddPage(QStringLiteral("Dane firmy cd."));
    AddAddress(page, QStringLiteral("Adres siedziby"), QStringLiteral("F"), QString());
    AddAddress(page, QStringLiteral("Adres miejsca przechowywania dokumentacji rachunkowej"),
               QStringLiteral("FDok"), QStringLiteral("DOK"));
    page->addStretch();

    page = AddPage(QStringLiteral("Działalność gospodarcza"));
    Group activity(*this, page, QStringLiteral("Dane dotyczące prowadzonej działalności gospodarczej'"), 4);
    activity.Memo(QStringLiteral("FGlownaDzial"), QStringLiteral("Rodzaj przeważającej działalności"),
                  QStringLiteral("GLOWNADZIAL"));
    activity.Mask(QStringLiteral("FKodPKD"), QStringLiteral("Kod PKD"), QStringLiteral("KODPKD"),
                  QStringLiteral("99-99-A;0;_"));
    Group registration(*this, page, QStringLiteral("Dane dotyczące rejestracji"), 4);
    registration.Edit(QStringLiteral("FNazwaOrgRej"), QStringLiteral("Nazwa organu"),
                      QStringLiteral("NAZWAORGREJ"), 0, 2);
    registration.Edit(QStringLiteral("FNazwaRej"), QStringLiteral("Nazwa rejestru"),
                      QStringLiteral("NAZWAREJ"), 0, 2);
    registration.Date(QStringLiteral("FDataRej"), QStringLiteral("Data rejestracji"),
                      QStringLiteral("DATAREJ"));
    registration.Edit(QStringLiteral("FNumerRej"), QStringLiteral("Numer w rejestrze"),
                      QStringLiteral("NUMERREJ"));
    registration.Radio(
        QStringLiteral("FRodzajDokum"), QStringLiteral("Rodzaj prowadzonej dokumentacji rachunkowej"),
        {QStringLiteral("1. księgi rachunkowe"), QStringLiteral("2. podatkowa księga przychodów i rozchodów"),
         QStringLiteral("3. inne ewidencje"), QStringLiteral("4. nie jest prowadzona")},
        QStringLiteral("RODZDOKUM"), 2);
    page->addStretch();

    AddAccounts(AddPage(QStringLiteral("Rachunki bankowe")));

    connect(PostBtn, &QPushButton::clicked, this, &TFirmaFrm::PostBtnClick);
    FormCreate();
}

void TFirmaFrm::FormCreate() {
    PageControl->setCurrentIndex(0);
}

void TFirmaFrm::ExecuteInsert() {
    insert_ = true;
    OpenLookups();
    OpenImiona();
    ClearControls();
    exec();
}

void TFirmaFrm::ExecuteEdit() {
    insert_ = false;
    OpenLookups();
    OpenImiona();
    LoadControls();
    exec();
}

void TFirmaFrm::ClearControls() {
    ClearColumns();
    findChild<TRadioGroup*>(QStringLiteral("FRodzajDokum"))->SetItemIndex(1);
}

void TFirmaFrm::LoadControls() {
    LoadColumns(DM->Firmy);
}

void TFirmaFrm::SaveRecord() {
    SaveRow(DM->Firmy, DM->trFirmy);
}

void TFirmaFrm::PostBtnClick() {
    CommitFocusedInput(this);
    try {
        SaveRecord();
    } catch (const std::exception& e) {
        // The typed data stay in the editor; the register drops the unfinished change,
        // so that "&Anuluj" leaves it untouched and "&Zapisz" starts again.
        DM->Firmy.Cancel();
        ShowError(e);
        return;
    }
    accept();
}
