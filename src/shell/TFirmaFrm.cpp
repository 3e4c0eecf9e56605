/*
 * Builds the company editor entirely in its constructor: each page is added in turn, and each
 * control is given an object name, a caption and the column of the companies table it serves. The
 * class adds no behaviour of its own; the table and its transaction go to TRegisterForm, which
 * also supplies the insert and edit calls the main window makes.
 */
#include "TFirmaFrm.h"

#include "core/DataModule.h"

#include <QVBoxLayout>

StartupForm<TFirmaFrm> FirmaFrm;

// DM is dereferenced for the base class, so the data module must exist before this form is made.
TFirmaFrm::TFirmaFrm(QWidget* parent)
    : TRegisterForm(QStringLiteral("FirmaFrm"), QStringLiteral("Dane firmy"), DM->Firmy, DM->trFirmy,
                    parent) {
    QVBoxLayout* page = AddPage(QStringLiteral("Dane firmy"));
    Group id(*this, page, QStringLiteral("Dane identyfikacyjne"), 2);
    // The mask has ten digit places grouped 3-2-2-3; the one for REGON below has nine in a row.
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
    // Both addresses belong to the same company row and come from the same helper; the differing
    // name and column arguments keep their controls and columns apart.
    AddAddress(page, QStringLiteral("Adres siedziby"), QStringLiteral("F"), QString());
    AddAddress(page, QStringLiteral("Adres miejsca przechowywania dokumentacji rachunkowej"),
               QStringLiteral("FDok"), QStringLiteral("DOK"));
    page->addStretch();

    page = AddPage(QStringLiteral("Działalność gospodarcza"));
    // The returned group is kept so that the radio buttons below join the same box as the activity
    // fields.
    Group registration =
        AddActivity(page, QStringLiteral("Dane dotyczące prowadzonej działalności gospodarczej"));
    registration.Radio(QStringLiteral("FRodzajDokum"),
                       QStringLiteral("Rodzaj prowadzonej dokumentacji rachunkowej"), RodzajDokum,
                       QStringLiteral("RODZDOKUM"), 2);
    page->addStretch();

    AddAccounts(AddPage(QStringLiteral("Rachunki bankowe")));

    // Runs last, when every page and control exists; add new controls above it.
    FormCreate();
}
