#include "NipSheet.h"

#include "core/DataModule.h"
#include "core/Kinds.h"
#include "core/ValueStore.h"
#include "records/RecordText.h"
#include "records/TDeklaracja.h"

namespace nip {

std::uint8_t MainKind(Dataset& main) {
    TDeklInfo info;
    info.SetKindBySymbol(main.FieldByName(u"SYMBOL").AsString());
    return info.Kind;
}

void DefaultNameLine(QStringList& lines, Dataset& main, std::uint8_t glKind, int pitId) {
    if (!lines.isEmpty() || glKind != ::Kind::Nip1 || pitId != 0)
        return;
    // A birth date kept as day 0 is none: the line ends with the first name.
    const QDate born = main.FieldByName(u"DATAUR").AsDate();
    lines = QStringList{PersonCaption(main.FieldByName(u"NAZWISKO").AsString(),
                                      main.FieldByName(u"IMIE").AsString(), IsNoDate(born) ? QDate() : born)};
}

QString MainText(int glPitId, int pole) {
    OpenTeksty(glPitId);
    const QString text = GetTekst(glPitId, pole);
    CloseTeksty();
    return text;
}

bool MainIsUpdate(std::uint8_t glKind, int glPitId, int podatId) {
    const bool company = glKind == ::Kind::Nip2;
    if (!company && glKind != ::Kind::Nip1)
        return false;
    const TDM::Read read(*DM);
    if (!TDeklaracja::LocateClient(podatId, company)) {
        TDeklaracja::WarnNoClient(podatId);
        return false;
    }
    if (glPitId < 1)
        return false;
    // Every edition keeps the kind of registration at position 4: box 2 an update, and on a
    // NIP-2 also box 3.
    OpenLogiczne(glPitId);
    const bool update = GetLogiczne(glPitId, 4, 2) || (company && GetLogiczne(glPitId, 4, 3));
    CloseLogiczne();
    return update;
}

} // namespace nip
