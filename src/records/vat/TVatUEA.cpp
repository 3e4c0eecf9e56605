/*
 * Loads, checks and saves a continuation sheet of VAT-UE whose header belongs to the main
 * declaration, GlPitId. Load copies the NIP, name, period and kind of taxpayer from there, reads
 * the sheet's own rows if it has been saved, and works out its number. WriteExtra goes the other
 * way and puts the NIP, name and kind of taxpayer back. TVatUEB runs the same code under another
 * Kind, with its own caption.
 */
#include "TVatUEA.h"

#include "core/NumberChecks.h"
#include "records/AmountPlaces.h"
#include "records/Attachment.h"
#include "records/HeaderChecks.h"
#include "records/RecordText.h"

namespace {

using F = FieldsOf<TVatUEA>;

// P6 and the boxes of position 7 are neither stored nor loaded through this table: Load works out
// the number, and the boxes are kept under the main declaration's id.
constexpr std::array Own = {
    // The header is the main declaration's: read from its row, written into both rows.
    F::Header("NIP", &TVatUEA::P1, "P1").NotLoaded(),
    F::Header("NAZWAMEM", &TVatUEA::P8, "P8").NotLoaded(),
    F::Count(6, &TVatUEA::P6).NotStored().NotLoaded(),
    F::Check(7, 1, &TVatUEA::P7_1).Exclusive().NotStored().NotLoaded(),
    F::Check(7, 2, &TVatUEA::P7_2).Exclusive().NotStored().NotLoaded(),
};

// A row's amount rounded half up to the places its sheet prints it in.
constexpr FieldEntry<TVatUEA> Amount(int pole) {
    return InPlacesOf(F::Amount(pole).Rounded(2), TVatUEA::Sheet.Formats).PrintNonZero();
}

// With four positions a row from 9 on, the last row (k = 52) begins at 217 and has its amount at
// 219, the upper bound of AmountSlots.
constexpr auto AllFields = table_parts::Join(
    Own, wiersze_ue::RowFields<TVatUEA, TVatUEA::PierwszyWiersz, TVatUEA::Wierszy>(&Amount));

} // namespace

FieldTable<TVatUEA> TVatUEA::Fields() {
    return AllFields;
}

QString TVatUEA::UndefinedField(const QString& routine, int n) {
    return routine + QStringLiteral(" Brak pola: %1").arg(n);
}

void TVatUEA::Load(int glPitId, int pitId) {
    const TDM::Read read(*DM);
    // Clearing comes before anything is filled in, so a sheet loaded earlier leaves nothing
    // behind.
    Clear();
    GlPitId = glPitId;
    // A negative id is taken as 0, a sheet not saved yet.
    PitId = pitId > 0 ? pitId : 0;
    OpenPity(GlPitId);
    Query& p = DM->Pity;
    // If the main row is not found, these members keep what Clear left in them.
    if (p.Locate(QStringLiteral("PitId"), FieldValue(GlPitId))) {
        PodatId = p.FieldByName(u"PODATID").AsInteger();
        P1 = p.FieldByName(u"NIP").AsString();
        P8 = TextToLines(p.FieldByName(u"NAZWAMEM").AsString());
        Rok = p.FieldByName(u"ROK").AsInteger();
        Mies = p.FieldByName(u"MIES").AsInteger();
        Firma = p.FieldByName(u"FIRMA").AsString() == QLatin1String("T");
    }
    ClosePity();
    OpenLogiczne(GlPitId);
    // The kind of taxpayer is at position 7 in the main declaration too, so the same numbers serve
    // both.
    const bool box1 = GetLogiczne(GlPitId, 7, 1);
    const bool box2 = GetLogiczne(GlPitId, 7, 2);
    CloseLogiczne();
    SetRodzajPodatnika(1, box1);
    SetRodzajPodatnika(2, box2);
    if (PitId > 0)
        LoadStored(PitId);
    // A saved sheet gets its place among the sheets of its Kind, a new one the next number: 3 when
    // two are attached.
    P6 = PitId != 0 ? AttachmentOrdinal(GlPitId, PitId, Kind) : CountAttachments(GlPitId, Kind) + 1;
}

void TVatUEA::LoadStored(int pitId) {
    attachment::LoadValues(*this, pitId);
    wiersze_ue::AmountsInPlaces(*this);
}

void TVatUEA::WriteHeaderExtra(Query& pity, bool insert) const {
    attachment::WriteMainId(pity, insert, GlPitId);
}

void TVatUEA::WriteExtra() const {
    // This edits the main declaration's row, so a NIP or name changed on a sheet changes there as
    // well.
    attachment::EditMain(GlPitId, [this](Query& p) {
        p.FieldByName(u"NIP").SetAsString(P1);
        p.FieldByName(u"NAZWAMEM").SetAsString(LinesToText(P8));
    });
    // Filed under GlPitId, not PitId, because that is where Load reads the boxes.
    OpenLogiczne(GlPitId);
    SetLogiczne(GlPitId, 7, 1, P7_1);
    SetLogiczne(GlPitId, 7, 2, P7_2);
    CloseLogiczne();
}

// Rows count from 1 here but from 0 in Wiersze and Kwota, hence n - 1. A number outside 1 to 53
// warns and counts as unused.
bool TVatUEA::RowUsed(int n) const {
    if (n < 1 || n > Wierszy) {
        wiersze_ue::WarnRowOutOfRange(n);
        return false;
    }
    return wiersze_ue::RowUsed(Wiersze[static_cast<std::size_t>(n - 1)], Kwota(n - 1));
}

FindingLines TVatUEA::Findings() const {
    FindingLines lines = NipFindings(
        1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP"), {.After = QStringLiteral(" ")}));
    if (!P7_1 && !P7_2)
        lines += PozycjaLine(7, QStringLiteral("rodzaj podatnika nie podany"));
    if (LinesBlank(P8))
        lines += PozycjaLine(8, QStringLiteral("nazwa podatnika nie podana"));
    // k is the array index, while RowUsed and the message take k + 1. Row 2 has k = 1 and starts
    // at position 13.
    for (int k = 0; k < Wierszy; ++k)
        if (RowUsed(k + 1))
            lines += wiersze_ue::RowFindings(QLatin1Char('B'), k + 1, PierwszyWiersz + 4 * k,
                                             Wiersze[static_cast<std::size_t>(k)], Kwota(k));
    return lines;
}

// Both kinds of sheet share this text and differ in the name passed in, as in "VAT-UE/A (2
// kw/2005) - ".
QString TVatUEA::CaptionOf(const QString& nazwa) const {
    // A name with no line ends the caption after the separator.
    return nazwa + QStringLiteral(" (%1 kw/%2) - ").arg(Mies).arg(Rok) + FirstLineTrimmed(P8);
}

QString TVatUEA::Caption() const {
    return CaptionOf(QStringLiteral("VAT-UE/A"));
}

QString TVatUEB::Caption() const {
    return CaptionOf(QStringLiteral("VAT-UE/B"));
}
