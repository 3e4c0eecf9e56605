#include "NipSheet.h"

#include "TNip1_4.h"
#include "TNip2_4.h"
#include "core/Kinds.h"
#include "core/ValueStore.h"
#include "records/RecordText.h"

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
    if (glKind == ::Kind::Nip1) {
        TNip1_4 main;
        main.Load(glPitId, podatId);
        return main.P4_2;
    }
    if (glKind == ::Kind::Nip2) {
        TNip2_4 main;
        main.Load(glPitId, podatId);
        return main.P4_2 || main.P4_3;
    }
    return false;
}

} // namespace nip
