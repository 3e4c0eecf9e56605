#pragma once

// The members and operations the editions of the information IFT-1/IFT-1R share: a payer
// reports the income paid to a person living abroad and the flat-rate tax collected from it.
// Part D has ten rows of exempt income, taxable income, rate and tax; the tax of a row is its
// taxable income at its rate, rounded half up to whole zloty. Incomes are taken rounded to
// the places their sheet prints them in (whole zloty), rates to the grosz.
//
// The edition class Self derives from Ift1Form<Self> and provides:
//   static constexpr const Ift1Sheet& Sheet; its sheet: the amounts it takes in whole zloty
//   static constexpr const char* Wersja;     the edition stored in PITY.WERSJA, its sheet's
//   static FieldTable<Self> Fields();        its field table (Ift1Fields.h)

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"

template <class Self>
class Ift1Form : public TDeklaracja, public RecordMembers<Self>, public AmountSlots<33, 72> {
public:
    Ift1Form() : TDeklaracja(::Kind::Ift1) {}

    static constexpr int Wierszy = 10; // rows of part D; row r (1-based) starts at 33 + 4 (r - 1)

    bool Firma = false;              // the payer is not in the person register
    QString P1;                      // NIP of the payer
    QString P2;                      // number of the document
    QDate P3;                        // date the information was passed on
    QDate P4, P5;                    // the period
    QString P6;                      // tax office
    bool P7_1 = false, P7_2 = false; // kind of payer: not a natural person / natural person
    QStringList P8; // a company's name lines, or a person's surname, first name and birth date
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P9, P10, P11, P12, P13, P14, P15, P16, P17, P18; // payer's address, country to post office
    QString P19, P20, P21, P22;                              // recipient: surname, first name, parents' names
    QDate P23;                                               // recipient's date of birth
    QString P24, P25, P26, P27, P28, P29, P30, P31, P32;     // recipient: birthplace, id, document, address
    QString P73, P74;                                        // first name and surname of the person signing
    QDate P75;                                               // date of filling

    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 4> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Kwota, ValueKind::Data};
    static QString UndefinedField(const QString& routine, int n);

    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    Currency GetValue(unsigned n) const { return record::GetValue(self(), n); }
    // An income or a rate of a row; a tax and any number outside part D are ignored silently.
    void SetValue(unsigned n, Currency x) { record::SetValue(self(), n, x, "SetField", false); }
    // Every position of a used row, the tax included; false outside part D.
    bool PrintCheck(unsigned n) const;
    bool RowUsed(int row) const;
    void Recalc();

    void SetRodzajPlatnika(int box, bool value) { record::SetBox(self(), 7, box, value); }

    // The signer's names are kept in the value table of texts too.
    void WriteExtra() const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};
