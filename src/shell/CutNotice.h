#pragma once

// What the clerk is told of the values a printout cannot show whole, before the paper (or
// the preview) shows them: one message with a line for each position cut, in the screens'
// words ("Pozycja 19 - tekst skrócony do 49 znaków"), and for each the printer's
// unprintable margin takes, with the margin that brings it in ("Pozycja 1 - poza obszarem
// wydruku drukarki - ustaw margines górny strony 1 na co najmniej 6 mm"), in position order. The overprint
// reckons its cuts on the printer before the print job begins; the report pages' cuts are
// found by drawing the pages once before the preview shows them. A text the declaration took
// from the register cut (records/RegisterCuts.h) is told among them, as the paper shows it
// cut.

#include "core/CutValues.h"
#include "overprint/OverprintPage.h"
#include "reports/ReportPage.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

// The message's lines, each position once (with the fewest characters shown), in position
// order; empty when nothing is cut.
QString CutNoticeText(std::vector<CutValue> cuts);

// Shows the message of the cuts on paper and of the texts the declaration took from the
// register cut, as one warning; nothing when nothing is cut.
void TellCuts(std::vector<CutValue> cuts, const std::vector<CutValue>& taken = {});

// The values the overprint's pages would cut, each page printed once, reckoned on the
// current printer without printing.
std::vector<CutValue> OverprintCuts(std::span<const PagePrint> pages);

// The values the report pages cut, each drawn once before they are shown (a test may
// put another function in its place, SetReportPageCuts).
std::vector<CutValue> ReportPageCuts(const ReportPages& pages);
using ReportPageCutsFunction = std::function<std::vector<CutValue>(const ReportPages&)>;
// Replaces the function (an empty one leaves none); returns the one replaced.
ReportPageCutsFunction SetReportPageCuts(ReportPageCutsFunction function);
