#include "Nip3EdSheet.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace nip3edsheet {

namespace {

// The lowest the foot of a page stands on the band, which lies 5 mm below the sheet's top:
// its letters end 5 mm above the sheet's bottom edge, inside what printers print.
constexpr double LowestFoot = 288.4;

// The boxes whose captions keep one size with their words and their row: every captioned box.
bool Captioned(const PageComponent& c) {
    return c.Kind == PartKind::TextBox && !c.Caption.isEmpty();
}

int CaptionPt(const PageComponent& c) {
    return c.CaptionSize > 0 ? c.CaptionSize : 7;
}

// The words of a caption, its number aside: "40. Kraj" and "27. Kraj" are "Kraj".
QString CaptionWords(const QString& caption) {
    static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s+"));
    return QString(caption).remove(number).simplified();
}

// The captions of the pages of a form, each by its words and its row (its page, top and
// height: the boxes a row lays side by side), lowered until every caption takes the size of
// the smallest of its words and of its row.
void OneCaptionSize(std::vector<PageDescription>& pages) {
    struct Caption {
        PageComponent* Part;
        QString Words;
        std::tuple<std::size_t, long, long> Row;
    };
    std::vector<Caption> captions;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (PageComponent& c : pages[p].Components)
            if (Captioned(c))
                captions.push_back({&c,
                                    CaptionWords(c.Caption),
                                    {p, std::lround(c.Place.Top * 100), std::lround(c.Place.Height * 100)}});
    for (bool lowered = true; lowered;) {
        std::map<QString, int> byWords;
        std::map<std::tuple<std::size_t, long, long>, int> byRow;
        const auto least = [](auto& sizes, const auto& key, int pt) {
            const auto it = sizes.try_emplace(key, pt).first;
            it->second = std::min(it->second, pt);
        };
        for (const Caption& c : captions) {
            least(byWords, c.Words, CaptionPt(*c.Part));
            least(byRow, c.Row, CaptionPt(*c.Part));
        }
        lowered = false;
        for (const Caption& c : captions)
            if (const int pt = std::min(byWords[c.Words], byRow[c.Row]); pt < CaptionPt(*c.Part)) {
                c.Part->CaptionSize = pt;
                lowered = true;
            }
    }
}

// The form's reference at the foot of the band's left edge.
void Reference(BoundSheet& w) {
    w.Label(0, std::min(w.Page.BandHeight, LowestFoot) - 5, 40, 4, w.Words.Fixed("reference"), 7, true);
}

// The footer drawn with labels: the symbol (bold), the edition in brackets, the page and "/"
// with the page count.
void Foot(BoundSheet& w, const Form& form, int pageNo) {
    const double y = std::min(w.Page.BandHeight, LowestFoot) - 6;
    const QString sym = w.Words.Fixed("symbol");
    const double symW = 2.6 * static_cast<double>(sym.size()) + 2;
    double x = w.BandW - 16 - 7 - symW;
    w.Label(x, y, symW, 5.5, sym, 11, true);
    x += symW;
    w.Label(x, y + 1.5, 7, 3.5, EditionMark(QLatin1String(form.Version)), 7);
    x += 7;
    w.Label(x + 2, y, 5, 5.5, QString::number(pageNo), 11, true);
    w.Label(x + 7, y + 1.5, 7, 3.5, QStringLiteral("/%1").arg(form.Pages), 7);
}

// Section A of the main forms: the form's purpose (4, in `purposes` squares), the tax
// office (5), the change of office (6, in two squares) and the earlier office (7).
void PurposeSection(BoundSheet& w, int purposes) {
    Head(w, "QRLabel22", "A.");
    w.FitRow({w.SquaresBox(4, purposes, "BoxA")});
    w.FitRow({w.TextBox(5, Plain, "FUrzad")});
    w.FitRow({w.SquaresBox(6, 2, "Box5")});
    w.FitRow({w.TextBox(7)});
}

} // namespace

Form::Form(const NipSheet& d, std::span<const PagePlan> plans, bool attachment)
    : Sheet{d.Form.Points, d.Form.Captions, d.Form.Headings, d.Boxes, 3, d.Form.Texts}, Version(d.Version),
      Plans(plans), Pages(static_cast<int>(plans.size())), Attachment(attachment) {}

PageDescription Form::Page(int n) const {
    std::vector<PageDescription> pages;
    for (const PagePlan& plan : Plans) {
        pages.push_back(
            sheet::NewPage(sheet::Utf8(Sheet.Texts.Printed("symbol")), plan.Margins, 190, plan.BandH));
        BoundSheet w(pages.back(), Sheet);
        w.KeepDataFonts = Attachment;
        plan.Write(w, *this);
        const int pageNo = static_cast<int>(pages.size());
        if (pageNo == 1)
            Reference(w);
        if (!w.Page.Footer)
            Foot(w, *this, pageNo);
    }
    OneCaptionSize(pages);
    return std::move(pages.at(static_cast<std::size_t>(n - 1)));
}

void Head(BoundSheet& w, const char* name, const char* part, double h) {
    w.HeadAbove(name, w.Words.Heading(part), h);
}

void Continued(BoundSheet& w, const char* name, const char* part) {
    w.HeadAbove(name, w.Words.Heading(part) + w.Words.Fixed("continued"));
}

std::string Mark(int n, int sub) {
    return "B." + std::to_string(n) + "." + (sub ? std::to_string(sub) + "." : "");
}

void Footnotes(BoundSheet& w) {
    w.NoteAcross(w.Words.Fixed("footnotes"));
}

void Signer(BoundSheet& w, int imie) {
    w.NoteAcross(w.Words.Fixed("statement"));
    w.FitRow({w.TextBox(imie), w.TextBox(imie + 1)});
    w.FitRow({w.DateBox(imie + 2)});
    w.FitRow({BoundSheet::EmptyBox(0, w.Words(imie + 3))}, 10);
}

void OfficeNotes(BoundSheet& w, int first, const OfficeNames& names, double notesH) {
    const auto grey = [&](int i, double width) { return w.OfficeBox(first + i, width, names[i]); };
    const auto date = [&](int i, double width, int cells) {
        return w.OfficeDate(first + i, width, names[i], names[cells]);
    };
    w.FitRow({grey(0, 0)}, notesH);
    w.FitRow({grey(1, 63), date(2, 63, 8), grey(3, 0)});
    w.FitRow({grey(4, 95), grey(5, 0)});
    w.FitRow({date(6, 95, 9), grey(7, 0)});
}

void SignOff(BoundSheet& w, int imie, const char* cName, const char* dName) {
    Head(w, cName, "C.");
    Signer(w, imie);
    Head(w, dName, "D.");
    const QByteArray office = sheet::Field(imie + 4).toLatin1();
    w.FitRow({w.OfficeBox(imie + 4, 0, office.constData())}, 10);
}

void MainFormOpening(BoundSheet& w, const Form& form, int purposes) {
    Title(w, form, "Box", 14);
    PurposeSection(w, purposes);
    Head(w, "QRLabel41", "B.");
    Head(w, "QRLabel42", "B.1.", 4.5);
}

void PersonRows(BoundSheet& w, const std::array<const char*, 4>& names, unsigned document) {
    w.FitRow({w.CellsBox(8, 11), w.TextBox(9, Plain, "FNazwisko")});
    w.FitRow({w.TextBox(10, Plain, "FImie1"), w.TextBox(11, Plain, names[0])});
    w.FitRow({w.TextBox(12, Plain, names[1]), w.TextBox(13, Plain, names[2])});
    w.FitRow({w.DateBox(14, names[3]), w.TextBox(15)});
    w.FitRow({w.SquaresBox(16, 2, "BoxB1"), w.TextBox(17)});
    w.FitRow({w.TextBox(18), w.TextBox(19, document)});
    w.FitRow({w.TextBox(20)});
}

void Address(BoundSheet& w, int first, unsigned codeFlags, unsigned townFlags, bool centred,
             unsigned postFlags, std::vector<Item> extra) {
    const unsigned middle = centred ? Centred : Plain;
    const auto part = [&](int k, unsigned flags = Plain) { return w.TextBox(first + k, flags); };
    w.FitRow({part(0), part(1), part(2)});
    w.FitRow({part(3), part(4), part(5, middle), part(6, middle)});
    w.FitRow({part(7, townFlags), part(8, codeFlags), part(9, postFlags)});
    std::vector<Item> last = {part(10, Stored), part(11, Stored)};
    for (Item& item : extra)
        last.push_back(std::move(item));
    w.FitRow(std::move(last));
}

void PlaceOfBusiness(BoundSheet& w, int reason, unsigned codeFlags) {
    w.FitRow({w.SquaresBox(reason, 2)});
    Address(w, reason + 1, codeFlags);
}

void ForeignNumbers(BoundSheet& w, std::initializer_list<int> numbers, unsigned numberFlags) {
    for (const int kraj : numbers)
        w.FitRow({w.TextBox(kraj), w.SquaresBox(kraj + 1, 2), w.TextBox(kraj + 2, numberFlags)});
}

void Account(BoundSheet& w, int bank, unsigned numberFlags) {
    const int k = bank + 3;
    w.FitRow({w.TextBox(bank), w.TextBox(bank + 1, numberFlags)});
    w.FitRow({w.TextBox(bank + 2),
              BoundSheet::ChoicesBox(
                  w.Words(k), {{QStringLiteral("P%1_1").arg(k), {}, w.Record(k, 1), sheet::Field(k)}})});
}

void Title(BoundSheet& w, const Form& form, const char* basisName, double basisH) {
    // The NIP's box and the office's boxes of the document's number and status beside it.
    const double head = w.Y, bottom = w.Bottom(1);
    const double h = bottom - head;
    const QString number = w.Words.Fixed("number"), status = w.Words.Fixed("status");
    w.Box(0, head, 95, h, w.Words(1));
    w.CombIn(w.NipBox(1, "FNIP"), 0, head, 95, h);
    w.Box(95, head, 50, h, form.Attachment ? number : sheet::Numbered(2, number))
        .Named(QStringLiteral("Box2"))
        .Shade();
    w.Box(145, head, w.BandW - 145, h, form.Attachment ? status : sheet::Numbered(3, status))
        .Named(QStringLiteral("Box3"))
        .Shade();
    w.Y = bottom;

    const double top = w.Y + 1;
    w.Label(0, top, 40, 9, w.Words.Fixed("symbol"), 18, true);
    double y = top;
    for (const QString& line : w.Words.Fixed("title").split(QLatin1Char('\n'))) {
        w.Label(42, y, w.BandW - 42, 4.5, line, 10, true);
        y += 4.5;
    }
    w.Y = std::max(top + 10, y) + 1;
    w.MemoBox(0, w.Y, w.BandW, basisH, w.Words.Fixed("act") + QLatin1Char('\n') + w.Words.Fixed("basis"))
        .Named(QString::fromLatin1(basisName))
        .Shade();
    w.Y += basisH;
}

} // namespace nip3edsheet
