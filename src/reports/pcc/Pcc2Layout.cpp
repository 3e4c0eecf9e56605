#include "Pcc2Layout.h"

#include "PccSheet.h"

namespace {

using namespace pccsheet;

// An address of nine parts (voivodeship to post office) on three rows from first; the
// names of the payer's boxes follow the field, the notary office's the position.
struct AddressPart {
    const char16_t* Name;
    int Row;
    double X, W;
    const char16_t* Words;
};

constexpr AddressPart Address9[] = {
    {u"FWojew", 0, 0, 91, u"Województwo"},  {u"FPowiat", 0, 91, 99, u"Powiat"},
    {u"FGmina", 1, 0, 48, u"Gmina"},        {u"FUlica", 1, 48, 94, u"Ulica"},
    {u"FPosesja", 1, 142, 20, u"Nr domu"},  {u"FLokal", 1, 162, 28, u"Nr lokalu"},
    {u"FMiasto", 2, 0, 79, u"Miejscowość"}, {u"FKodPoczt", 2, 79, 30, u"Kod pocztowy"},
    {u"FPoczta", 2, 109, 81, u"Poczta"},
};

void Address(Sheet& s, int first, bool byField, const double (&tops)[3], const double (&entries)[3]) {
    int pole = first;
    for (const AddressPart& a : Address9) {
        const QString name = byField ? QString::fromUtf16(a.Name) : Field(pole);
        s.Text(name, Member(pole), a.X, tops[a.Row], a.W, entries[a.Row],
               Numbered(pole, QString::fromUtf16(a.Words)))
            .Aligned(a.W <= 30 ? TAlignment::taCenter : TAlignment::taLeftJustify);
        ++pole;
    }
}

PageDescription Page() {
    // The band lies 10 mm right of and 5 mm below the sheet's corner.
    PageDescription p = NewPage(QStringLiteral("PCC-2"), {5, 5, 10, 10});
    Sheet s{p};
    s.Box(0, 0, 80, 10, QStringLiteral("1. Identyfikator podatkowy NIP płatnika"));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 1, 4.5, 69, 4.5));
    s.GreyBox(80, 0, 40, 10, QStringLiteral("2. Nr dokumentu"));
    s.GreyBox(120, 0, 30, 10, QStringLiteral("3. Status"));
    s.Add(page::Label(152, 1, 24, 8, QStringLiteral("PCC-2")).Font(16, true));
    s.Add(page::Label(177, 3, 8, 5, QStringLiteral("(1)")).Font(8));
    s.Box(0, 10.5, 80, 10.5, QStringLiteral("4. Od dnia"));
    s.Date(4, 29, 15.5);
    s.Box(80, 10.5, 110, 10.5, QStringLiteral("5. Do dnia"));
    s.Date(5, 91, 15.5);
    s.Add(page::Label(
              0, 22, BandW, 6,
              QStringLiteral("DEKLARACJA O PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH POBRANYM PRZEZ PŁATNIKA"))
              .Font(9, true));
    s.GreyMemo(
        0, 28, BandW, 12,
        QStringLiteral("Podstawa prawna: Art. 10 ust. 2 ustawy z dnia 9 września 2000 r. o podatku od "
                       "czynności cywilnoprawnych.\nSkładający: Płatnicy podatku od czynności "
                       "cywilnoprawnych.\nTermin składania: Do 7 dnia miesiąca następującego po miesiącu, "
                       "w którym pobrano podatek."));
    s.Head(40, 5, QStringLiteral("A. MIEJSCE SKŁADANIA DEKLARACJI"));
    s.Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, 45, BandW, 49.5,
           QStringLiteral("6. Urząd skarbowy, do którego adresowana jest deklaracja"));
    s.Head(54, 5, QStringLiteral("B. DANE PŁATNIKA"));
    s.Head(59, 4.5, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"), 8);
    s.GreyBox(0, 63.5, 60, 16, QStringLiteral("7. Rodzaj płatnika:"));
    s.Check(QStringLiteral("P7_1"), 3.5, 76, QStringLiteral("1. notariusz"), 20);
    s.Check(QStringLiteral("P7_2"), 28.5, 76, QStringLiteral("2. nabywca rzeczy"), 26);
    s.Text(QStringLiteral("FNazwa"), QStringLiteral("P8"), 60, 63.5, 130, 75,
           QStringLiteral("8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"));
    s.Text(QStringLiteral("FNazwaSkr"), QStringLiteral("P9"), 0, 79.5, 91, 83.5,
           QStringLiteral("9. Nazwa skrócona / Imię ojca, imię matki"));
    s.Text(QStringLiteral("F10"), QStringLiteral("P10"), 91, 79.5, 99, 83.5,
           QStringLiteral("10. REGON / PESEL"));
    s.Head(88, 4.5, QStringLiteral("B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA"), 8);
    Address(s, 11, true, {92.5, 105, 113.5}, {100.5, 109, 117.5});
    s.Head(122, 4.5, QStringLiteral("C. ADRES MIEJSCA POŁOŻENIA KANCELARII NOTARIALNEJ"));
    Address(s, 20, false, {126.5, 139, 147.5}, {134.5, 143, 151.5});

    s.Head(156, 5, QStringLiteral("D. DANE DOTYCZĄCE NALEŻNOŚCI"));
    struct Row {
        int Pole;
        double Top, Entry;
        const char16_t* Words;
    };
    constexpr Row Rows[] = {
        {29, 161, 167.5, u"Kwota pobranego podatku"},
        {30, 172, 176, u"Wynagrodzenie płatnika z tytułu poboru podatku"},
        {31, 180.5, 184.5, u"Kwota do zapłaty (poz. 29 - poz. 30)"},
    };
    for (const Row& r : Rows) {
        const double h = r.Entry + Below - r.Top;
        s.Grey(0, r.Top, 120, h, QString::fromUtf16(r.Words));
        s.Add(page::Amount(r.Pole, 120, r.Top, 70, h, QStringLiteral("%1.").arg(r.Pole))).Decimals();
    }
    s.Head(189, 5, QStringLiteral("E. OŚWIADCZENIE PŁATNIKA"));
    s.Text(32, 0, 194, 71, 202, QStringLiteral("Imię"));
    s.Text(33, 71, 194, 119, 202, QStringLiteral("Nazwisko"));
    s.Box(0, 206.5, 95, 9, QStringLiteral("34. Data wypełnienia"));
    s.Date(34, 22, 210.5);
    s.Box(95, 206.5, 95, 9, QStringLiteral("35. Podpis płatnika"));
    s.Head(217, 5, QStringLiteral("F. ADNOTACJE URZĘDU SKARBOWEGO"));
    s.GreyBox(0, 222, BandW, 20, QStringLiteral("Uwagi urzędu skarbowego"));
    s.GreyBox(0, 242, 95, 10, QStringLiteral("Identyfikator przyjmującego formularz"));
    s.GreyBox(95, 242, 95, 10, QStringLiteral("Podpis przyjmującego formularz"));
    s.Edition(QStringLiteral("PCC-2"), QStringLiteral("(1)"), 1, 1, 284);
    return p;
}

} // namespace

const PageDescription& Pcc2Page() {
    static const PageDescription p = Page();
    return p;
}
