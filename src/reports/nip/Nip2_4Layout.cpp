#include "Nip2_4Layout.h"

#include "Nip4Person.h"
#include "NipParts.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip2_4Wsp.h"

namespace {

using namespace nip4;

// Where the paper NIP-2 has its entries and how it captions them: its sheet.
constexpr Grid Nip2Grid{Nip2_4Wsp, Nip2_4Captions};

// The headings of the form's parts as it prints them.
const HeadingTable Nip2Parts{Nip2_4Headings};

constexpr double BandW = 189.97;
constexpr double BandH = 289.98;
constexpr double FooterTop = 282;

// Page pageNo of the form with what `draw` writes on it, then its footer.
template <class Draw> PageDescription Nip2Page(int pageNo, Draw draw) {
    const PageMargins margins = pageNo == 1 ? PageMargins{5, 10, 10, 10} : PageMargins{5, 5, 10, 10};
    return Drawn(NewPage("NIP-2", margins, BandW, BandH), Nip2Grid, [&](Sheet& s, const Grid& g) {
        draw(s, g);
        s.Footer({"NIP-2", pageNo, 4, pageNo % 2 == 1 ? (pageNo == 1 ? 158.75 : 158.22) : 6.61, FooterTop});
    });
}

// The squares of position 36 in two columns, each labelled with its caption on the sheet.
struct LegalForm {
    double X, Y;
};

constexpr LegalForm LegalForms[] = {
    {18, 86},     {18, 91},     {18, 96},    {18, 101.5}, {18, 106.5},  {18, 111.5},  {18, 116.5},
    {18, 121.5},  {18, 126.5},  {18, 131.5}, {18, 136.5}, {18, 142.5},  {18, 151},    {18, 162},
    {18, 167},    {18, 172},    {109, 86},   {109, 91},   {109, 96},    {109, 101},   {109, 106},
    {109, 111},   {109, 116},   {109, 121},  {109, 126},  {109, 131.5}, {109, 136.5}, {109, 141.5},
    {109, 146.5}, {109, 151.5}, {109, 157},  {109, 162},  {109, 167},   {109, 172},
};

// The seven cells of position 38, each with its label, its box's caption on the sheet.
struct Status {
    double X, Y;
    double LabelH;
};

constexpr Status Statuses[] = {
    {18.5, 213, 4},  {18.5, 218, 4},  {18.5, 223, 4},    {18.5, 228, 4},
    {102.5, 213, 4}, {102.5, 218, 9}, {102.5, 228.5, 4},
};

// Where the entries of page 3's addresses begin, country to post office.
constexpr std::array<double, 10> Page3AddressX = {19.5,  58.5,  139.5, 19.5, 67.5,
                                                  161.5, 181.5, 19.5,  98,   128.5};

} // namespace

const PageDescription& Nip2_4Page1() {
    return DescribedOnce<[] {
        return Nip2Page(1, [](Sheet& s, const Grid& g) {
            s.FormHead(g, 150, "NIP-2",
                       "osoby prawnej lub jednostki organizacyjnej niemającej osobowości prawnej", 150);
            s.Notes(
                {{{34, 8, RegistrationAct},
                  {42, 12,
                   "Formularz przeznaczony dla osób prawnych oraz jednostek organizacyjnych niemających "
                   "osobowości prawnej, będących podatnikami lub płatnikami podatków albo płatnikami składek "
                   "na ubezpieczenia społeczne lub ubezpieczenie zdrowotne."},
                  {54, 12, FilingTerm},
                  {66, 12,
                   "Urząd skarbowy według siedziby składającego; zgłoszenie aktualizacyjne - urząd skarbowy "
                   "właściwy w dniu składania zgłoszenia."}}});
            s.Head(82, Nip2Parts.Printed("A.").c_str());
            s.Note(87, 4,
                   "Zgłoszenie aktualizacyjne składa się w przypadku zmiany danych objętych zgłoszeniem.", 6);
            s.Note(91, 7, "Poz. 6 wypełnia się tylko w przypadku zgłoszenia aktualizacyjnego.", 6);
            s.Row(102, {Frame(21.5, g, 4)});
            s.Squares(102, g, 4, {26.5, 66.5, 106});
            s.Row(g.Y(5), {Text(g, 5).Named("FUrzad")}, 8);
            s.Row(118.5, {Frame(21.5, g, 6)});
            s.Squares(118.5, g, 6, {77.5, 138.5});
            s.Row(g.Y(7), {Text(g, 7)});

            s.Head(131.5, Nip2Parts.Printed("B.").c_str());
            s.Note(136.5, 3, "Nazwy należy podać w dokładnym brzmieniu.", 6);
            s.SubHead(139.5, Nip2Parts.Printed("B.1.").c_str());
            s.Row(g.Y(8), {Text(g, 8), Frame(178, g, 9)});
            s.Squares(153, {{"P9", 185.5, ""}});
            s.Row(g.Y(10), {Text(g, 10)});
            s.Row(g.Y(11), {Cells(g, 11, 15).Stored(), Frame(178, g, 12)});
            s.Squares(171, {{"P12", 185.5, ""}});
            s.SubHead(173.5, Nip2Parts.Printed("B.2.").c_str());
            s.Note(178, 13,
                   "Należy podać dane o rejestracji w Krajowym Rejestrze Sądowym albo w innym rejestrze, do "
                   "którego wpis jest wymagany przepisami prawa; w przypadku zmiany tych danych należy "
                   "zaznaczyć "
                   "kwadrat w poz. 17.",
                   7);
            s.Row(g.Y(13), {Text(g, 13), Text(g, 14)});
            s.Row(g.Y(15), {Date(g, 15), Cells(g, 16, 11).Stored(), Frame(173, g, 17)});
            s.Squares(203.5, {{"P17", 182.5, ""}});
            s.SubHead(208, Nip2Parts.Printed("B.3.").c_str());
            s.Row(g.Y(18), {Date(g, 18).From(15)});
            s.Address(g, 19, {21.5, 60.5, 141.5, 21.5, 69.5, 163.5, 183.5, 21.5, 117.5, 142.5}, 228.5, 237,
                      245.5);
            s.Page.Find(QStringLiteral("F27"))->Conv = Conversion::AsStored;
            s.SubHead(250, Nip2Parts.Printed("B.4.").c_str());
            s.Row(g.Y(29), {Text(g, 29).Stored()});
            s.Row(g.Y(30), {Text(g, 30).Stored(), Text(g, 31).Stored()});
        });
    }>();
}

const PageDescription& Nip2_4Page2() {
    return DescribedOnce<[] {
        return Nip2Page(2, [](Sheet& s, const Grid& g) {
            s.Head(BandTop, Nip2Parts.Printed("B.5.").c_str());
            s.Row(g.Y(33), {Frame(18, g, 32), Date(g, 33)});
            s.Squares(26, g, 32, {24, 73}, 139 - Lead);
            s.Head(30.5, Nip2Parts.Printed("B.6.").c_str());
            s.Note(35.5, 8.5,
                   "Jednostka macierzysta, która ma wyodrębnione jednostki wewnętrzne, dołącza do zgłoszenia "
                   "załącznik NIP-2/A z danymi tych jednostek.",
                   7);
            // The four forms on the form's points, each label wrapped in up to three lines as far
            // as the next square.
            s.Row(59.5, {Frame(18, g, 34)}, 15.5);
            constexpr int FormPoints[] = {128, 129, 130, 194};
            for (int box = 1; box <= 4; ++box) {
                const int at = FormPoints[box - 1];
                const double x = g.X(at), right = box < 4 ? g.X(FormPoints[box]) - 1.5 : s.Right() - 1;
                s.Squares(g.Y(at), {{QStringLiteral("P34_%1").arg(box), x, ""}});
                s.Plain(x + 3, g.Y(at) - 0.7, right - x - 3, 8, g.Caption(34, box), 6);
            }
            s.Row(68, {Frame(18, g, 35)});
            s.Squares(68, g, 35, {28, 109.5});
            s.Row(172, {Frame(18, g, 36)}, 104);
            for (int i = 0; i < 34; ++i) {
                const LegalForm& f = LegalForms[i];
                s.CaptionedSquare(f.Y, g, 36, i + 1, f.X, f.X < 100 ? 84 : 86, f.X < 100 ? 107.5 : 0);
            }
            s.Rename("F36_6", "f36_6");
            s.Note(176.5, 7,
                   "*** Wspólnicy spółek cywilnych, jawnych, partnerskich i komandytowych oraz "
                   "komandytowo-akcyjnych podają swoje dane w załączniku NIP-D.",
                   6);
            s.Row(204, {Frame(18, g, 37)});
            s.Squares(204, g, 37, {86, 119});
            // Position 38 framed as every position is, its caption, cells and labels inside.
            {
                const double top = 203.5, bottom = 226.5, right = s.Page.BandWidth;
                s.Add(page::Bar(0, top, Strip, bottom - top).Named(s.NextB()));
                s.Add(page::Frame(Strip, top, right - Strip, bottom - top));
                s.Add(page::Label(Strip + 2, top + 0.4, right - Strip - 3, 2.6, Numbered(38, g.Caption(38)))
                          .Font(5));
            }
            for (int i = 0; i < 7; ++i) {
                const Status& st = Statuses[i];
                s.Add(nipparts::CodeCell(38, i + 1, st.X - MarginLeft - 1, st.Y - MarginTop - 1.5, 4.5));
                s.Plain(st.X + 4.5, st.Y - 1.2, st.X < 100 ? 78 : 85, st.LabelH, g.Caption(38, i + 1), 6);
            }
            s.Head(231.5, Nip2Parts.Printed("B.7.").c_str(), 4, 8);
            s.Row(g.Y(40), {Memo(g, 39, g.X(39)).At(243), Cells(g, 40, 5).From(150).Stored()}, 22);
            s.Head(257.5, Nip2Parts.Printed("B.8.").c_str(), 4.5);
            s.Note(262, 6,
                   "Należy podać numery identyfikacyjne uzyskane w innych krajach dla celów podatkowych.");
            s.Row(g.Y(41), {Text(g, 41), Text(g, 42), Text(g, 43), Text(g, 44)});
        });
    }>();
}

const PageDescription& Nip2_4Page3() {
    return DescribedOnce<[] {
        return Nip2Page(3, [](Sheet& s, const Grid& g) {
            s.Head(BandTop, Nip2Parts.Printed("B.9.").c_str());
            s.SubHead(BandTop + 5, Nip2Parts.Printed("B.9.1.").c_str());
            s.Note(
                BandTop + 9.5, 15.5,
                "Rachunek może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową. W "
                "przypadku zmiany rachunku do zwrotu podatku należy wypełnić również poz. 49.",
                7);
            s.Row(g.Y(45), {Text(g, 45), Text(g, 46)});
            s.Row(g.Y(47), {Text(g, 47)});
            s.Row(g.Y(48), {Text(g, 48)});
            s.Note(55.5, 8.5, "Numer rachunku bankowego poprzednio wskazanego do zwrotu podatku.", 7);
            s.Row(g.Y(49), {Text(g, 49)});
            s.SubHead(72.5, Nip2Parts.Printed("B.9.2.").c_str());
            s.Note(77, 3.5, "Zaznaczenie kwadratu w poz. 54 oznacza likwidację rachunku.");
            s.Row(g.Y(50), {Text(g, 50), Text(g, 51)});
            s.Row(g.Y(52), {Text(g, 52)});
            s.Row(g.Y(53), {Text(g, 53), Frame(172, g, 54)});
            s.Squares(102.5, {{"P54", 181.5, ""}});

            s.Head(106, Nip2Parts.Printed("B.10.").c_str());
            s.Row(118, {Frame(19.5, g, 55)});
            s.Squares(118, g, 55, {22.5, 61, 127.5, 163});
            s.Row(127, {Frame(19.5, g, 56)});
            s.Squares(127, g, 56, {46.5, 136.5});
            s.SubHead(131.5, Nip2Parts.Printed("B.10.1.").c_str());
            s.Note(136, 4.5, nipparts::Footnotes);
            s.Row(g.Y(57), {Cells(g, 57, 10).NoDashes(), Text(g, 58)});
            s.SubHead(149, Nip2Parts.Printed("B.10.2.").c_str());
            s.Address(g, 59, Page3AddressX, 161, 169.5, 178);
            s.Rename("F68", "f68");

            s.Head(182.5, Nip2Parts.Printed("B.11.").c_str());
            s.Note(187.5, 11.5,
                   "Należy podać adresy miejsc wykonywania działalności. W przypadku większej liczby takich "
                   "miejsc należy wypełnić załącznik NIP-C lub dołączyć listę tych miejsc.",
                   7);
            s.Row(203, {Frame(19.5, g, 69)});
            s.BlockNumber(203, "1");
            s.Squares(203, g, 69, {41.5, 130.5});
            s.Address(g, 70, Page3AddressX, 211, 219.5, 228, true, 8);
            s.Rename("F75", "f75");
            s.Row(g.Y(80), {Text(g, 80).Named("f80")});
            s.Row(245, {Frame(19.5, g, 81)});
            s.BlockNumber(245, "2");
            s.Squares(245, g, 81, {41.5, 130.5});
            s.Address(g, 82, Page3AddressX, 253, 261, 269, true, 8);
            s.Row(g.Y(92), {Text(g, 92)}, 8);
        });
    }>();
}

const PageDescription& Nip2_4Page4() {
    return DescribedOnce<[] {
        return Nip2Page(4, [](Sheet& s, const Grid& g) {
            s.Head(BandTop, Nip2Parts.Printed("C.").c_str());
            s.Note(
                BandTop + 5, 11.5,
                "Wypełnia jednostka organizacyjna wyodrębniona w ramach jednostki macierzystej. Nazwy należy "
                "podać w dokładnym brzmieniu.",
                7);
            s.Row(g.Y(93), {Text(g, 93)});
            s.Row(g.Y(94), {Cells(g, 94, 10).NoDashes(), Text(g, 95)});
            s.Address(g, 96, {18, 57, 138, 18, 66, 160, 180, 18, 96.5, 127}, 43, 51.5, 60);
            for (const char* name : {"F101", "F102", "F104"})
                s.Page.Find(QString::fromLatin1(name))->Align = TAlignment::taLeftJustify;

            s.Head(64.5, Nip2Parts.Printed("D.").c_str());
            s.SubHead(69.5, Nip2Parts.Printed("D.1.").c_str());
            s.Note(74, 3.5, "Należy podać liczbę dołączonych formularzy.");
            s.Row(g.Y(106), {Count(g, 106), Count(g, 107), Count(g, 108).From(100), Count(g, 109)});
            // The heading of D.2 in the two lines the sheet breaks it into.
            const std::string d2 = Nip2Parts.Printed("D.2.");
            s.SubHead(89.5, d2.substr(0, d2.find('\n')).c_str());
            s.SubHead(94, d2.substr(d2.find('\n') + 1).c_str());
            s.Note(98.5, 8,
                   "Do zgłoszenia identyfikacyjnego należy dołączyć dokumenty potwierdzające dane w nim "
                   "zawarte, "
                   "a do zgłoszenia aktualizacyjnego - dokumenty potwierdzające zmianę danych.",
                   7);
            s.Row(145, {Frame(18, g, 110)}, 38.5);
            // The documents' squares in two columns, a label the sheet breaks going on below it.
            constexpr LegalForm Documents[] = {{23, 120},  {23, 125},    {23, 130},    {23, 138},
                                               {109, 120}, {109, 125.5}, {109, 134.5}, {109, 143.5}};
            for (int i = 0; i < 8; ++i) {
                const LegalForm& d = Documents[i];
                s.CaptionedSquare(d.Y, g, 110, i + 1, d.X, d.X < 100 ? 80 : 86, d.X < 100 ? 107.5 : 0);
            }

            s.Head(149.5, Nip2Parts.Printed("E.").c_str());
            s.Note(154.5, 10, "Należy podać dane osób upoważnionych do reprezentowania składającego.", 7);
            s.Row(g.Y(112), {Frame(18, g, 111), Date(g, 112).From(128)}, 17);
            s.Row(g.Y(113), {Text(g, 113), Text(g, 114)}, RowH, 128);
            s.BlockNumber(187, "1");
            s.Row(195.5, {Cells(g, 116, 10).NoDashes()}, RowH, 128);
            s.Row(195.5, {Frame(128, g, 115).From(128)}, 17.5);
            s.Row(g.Y(117), {Text(g, 117), Text(g, 118)}, RowH, 128);
            s.BlockNumber(204, "2");
            s.Row(212.5, {Cells(g, 120, 10).NoDashes()}, RowH, 128);
            s.Row(212.5, {Frame(128, g, 119).From(128)}, 17);

            s.Head(217, Nip2Parts.Printed("F.").c_str());
            s.Row(238, {Office(15, g, 121)}, 20);
            s.Row(251.5, {Office(15, g, 122), Office(100, g, 123)}, 9);
            s.Row(261, {Office(15, g, 124), Office(75, g, 125), Office(128, g, 126)}, 9);
        });
    }>();
}
