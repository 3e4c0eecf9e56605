#include "Pit5Sheets.h"

#include "Pit5Plan.h"
#include "reports/SheetFormats.h"

using namespace pit5plan;

namespace {

// Page 4: the frames of the rules of the activity (F92 and F108 in every edition) hold their
// squares under a caption that runs across most of the row. The squares stand on the form's
// marks, 3.3 mm below the row's top; a 6 pt caption keeps its letters clear of them.
void RulesCaptions(PageDescription& p, int pageNo, bool bold) {
    if (pageNo != 4)
        return;
    for (int frame : {92, 108})
        if (PageComponent* c = p.Find(Field(frame)); c && c->Kind == PartKind::TextBox)
            c->CaptionFont(6, bold);
}

// The caption fonts of the older forms: 8 pt on pages 1 and 2 and on part J of page 3,
// 7 pt on part K and page 4; no style. The text boxes of parts A and B on page 1 (positions
// 5 to 18) take 7 pt as well: on their 8.5 mm rows the descenders of an 8 pt caption reach
// the line of the value, where the accents of an upper-case value stand. So does the head
// row of page 1 (the NIP, the document's number, the status): the NIP's caption is printed
// at 7 pt over every NIP of parts K and L, and a row's captions share one size.
void OlderCaptions(PageDescription& p, int pageNo, int kFirst) {
    constexpr int lastHead = 3, firstAddress = 5, lastAddress = 18;
    CaptionFonts(
        p,
        [&](int n) {
            if (pageNo == 1)
                return (n >= 1 && n <= lastHead) || (n >= firstAddress && n <= lastAddress) ? 7 : 8;
            return pageNo == 2 || (pageNo == 3 && n < kFirst) ? 8 : 7;
        },
        false);
    RulesCaptions(p, pageNo, false);
}

} // namespace

PageDescription Pit5SheetPage(const Pit5Sheet& form, int pageNo) {
    const Plan& plan = PlanOf(form);
    PageDescription p = pageNo == 1   ? Page1(form, plan.Footer1Top)
                        : pageNo == 2 ? Page2(plan, form)
                        : pageNo == 3 ? Page3(plan, form)
                                      : Page4(plan, form);
    p = InSheetFormats(std::move(p), form.Formats);
    if (!form.Older) {
        CaptionFonts(p, 7, true);
        RulesCaptions(p, pageNo, true);
        return p;
    }
    if (pageNo == 1)
        sheet::Writer{p}.Label(0, 281, 30, 4, Utf8(form.Form.Texts.Printed("ministry")), 7);
    OlderCaptions(p, pageNo, plan.KFirst);
    return p;
}
