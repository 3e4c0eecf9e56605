// The sample declarations of the report pages' pictures are ones a tax office would take:
// every NIP and PESEL they hold passes its check digit. In the samples written by hand a
// NIP is a text of ten digits (with or without its dashes) and a PESEL one of eleven; the
// NIP forms' sample fills every number position its record checks, each by its own check,
// and in edition 3, whose records check none, every text position whose caption on the
// pages names a NIP, REGON or PESEL, with a number that passes the check of one it names.

#include "../../tools/reportshots/Cit2Sample.h"
#include "../../tools/reportshots/Ift1Sample.h"
#include "../../tools/reportshots/NipSample.h"
#include "../../tools/reportshots/PccSample.h"
#include "../../tools/reportshots/Pit4Sample.h"
#include "../../tools/reportshots/Pit5LSample.h"
#include "../../tools/reportshots/Pit5Sample.h"
#include "../../tools/reportshots/Pit8ASample.h"
#include "../../tools/reportshots/Vat7Sample.h"
#include "../../tools/reportshots/VatRSample.h"
#include "../../tools/reportshots/VatUESample.h"
#include "core/NumberChecks.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipDCaptions.h"
#include "shell/EditionRows.h"
#include "support/DmFixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The texts of a record's field table that are written as a NIP or a PESEL and fail its check.
template <class R> QStringList FailingNumbers(R& r) {
    static const QRegularExpression nip(
        QStringLiteral("^(\\d{3}-?\\d{3}-?\\d{2}-?\\d{2}|\\d{3}-\\d{2}-\\d{2}-\\d{3})$"));
    static const QRegularExpression pesel(QStringLiteral("^\\d{11}$"));
    QStringList failing;
    for (const FieldEntry<R>& f : R::Fields()) {
        if (record::HeldType(f) != 2)
            continue;
        const QString& text = record::Ref<QString>(r, f);
        if ((nip.match(text).hasMatch() && !IsValidNip(text)) ||
            (pesel.match(text).hasMatch() && !IsValidPesel(text)))
            failing << QStringLiteral("%1 \"%2\"").arg(f.Pole).arg(text);
    }
    return failing;
}

// The number positions a NIP form's record checks that fail their check or are empty (the
// checks let an empty number pass; a sample's comb shows one).
template <class R> QStringList FailingNipNumbers(R& r) {
    QStringList failing;
    for (const nip::NumberCheck<R>& c : R::Layout().Checks)
        if (!nip::NumberOk(r, c) || nip::Text(r, c.Pole).trimmed().isEmpty())
            failing << QStringLiteral("%1 \"%2\"").arg(c.Pole).arg(nip::Text(r, c.Pole));
    return failing;
}

// The text positions whose caption names a NIP, a REGON or a PESEL and whose text is empty
// or passes the check of none it names.
template <class R> QStringList FailingCaptionedNumbers(R& r, CaptionTable captions) {
    static const QRegularExpression nip(QStringLiteral("\\bNIP\\b|Identyfikacji Podatkowej"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList failing;
    for (const FieldEntry<R>& f : R::Fields()) {
        if (record::HeldType(f) != 2 || f.Numer != 0)
            continue;
        const auto caption =
            std::find_if(captions.Records().begin(), captions.Records().end(),
                         [&f](const TSheetCaption& c) { return c.K == f.Pole && c.Box == 0; });
        if (caption == captions.Records().end())
            continue;
        const QString named = QString::fromUtf8(caption->Text);
        const bool isNip = nip.match(named).hasMatch(), isRegon = named.contains(QStringLiteral("REGON")),
                   isPesel = named.contains(QStringLiteral("PESEL"));
        const QString& text = record::Ref<QString>(r, f);
        const bool passes =
            !text.trimmed().isEmpty() && ((isNip && IsValidNip(text)) || (isRegon && IsValidRegon(text)) ||
                                          (isPesel && IsValidPesel(text)));
        if ((isNip || isRegon || isPesel) && !passes)
            failing << QStringLiteral("%1 \"%2\"").arg(f.Pole).arg(text);
    }
    return failing;
}

template <class R> std::function<QStringList()> Sample(void (*fill)(R&)) {
    return [fill] {
        R r;
        fill(r);
        return FailingNumbers(r);
    };
}
template <class R> std::function<QStringList()> Sample(void (*fill)(R&, int), int rok) {
    return [fill, rok] {
        R r;
        fill(r, rok);
        return FailingNumbers(r);
    };
}
template <class R> std::function<QStringList()> NipSample() {
    return [] {
        R r;
        FillNipSample(r);
        return FailingNipNumbers(r);
    };
}
template <class R> std::function<QStringList()> NipSample(CaptionTable captions) {
    return [captions] {
        R r;
        FillNipSample(r, captions);
        return FailingNipNumbers(r) + FailingCaptionedNumbers(r, captions);
    };
}

// The samples' records compute what they leave to them, reading the earlier months.
class SampleNumbersTest : public DmFixture {
protected:
    CurrentRecords records_;
};

TEST_F(SampleNumbersTest, EveryNipAndPeselOfTheSamplesPassesItsCheck) {
    const struct {
        const char* Name;
        std::function<QStringList()> Failing;
    } samples[] = {
        {"VAT-7 (9)", Sample(FillVat7_9Sample)},
        {"VAT-UE", Sample(FillVatUESample)},
        {"VAT-UE/A", Sample<TVatUEA>(FillVatUEASample, 1)},
        {"VAT-UE/B", Sample<TVatUEA>(FillVatUEASample, 1)},
        {"VAT-R", Sample(FillVatRSample)},
        {"VAT-R/UE", Sample(FillVatRUESample)},
        {"VAT-Z", Sample(FillVatZSample)},
        {"CIT-2", Sample(FillCit2Sample<TCit2>)},
        {"IFT-1/IFT-1R", Sample(FillIft1Sample)},
        {"PCC-1", Sample(FillPcc1Sample)},
        {"PCC-2", Sample(FillPcc2Sample)},
        {"PIT-5 (15)", Sample(FillPit5_15Sample)},
        {"PIT-8A", Sample(FillPit8ASample)},
        {"PIT-11/8B", Sample(FillPit11Sample)},
        {"PIT-13", Sample(FillPit13Sample)},
        {"PIT-5L (3)", Sample<TPit5L_3>(FillPit5LSample<TPit5L_3>, 2006)},
        {"PIT-5L (2)", Sample<TPit5L_2>(FillPit5LSample<TPit5L_2>, 2005)},
        {"PIT-5L (1)", Sample<TPit5L>(FillPit5LSample<TPit5L>, 2004)},
        {"PIT-4 (17)", Sample<TPit4_17>(FillPit4Sample<TPit4_17>, 2006)},
        {"PIT-4 (16)", Sample<TPit4_16>(FillPit4Sample<TPit4_16>, 2005)},
        {"PIT-4 (15)", Sample<TPit4>(FillPit4Sample<TPit4>, 2004)},
        {"NIP-1 (4)", NipSample<TNip1_4>()},
        {"NIP-2 (4)", NipSample<TNip2_4>()},
        {"NIP-3 (4)", NipSample<TNip3_4>()},
        {"NIP-2/A (4)", NipSample<TNip2A_4>()},
        {"NIP-B (4)", NipSample<TNipB_4>()},
        {"NIP-C (4)", NipSample<TNipC_4>()},
        {"NIP-D (4)", NipSample<TNipD_4>()},
        {"NIP-1 (3)", NipSample<TNip1>(Nip1Captions)},
        {"NIP-2 (3)", NipSample<TNip2>(Nip2Captions)},
        {"NIP-3 (3)", NipSample<TNip3>(Nip3Captions)},
        {"NIP-1/A", NipSample<TNip1A>(Nip1ACaptions)},
        {"NIP-2/A (3)", NipSample<TNip2A>(Nip2ACaptions)},
        {"NIP-B (3)", NipSample<TNipB>(NipBCaptions)},
        {"NIP-C (3)", NipSample<TNipC>(NipCCaptions)},
        {"NIP-D (3)", NipSample<TNipD>(NipDCaptions)},
    };
    for (const auto& s : samples)
        EXPECT_TRUE(s.Failing().isEmpty())
            << s.Name << ": " << s.Failing().join(QStringLiteral(", ")).toStdString();
    // Every edition finds its sample by its row's title (or its form's, or its neighbour's:
    // KeptTitle), but those whose pages have no picture; every name names an edition.
    std::set<QString> named = {"VAT-7 (8)", "PIT-5 (14)", "PIT-5 (13)"};
    for (const auto& s : samples)
        named.insert(QString::fromUtf8(s.Name));
    declaration_forms::EveryRow([&named](const auto& row) {
        EXPECT_FALSE(
            declaration_forms::KeptTitle(row.Title(), [&](const QString& t) { return named.contains(t); })
                .isEmpty())
            << row.Title().toStdString() << " has no sample";
    });
    for (const QString& name : named)
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(name)) << name.toStdString() << " names no edition";
}

} // namespace
