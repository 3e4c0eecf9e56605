#pragma once

// The quarterly information VAT-UE: the client's intra-EU supplies (part C, 12 rows) and
// acquisitions (part D, 9 rows), one counterparty a row. Found by client, year and quarter
// (kept where other declarations keep the month). Further rows go on VAT-UE/A and VAT-UE/B
// sheets attached to it, which this record only counts. It computes nothing.

#include "WierszeUE.h"
#include "records/RecordEngine.h"
#include "records/RecordMembers.h"
#include "sheets/vat/FVatUECaptions.h"

class TVatUE : public TDeklaracja, public RecordMembers<TVatUE>, public AmountSlots<27, 107> {
public:
    TVatUE() : TDeklaracja(::Kind::VatUE) {}

    static constexpr int WierszyC = 12, WierszyD = 9, Wierszy = WierszyC + WierszyD;
    static constexpr int PierwszyWiersz = 25; // row k keeps its values at 25 + 4k to 28 + 4k

    bool Firma = false;              // the client is not in the person register
    QString P1;                      // NIP
    QString P6;                      // tax office
    bool P7_1 = false, P7_2 = false; // kind of taxpayer: not a natural person / natural person
    QStringList P8;                  // name lines
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18; // address, country to post office
    int P19 = 0, P20 = 0;                     // VAT-UE/A and VAT-UE/B sheets attached, counted when loaded
    QString P21, P22;                         // first name and surname of the person signing
    QString P23;                              // contact telephone
    QDate P24;                                // date of filling
    std::array<TWierszUE, Wierszy> Wiersze{}; // part C rows 1-12, then part D rows 1-9

    static constexpr const VatUESheet& Sheet = VatUE_1Sheet; // the amounts it takes in whole zloty
    static constexpr const char* Wersja = Sheet.Version;
    static constexpr std::array<ValueKind, 3> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Kwota};
    static FieldTable<TVatUE> Fields();
    static QString UndefinedField(const QString& routine, int n);

    // The declaration of the client, year and quarter, or a new one prefilled.
    void Load(int podatId, int rok, int kwartal);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each line with the position it leads to (a row's: the box it is about);
    // and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    // A row amount; any other position warns.
    Currency GetValue(unsigned n) const { return record::GetValue(*this, n); }
    // A row amount of 0 or more, rounded half up to the places its sheet prints it in (whole
    // zloty); a negative one is ignored.
    void SetValue(unsigned n, Currency x) { record::SetValue(*this, n, x); }
    bool PrintCheck(unsigned n) const { return record::PrintCheck(*this, n, "GetDruk"); }

    void SetRodzajPodatnika(int box, bool value) { record::SetBox(*this, 7, box, value); }
    bool RowUsedC(int n) const;
    bool RowUsedD(int n) const;

    // The amount of row k (0-based).
    Currency Kwota(int k) const { return Slot(PierwszyWiersz + 2 + 4 * k); }
};
