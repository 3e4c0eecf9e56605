#pragma once

// What every declaration record shares: the key members of the header, the period and id
// setters, the loading flag, what its last recalculation started from, the client look-up in the registers,
// the text of the verification findings, the value tables by kind and the text form of named amounts.

#include "RecordField.h"
#include "core/Findings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TDeklaracja {
public:
    explicit TDeklaracja(std::uint8_t kind) : Kind(kind) {}

    std::uint8_t Kind; // index into the kind tables; never changes
    int PitId = 0;     // 0 until the declaration is first saved
    int PodatId = 0;   // the client; taxpayers and companies share one id sequence
    int Rok = 0;
    int Mies = 0;
    bool Loading = false; // while set, SetValue stores without recomputing
    // The record version of the stored header row as this record last read or wrote it
    // (0: not known). A save is refused when another user has changed the row since.
    std::int64_t RecordVersion = 0;
    // A save whose commit was cut off once sent, so that the server may have carried it out:
    // the header row it wrote (the declaration's own, or an attachment's main declaration),
    // the row it inserted (0: none), and its transaction's number, the record version of
    // every row it wrote. The next save finds out what became of it before it writes.
    struct UnconfirmedSave {
        int HeaderId = 0;
        int InsertedId = 0;
        std::int64_t Version = 0;
    };
    std::optional<UnconfirmedSave> Unconfirmed;
    // What the record held, with what its recalculation read besides, when its last
    // complete recalculation ended (record::Recalculate); empty before the first one and
    // after one that failed.
    std::vector<RecordValue> RecalcState;

    // Rok := year when it is 1900 or later; Mies := month when 1 to 12; PitId := id when 0
    // or more. Any other value is ignored.
    void SetYear(int year);
    void SetMonth(int month);
    void SetPitId(int id);
    // The kind's symbol, as PITY.SYMBOL stores it.
    QString Symbol() const;
    void BeginLoad() { Loading = true; }
    void EndLoad() { Loading = false; }

    // Moves the register's current row to the client (PODATNIK, or FIRMY for a company);
    // false when the client is not there.
    static bool LocateClient(int podatId, bool firma);
    // "Brak podatnika o identyfikatorze <id>."
    static void WarnNoClient(int podatId);
};

// The verification text: the finding lines as they are, or "W formularzu nie znaleziono
// błędów" when there is none.
QString FindingsText(const QString& lines);
QString FindingsText(const FindingLines& lines);

// Whole zloty, the fraction dropped towards zero.
Currency CutToZloty(Currency amount);

// The lines of a long text as stored (each line followed by CR LF), and back; a stored
// text with LF or CR alone splits the same way.
QString LinesToText(const QStringList& lines);
QStringList TextToLines(const QString& text);

// The text of a named amount: plain decimal with a decimal comma, no grouping and no
// trailing zeros ("1234,5", "0", "-12"). Reading accepts a comma or a point, so a value
// written under any locale reads back; anything else is not an amount.
QString AmountToText(Currency amount);
std::optional<Currency> TextToAmount(const QString& text);

// The value tables by kind: open for one declaration, close (commit).
void OpenValues(ValueKind kind, int pitId);
void CloseValues(ValueKind kind);
