/*
 * Builds the taxpayer's pages in the constructor, giving the controls object names as it goes.
 * Those names are the link between the methods: BindTypeAhead and CheckRequired hold no pointers
 * and find their edits by name. The controls therefore come first, then BindTypeAhead, then the
 * inherited FormCreate.
 */
#include "TPodatnikFrm.h"

#include "controls/Suggestions.h"
#include "core/DataModule.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

StartupForm<TPodatnikFrm> PodatnikFrm;

// DM is dereferenced in the initializer list, so the data module has to exist before this form is
// constructed.
TPodatnikFrm::TPodatnikFrm(QWidget* parent)
    : TRegisterForm(QStringLiteral("PodatnikFrm"), QStringLiteral("Dane podatnika"), DM->Podatnik,
                    DM->trPodatnik, parent) {
    QVBoxLayout* page = AddPage(QStringLiteral("Dane podatnika"));
    Group id(*this, page, QStringLiteral("Dane identyfikacyjne"), 4);
    id.Mask(QStringLiteral("FNIP"), QStringLiteral("NIP"), QStringLiteral("NIP"),
            QStringLiteral("999-999-99-99;1;_"));
    id.Mask(QStringLiteral("FPesel"), QStringLiteral("PESEL"), QStringLiteral("PESEL"),
            QStringLiteral("99999999999;1;_"));
    id.Mask(QStringLiteral("FRegon"), QStringLiteral("REGON"), QStringLiteral("REGON"),
            QStringLiteral("999999999;1;_"));
    id.Edit(QStringLiteral("FNazwisko"), QStringLiteral("Nazwisko"), QStringLiteral("NAZWISKO"));
    id.Edit(QStringLiteral("FImie1"), QStringLiteral("Pierwsze imię"), QStringLiteral("IMIE1"));
    id.Edit(QStringLiteral("FImie2"), QStringLiteral("Drugie imię"), QStringLiteral("IMIE2"));
    id.Date(QStringLiteral("FDataUr"), QStringLiteral("Data urodzenia"), QStringLiteral("DATAUR"));
    id.Edit(QStringLiteral("FMiejsceUr"), QStringLiteral("Miejsce (miejscowość) urodzenia"),
            QStringLiteral("MIEJSCEUR"));
    id.Edit(QStringLiteral("FOjciec"), QStringLiteral("Imię ojca"), QStringLiteral("IMIEOJCA"));
    id.Edit(QStringLiteral("FMatka"), QStringLiteral("Imię matki"), QStringLiteral("IMIEMATKI"));
    // The captions and the codes stand in the same order, Kobieta with K and Mężczyzna with M;
    // reorder both lists together.
    id.Radio(QStringLiteral("FPlec"), QStringLiteral("Płeć"),
             {QStringLiteral("Kobieta"), QStringLiteral("Mężczyzna")}, QStringLiteral("PLEC"), 2,
             {QStringLiteral("K"), QStringLiteral("M")});
    // The prefix "F" has to match the group list in BindTypeAhead, as do "FMeld" and "FDok" on the
    // next page. The returned group is kept so that the date can be added to it.
    Group home =
        AddAddress(page, QStringLiteral("Adres miejsca zamieszkania"), QStringLiteral("F"), QString());
    home.Date(QStringLiteral("FDataZam"), QStringLiteral("Data zamieszkania"),
              QStringLiteral("DATAZAMIESZK"));
    // The stretch takes the spare height, so the groups stay together at the top of the page.
    page->addStretch();

    page = AddPage(QStringLiteral("Dane podatnika cd."));
    Group meld = AddAddress(page, QStringLiteral("Adres miejsca zameldowania"), QStringLiteral("FMeld"),
                            QStringLiteral("MELD"));
    meld.Date(QStringLiteral("FMeldData"), QStringLiteral("Data zameldowania"), QStringLiteral("MELDDATA"));
    // No date goes with this address, so the returned group is not kept.
    AddAddress(page, QStringLiteral("Adres miejsca przechowywania dokumentacji rachunkowej"),
               QStringLiteral("FDok"), QStringLiteral("DOK"));
    page->addStretch();

    page = AddPage(QStringLiteral("Działalność gospodarcza"));
    AddActivity(page, QStringLiteral("Dane dotyczące prowadzonej działalności gospodarczej"));
    Group names(*this, page, QStringLiteral("Nazwy z dokumentu rejestracji"), 1);
    names.Edit(QStringLiteral("FNazwaPeln"), QStringLiteral("Nazwa pełna"), QStringLiteral("NAZWAPELN"));
    names.Edit(QStringLiteral("FNazwaSkr"), QStringLiteral("Nazwa skrócona"), QStringLiteral("NAZWASKR"));
    Group records(*this, page, QString(), 1);
    records.Radio(QStringLiteral("FRodzajDokum"),
                  QStringLiteral("Rodzaj prowadzonej dokumentacji rachunkowej"), RodzajDokum,
                  QStringLiteral("RODZDOKUM"), 2);
    // The group has no title, and the flat style reduces its frame, leaving the radio's own
    // caption to head the choice.
    records.Box()->setFlat(true);
    page->addStretch();

    AddAccounts(AddPage(QStringLiteral("Rachunki bankowe")));

    // findChild sees only controls that already exist, so this follows the building of the pages.
    BindTypeAhead();
    FormCreate();
}

void TPodatnikFrm::BindTypeAhead() {
    // Searches all descendants, so edits nested in group boxes are found too. The result is null
    // when no line edit has the name: a control renamed in the constructor must be renamed here as
    // well.
    auto edit = [this](const QString& name) { return findChild<QLineEdit*>(name); };
    // First names complete without the enter handler; the address parts have it.
    auto* imiona = new TypeAhead(SourceOf(LookupSource::Imiona), this);
    for (const char* name : {"FImie1", "FImie2", "FOjciec", "FMatka"})
        imiona->Bind(edit(QLatin1String(name)), false);
    struct Part {
        const char* Name;
        TypeAheadSource Source;
    };
    const Part parts[] = {
        {"Kraj", SourceOf(LookupSource::Kraje)},     {"Wojew", SourceOf(LookupSource::Wojew)},
        {"Powiat", SourceOf(LookupSource::Powiaty)}, {"Gmina", SourceOf(LookupSource::Gminy)},
        {"Ulica", SourceOf(LookupSource::Ulice)},    {"Miasto", SourceOf(LookupSource::Miasta)},
        {"Poczta", SourceOf(LookupSource::Poczty)},
    };
    // One handler per list serves that part in all three addresses: "Miasto" gives FMiasto,
    // FMeldMiasto and FDokMiasto, and the seven parts make 21 bindings.
    for (const Part& p : parts) {
        auto* handler = new TypeAhead(p.Source, this);
        for (const char* group : {"F", "FMeld", "FDok"})
            handler->Bind(edit(QLatin1String(group) + QLatin1String(p.Name)));
    }
}

// Stops at the first empty field, so one warning appears at a time, the surname's before the first
// name's. Both edits are used without a null test and rely on the names set in the constructor.
bool TPodatnikFrm::CheckRequired() {
    if (findChild<QLineEdit*>(QStringLiteral("FNazwisko"))->text().isEmpty()) {
        DM->ShowWarning(QStringLiteral("Nazwisko podatnika musi być podane."));
        return false;
    }
    if (findChild<QLineEdit*>(QStringLiteral("FImie1"))->text().isEmpty()) {
        DM->ShowWarning(QStringLiteral("Imię podatnika musi być podane."));
        return false;
    }
    return true;
}
