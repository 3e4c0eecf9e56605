// The report components drawn on a canvas of fixed metrics (RecordingCanvas.h): 10 pixels
// to the millimetre, characters as wide as the font's points, lines twice as high. Every
// component is placed at (1 mm, 2 mm) on a band whose corner is at (0, 0).

#include "reports/QRPit.h"

#include "RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/CutValues.h"
#include "reports/Report.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

template <class C> std::unique_ptr<C> Placed(double width, double height) {
    auto c = std::make_unique<C>();
    c->Size = {1, 2, width, height};
    return c;
}

std::unique_ptr<RecordingCanvas> Printed(TQRPrintable& c) {
    auto canvas = std::make_unique<RecordingCanvas>();
    c.Print(*canvas, 0, 0);
    return canvas;
}

// The x of every written character, blanks included.
std::vector<std::pair<QString, int>> Cells(const RecordingCanvas& canvas) {
    std::vector<std::pair<QString, int>> out;
    for (const DrawnText& t : canvas.Texts)
        out.emplace_back(t.Text, t.X);
    return out;
}

const QString Nbsp = QString(QChar(0x00A0));

} // namespace

TEST(QRPitCombs, CharactersAreCentredInTheirCells) {
    // Month: 110 px in 2 cells of 55; a character 11 px wide sits at 22 px into its cell.
    auto month = Placed<TQRMonth>(11, 5);
    month->SetMonth(7);
    EXPECT_EQ(Cells(*Printed(*month)), (std::vector<std::pair<QString, int>>{{"0", 32}, {"7", 87}}));

    // Date: 480 px, a unit of 26 px; groups of 2, 2 and 4 cells of 52 px, one unit apart.
    auto date = Placed<TQRDate>(48, 5);
    date->Date = QDate(2006, 3, 5);
    const std::vector<std::pair<QString, int>> dateCells = {{"0", 30},  {"5", 82},  {"0", 160}, {"3", 212},
                                                            {"2", 290}, {"0", 342}, {"0", 394}, {"6", 446}};
    EXPECT_EQ(Cells(*Printed(*date)), dateCells);

    // Three characters in a row of two cells, and a NIP of 14 characters in its 13: the
    // text is cut at the last cell, nothing is written past the comb's frame.
    auto plotek = Placed<TQRPlotek>(10, 5);
    plotek->SetIlosc(2);
    plotek->Text = QStringLiteral("ABC");
    EXPECT_EQ(Cells(*Printed(*plotek)), (std::vector<std::pair<QString, int>>{{"A", 29}, {"B", 79}}));
    auto nip = Placed<TQRNIP>(65, 5);
    nip->NIP = QStringLiteral("123-456-78-190");
    const auto nipCells = Cells(*Printed(*nip));
    ASSERT_EQ(nipCells.size(), 13U);
    EXPECT_EQ(nipCells.back().first, QStringLiteral("9"));
}

TEST(QRPitCombs, TextOfEachComb) {
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<TQRPrintable>()> Make;
        QStringList Written;
    };
    const auto month = [](int m, bool printZero) {
        return [=] {
            auto c = Placed<TQRMonth>(11, 5);
            c->PrintZero = printZero;
            c->SetMonth(m);
            return c;
        };
    };
    // The years are copied: a lambda keeping an initializer list would keep a dangling view.
    const auto year = [](std::initializer_list<int> list) {
        return [writes = std::vector<int>(list)] {
            auto c = Placed<TQRYear>(22, 5);
            for (int y : writes)
                c->SetYear(y);
            return c;
        };
    };
    const auto nip = [](const char* text) {
        return [=] {
            auto c = Placed<TQRNIP>(65, 5);
            c->NIP = QString::fromLatin1(text);
            return c;
        };
    };
    const Case cases[] = {
        {"month 0 printed", month(0, true), {"0", "0"}},
        {"month 0 not printed", month(0, false), {}},
        {"month 100 ignored",
         [] {
             auto c = Placed<TQRMonth>(11, 5);
             c->SetMonth(12);
             c->SetMonth(100);
             return c;
         },
         {"1", "2"}},
        {"year limits taken", year({1901, 2099}), {"2", "0", "9", "9"}},
        {"year 1900 ignored", year({2006, 1900}), {"2", "0", "0", "6"}},
        {"year 2100 and 1 ignored", year({1901, 2100, 1}), {"1", "9", "0", "1"}},
        {"year 0 empty", year({0}), {}},
        {"date 0 empty", [] { return Placed<TQRDate>(48, 5); }, {}},
        {"NIP with dashes",
         nip("526-000-12-46"),
         {"5", "2", "6", "-", "0", "0", "0", "-", "1", "2", "-", "4", "6"}},
        {"NIP without dashes", nip("5260001246"), {"5", "2", "6", "0", "0", "0", "1", "2", "4", "6"}},
    };
    for (const Case& c : cases) {
        auto component = c.Make();
        EXPECT_EQ(Printed(*component)->Written(), c.Written) << c.Name;
    }
}

TEST(QRPitCombs, ANipWithoutDashesFillsTenOfThirteenCells) {
    auto nip = Placed<TQRNIP>(65, 5);
    nip->NIP = QStringLiteral("5260001246");
    const auto canvas = Printed(*nip);
    // 13 ticks and the base line, whatever the text.
    EXPECT_EQ(canvas->Lines.size(), 15u);
    EXPECT_EQ(canvas->Texts.back().X, 10 + 9 * 50 + (50 - 11) / 2);
}

TEST(QRPitCombs, CharactersTooLargeForTheCellsAreSetAtTheLargestSizeThatFits) {
    // Characters as wide as the font's points, lines twice as high; a character keeps a pen's
    // width and a pixel clear of the ticks on either side.
    struct Case {
        const char* Name;
        double Width, Height; // mm
        int Font;
        int Size; // the size written
    };
    const Case cases[] = {
        {"fits at its size", 22, 5, 15, 15},
        // 20 px high: the line of 11 points needs 22.
        {"too low", 22, 2, 11, 10},
        // Cells of 12 px: 8 points and 2 px either side.
        {"too narrow", 4.8, 5, 15, 8},
        // Cells of 5 px take no character at all: written at the smallest size all the same.
        {"too small for any size", 2, 5, 15, 6},
    };
    for (const Case& c : cases) {
        auto year = Placed<TQRYear>(c.Width, c.Height);
        year->Font.Size = c.Font;
        year->SetYear(2006);
        const auto canvas = Printed(*year);
        EXPECT_EQ(canvas->Written(), QStringList({"2", "0", "0", "6"})) << c.Name;
        for (const DrawnText& t : canvas->Texts)
            EXPECT_EQ(t.Font.Size, c.Size) << c.Name;
        EXPECT_EQ(canvas->Lines.size(), 6u) << c.Name;
    }
    // A date's cells are fitted alike.
    auto date = Placed<TQRDate>(48, 2);
    date->Font.Size = 15;
    date->Date = QDate(2006, 3, 5);
    const auto canvas = Printed(*date);
    ASSERT_EQ(canvas->Written().join(QString()), QStringLiteral("05032006"));
    EXPECT_EQ(canvas->Texts.front().Font.Size, 10);
}

TEST(QRPitCombs, AWideCharacterNeverStartsLeftOfTheCanvas) {
    auto month = Placed<TQRMonth>(1, 5);
    month->Size.Left = 0;
    month->Font.Size = 40;
    month->Size.Height = 9;
    month->SetMonth(5);
    const auto canvas = Printed(*month);
    ASSERT_FALSE(canvas->Texts.empty());
    for (const DrawnText& t : canvas->Texts)
        EXPECT_GE(t.X, 0);
}

TEST(QRPitComponents, NothingIsDrawnOutsideTheFinalPass) {
    TQRCurrBox box;
    TQRPitFooter footer;
    TQRCheckBox check;
    for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{&box, &footer, &check}) {
        RecordingCanvas canvas;
        canvas.FinalPass = false;
        c->Print(canvas, 0, 0);
        EXPECT_TRUE(canvas.Texts.empty() && canvas.Lines.empty() && canvas.Rects.empty());
    }
}

TEST(QRPitBoxes, AmountTexts) {
    struct Case {
        const char* Name;
        Currency Value;
        bool IntValue, PrintZL, PrintZero;
        QString Text;
    };
    const Case cases[] = {
        {"two decimals", Currency::FromGrosze(123450), false, false, true, "1" + Nbsp + "234,50"},
        {"whole zloty, rounded", Currency::FromGrosze(123450), true, false, true, "1" + Nbsp + "235"},
        {"zero printed", Currency(), true, false, true, "0"},
        {"zero not printed", Currency(), true, false, false, ""},
        {"a non-zero amount is printed anyway", Currency::FromZloty(5), true, false, false, "5"},
        {"zloty and grosze, zloty not rounded up", Currency::FromGrosze(1250), false, true, true,
         "12 zł, 50 gr"},
    };
    for (const Case& c : cases) {
        auto box = Placed<TQRCurrBox>(40, 9);
        box->Caption = QStringLiteral("20.");
        box->Value = c.Value;
        box->IntValue = c.IntValue;
        box->PrintZL = c.PrintZL;
        box->PrintZero = c.PrintZero;
        QStringList expected = {"20."};
        if (!c.Text.isEmpty())
            expected << c.Text;
        EXPECT_EQ(Printed(*box)->Written(), expected) << c.Name;
    }
    struct IntCase {
        Currency Value;
        bool PrintZero;
        QString Text;
    };
    for (const IntCase& c : {IntCase{Currency::FromZloty(12), true, "12 zł"},
                             IntCase{Currency(), true, "0 zł"}, IntCase{Currency(), false, ""}}) {
        auto box = Placed<TQRIntBox>(40, 9);
        box->PrintZL = true;
        box->Value = c.Value;
        box->PrintZero = c.PrintZero;
        EXPECT_EQ(Printed(*box)->Written(), c.Text.isEmpty() ? QStringList() : QStringList{c.Text})
            << c.Text.toStdString();
    }
}

// One rule for every kind of value box: an amount the user never entered (0, not asked
// for by the record) writes nothing, not even its unit; a zero the record asks for is
// written with its unit; a value with its unit.
TEST(QRPitBoxes, EmptyZeroAndValueByKindOfBox) {
    struct Case {
        const char* Kind;
        std::function<QString(Currency, bool)> Text;
        QString Zero, Value; // of 0 asked for, of 1 234,50
    };
    const auto curr = [](bool intValue, bool zl) {
        return [=](Currency v, bool printZero) {
            TQRCurrBox box;
            box.Value = v;
            box.IntValue = intValue;
            box.PrintZL = zl;
            box.PrintZero = printZero;
            return box.ValueText();
        };
    };
    const auto whole = [](bool zl) {
        return [=](Currency v, bool printZero) {
            TQRIntBox box;
            box.Value = v;
            box.PrintZL = zl;
            box.PrintZero = printZero;
            return box.ValueText();
        };
    };
    const Case cases[] = {
        {"amount", curr(false, false), "0,00", "1" + Nbsp + "234,50"},
        {"amount in whole zloty", curr(true, false), "0", "1" + Nbsp + "235"},
        {"zloty and grosze", curr(false, true), "0 zł, 00 gr", "1" + Nbsp + "234 zł, 50 gr"},
        {"whole zloty", whole(false), "0", "1" + Nbsp + "235"},
        {"whole zloty with the unit", whole(true), "0 zł", "1" + Nbsp + "235 zł"},
        {"percent",
         [](Currency v, bool printZero) {
             return ValueWithUnit(v, printZero, FormatAmount(v), QStringLiteral(" % "));
         },
         "0,00 % ", "1" + Nbsp + "234,50 % "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Text(Currency(), false), QString()) << c.Kind << ": never entered";
        EXPECT_EQ(c.Text(Currency(), true), c.Zero) << c.Kind << ": zero asked for";
        EXPECT_EQ(c.Text(Currency::FromGrosze(123450), false), c.Value) << c.Kind;
        EXPECT_EQ(c.Text(Currency::FromGrosze(123450), true), c.Value) << c.Kind;
    }
}

TEST(QRPitBoxes, ValuesAreInsetByTheCaptionFontsCharacters) {
    // Box 1..41 mm = 10..410 px, 20..110 px high; caption font 7: 'M' 7 px, two blanks 14.
    auto box = Placed<TQRTextBox>(40, 9);
    box->Caption = QStringLiteral("6. Urząd");
    box->Text = QStringLiteral("ABC"); // 36 px in the value font (12)
    // The value's cell ends 0.4 mm (4 px) above the bottom frame line (row 109).
    const int valueY = 110 - 1 - 4 - 24;
    struct Case {
        TAlignment Align;
        int X;
    };
    for (const Case& c :
         {Case{TAlignment::taLeftJustify, 10 + 7}, Case{TAlignment::taRightJustify, 410 - 36 - 14},
          Case{TAlignment::taCenter, 10 + (400 - 36) / 2}}) {
        box->TextAlignment = c.Align;
        const auto canvas = Printed(*box);
        const DrawnText* value = canvas->Find(QStringLiteral("ABC"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->X, c.X);
        EXPECT_EQ(value->Y, valueY);
        // The caption: one 'M' in, a sixth of its line height and the pen's width down.
        const DrawnText* caption = canvas->Find(QStringLiteral("6. Urząd"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->X, 17);
        EXPECT_EQ(caption->Y, 20 + 14 / 6 + 1);
        EXPECT_EQ(caption->Font.Size, 7);
    }
    // Amounts: right-aligned one 'M' (an amount box) or one blank of the value font (a
    // whole-number box) from the right frame, on the same line as the texts.
    auto amount = Placed<TQRCurrBox>(40, 9);
    amount->IntValue = true;
    amount->Value = Currency::FromZloty(120);
    auto whole = Placed<TQRIntBox>(40, 9);
    whole->Value = Currency::FromZloty(120);
    for (const auto& [printed, x] :
         {std::pair<TQRPrintable*, int>{amount.get(), 410 - 36 - 7}, {whole.get(), 410 - 36 - 12}}) {
        const auto canvas = Printed(*printed);
        const DrawnText* value = canvas->Find(QStringLiteral("120"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->X, x);
        EXPECT_EQ(value->Y, valueY);
    }
}

TEST(QRPitBoxes, AValueTooWideShrinksThenBreaksThenIsCut) {
    // Caption "9." (font 7): 3 px down, 14 px high, so the value's lines begin at 37 px
    // below a box top of 20 px; the insets are 7 px; the last line ends 5 px above the box's
    // bottom edge (the frame line and 0.4 mm).
    const QString words = QStringLiteral("PRZEDSIEBIORSTWO HANDLOWO USLUGOWE SPOLKA Z O O");   // 47
    const QString name80 = words + QStringLiteral(" ODDZIAL W KRAKOWIE ULICA DLUGA DZIESIEC"); // 87
    struct Case {
        const char* Name;
        double Width, Height; // mm
        QString Text;
        TAlignment Align;
        int Lines;
        int Size;
        int Shown; // the value's first characters that reach the paper; -1: all of it
    };
    const Case cases[] = {
        {"fits at its size", 60, 9, words, TAlignment::taLeftJustify, 1, 12, -1},
        // 47 characters in 386 px: 8 points is the largest size that fits.
        {"shrinks a point at a time", 40, 9, words, TAlignment::taLeftJustify, 1, 8, -1},
        {"shrinks, right-justified", 40, 9, words, TAlignment::taRightJustify, 1, 8, -1},
        // 87 characters do not fit 386 px even at 6 points; a box 15 mm high takes two
        // lines at 8 points (47 and 39 characters), the largest size where the rest fits.
        {"two lines in a high box", 40, 15, name80, TAlignment::taLeftJustify, 2, 8, -1},
        {"two lines centred", 40, 15, name80, TAlignment::taCenter, 2, 8, -1},
        // 9 mm leaves 68 px below the caption: two lines of 6 points (31 characters in 186
        // px), the first broken at its last blank after 25 characters, the second cut after
        // "ODDZIAL W": the value's first 57 characters, blanks counted.
        {"two lines cut in a low box", 20, 9, name80, TAlignment::taLeftJustify, 2, 6, 57},
        // 4.5 mm leaves room for one line only: one line cut, 31 characters.
        {"one line cut in a very low box", 20, 4.5, name80, TAlignment::taLeftJustify, 1, 6, 31},
        {"a word longer than the box", 10, 9, QString(40, QLatin1Char('W')), TAlignment::taLeftJustify, 2, 6,
         28},
    };
    for (const Case& c : cases) {
        auto box = Placed<TQRTextBox>(c.Width, c.Height);
        box->Caption = QStringLiteral("9.");
        box->TextAlignment = c.Align;
        box->Text = c.Text;
        box->Pole = 9;
        const CutValues cuts;
        const auto canvas = Printed(*box);
        std::vector<DrawnText> lines;
        for (const DrawnText& t : canvas->Texts)
            if (t.Text != box->Caption)
                lines.push_back(t);
        ASSERT_EQ(static_cast<int>(lines.size()), c.Lines) << c.Name;
        const int left = 10, right = 10 + static_cast<int>(c.Width * 10), top = 20;
        const int bottom = 20 + static_cast<int>(c.Height * 10);
        QStringList written;
        for (const DrawnText& t : lines) {
            EXPECT_EQ(t.Font.Size, c.Size) << c.Name;
            const int w = static_cast<int>(t.Text.size()) * t.Font.Size;
            EXPECT_GE(t.X, left + 7) << c.Name;
            EXPECT_LE(t.X + w, right - 7) << c.Name;
            EXPECT_GT(t.Y, top) << c.Name;
            EXPECT_LE(t.Y + 2 * t.Font.Size, bottom - 5) << c.Name;
            if (c.Lines == 2) {
                EXPECT_GE(t.Y, top + 3 + 14) << c.Name << ": under the caption";
            }
            written << t.Text;
        }
        if (c.Lines == 2) {
            EXPECT_EQ(lines[1].Y, lines[0].Y + 2 * c.Size) << c.Name;
        }
        const QString joined = written.join(QLatin1Char(' '));
        if (c.Shown < 0) {
            EXPECT_EQ(joined, c.Text) << c.Name;
            EXPECT_TRUE(cuts.Values().empty()) << c.Name;
        } else {
            // The beginning of the text, cut at the box, and the cut noted with the box's position.
            EXPECT_EQ(written.join(QString()).remove(QLatin1Char(' ')),
                      c.Text.left(c.Shown).remove(QLatin1Char(' ')))
                << c.Name << ": " << joined.toStdString();
            EXPECT_EQ(cuts.Values(), (std::vector<CutValue>{{9, c.Shown, static_cast<int>(c.Text.size())}}))
                << c.Name;
        }
    }
    // An amount keeps whole digits on one line at a smaller size where it can.
    auto amount = Placed<TQRCurrBox>(20, 9); // 186 px
    amount->IntValue = true;
    amount->Value = Currency::FromZloty(1234567890123);
    const auto canvas = Printed(*amount);
    ASSERT_EQ(canvas->Texts.size(), 1u);
    EXPECT_EQ(canvas->Texts[0].Font.Size, 10); // 17 characters in 186 px
    EXPECT_EQ(canvas->Texts[0].X, 210 - 7 - 170);
}

TEST(QRPitBoxes, AValueInALargePrintFontStaysClearOfTheCaption) {
    // A box 5 mm high: the caption "9." (7 points, 14 px from 3 px down) leaves 28 px below
    // it, the line of 15 points is 30 px high. Left-justified, the value would stand beside
    // the caption: it is set a point smaller, under it. An amount right-justified far from
    // the caption rises beside it at its own size.
    auto text = Placed<TQRTextBox>(60, 5);
    text->Caption = QStringLiteral("9.");
    text->Font.Size = 15;
    text->Text = QStringLiteral("ABC");
    const auto written = Printed(*text);
    const DrawnText* value = written->Find(QStringLiteral("ABC"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Font.Size, 14);
    EXPECT_EQ(value->Y, 20 + 3 + 14);

    auto amount = Placed<TQRCurrBox>(60, 5);
    amount->Caption = QStringLiteral("9.");
    amount->Font.Size = 15;
    amount->Value = Currency::FromZloty(1);
    const auto drawn = Printed(*amount);
    const DrawnText* number = drawn->Find(QStringLiteral("1,00"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Font.Size, 15);
    EXPECT_EQ(number->Y, 65 - 30);
}

TEST(QRPitBoxes, ACaptionBrokenWithinItsWidthKeepsTheValueClearOfEveryLine) {
    // A box 5 mm high whose caption ends within 10 mm of its left edge: 93 px after the 'M'
    // inset, so "9. Kwartal miesiac rok" (7 points) takes two lines, from 3 px and 17 px down.
    // The value's room begins under the second line (51 px), 65 px is its bottom: a text
    // left-justified under the caption is set at 7 points; an amount right-justified, far
    // from the caption's lines, rises beside them at its own size.
    struct Case {
        const char* Name;
        std::unique_ptr<TQRCustomBox> Box;
        QString Value;
        int Size, Y;
    };
    auto text = Placed<TQRTextBox>(60, 5);
    text->Text = QStringLiteral("ABC");
    auto amount = Placed<TQRCurrBox>(60, 5);
    amount->Value = Currency::FromZloty(1);
    Case cases[] = {{"text under the caption", std::move(text), QStringLiteral("ABC"), 7, 51},
                    {"amount beside the caption", std::move(amount), QStringLiteral("1,00"), 12, 65 - 24}};
    for (Case& c : cases) {
        c.Box->Caption = QStringLiteral("9. Kwartal miesiac rok");
        c.Box->CaptionWidth = 10;
        const auto canvas = Printed(*c.Box);
        const DrawnText* first = canvas->Find(QStringLiteral("9. Kwartal"));
        const DrawnText* second = canvas->Find(QStringLiteral("miesiac rok"));
        ASSERT_TRUE(first && second) << c.Name;
        for (const DrawnText* line : {first, second}) {
            EXPECT_EQ(line->X, 17) << c.Name;
            EXPECT_LE(line->X + line->Text.size() * 7, 110) << c.Name << ": within 10 mm of the box's edge";
        }
        EXPECT_EQ(first->Y, 23) << c.Name;
        EXPECT_EQ(second->Y, 23 + 14) << c.Name;
        const DrawnText* value = canvas->Find(c.Value);
        ASSERT_NE(value, nullptr) << c.Name;
        EXPECT_EQ(value->Font.Size, c.Size) << c.Name;
        EXPECT_EQ(value->Y, c.Y) << c.Name;
    }
}

TEST(QRPitComponents, TextsAreWrittenOnAClearBrushAndFillsComeFirst) {
    // Every kind of component, each filled with a colour of its own where it has one.
    auto box = Placed<TQRTextBox>(40, 9);
    box->Caption = QStringLiteral("6.");
    box->Text = QStringLiteral("URZAD");
    box->Brush.Color = Qt::gray;
    auto amount = Placed<TQRCurrBox>(40, 9);
    amount->Caption = QStringLiteral("20.");
    auto whole = Placed<TQRIntBox>(40, 9);
    auto cell = Placed<TQRCell>(40, 9);
    cell->Caption = QStringLiteral("Podatek");
    cell->Brush.Color = Qt::gray;
    auto memoBox = Placed<TQRMemoBox>(40, 9);
    memoBox->Lines = QStringList{"Podstawa"};
    auto footer = Placed<TQRPitFooter>(38, 6);
    auto month = Placed<TQRMonth>(11, 5);
    auto label = Placed<TQRLabel>(40, 5);
    label->Caption = QStringLiteral("A. MIEJSCE");
    label->Color = Qt::gray;
    auto memo = Placed<TQRMemo>(40, 9);
    memo->Lines = QStringLiteral("Objasnienie");
    auto shape = Placed<TQRShape>(40, 9);
    shape->Brush.Color = Qt::gray;
    auto check = Placed<TQRCheckBox>(3, 3);
    check->Checked = true;
    const std::initializer_list<TQRPrintable*> all = {box.get(),     amount.get(), whole.get(), cell.get(),
                                                      memoBox.get(), footer.get(), month.get(), label.get(),
                                                      memo.get(),    shape.get(),  check.get()};
    for (TQRPrintable* c : all) {
        const auto canvas = Printed(*c);
        for (const DrawnText& t : canvas->Texts)
            EXPECT_TRUE(t.Brush.Clear) << t.Text.toStdString();
        // A component's fill comes before its frame, and its frame is not filled again.
        int lastFill = 0, firstDrawing = 1 << 30;
        for (const DrawnRect& r : canvas->Rects) {
            if (r.Framed) {
                EXPECT_TRUE(r.Brush.Clear);
                firstDrawing = std::min(firstDrawing, r.Order);
            } else {
                lastFill = std::max(lastFill, r.Order);
            }
        }
        for (const DrawnText& t : canvas->Texts)
            firstDrawing = std::min(firstDrawing, t.Order);
        EXPECT_LT(lastFill, firstDrawing);
    }
}

TEST(QRPitComponents, APageFillsEverythingBeforeItDrawsAnyFrame) {
    // A box, a grey head right under it and a box under that: the head's fill must not
    // come after the upper box's bottom line.
    TQuickRep report;
    report.Margins = {0, 0, 0, 0};
    for (double top : {0.0, 14.0}) {
        auto box = std::make_unique<TQRTextBox>();
        box->Size = {0, top, 190, 9};
        box->Text = QStringLiteral("WARTOSC");
        report.Add(std::move(box));
    }
    auto head = std::make_unique<TQRLabel>();
    head->Size = {0, 9, 190, 5};
    head->Caption = QStringLiteral("B. DANE PODATNIKA");
    head->Color = Qt::gray;
    report.Add(std::move(head));
    RecordingCanvas canvas;
    report.PrintPage(canvas);
    int lastFill = 0, firstDrawing = 1 << 30, fills = 0;
    for (const DrawnRect& r : canvas.Rects) {
        if (r.Framed) {
            firstDrawing = std::min(firstDrawing, r.Order);
        } else {
            lastFill = std::max(lastFill, r.Order);
            ++fills;
        }
    }
    for (const DrawnText& t : canvas.Texts)
        firstDrawing = std::min(firstDrawing, t.Order);
    EXPECT_EQ(fills, 4); // the band, two boxes, the head
    EXPECT_LT(lastFill, firstDrawing);
}

TEST(QRPitBoxes, CheckSquareIsCrossedOnlyWhenChecked) {
    auto check = Placed<TQRCheckBox>(3, 3);
    EXPECT_EQ(Printed(*check)->Lines.size(), 0u);
    check->Checked = true;
    const auto canvas = Printed(*check);
    ASSERT_EQ(canvas->Lines.size(), 2u);
    EXPECT_EQ(canvas->Lines[0].X1, 10);
    EXPECT_EQ(canvas->Lines[0].Y2, 50);
    EXPECT_EQ(canvas->Rects.size(), 2u); // its white fill and its frame
}

TEST(QRPitBoxes, CellAndMemoBoxPlaceTheirTexts) {
    auto cell = Placed<TQRCell>(40, 9);
    cell->Font.Size = 10;
    cell->Caption = QStringLiteral("Razem"); // 50 x 20 px
    cell->HorAlignment = THAlignment::haCenter;
    cell->VertAlignment = TVAlignment::vaBottom;
    const auto cellCanvas = Printed(*cell);
    const DrawnText* caption = cellCanvas->Find(QStringLiteral("Razem"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->X, 10 + (400 - 50) / 2);
    EXPECT_EQ(caption->Y, 110 - 20 - 1);

    // A font 2 px high gives an inset of a quarter line 0: twice the pen's width instead.
    auto memo = Placed<TQRMemoBox>(40, 9);
    memo->Font.Size = 1;
    memo->Lines = QStringList{"a", "b"};
    const auto canvas = Printed(*memo);
    ASSERT_EQ(canvas->Texts.size(), 2u);
    EXPECT_EQ(canvas->Texts[0].X, 12);
    EXPECT_EQ(canvas->Texts[1].Y, 20 + 2 + 2);
}

TEST(QRPitFooter, SymbolEditionPageAndCount) {
    auto footer = Placed<TQRPitFooter>(38, 6);
    EXPECT_EQ(Printed(*footer)->Written(), (QStringList{"PIT-28", "1", "(9)", "/4"}));
    footer->SetFormularz(TFormularz::fmVat7);
    const auto canvas = Printed(*footer);
    EXPECT_EQ(canvas->Written(), (QStringList{"VAT-7", "1", "(9)", "/2"}));
    // The edition and the count in half the size plus one, on the bold texts' bottom line.
    const DrawnText* symbol = canvas->Find(QStringLiteral("VAT-7"));
    const DrawnText* version = canvas->Find(QStringLiteral("(9)"));
    EXPECT_TRUE(symbol->Font.Bold);
    EXPECT_EQ(version->Font.Size, 6);
    EXPECT_EQ(version->Y + 12, symbol->Y + 22);
    EXPECT_EQ(version->X, symbol->X + 6 * 11);
}

TEST(QRPitFooter, PageNumberFollowsTheFormsPages) {
    TQRPitFooter footer;
    footer.SetFormularz(TFormularz::fmPit5);
    footer.SetPageNo(4);
    footer.SetFormularz(TFormularz::fmVat7);
    EXPECT_EQ(footer.PageNo(), 2);
    footer.SetPageNo(3);
    EXPECT_EQ(footer.PageNo(), 2);
    footer.SetPageNo(0);
    EXPECT_EQ(footer.PageNo(), 2);
    footer.SetFormularz(TFormularz::fmVatRUE);
    EXPECT_EQ(footer.PageNo(), 1);
    footer.SetPageNo(2);
    EXPECT_EQ(footer.PageNo(), 1);
    EXPECT_EQ(FormularzSymbol(TFormularz::fmIft1), QStringLiteral("IFT-1/IFT-1R"));
    EXPECT_EQ(FormularzSymbol(TFormularz::fmVZM1B), QStringLiteral("VZM-1/B"));
}
