// One size for one kind of text throughout an edition: every page of every edition drawn on
// a recording canvas, and
// - the same caption words at one size: a position's caption, its number aside ("40. Kraj"
//   beside "27. Kraj"), is printed at one size wherever the edition's pages print it, so that
//   twin rows (an address, a bank account repeated) read alike;
// - the heads of one numbering level at one size: "B.5." beside "B.7.", "C.1." beside
//   "C.2.", the level read from the head's mark.
// A caption or head set smaller than its kind elsewhere on the form reads as of less weight,
// or as a fault of print.

#include "PageTesting.h"
#include "RecordingCanvas.h"
#include "records/CurrentRecords.h"
#include "support/CaseName.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The edition a page case belongs to: its name up to " page <n>".
std::string EditionOf(const std::string& caseName) {
    return caseName.substr(0, caseName.rfind(" page "));
}

std::vector<std::string> Editions() {
    std::vector<std::string> out;
    for (const PageCase& c : AllPageCases())
        if (const std::string e = EditionOf(c.Name); std::find(out.begin(), out.end(), e) == out.end())
            out.push_back(e);
    return out;
}

bool IsBox(PartKind k) {
    return k == PartKind::TextBox || k == PartKind::CurrBox || k == PartKind::IntBox || k == PartKind::Cell ||
           k == PartKind::MemoBox || k == PartKind::Shape;
}

// Where a text is printed, to name it in a failure.
struct Printed {
    std::string Page;
    QString Text;
};

// The texts of one kind, by what groups them (the caption's words, the head's level), each
// size with where it is printed.
using Groups = std::map<QString, std::map<int, std::vector<Printed>>>;

class CaptionSizesTest : public ::testing::TestWithParam<std::string> {
protected:
    // Every page of the edition drawn: each position's caption by its words, each head by
    // its level.
    void SetUp() override {
        static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+(.+)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression mark(QStringLiteral("^[A-Z](\\.\\d+)*\\.(\\s|$)"));
        for (const PageCase& c : AllPageCases()) {
            if (EditionOf(c.Name) != GetParam())
                continue;
            std::unique_ptr<TReportPage> page = c.Make();
            const PageDescription& d = page->Description();
            const auto& built = page->Report.Components();
            page->ReportBeforePrint();
            RecordingCanvas canvas;
            for (std::size_t i = 0; i < built.size() && i < d.Components.size(); ++i) {
                const PageComponent& part = d.Components[i];
                const std::size_t from = canvas.Texts.size();
                built[i]->PrintFill(canvas, 0, 0);
                built[i]->PrintDrawing(canvas, 0, 0);
                if (from == canvas.Texts.size() || part.Caption.isEmpty())
                    continue;
                const DrawnText& t = canvas.Texts[from];
                if (part.Is == TextKind::Heading) {
                    if (const QRegularExpressionMatch m = mark.match(part.Caption); m.hasMatch())
                        heads_[QStringLiteral("level %1").arg(m.captured(0).count(QLatin1Char('.')))]
                              [t.Font.Size]
                                  .push_back({c.Name, part.Caption});
                } else if (IsBox(part.Kind) && t.Text == part.Caption && part.Is == TextKind::Other) {
                    if (const QRegularExpressionMatch m = numbered.match(t.Text); m.hasMatch())
                        captions_[m.captured(1).simplified()][t.Font.Size].push_back({c.Name, t.Text});
                }
            }
        }
    }

    // Every group in one size; what differs is named with where it is printed.
    void OneSizeEach(const Groups& groups, const char* kind) const {
        for (const auto& [group, bySize] : groups) {
            if (bySize.size() < 2)
                continue;
            std::ostringstream os;
            for (const auto& [size, printed] : bySize)
                for (const Printed& p : printed)
                    os << "\n  " << size << " pt: " << p.Page << ": \"" << p.Text.left(60).toStdString()
                       << '"';
            ADD_FAILURE() << GetParam() << ": " << kind << " \"" << group.toStdString() << "\" in "
                          << bySize.size() << " sizes:" << os.str();
        }
    }

    Groups captions_, heads_;

private:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(CaptionSizesTest, TheSameCaptionWordsAtOneSize) {
    OneSizeEach(captions_, "caption");
}

TEST_P(CaptionSizesTest, TheHeadsOfOneLevelAtOneSize) {
    OneSizeEach(heads_, "heads");
}

std::string EditionName(const ::testing::TestParamInfo<std::string>& param) {
    return CaseNameOf(param.param);
}

INSTANTIATE_TEST_SUITE_P(Editions, CaptionSizesTest, ::testing::ValuesIn(Editions()), EditionName);

} // namespace
