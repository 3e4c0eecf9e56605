#pragma once

// The notice VAT-R, one engine over the edition's class: a client registers for VAT or updates
// its registration. A one-off notice of a company or a person with no amounts: texts, box groups, dates and
// four periods, each a month (or quarter) and a year kept as one text. A new notice carries only the tax
// office of the client's latest VAT-R. Its attachment VAT-R/UE may write the NIP and the full name back into
// it.
//
// The edition class Self derives from VatRForm<Self> and provides:
//   static constexpr const VatNoticeSheet& Sheet; its sheet
//   static constexpr const char* Wersja;          the edition stored in PITY.WERSJA, its sheet's
//   static FieldTable<Self> Fields();             its field table (vatr::Fields)

#include "records/RecordEngine.h"
#include "records/RecordMembers.h"

#include <type_traits>

template <class Self> class VatRForm : public TDeklaracja, public RecordMembers<Self> {
public:
    VatRForm() : TDeklaracja(::Kind::VatR) {}

    bool Firma = false; // the client is not in the person register
    QString P1;         // NIP
    QString Nazwisko, Imie;
    QDate DataUr;
    QString P10;                                   // full name, or "surname, first name, second name"
    QString P11;                                   // short name, or "father's name, mother's name"
    bool P4_1 = false, P4_2 = false;               // registration / update
    QString P5;                                    // tax office
    QStringList P6;                                // the tax authority abroad, with its address
    bool P7_1 = false, P7_2 = false;               // the competent office changed: no / yes
    QString P8;                                    // the previous tax office
    bool P9_1 = false, P9_2 = false, P9_3 = false; // not a natural person / natural person / foreign
    QString P12;                                   // REGON or PESEL
    QDate P13;                                     // start of the activity, or birth date
    QString P14, P15, P16, P17, P18, P19, P20, P21, P22, P23; // address, country to post office
    QString P24, P25, P26, P27;                               // telephone, fax, e-mail, foreign VAT number
    bool P28_1 = false, P28_2 = false, P28_3 = false, P28_4 = false, P28_5 = false, P28_6 = false,
         P28_7 = false, P28_8 = false, P28_9 = false, P28_10 = false; // general information, independent
    QDate P29;
    bool P30_1 = false, P30_2 = false, P30_3 = false; // cash accounting
    int P31a = 0, P31b = 0;                           // its month or quarter, and year
    bool P32_1 = false, P32_2 = false, P32_3 = false; // quarterly declarations
    int P33a = 0, P33b = 0;
    bool P34_1 = false, P34_2 = false, P34_3 = false, P34_4 = false; // special procedures
    int P35a = 0, P35b = 0;
    bool P36_1 = false, P36_2 = false, P36_3 = false, P36_4 = false; // declarations to be filed
    int P37a = 0, P37b = 0;
    bool P38_1 = false, P38_2 = false; // a VAT-R/UE is attached: yes / no
    QString P39, P40, P41, P42;        // person signing: first name, surname, telephone, e-mail
    QDate P43;                         // date of filling

    static constexpr bool Periodic = false;
    static constexpr std::array<ValueKind, 4> Tables = {ValueKind::Logiczne, ValueKind::Tekst,
                                                        ValueKind::Data, ValueKind::Opis};

    void Load(int pitId, int podatId);
    void LoadStored(int pitId);
    void LoadHeader();
    // The findings, each with the position it leads to; and their text.
    FindingLines Findings() const;
    QString Validate() const { return FindingsText(Findings()); }
    QString Caption() const;

    void SetCel(int box, bool value) { record::SetBox(self(), 4, box, value); }
    void SetZmianaUrzedu(int box, bool value) { record::SetBox(self(), 7, box, value); }
    void SetRodzajPodatnika(int box, bool value) { record::SetBox(self(), 9, box, value); }
    void SetOgolneInformacje(int box, bool value) { record::SetBox(self(), 28, box, value); }
    void SetMetodaKasowa(int box, bool value) { record::SetBox(self(), 30, box, value); }
    void SetOkresyKwartalne(int box, bool value) { record::SetBox(self(), 32, box, value); }
    void SetSzczegolneProcedury(int box, bool value) { record::SetBox(self(), 34, box, value); }
    void SetFormularzeVat(int box, bool value) { record::SetBox(self(), 36, box, value); }
    void SetZalacznikVatRUE(int box, bool value) { record::SetBox(self(), 38, box, value); }

    // The periods of positions 31, 33, 35 and 37; other positions do nothing (an empty text).
    void SetOkresMiesiac(int pole, int miesiac);
    void SetOkresRok(int pole, int rok);
    QString GetOkres(int pole) const;

    // The surname of the person signing goes into the header row as well; the first name
    // and the four periods go into the value table of texts as well.
    void WriteHeaderExtra(Query& pity, bool insert) const;
    void WriteExtra() const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    // The two numbers of the period of position 31, 33, 35 or 37; null for another position.
    template <class Form> static auto Okres(Form& form, int pole) {
        using Int = std::conditional_t<std::is_const_v<Form>, const int, int>;
        struct Para {
            Int* Miesiac = nullptr;
            Int* Rok = nullptr;
        };
        switch (pole) {
        case 31:
            return Para{&form.P31a, &form.P31b};
        case 33:
            return Para{&form.P33a, &form.P33b};
        case 35:
            return Para{&form.P35a, &form.P35b};
        case 37:
            return Para{&form.P37a, &form.P37b};
        default:
            return Para{};
        }
    }
};
