#pragma once

// The NIP forms of edition 4 for the overprint tests, each a row of the table of editions:
// each form's pages, item lists, table and current record behind one description, and a
// filler that puts a value into every field of a record (texts "t<position>", so that a text
// found on the page tells which position it came from).

#include "records/RecordEngine.h"
#include "records/nip/NipRecord.h"
#include "shell/EditionsNip.h"
#include "support/EveryField.h"
#include "support/NipDesign.h"

#include <functional>
#include <map>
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
    QString Name;  // as the job titles have it: the form's name
    QString Title; // its row's, with the edition: "NIP-1 (4)"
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
Form Make(QString name, QString title, std::uint8_t kind, R* const* current, WspTable table, int last,
          const Printout<R>& printout) {
    Form f{.Name = std::move(name),
           .Title = std::move(title),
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

// The last position of each form of edition 4, by its kind: the records above it are boxes.
// A form without one has 0, and the tests of its boxes fail.
inline int LastPosition(std::uint8_t kind) {
    static const std::map<std::uint8_t, int> last = {
        {Kind::Nip1, 129}, {Kind::Nip2, 120}, {Kind::Nip3, 68}, {Kind::Nip2A, 65},
        {Kind::NipB, 54},  {Kind::NipC, 100}, {Kind::NipD, 56},
    };
    const auto found = last.find(kind);
    return found == last.end() ? 0 : found->second;
}

// The forms of edition 4's design (edition 4 and every later one that keeps it) in the order
// of the table of editions; the current records must exist while a form's functions are called.
inline std::vector<Form> Forms() {
    std::vector<Form> forms;
    declaration_forms::NipRows([&forms](const auto& row) {
        if (nip_design::OfEdition4Design(row))
            forms.push_back(Make(EditionTitle(row.Kind, QString()), row.Title(), row.Kind, row.Current,
                                 row.Sheet.Points, LastPosition(row.Kind), row.Overprint));
    });
    return forms;
}

} // namespace nip4_test
