#include "DeclarationForms.h"

#include "core/Kinds.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/nip/FNip1ADruk.h"
#include "overprint/nip/FNip1Druk.h"
#include "overprint/nip/FNip1_4Druk.h"
#include "overprint/nip/FNip2ADruk.h"
#include "overprint/nip/FNip2A_4Druk.h"
#include "overprint/nip/FNip2Druk.h"
#include "overprint/nip/FNip2_4Druk.h"
#include "overprint/nip/FNip3Druk.h"
#include "overprint/nip/FNip3_4Druk.h"
#include "overprint/nip/FNipBDruk.h"
#include "overprint/nip/FNipB_4Druk.h"
#include "overprint/nip/FNipCDruk.h"
#include "overprint/nip/FNipC_4Druk.h"
#include "overprint/nip/FNipDDruk.h"
#include "overprint/nip/FNipD_4Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "overprint/pit/FPit13Druk.h"
#include "overprint/pit/FPit4_15Druk.h"
#include "overprint/pit/FPit4_16Druk.h"
#include "overprint/pit/FPit4_17Druk.h"
#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5LDruk.h"
#include "overprint/pit/FPit5L_2Druk.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "overprint/pit/FPit8ADruk.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEBDruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "records/CurrentRecords.h"
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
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
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/pit/TPit8A.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "reports/pcc/PccPages.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "screens/cit/TCit2_16Frm.h"
#include "screens/ift/TIft1Frm.h"
#include "screens/nip/TNip1AFrm.h"
#include "screens/nip/TNip1_3Frm.h"
#include "screens/nip/TNip1_4Frm.h"
#include "screens/nip/TNip2AFrm.h"
#include "screens/nip/TNip2A_4Frm.h"
#include "screens/nip/TNip2Frm.h"
#include "screens/nip/TNip2_4Frm.h"
#include "screens/nip/TNip3_3Frm.h"
#include "screens/nip/TNip3_4Frm.h"
#include "screens/nip/TNipBFrm.h"
#include "screens/nip/TNipB_4Frm.h"
#include "screens/nip/TNipCFrm.h"
#include "screens/nip/TNipC_4Frm.h"
#include "screens/nip/TNipDFrm.h"
#include "screens/nip/TNipD_4Frm.h"
#include "screens/pcc/TPcc1Frm.h"
#include "screens/pcc/TPcc2Frm.h"
#include "screens/pit/TPit11Frm.h"
#include "screens/pit/TPit13Frm.h"
#include "screens/pit/TPit4Frm.h"
#include "screens/pit/TPit4_16Frm.h"
#include "screens/pit/TPit4_17Frm.h"
#include "screens/pit/TPit5Frm.h"
#include "screens/pit/TPit5LFrm.h"
#include "screens/pit/TPit5L_2Frm.h"
#include "screens/pit/TPit5L_3Frm.h"
#include "screens/pit/TPit5_14Frm.h"
#include "screens/pit/TPit5_15Frm.h"
#include "screens/pit/TPit8AFrm.h"
#include "screens/vat/TVat7Frm.h"
#include "screens/vat/TVat7_9Frm.h"
#include "screens/vat/TVatRUE_1Frm.h"
#include "screens/vat/TVatR_7Frm.h"
#include "screens/vat/TVatUEAFrm.h"
#include "screens/vat/TVatUEFrm.h"
#include "screens/vat/TVatZ_4Frm.h"

#include <climits>

bool EditionMatch::Accepts(const QString& wersja, int rok) const {
    switch (Rule) {
    case By::Never:
        return false;
    case By::Any:
        return true;
    case By::Text:
        return wersja == Text;
    case By::Number: {
        const int n = EditionNumber(wersja);
        return n >= Low && n <= High;
    }
    case By::Year:
        return rok >= Low && rok <= High;
    }
    return false;
}

EditionMatch AnyEdition() {
    return {EditionMatch::By::Any, {}, 0, 0};
}
EditionMatch EditionText(const QString& text) {
    return {EditionMatch::By::Text, text, 0, 0};
}
EditionMatch EditionNumbers(int low, int high) {
    return {EditionMatch::By::Number, {}, low, high};
}
EditionMatch Edition(int number) {
    return EditionNumbers(number, number);
}
EditionMatch Years(int first, int last) {
    return {EditionMatch::By::Year, {}, first, last};
}

int EditionNumber(const QString& wersja) {
    bool ok = false;
    const int n = wersja.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString FormEdition::Title() const {
    const QString name = KindNames[Kind];
    return Edition.isEmpty() ? name : name + QStringLiteral(" (") + Edition + u')';
}

namespace {

// Calls f with the keys in the order a screen or a record of that kind takes them.
template <KeyOrder O, class F> decltype(auto) WithKeys(const DeclarationKeys& k, F&& f) {
    if constexpr (O == KeyOrder::PitClient)
        return f(k.PitId, k.PodatId);
    else if constexpr (O == KeyOrder::FirmaClientPeriod)
        return f(k.Firma, k.PodatId, k.Rok, k.Mies);
    else if constexpr (O == KeyOrder::ClientPeriod)
        return f(k.PodatId, k.Rok, k.Mies);
    else if constexpr (O == KeyOrder::PitClientPeriod)
        return f(k.PitId, k.PodatId, k.Rok, k.Mies);
    else
        return f(k.GlPitId, k.PitId);
}

// Creates the screen for one command, opens it modally with the keys and frees it.
template <class Screen, KeyOrder O> ScreenOpener Opens() {
    return [](QWidget* parent, const DeclarationKeys& k) {
        Screen screen(parent);
        return WithKeys<O>(k, [&screen](auto... keys) { return screen.Execute(keys...); });
    };
}

// Creates the one screen of several attachment kinds and runs it for this kind.
template <class Screen, int (Screen::*Execute)(int, int)> ScreenOpener OpensSheet() {
    return [](QWidget* parent, const DeclarationKeys& k) {
        Screen screen(parent);
        return (screen.*Execute)(k.GlPitId, k.PitId);
    };
}

// Loads the current record the pointer names (set when the list creates the records).
template <KeyOrder O, class R> RecordLoader Loads(R* const* current) {
    return [current](const DeclarationKeys& k) {
        WithKeys<O>(k, [current](auto... keys) { (*current)->Load(keys...); });
    };
}

constexpr int Since = INT_MIN;
constexpr int Ever = INT_MAX;

// One edition of a form: the rules of each command, then what serves it.
FormEdition FormRow(std::uint8_t kind, const QString& edition, EditionMatch created, EditionMatch reopened,
                    EditionMatch previewed, EditionMatch printed, ScreenOpener open, RecordLoader load,
                    std::vector<PageRoutine> printPages = {}, PageMaker reportPages = nullptr) {
    FormEdition row;
    row.Kind = kind;
    row.Edition = edition;
    row.New = std::move(created);
    row.Edit = std::move(reopened);
    row.Preview = std::move(previewed);
    row.Print = std::move(printed);
    row.Open = std::move(open);
    row.LoadCurrent = std::move(load);
    row.PrintPages = std::move(printPages);
    row.ReportPagesOf = reportPages;
    return row;
}

// An attachment edition, chosen by the edition text of its main declaration when it is
// created and by its own afterwards.
FormEdition Attachment(std::uint8_t kind, const QString& edition, ScreenOpener open, RecordLoader load,
                       std::vector<PageRoutine> printPages, PageMaker reportPages) {
    const EditionMatch m = EditionText(edition);
    return FormRow(kind, edition, m, m, m, m, std::move(open), std::move(load), std::move(printPages),
                   reportPages);
}

std::vector<FormEdition> BuildTable() {
    using K = KeyOrder;
    const EditionMatch never = {EditionMatch::By::Never, {}, 0, 0};
    const EditionMatch nip4 = EditionText(QStringLiteral("4")), nip3 = EditionText(QStringLiteral("3"));
    return {
        // NIP-1, NIP-2 and NIP-3: new ones in edition 4, stored ones by their edition text.
        FormRow(Kind::Nip1, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip1_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip1_4),
                {PrintNip1_4Page1, PrintNip1_4Page2, PrintNip1_4Page3, PrintNip1_4Page4}, Nip1_4Pages),
        FormRow(Kind::Nip1, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip1_3Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip1),
                {PrintNip1Page1, PrintNip1Page2, PrintNip1Page3, PrintNip1Page4}, Nip1Pages),
        FormRow(Kind::Nip2, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip2_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip2_4),
                {PrintNip2_4Page1, PrintNip2_4Page2, PrintNip2_4Page3, PrintNip2_4Page4}, Nip2_4Pages),
        FormRow(Kind::Nip2, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip2Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip2),
                {PrintNip2Page1, PrintNip2Page2, PrintNip2Page3, PrintNip2Page4}, Nip2Pages),
        FormRow(Kind::Nip3, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip3_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip3_4),
                {PrintNip3_4Page1, PrintNip3_4Page2}, Nip3_4Pages),
        FormRow(Kind::Nip3, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip3_3Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip3), {PrintNip3Page1, PrintNip3Page2}, Nip3Pages),
        FormRow(Kind::Nip1A, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TNip1AFrm, K::MainPit>(), Loads<K::MainPit>(&CurrentNip1A),
                {PrintNip1APage1, PrintNip1APage2}, Nip1APages),
        Attachment(Kind::Nip2A, QStringLiteral("4"), Opens<TNip2A_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNip2A_4), {PrintNip2A_4Page1, PrintNip2A_4Page2}, Nip2A_4Pages),
        Attachment(Kind::Nip2A, QStringLiteral("3"), Opens<TNip2AFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNip2A), {PrintNip2APage1, PrintNip2APage2}, Nip2APages),
        Attachment(Kind::NipB, QStringLiteral("4"), Opens<TNipB_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipB_4), {PrintNipB_4Page1, PrintNipB_4Page2}, NipB_4Pages),
        Attachment(Kind::NipB, QStringLiteral("3"), Opens<TNipBFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipB), {PrintNipBPage1, PrintNipBPage2}, NipBPages),
        Attachment(Kind::NipC, QStringLiteral("4"), Opens<TNipC_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipC_4), {PrintNipC_4Page1, PrintNipC_4Page2}, NipC_4Pages),
        Attachment(Kind::NipC, QStringLiteral("3"), Opens<TNipCFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipC), {PrintNipCPage1, PrintNipCPage2}, NipCPages),
        Attachment(Kind::NipD, QStringLiteral("4"), Opens<TNipD_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipD_4), {PrintNipD_4Page1, PrintNipD_4Page2}, NipD_4Pages),
        Attachment(Kind::NipD, QStringLiteral("3"), Opens<TNipDFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipD), {PrintNipDPage1, PrintNipDPage2}, NipDPages),

        // PIT-4: new ones by the year, stored ones by their edition.
        FormRow(Kind::Pit4, QStringLiteral("17"), Years(2006, Ever), Edition(17), Edition(17), Edition(17),
                Opens<TPit4_17Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4_17),
                {PrintPit4_17Page1, PrintPit4_17Page2}, Pit4_17Pages),
        FormRow(Kind::Pit4, QStringLiteral("16"), Years(2005, 2005), Edition(16), Edition(16), Edition(16),
                Opens<TPit4_16Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4_16),
                {PrintPit4_16Page1, PrintPit4_16Page2}, Pit4_16Pages),
        FormRow(Kind::Pit4, QStringLiteral("15"), Years(Since, 2004), Edition(15), Edition(15), Edition(15),
                Opens<TPit4Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4),
                {PrintPit4_15Page1, PrintPit4_15Page2}, Pit4_15Pages),
        // PIT-5 is reopened by its year, not by its stored edition; the overprint prints
        // every edition below 14 with the routines of edition 13.
        FormRow(Kind::Pit5, QStringLiteral("15"), Years(2006, Ever), Years(2006, Ever), Edition(15),
                Edition(15), Opens<TPit5_15Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5_15),
                {PrintPit5_15Page1, PrintPit5_15Page2, PrintPit5_15Page3, PrintPit5_15Page4}, Pit5_15Pages),
        FormRow(Kind::Pit5, QStringLiteral("14"), Years(2005, 2005), Years(2005, 2005), Edition(14),
                Edition(14), Opens<TPit5_14Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5_14),
                {PrintPit5_14Page1, PrintPit5_14Page2, PrintPit5_14Page3, PrintPit5_14Page4}, Pit5_14Pages),
        FormRow(Kind::Pit5, QStringLiteral("13"), Years(Since, 2004), Years(Since, 2004), Edition(13),
                EditionNumbers(INT_MIN, 13), Opens<TPit5Frm, K::ClientPeriod>(),
                Loads<K::ClientPeriod>(&CurrentPit5),
                {PrintPit5Page1, PrintPit5Page2, PrintPit5Page3, PrintPit5Page4}, Pit5_13Pages),
        FormRow(Kind::Pit5L, QStringLiteral("3"), Years(2006, Ever), Edition(3), Edition(3), Edition(3),
                Opens<TPit5L_3Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L_3),
                {PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3}, Pit5L_3Pages),
        FormRow(Kind::Pit5L, QStringLiteral("2"), Years(2005, 2005), Edition(2), Edition(2), Edition(2),
                Opens<TPit5L_2Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L_2),
                {PrintPit5L_2Page1, PrintPit5L_2Page2, PrintPit5L_2Page3}, Pit5L_2Pages),
        FormRow(Kind::Pit5L, QStringLiteral("1"), Years(Since, 2004), Edition(1), Edition(1), Edition(1),
                Opens<TPit5LFrm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L),
                {PrintPit5LPage1, PrintPit5LPage2, PrintPit5LPage3}, Pit5L_1Pages),
        // VAT-7: edition 9 from 2006; every other stored edition reopens in edition 8,
        // and the overprint prints every edition below 9 with edition 8's routines.
        FormRow(Kind::Vat7, QStringLiteral("9"), Years(2006, Ever), Edition(9), Edition(9), Edition(9),
                Opens<TVat7_9Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentVat7_9),
                {PrintVat7_9Page1, PrintVat7_9Page2}, Vat7_9Pages),
        FormRow(Kind::Vat7, QStringLiteral("8"), Years(Since, 2005), AnyEdition(), Edition(8),
                EditionNumbers(INT_MIN, 8), Opens<TVat7Frm, K::ClientPeriod>(),
                Loads<K::ClientPeriod>(&CurrentVat7), {PrintVat7Page1, PrintVat7Page2}, Vat7_8Pages),

        // PIT-8A, PIT-13 and PIT-11/8B: one edition each, whatever edition is stored.
        FormRow(Kind::Pit8A, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit8AFrm, K::PitClientPeriod>(), Loads<K::PitClientPeriod>(&CurrentPit8A),
                {PrintPit8APage1, PrintPit8APage2}, Pit8APages),
        FormRow(Kind::Pit13, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit13Frm, K::PitClientPeriod>(), Loads<K::PitClientPeriod>(&CurrentPit13),
                {PrintPit13Page1, PrintPit13Page2}, Pit13Pages),
        FormRow(Kind::Pit11, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit11Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPit11),
                {PrintPit11_12Page1, PrintPit11_12Page2}, Pit11Pages),
        // VAT-UE and its two kinds of sheet, one edition each.
        FormRow(Kind::VatUE, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatUEFrm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentVatUE),
                {PrintVatUEPage1, PrintVatUEPage2}, VatUEPages),
        FormRow(Kind::VatUEA, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteA>(), Loads<K::MainPit>(&CurrentVatUEA),
                {PrintVatUEAPage1, PrintVatUEAPage2}, VatUEAPages),
        FormRow(Kind::VatUEB, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteB>(), Loads<K::MainPit>(&CurrentVatUEB),
                {PrintVatUEBPage1, PrintVatUEBPage2}, VatUEBPages),
        // VAT-R with its one VAT-R/UE, and VAT-Z: one edition each.
        FormRow(Kind::VatR, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatR_7Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentVatR),
                {PrintVatRPage1, PrintVatRPage2}, VatRPages),
        FormRow(Kind::VatRUE, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatRUE_1Frm, K::MainPit>(), Loads<K::MainPit>(&CurrentVatRUE), {PrintVatRUEPage1},
                VatRUEPages),
        FormRow(Kind::VatZ, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatZ_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentVatZ_4), {PrintVatZ_4Page1},
                VatZPages),
        // PCC-1 and PCC-2: one edition each.
        FormRow(Kind::Pcc1, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPcc1Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPcc1),
                {PrintPcc1Page1, PrintPcc1Page2, PrintPcc1Page3, PrintPcc1Page4}, Pcc1Pages),
        FormRow(Kind::Pcc2, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPcc2Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPCC2), {PrintPcc2Page1},
                Pcc2Pages),
        FormRow(Kind::Cit2, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TCit2_16Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentCit2),
                {PrintCit2Page1, PrintCit2Page2}, Cit2_16Pages),
        FormRow(Kind::Ift1, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TIft1Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentIft1),
                {PrintIft1Page1, PrintIft1Page2}, Ift1Pages),
    };
}

} // namespace

const std::vector<FormEdition>& FormEditions() {
    static const std::vector<FormEdition> table = BuildTable();
    return table;
}

const FormEdition* FindEdition(std::uint8_t kind, EditionMatch FormEdition::*command, const QString& wersja,
                               int rok) {
    for (const FormEdition& row : FormEditions())
        if (row.Kind == kind && (row.*command).Accepts(wersja, rok))
            return &row;
    return nullptr;
}
