/*
 * Ties an attachment to its main notice: the client and the NIP are read from the main row, the
 * boxes and dates from the attachment's own. Load first reads the main row, then decides whether
 * the client is a company, and only then settles the name, as its source depends on that. Saving
 * goes the other way for a company, through WriteExtra. Findings checks the boxes against the
 * dates.
 */
#include "TVatRUE.h"

#include "core/NumberChecks.h"
#include "records/Attachment.h"
#include "records/HeaderChecks.h"
#include "records/RecordText.h"

namespace {

using F = FieldsOf<TVatRUE>;
constexpr FieldEntry<TVatRUE> AllFields[] = {
    // The NIP always comes from the main notice, the name from it or from the register.
    F::Header("NIP", &TVatRUE::P1, "P1").NotLoaded(),
    F::Check(2, 1, &TVatRUE::P2_1).Exclusive(),
    F::Check(2, 2, &TVatRUE::P2_2).Exclusive(),
    F::Header("NAZWA", &TVatRUE::P3, "P3").NotLoaded(),
    F::Check(4, 1, &TVatRUE::P4_1),
    F::Check(4, 2, &TVatRUE::P4_2),
    F::Check(4, 3, &TVatRUE::P4_3),
    F::Check(4, 4, &TVatRUE::P4_4),
    F::Date(5, &TVatRUE::P5),
    F::Check(6, 1, &TVatRUE::P6_1),
    F::Check(6, 2, &TVatRUE::P6_2),
    F::Check(6, 3, &TVatRUE::P6_3),
    F::Check(6, 4, &TVatRUE::P6_4),
    F::Date(7, &TVatRUE::P7),
    F::Check(8, 1, &TVatRUE::P8_1).Exclusive(),
    F::Check(8, 2, &TVatRUE::P8_2).Exclusive(),
};

// A text column of a stored header row; empty when the row is not there.
QString HeaderText(int pitId, const char16_t* column) {
    // This opens and closes the shared DM->Pity query, so it must not be called while a caller is
    // still reading a row from it; Load closes the main row first.
    OpenPity(pitId);
    Query& p = DM->Pity;
    QString text;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(pitId)))
        text = p.FieldByName(column).AsString();
    ClosePity();
    return text;
}

} // namespace

FieldTable<TVatRUE> TVatRUE::Fields() {
    return AllFields;
}

void TVatRUE::Load(int glPitId, int pitId) {
    const TDM::Read read(*DM);
    GlPitId = glPitId;
    PitId = pitId > 0 ? pitId : 0;
    Clear();
    QString glownaNazwa;
    OpenPity(GlPitId);
    Query& p = DM->Pity;
    if (p.Locate(QStringLiteral("PitId"), FieldValue(GlPitId))) {
        PodatId = p.FieldByName(u"PODATID").AsInteger();
        P1 = p.FieldByName(u"NIP").AsString();
        glownaNazwa = p.FieldByName(u"NAZWA").AsString();
    }
    ClosePity();
    // PodatId has just come from the main row, so this test cannot move above that read.
    Firma = !PodatnikExists(PodatId);
    // A company's attachment always shows the main notice's current name; a person's keeps its own.
    if (Firma)
        P3 = glownaNazwa;
    if (PitId > 0) {
        LoadStored(PitId);
        if (!Firma)
            P3 = HeaderText(PitId, u"NAZWA");
    }
    // Reached with an empty name for a new attachment of a person, or a stored one without a name.
    // The name is then put together from the register, and a client not found there only causes a
    // warning.
    if (P3.isEmpty() && !Firma) {
        if (LocateClient(PodatId, false)) {
            Table& reg = DM->Podatnik;
            P3 = PersonCaption(reg.FieldByName(u"NAZWISKO").AsString(), reg.FieldByName(u"IMIE1").AsString(),
                               reg.FieldByName(u"DATAUR").AsDate());
        } else {
            WarnNoClient(PodatId);
        }
    }
}

void TVatRUE::LoadStored(int pitId) {
    attachment::LoadValues(*this, pitId);
}

void TVatRUE::WriteHeaderExtra(Query& pity, bool insert) const {
    attachment::WriteMainId(pity, insert, GlPitId);
}

void TVatRUE::WriteExtra() const {
    // For a company, Load takes the NIP and name from the main row, so without this write a
    // changed name would be replaced by the old one at the next load.
    if (!Firma)
        return; // a person's main notice is not touched
    attachment::EditMain(GlPitId, [this](Query& p) {
        p.FieldByName(u"NIP").SetAsString(P1);
        p.FieldByName(u"NAZWA").SetAsString(P3);
    });
}

FindingLines TVatRUE::Findings() const {
    FindingLines lines = NipFindings(1, P1, PozycjaLine(1, QStringLiteral("nieprawidłowy NIP")));
    if (!P2_1 && !P2_2)
        lines += MsgBrakKwadratu(2);
    if (P3.trimmed().isEmpty())
        lines += PozycjaLine(3, QStringLiteral("brak wpisu"));
    // Registration needs the start date in 5, and an end needs the date in 7, but a ticked
    // registration box rules 7 out. With boxes ticked in both 4 and 6 and no dates, only 5 is
    // reported as missing; if 7 is then filled in, it is reported as not belonging there.
    const bool p5 = !IsNoDate(P5), p7 = !IsNoDate(P7);
    const QString brakDaty = QStringLiteral("brak daty");
    if (p5 && !HasRejestracja())
        lines += MsgBrakKwadratu(4);
    if (HasRejestracja() && !p5)
        lines += PozycjaLine(5, brakDaty);
    if (p7 && !HasZakonczenie())
        lines += MsgBrakKwadratu(6);
    if (p7 && HasRejestracja())
        lines +=
            PozycjaLine(7, QStringLiteral("wypełnia się tylko, gdy w poz.4 nie zaznaczono żadnego kwadratu"));
    if (HasZakonczenie() && !p7 && !HasRejestracja())
        lines += PozycjaLine(7, brakDaty);
    if (!P8_1 && !P8_2)
        lines += MsgBrakKwadratu(8);
    return lines;
}

QString TVatRUE::Caption() const {
    return DeklCaption(Kind, QLatin1String(Wersja), P3);
}
