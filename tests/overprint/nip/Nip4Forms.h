#pragma once

// The seven NIP forms of edition 4 for the overprint tests: each form's pages, item lists,
// table and current record behind one description, and a filler that puts a value into
// every field of a record (texts "t<position>", so that a text found on the page tells
// which position it came from).

#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/RecordEngine.h"
#include "records/nip/NipRecord.h"
#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/FNip2A_4Wsp.h"
#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/FNip3_4Wsp.h"
#include "sheets/nip/FNipB_4Wsp.h"
#include "sheets/nip/FNipC_4Wsp.h"
#include "sheets/nip/FNipD_4Wsp.h"
#include "support/EveryField.h"

#include <functional>
#include <utility>
#include <vector>

namespace nip4_test {

inline QString Marker(int k) {
    return QStringLiteral("t%1").arg(k);
}

inline QDate DateOf(int k) {
    return QDate(2024, 1 + k % 12, 1 + k % 28);
}

// Every field of r given a value: texts their marker, lists the marker and a second line,
// dates a date of their own, counts 2, boxes set.
template <class R> void FillAll(R& r) {
    every_field::Fill(r, [](const FieldEntry<R>& f, std::size_t held, int) -> std::optional<RecordValue> {
        switch (held) {
        case 0:
            return 2;
        case 2:
            return Marker(f.Pole);
        case 3:
            return QStringList{Marker(f.Pole), QStringLiteral("drugi")};
        case 4:
            return DateOf(f.Pole);
        case 5:
            return true;
        default:
            return std::nullopt;
        }
    });
}

// What an item is, whatever its record class.
struct ItemInfo {
    PrintOp Op;
    int K;
    bool Clamped;
};

struct Form {
    QString Name; // as the job titles have it
    std::uint8_t Kind = 0;
    WspTable Table;
    int LastPosition = 0; // records above it are boxes
    std::vector<void (*)()> Pages;
    std::vector<std::vector<ItemInfo>> Items; // per page, in print order

    // The current record of the form.
    std::function<void()> Clear, Fill;
    std::function<QString&(int)> Text;
    std::function<QDate&(int)> Date;
    std::function<bool&(int, int)> Box;
    std::function<int&(int)> Number; // a count of attached forms
};

template <class R>
Form Make(QString name, std::uint8_t kind, R** current, WspTable table, int last,
          const Printout<R>& printout) {
    Form f{.Name = std::move(name),
           .Kind = kind,
           .Table = table,
           .LastPosition = last,
           .Pages = {printout.Pages.begin(), printout.Pages.end()},
           .Items = {},
           .Clear = [current] { (*current)->Clear(); },
           .Fill = [current] { FillAll(**current); },
           .Text = [current](int k) -> QString& { return nip::Text(**current, k); },
           .Date = [current](int k) -> QDate& { return nip::Date(**current, k); },
           .Box = [current](int k, int box) -> bool& { return nip::At<bool>(**current, k, box); },
           .Number = [current](int k) -> int& { return nip::At<int>(**current, k); }};
    for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page) {
        std::vector<ItemInfo> infos;
        for (const PrintItem<R>& item : printout.Items(page))
            infos.push_back({item.Op, item.K, item.ClampY});
        f.Items.push_back(std::move(infos));
    }
    return f;
}

// The seven forms; the current records must exist while a form's functions are called.
inline std::vector<Form> Forms() {
    return {
        Make<TNip1_4>(QStringLiteral("NIP-1"), Kind::Nip1, &CurrentNip1_4, Nip1_4Wsp, 129, Nip1_4Printout),
        Make<TNip2_4>(QStringLiteral("NIP-2"), Kind::Nip2, &CurrentNip2_4, Nip2_4Wsp, 120, Nip2_4Printout),
        Make<TNip3_4>(QStringLiteral("NIP-3"), Kind::Nip3, &CurrentNip3_4, Nip3_4Wsp, 68, Nip3_4Printout),
        Make<TNip2A_4>(QStringLiteral("NIP-2/A"), Kind::Nip2A, &CurrentNip2A_4, Nip2A_4Wsp, 65,
                       Nip2A_4Printout),
        Make<TNipB_4>(QStringLiteral("NIP-B"), Kind::NipB, &CurrentNipB_4, NipB_4Wsp, 54, NipB_4Printout),
        Make<TNipC_4>(QStringLiteral("NIP-C"), Kind::NipC, &CurrentNipC_4, NipC_4Wsp, 100, NipC_4Printout),
        Make<TNipD_4>(QStringLiteral("NIP-D"), Kind::NipD, &CurrentNipD_4, NipD_4Wsp, 56, NipD_4Printout),
    };
}

} // namespace nip4_test
