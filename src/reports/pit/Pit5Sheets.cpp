#include "Pit5Sheets.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

constexpr double BandW = 189.97;
constexpr double RowH = 9;                   // a row of numbered boxes
constexpr double AmountX = 140;              // the amount of a single-amount row
constexpr double AmountW = BandW - AmountX;  //
constexpr double No = 8;                     // the row number column of parts K, L and M
constexpr double Half = (BandW - No) / 2;    // two boxes across a row of parts K, L and M
constexpr double Quarter = (BandW - No) / 4; // four amounts across a row of parts K, L and M

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
QString Field(int pole) {
    return QStringLiteral("F%1").arg(pole);
}
QString Member(int pole) {
    return QStringLiteral("P%1").arg(pole);
}
// A box's caption: its number, and its words if any ("68. Udział", "19.").
QString Numbered(int pole, const char* words = "") {
    const QString text = Utf8(words);
    return text.isEmpty() ? QStringLiteral("%1.").arg(pole) : QStringLiteral("%1. %2").arg(pole).arg(text);
}

const QString Narastajaco = QStringLiteral("Kwoty należy podawać narastająco od początku roku.");

// Names the grey parts as the form's design does (l1.. labels, m1.. memos, b1.. boxes);
// the white static parts carry no name.
struct Sheet {
    PageDescription& Page;
    int Labels = 0, Memos = 0, Boxes = 0;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++Labels); }
    QString NextM() { return QStringLiteral("m%1").arg(++Memos); }
    QString NextB() { return QStringLiteral("b%1").arg(++Boxes); }

    // A grey section head across the band.
    void Heading(double y, const QString& text) {
        Add(page::Label(0, y, BandW, 5, text).Named(NextL()).Font(9, true).Shade());
    }
    // The grey text of a row or a column, wrapped within its place.
    void RowText(double x, double y, double w, double h, const QString& text,
                 TAlignment align = TAlignment::taLeftJustify) {
        Add(page::Label(x, y, w, h, text).Named(NextL()).Font(8).Shade().Wrapped().Aligned(align));
    }
    // A grey column head, centred.
    void ColumnHead(double x, double y, double w, double h, const QString& text) {
        Add(page::Cell(x, y, w, h, text).Named(NextB()).Font(7, true).Shade());
    }
    // A small white note.
    void Note(double x, double y, double w, double h, const QString& text) {
        Add(page::Label(x, y, w, h, text).Font(7).Wrapped());
    }
    // A numbered box that only shows its caption: white, or grey where the office writes.
    void Box(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption));
    }
    void GreyBox(double x, double y, double w, double h, const QString& caption) {
        Add(page::Box(x, y, w, h, caption).Named(NextB()).Shade());
    }
    void Amount(int pole, double x, double y, double w, double h, const QString& caption, bool whole) {
        PageComponent& c = Add(page::Amount(pole, x, y, w, h, caption));
        if (!whole)
            c.Decimals();
    }
    // One row: its text in grey on the left, its amount on the right.
    void AmountRow(double y, int pole, const QString& text, bool whole) {
        RowText(0, y, AmountX, RowH, text);
        Amount(pole, AmountX, y, AmountW, RowH, Numbered(pole), whole);
    }
    // The lines of a text list under their numbered caption, framed.
    void Lines(double x, double y, double w, double h, int pole, const QString& caption) {
        RowText(x + 1, y + 0.5, w - 2, 4, QStringLiteral("%1. %2").arg(pole).arg(caption));
        Add(page::DataMemo(Field(pole), Member(pole), x + 1, y + 4.5, w - 2, h - 5));
        Add(page::Frame(x, y, w, h));
    }
    void Text(int pole, double x, double y, double w, double h, const char* words,
              TAlignment align = TAlignment::taLeftJustify) {
        Add(page::Text(Field(pole), Member(pole), x, y, w, h, Numbered(pole, words)).Aligned(align));
    }
    // A row of cells (NIP 13, REGON 14) in its numbered frame.
    void CellRow(int pole, double x, double y, double w, int cells, const char* words) {
        Box(x, y, w, RowH, Numbered(pole, words));
        Add(page::Plotek(Field(pole), Member(pole), cells, x + 3, y + 4, cells * 5.0, 4.5));
    }
    void Date(int pole, double x, double y, double w, const char* words) {
        Box(x, y, w, RowH, Numbered(pole, words));
        Add(page::DateCells(Field(pole), Member(pole), x + (w - 48) / 2, y + 4, 48, 4.5));
    }
    // The four amounts of a row of parts K, L and M.
    void Amounts4(int first, double y, bool whole) {
        static const char* const heads[] = {"Przychód", "Koszty", "Dochód", "Strata"};
        for (int i = 0; i < 4; ++i)
            Amount(first + i, No + i * Quarter, y, Quarter, RowH, Numbered(first + i, heads[i]), whole);
    }
};

// A list of rows laid out from the top down.
enum class RowKind : std::uint8_t { Heading, Note, Amount, Whole, Lines };
struct Row {
    RowKind Kind;
    int Pole;
    const char* Text;
};

double Rows(Sheet& s, double y, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        switch (r.Kind) {
        case RowKind::Heading:
            s.Heading(y, Utf8(r.Text));
            y += 5;
            break;
        case RowKind::Note:
            s.Note(0, y, BandW, 4, Utf8(r.Text));
            y += 4;
            break;
        case RowKind::Amount:
        case RowKind::Whole:
            s.AmountRow(y, r.Pole, Utf8(r.Text), r.Kind == RowKind::Whole);
            y += RowH;
            break;
        case RowKind::Lines:
            s.Lines(0, y, BandW, 14, r.Pole, Utf8(r.Text));
            y += 14;
            break;
        }
    }
    return y;
}

PageDescription NewPage(int pageNo, const char* version, double bandHeight, double footerLeft,
                        double footerTop) {
    PageDescription p;
    p.Title = QStringLiteral("PIT-5");
    p.Margins = {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10};
    p.BandWidth = BandW;
    p.BandHeight = bandHeight;
    p.Footer = FooterDescription{
        TFormularz::fmPit5, pageNo, Utf8(version), {footerLeft, footerTop, 38.1, pageNo == 2 ? 5.82 : 6.09}};
    return p;
}

// The caption font of the numbered boxes whose number `size` gives (0: left as it is).
void CaptionFonts(PageDescription& p, const std::function<int(int)>& size, bool bold) {
    for (PageComponent& c : p.Components) {
        if (c.Kind != PartKind::TextBox && c.Kind != PartKind::CurrBox && c.Kind != PartKind::IntBox)
            continue;
        if (c.Caption.isEmpty())
            continue;
        const int n = c.Caption.section(QLatin1Char('.'), 0, 0).toInt();
        if (const int pt = size(n); pt > 0)
            c.CaptionFont(pt, bold);
    }
}
void CaptionFonts(PageDescription& p, int size, bool bold) {
    CaptionFonts(
        p, [size](int) { return size; }, bold);
}

void ReplaceText(PageDescription& p, const char* from, const char* to) {
    for (PageComponent& c : p.Components)
        if (c.Caption == Utf8(from))
            c.Caption = Utf8(to);
}

// ---- page 1: the header, parts A to D (the same positions in every edition) ----

PageDescription Page1(const char* version, double footerTop) {
    PageDescription p = NewPage(1, version, 287.07, 151.87, footerTop);
    Sheet s{p};
    s.Box(0, 0, 80, 10, QStringLiteral("1. Numer Identyfikacji Podatkowej"));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 7, 4.5, 65, 4.5));
    s.GreyBox(80, 0, 60, 10, QStringLiteral("2. Nr dokumentu"));
    s.GreyBox(140, 0, BandW - 140, 10, QStringLiteral("3. Status"));
    s.Add(page::Label(0, 12, 28, 10, QStringLiteral("PIT-5")).Named(s.NextL()).Font(20, true).Shade());
    s.Add(page::Label(30, 12, BandW - 30, 5,
                      QStringLiteral("DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK DOCHODOWY"))
              .Font(11, true));
    s.Note(30, 17, BandW - 30, 4,
           QStringLiteral("od dochodów z pozarolniczej działalności gospodarczej oraz z najmu, dzierżawy i "
                          "innych umów o podobnym charakterze"));
    s.Box(75, 22.5, 42, 10, QStringLiteral("4. Miesiąc - rok"));
    s.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), 79, 27, 11, 4.5));
    s.Add(page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), 92, 27, 22, 4.5));
    s.Add(
        page::Memo(
            0, 34, BandW, 20,
            QStringLiteral(
                "Podstawa prawna: Art. 44 ust. 1 i 3 oraz art. 45b ustawy z dnia 26 lipca 1991 r. o podatku "
                "dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej "
                "\"ustawą\".\n"
                "Składający: Podatnicy uzyskujący dochody z pozarolniczej działalności gospodarczej lub z "
                "najmu, podnajmu, dzierżawy, poddzierżawy i innych umów o podobnym charakterze, opodatkowane "
                "według skali.\n"
                "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
                "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika."))
            .Named(s.NextM())
            .Font(7)
            .Shade());
    s.Heading(56, QStringLiteral("A. MIEJSCE SKŁADANIA DEKLARACJI"));
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P5"), 0, 61, BandW, RowH,
                     QStringLiteral("5. Urząd skarbowy, do którego adresowana jest deklaracja")));
    s.Heading(71, QStringLiteral("B. DANE PODATNIKA"));
    s.Heading(76, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"));

    struct Named {
        const char* Name;
        int Pole;
        double X, Y, W;
        const char* Caption;
        TAlignment Align;
    };
    constexpr TAlignment left = TAlignment::taLeftJustify, centre = TAlignment::taCenter;
    static const Named texts[] = {
        {"FNazwisko", 6, 0, 81, 75, "6. Nazwisko", left},
        {"FImie", 7, 75, 81, 60, "7. Pierwsze imię", left},
        {"FKraj", 9, 0, 96, 50, "9. Kraj", left},
        {"FWojew", 10, 50, 96, 70, "10. Województwo", left},
        {"FPowiat", 11, 120, 96, BandW - 120, "11. Powiat", left},
        {"FGmina", 12, 0, 105, 60, "12. Gmina", left},
        {"FUlica", 13, 60, 105, 80, "13. Ulica", left},
        {"FPosesja", 14, 140, 105, 25, "14. Nr domu", centre},
        {"FLokal", 15, 165, 105, BandW - 165, "15. Nr lokalu", centre},
        {"FMiasto", 16, 0, 114, 80, "16. Miejscowość", left},
        {"FKodPoczt", 17, 80, 114, 30, "17. Kod pocztowy", centre},
        {"FPoczta", 18, 110, 114, BandW - 110, "18. Poczta", left},
    };
    for (const Named& t : texts) {
        if (t.Pole == 9)
            s.Heading(91, QStringLiteral("B.2. ADRES ZAMIESZKANIA"));
        s.Add(
            page::Text(Utf8(t.Name), Member(t.Pole), t.X, t.Y, t.W, RowH, Utf8(t.Caption)).Aligned(t.Align));
    }
    s.Box(135, 81, BandW - 135, RowH, QStringLiteral("8. Data urodzenia (dzień-miesiąc-rok)"));
    s.Add(page::DateCells(QStringLiteral("FDataUr"), QStringLiteral("P8"), 139, 85, 48, 4.5));

    s.Heading(124, QStringLiteral("C. USTALENIE DOCHODU / STRATY"));
    s.Note(0, 129, BandW, 4, Narastajaco);
    constexpr double first = 50, col = (BandW - first) / 4;
    static const char* const heads[] = {"Źródła przychodów", "Przychód", "Koszty uzyskania", "Dochód (b - c)",
                                        "Strata (c - b)"};
    static const char* const letters[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        const double x = i == 0 ? 0 : first + (i - 1) * col, w = i == 0 ? first : col;
        s.ColumnHead(x, 133, w, 8, Utf8(heads[i]));
        s.ColumnHead(x, 141, w, 4, Utf8(letters[i]));
    }
    static const char* const sources[] = {
        "1. Pozarolnicza działalność gospodarcza",
        "2. Najem, podnajem, dzierżawa, poddzierżawa i inne umowy o podobnym charakterze",
        "3. Razem (suma kwot z wierszy 1 i 2)",
    };
    for (int r = 0; r < 3; ++r) {
        const double y = 145 + r * 11;
        s.RowText(0, y, first, 11, Utf8(sources[r]));
        for (int i = 0; i < 4; ++i)
            s.Amount(19 + 4 * r + i, first + i * col, y, col, 11, Numbered(19 + 4 * r + i), false);
    }
    using enum RowKind;
    Rows(s, 180,
         {{Heading, 0, "D. DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT"},
          {Amount, 31, "Dochód zwolniony od podatku"},
          {Amount, 32, "Straty z lat ubiegłych"},
          {Amount, 33, "Dochód po odliczeniu dochodu zwolnionego i strat (poz. 29 - poz. 31 - poz. 32)"}});
    return p;
}

// ---- pages 3 and 4: parts J.3 to N at the positions of each edition ----

struct Plan {
    const char* Version;
    bool WholeAdvances; // the advances and the limitation in whole zloty
    const char* AdvanceText;
    int J2;     // part J.2 on page 3 from this position (0: on page 2)
    int J3;     // part J.3 from this position
    int KFirst; // part K
    int KRows;
    int LFirst;                                      // part L, two businesses of 16 positions
    int MFirst;                                      // part M, two rows of 7 positions
    std::vector<std::pair<int, const char*>> Counts; // part N
    double Footer3Left, Footer3Top, Footer4Top;
    const char* PermitDate; // the date captions of part L
    const char* StartDate;
    const char* Rules;    // the caption of the rules of the activity
    const char* SignName; // the name of the taxpayer's signature box
};

const Plan Plan15{"15",
                  true,
                  "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych złotych)",
                  0,
                  51,
                  64,
                  4,
                  100,
                  132,
                  {{146, "PIT-5/A"}, {147, "PIT-5/X"}, {148, "SSE-M"}, {149, "Remanent likwidacyjny"}},
                  151.87,
                  269.35,
                  273.05,
                  "Data wydania zezwolenia (dzień-miesiąc-rok)",
                  "Data rozpoczęcia działalności (dzień-miesiąc-rok)",
                  "Zasady prowadzenia działalności gospodarczej (zaznaczyć właściwy kwadrat):",
                  "F150"};

const Plan Plan13{"13",
                  false,
                  "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych dziesiątek groszy)",
                  48,
                  53,
                  66,
                  2,
                  84,
                  116,
                  {{130, "PIT-5/A"}, {131, "PIT-5/X"}, {132, "Remanent likwidacyjny"}},
                  151.87,
                  278.08,
                  274.64,
                  "Data wydania zezwolenia",
                  "Data rozpoczęcia działalności",
                  "Zasady prowadzenia działalności gospodarczej",
                  "QRTextBox26"};

// A row of part K: NIP and REGON in cells and the share; name and place; four amounts.
void KRow(Sheet& s, double y, int p, int row) {
    s.RowText(0, y, No, 27, QStringLiteral("%1.").arg(row), TAlignment::taCenter);
    s.CellRow(p, No, y, 72, 13, "Numer Identyfikacji Podatkowej");
    s.CellRow(p + 1, No + 72, y, 76, 14, "Identyfikator REGON");
    s.Add(page::Percent(Field(p + 4), p + 4, No + 148, y, BandW - No - 148, RowH, Numbered(p + 4, "Udział")));
    s.Text(p + 2, No, y + 9, Half, RowH, "Nazwa pełna");
    s.Text(p + 3, No + Half, y + 9, Half, RowH, "Miejsce prowadzenia działalności");
    s.Amounts4(p + 5, y + 18, false);
}

PageDescription Page3(const Plan& plan) {
    PageDescription p = NewPage(3, plan.Version, 287.07, plan.Footer3Left, plan.Footer3Top);
    Sheet s{p};
    double y = 0;
    if (plan.J2) {
        const int j = plan.J2;
        s.Heading(y, QStringLiteral("J.2. ODLICZENIA OD PODATKU"));
        s.AmountRow(y + 5, j, QStringLiteral("Składki na ubezpieczenie zdrowotne"), false);
        s.AmountRow(y + 14, j + 1, QStringLiteral("Ulgi inwestycyjne przyznane przed 1992 r."), false);
        s.AmountRow(y + 23, j + 2, QStringLiteral("Ulgi z tytułu szkolenia uczniów lub pracowników"), false);
        s.Lines(0, y + 32, BandW, 14, j + 3, QStringLiteral("Podać rodzaj:"));
        s.AmountRow(y + 46, j + 4, QStringLiteral("Inne odliczenia od podatku"), false);
        y += 57;
    }
    const int j = plan.J3;
    const bool whole = plan.WholeAdvances;
    s.Heading(y, QStringLiteral("J.3. OBLICZENIE NALEŻNEJ ZALICZKI"));
    s.AmountRow(y + 5, j, QStringLiteral("Podatek po odliczeniach od początku roku"), false);
    s.AmountRow(y + 14, j + 1, QStringLiteral("Zaliczki należne za poprzednie miesiące"), whole);
    s.AmountRow(y + 23, j + 2, Utf8(plan.AdvanceText), whole);
    s.AmountRow(y + 32, j + 3, QStringLiteral("Zaliczki należne od początku roku"), whole);
    y += 42;
    s.Heading(y, QStringLiteral("J.4. OGRANICZENIE WYSOKOŚCI ZALICZKI DECYZJĄ ORGANU PODATKOWEGO"));
    s.Lines(0, y + 5, BandW / 2, 16, j + 4, QStringLiteral("Numer(-y) decyzji organu podatkowego"));
    s.Lines(BandW / 2, y + 5, BandW / 2, 16, j + 5,
            QStringLiteral("Data(-y) decyzji organu podatkowego (dzień-miesiąc-rok)"));
    s.AmountRow(y + 21, j + 6, QStringLiteral("Kwota ograniczenia wynikająca z decyzji"), whole);
    s.AmountRow(y + 30, j + 7, QStringLiteral("Kwota ograniczenia zrealizowana w poprzednich miesiącach"),
                whole);
    s.AmountRow(y + 39, j + 8, QStringLiteral("Kwota ograniczenia zrealizowana w niniejszej deklaracji"),
                whole);
    y += 49;
    s.Heading(y, QStringLiteral("J.5. OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY"));
    s.AmountRow(y + 5, j + 9, QStringLiteral("Zaliczka po ograniczeniu"), whole);
    s.AmountRow(y + 14, j + 10,
                QStringLiteral("Zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego"),
                whole);
    s.AmountRow(y + 23, j + 11, QStringLiteral("Kwota do zapłaty"), whole);
    s.AmountRow(y + 32, j + 12, QStringLiteral("Odsetki za zwłokę"), whole);
    y += 42;
    s.Heading(y, QStringLiteral("K. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"));
    s.Note(0, y + 5, BandW, 4, Narastajaco);
    y += 9;
    for (int r = 0; r < plan.KRows; ++r, y += 28)
        KRow(s, y, plan.KFirst + 9 * r, r + 1);
    return p;
}

// A business of part L: kind and permit; NIP, REGON, share; name, place; the dates of the
// permit and of the start; the rules of the activity; four amounts; the exempt income and
// the amount raising the base.
void LBusiness(Sheet& s, const Plan& plan, double y, int p, int part) {
    s.RowText(0, y, No, 63, QStringLiteral("L.%1.").arg(part), TAlignment::taCenter);
    s.Text(p, No, y, 120, RowH, "Rodzaj działalności");
    s.Text(p + 5, No + 120, y, BandW - No - 120, RowH, "Numer zezwolenia");
    s.CellRow(p + 1, No, y + 9, 72, 13, "Numer Identyfikacji Podatkowej");
    s.CellRow(p + 2, No + 72, y + 9, 76, 14, "Identyfikator REGON");
    s.Add(page::Percent(Field(p + 9), p + 9, No + 148, y + 9, BandW - No - 148, RowH,
                        Numbered(p + 9, "Udział")));
    s.Text(p + 3, No, y + 18, Half, RowH, "Nazwa pełna");
    s.Text(p + 4, No + Half, y + 18, Half, RowH, "Miejsce prowadzenia działalności");
    s.Date(p + 6, No, y + 27, Half, plan.PermitDate);
    s.Date(p + 7, No + Half, y + 27, Half, plan.StartDate);
    // The frame of the squares is named after the edition-13 position of the rules.
    s.Add(page::Box(No, y + 36, BandW - No, RowH, Numbered(p + 8, plan.Rules))
              .Named(Field(p - plan.LFirst + 92)));
    static const char* const rules[] = {"1. podatnik nie korzysta ze zwolnień i preferencji",
                                        "2. podatnik korzysta z preferencji",
                                        "3. podatnik korzysta ze zwolnienia"};
    static const double at[] = {No + 3, No + 75, No + 128};
    for (int k = 0; k < 3; ++k) {
        s.Add(page::Check(QStringLiteral("P%1_%2").arg(p + 8).arg(k + 1), at[k], y + 41.5));
        s.Add(page::Label(at[k] + 4.5, y + 41.3, 65, 4, Utf8(rules[k])).Font(8));
    }
    s.Amounts4(p + 10, y + 45, false);
    s.Add(page::Amount(p + 14, No, y + 54, Half, RowH, Numbered(p + 14, "Dochód zwolniony od podatku"))
              .Decimals());
    s.Add(page::Amount(p + 15, No + Half, y + 54, Half, RowH,
                       Numbered(p + 15, "Kwota zwiększająca podstawę opodatkowania / zmniejszająca stratę"))
              .Decimals());
}

void MRow(Sheet& s, double y, int p, int row) {
    s.RowText(0, y, No, 18, QStringLiteral("%1.").arg(row), TAlignment::taCenter);
    s.Text(p, No, y, 80, RowH, "Źródło przychodu");
    s.Text(p + 1, No + 80, y, 70, RowH, "Miejsce położenia źródła przychodu");
    s.Add(page::Percent(Field(p + 2), p + 2, No + 150, y, BandW - No - 150, RowH, Numbered(p + 2, "Udział")));
    s.Amounts4(p + 3, y + 9, false);
}

PageDescription Page4(const Plan& plan) {
    PageDescription p = NewPage(4, plan.Version, 292.89, 0, plan.Footer4Top);
    Sheet s{p};
    s.Heading(0, QStringLiteral("L. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"));
    s.Note(0, 5, BandW, 4,
           QStringLiteral("prowadzona na terenie specjalnej strefy ekonomicznej na podstawie zezwolenia. ") +
               Narastajaco);
    LBusiness(s, plan, 9, plan.LFirst, 1);
    LBusiness(s, plan, 74, plan.LFirst + 16, 2);
    s.Add(page::Memo(0, 139, BandW, 5,
                     QStringLiteral(
                         "M. NAJEM, PODNAJEM, DZIERŻAWA, PODDZIERŻAWA I INNE UMOWY O PODOBNYM CHARAKTERZE"))
              .Named(s.NextM())
              .Font(9, true)
              .Shade());
    MRow(s, 144, plan.MFirst, 1);
    MRow(s, 163, plan.MFirst + 7, 2);

    double y = 183;
    s.Heading(y, QStringLiteral("N. INFORMACJA O ZAŁĄCZNIKACH"));
    s.RowText(0, y + 5, No, RowH, QString());
    const double w = (BandW - No) / static_cast<double>(plan.Counts.size());
    for (std::size_t i = 0; i < plan.Counts.size(); ++i) {
        const auto& [pole, words] = plan.Counts[i];
        s.Add(page::Count(Field(pole), pole, No + static_cast<double>(i) * w, y + 5, w, RowH,
                          Numbered(pole, words)));
    }
    y += 16;
    s.Heading(y, QStringLiteral("O. OŚWIADCZENIE I PODPIS PODATNIKA"));
    s.Add(page::Memo(0, y + 5, BandW, 8,
                     QStringLiteral(
                         "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności "
                         "za podanie danych niezgodnych z rzeczywistością."))
              .Named(s.NextM())
              .Font(7)
              .Shade());
    const int sign = plan.Counts.back().first + 1;
    s.Add(page::Box(0, y + 13, BandW, 12, Numbered(sign, "Podpis podatnika")).Named(Utf8(plan.SignName)));
    y += 27;
    s.Heading(y, QStringLiteral("ADNOTACJE URZĘDU SKARBOWEGO"));
    s.GreyBox(0, y + 5, BandW, 18, Numbered(sign + 1, "Uwagi urzędu skarbowego"));
    s.GreyBox(0, y + 23, BandW / 2, 12, Numbered(sign + 2, "Identyfikator przyjmującego formularz"));
    s.GreyBox(BandW / 2, y + 23, BandW / 2, 12, Numbered(sign + 3, "Podpis przyjmującego formularz"));
    return p;
}

// Editions 14 and 15: parts E to J.2 (positions 34 to 50).
PageDescription Page2_15() {
    PageDescription p = NewPage(2, "15", 287.07, 0, 274.11);
    Sheet s{p};
    using enum RowKind;
    Rows(s, 0,
         {{Heading, 0, "E. ODLICZENIA OD DOCHODU"},
          {Note, 0, "Kwoty należy podawać narastająco od początku roku."},
          {Heading, 0, "E.1. ODLICZENIA OD DOCHODU"},
          {Amount, 34, "Składki na ubezpieczenia społeczne"},
          {Amount, 35, "Inne odliczenia od dochodu"},
          {Lines, 36, "Podać rodzaj:"},
          {Heading, 0, "E.2. ODLICZENIA OD DOCHODU WYDATKÓW MIESZKANIOWYCH"},
          {Amount, 37, "Wydatki mieszkaniowe"},
          {Lines, 38, "Podać rodzaj:"},
          {Heading, 0, "E.3. INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1. DO E.2."},
          {Amount, 39, "Kwota odliczeń"},
          {Heading, 0, "F. ODLICZENIE Z TYTUŁU WYDATKÓW INWESTYCYJNYCH"},
          {Amount, 40, "Dodatkowa obniżka dochodu z tytułu wydatków inwestycyjnych"},
          {Heading, 0, "G. DOCHÓD ZWOLNIONY OD PODATKU"},
          {Amount, 41, "Dochód z działalności prowadzonej na terenie specjalnej strefy ekonomicznej"},
          {Heading, 0, "H. DOCHÓD PO ODLICZENIACH"},
          {Amount, 42,
           "Dochód po odliczeniach (poz. 33 - poz. 34 - poz. 35 - poz. 37 - poz. 39 - poz. 40 - poz. 41)"},
          {Heading, 0, "I. USTALENIE PODSTAWY OBLICZENIA PODATKU"},
          {Amount, 43, "Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
          {Whole, 44, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
          {Heading, 0, "J. OBLICZENIE NALEŻNEGO PODATKU"},
          {Heading, 0, "J.1. OBLICZENIE PODATKU"},
          {Amount, 45, "Podatek obliczony według skali"},
          {Heading, 0, "J.2. ODLICZENIA OD PODATKU"},
          {Amount, 46, "Składki na ubezpieczenie zdrowotne"},
          {Amount, 47, "Ulgi inwestycyjne przyznane przed 1992 r."},
          {Amount, 48, "Ulgi z tytułu szkolenia uczniów lub pracowników"},
          {Lines, 49, "Podać rodzaj:"},
          {Amount, 50, "Inne odliczenia od podatku"}});
    return p;
}

// Edition 13: parts E to J.1 (positions 34 to 47), every amount in grosze.
PageDescription Page2_13() {
    PageDescription p = NewPage(2, "13", 287.07, 0, 275.96);
    p.Footer->Place.Height = 6.09;
    Sheet s{p};
    using enum RowKind;
    Rows(s, 0,
         {{Heading, 0, "E. ODLICZENIA OD DOCHODU"},
          {Note, 0, "Kwoty należy podawać narastająco od początku roku."},
          {Heading, 0, "E.1. ODLICZENIA OD DOCHODU"},
          {Amount, 34, "Składki na ubezpieczenia społeczne"},
          {Amount, 35, "Inne odliczenia od dochodu"},
          {Heading, 0, "E.2. ODLICZENIA OD DOCHODU WYDATKÓW MIESZKANIOWYCH"},
          {Amount, 36, "Wydatki mieszkaniowe poniesione w latach ubiegłych"},
          {Lines, 37, "Podać rodzaj:"},
          {Amount, 38, "Wydatki mieszkaniowe poniesione w roku podatkowym"},
          {Lines, 39, "Podać rodzaj:"},
          {Heading, 0, "E.3. INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1 DO E.2"},
          {Amount, 40, "Kwota odliczeń"},
          {Heading, 0, "F. ODLICZENIE Z TYTUŁU WYDATKÓW INWESTYCYJNYCH"},
          {Amount, 41, "Dodatkowa obniżka dochodu z tytułu wydatków inwestycyjnych"},
          {Amount, 42, "Premia inwestycyjna"},
          {Heading, 0, "G. DOCHÓD ZWOLNIONY OD PODATKU"},
          {Amount, 43, "Dochód z działalności prowadzonej na terenie specjalnej strefy ekonomicznej"},
          {Heading, 0, "H. DOCHÓD PO ODLICZENIACH"},
          {Amount, 44,
           "Dochód po odliczeniach (poz. 33 - poz. 34 - poz. 35 - poz. 36 - poz. 38 - poz. 40 do 43)"},
          {Heading, 0, "I. USTALENIE PODSTAWY OBLICZENIA PODATKU"},
          {Amount, 45, "Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
          {Amount, 46, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
          {Heading, 0, "J. OBLICZENIE NALEŻNEGO PODATKU"},
          {Heading, 0, "J.1. OBLICZENIE PODATKU"},
          {Amount, 47, "Podatek obliczony według skali"}});
    return p;
}

// Edition 14's differences from edition 15 on every page.
PageDescription Edition14(const PageDescription& page15, int pageNo) {
    PageDescription p = page15;
    p.Footer->Version = QStringLiteral("14");
    for (int pole : {52, 53, 54, 57, 58, 59, 60, 61, 62, 63})
        if (PageComponent* c = p.Find(Field(pole)); c && c->Kind == PartKind::CurrBox)
            c->Decimals();
    ReplaceText(p, "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych złotych)",
                "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych dziesiątek groszy)");
    ReplaceText(p, "E.3. INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1. DO E.2.",
                "E.3. INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1 DO E.2");
    ReplaceText(p, "2. Nr dokumentu", "2. Numer dokumentu");
    if (pageNo == 1)
        p.Add(page::Label(0, 281, 30, 4, QStringLiteral("Min. Fin.")).Font(7));
    return p;
}

// The caption fonts of editions 14 and 13: 8 pt on pages 1 and 2 and on part J of page 3,
// 7 pt on part K and page 4; no style.
void OlderCaptions(PageDescription& p, int pageNo, int kFirst) {
    CaptionFonts(
        p, [&](int n) { return pageNo <= 2 || (pageNo == 3 && n < kFirst) ? 8 : 7; }, false);
}

PageDescription With15Captions(PageDescription p) {
    CaptionFonts(p, 7, true);
    return p;
}

} // namespace

const PageDescription& Pit5_15Page1() {
    static const PageDescription page = With15Captions(Page1("15", 273.84));
    return page;
}
const PageDescription& Pit5_15Page2() {
    static const PageDescription page = With15Captions(Page2_15());
    return page;
}
const PageDescription& Pit5_15Page3() {
    static const PageDescription page = With15Captions(Page3(Plan15));
    return page;
}
const PageDescription& Pit5_15Page4() {
    static const PageDescription page = With15Captions(Page4(Plan15));
    return page;
}

namespace {
PageDescription Older14(const PageDescription& page15, int pageNo) {
    PageDescription p = Edition14(page15, pageNo);
    OlderCaptions(p, pageNo, Plan15.KFirst);
    return p;
}
} // namespace

const PageDescription& Pit5_14Page1() {
    static const PageDescription page = Older14(Pit5_15Page1(), 1);
    return page;
}
const PageDescription& Pit5_14Page2() {
    static const PageDescription page = Older14(Pit5_15Page2(), 2);
    return page;
}
const PageDescription& Pit5_14Page3() {
    static const PageDescription page = Older14(Pit5_15Page3(), 3);
    return page;
}
const PageDescription& Pit5_14Page4() {
    static const PageDescription page = Older14(Pit5_15Page4(), 4);
    return page;
}

// Edition 13: page 1 is edition 14's with its own footer; pages 2 to 4 at its positions.
const PageDescription& Pit5_13Page1() {
    static const PageDescription page = [] {
        PageDescription p = Pit5_14Page1();
        p.Footer->Version = QStringLiteral("13");
        p.Footer->Place.Top = 278.08;
        return p;
    }();
    return page;
}

namespace {
PageDescription Older13(PageDescription p, int pageNo) {
    OlderCaptions(p, pageNo, Plan13.KFirst);
    return p;
}
} // namespace

const PageDescription& Pit5_13Page2() {
    static const PageDescription page = Older13(Page2_13(), 2);
    return page;
}
const PageDescription& Pit5_13Page3() {
    static const PageDescription page = Older13(Page3(Plan13), 3);
    return page;
}
const PageDescription& Pit5_13Page4() {
    static const PageDescription page = Older13(Page4(Plan13), 4);
    return page;
}
