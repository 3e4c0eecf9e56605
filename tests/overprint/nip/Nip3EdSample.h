#pragma once

// The edition-3 NIP forms, each with every field of its record filled: a text from the
// position's number (through `text`, so that a sample can hold capitals, small letters or
// digits), a box set, a date and a count of its own, the lines of a list. A text of box k
// (the one-character codes of NIP-2) is the digit k.

#include "core/Kinds.h"
#include "shell/EditionsNip.h"
#include "support/EveryField.h"
#include "support/NipDesign.h"

#include <functional>
#include <string>
#include <vector>

// The text of position `pole` in a sample.
using SampleText = QString (*)(int pole);

// Ten digits, the first three the position's number: a NIP in every box group, and a
// first word of its own.
inline QString DigitsText(int pole) {
    return QStringLiteral("%1").arg(pole, 3, 10, QLatin1Char('0')) + QStringLiteral("4567890");
}

template <class R> void FillNip3EdSample(R& r, SampleText text) {
    every_field::Fill(r, [text](const FieldEntry<R>& f, std::size_t held, int) -> std::optional<RecordValue> {
        const int pole = f.Pole;
        switch (held) {
        case 0:
            return 10 + pole % 80;
        case 2:
            return f.Numer > 0 ? QString::number(f.Numer) : text(pole);
        case 3:
            return QStringList{text(pole), QStringLiteral("druga linia")};
        case 4:
            return QDate(2005, 1 + pole % 12, 10 + pole % 18);
        case 5:
            return true;
        default:
            return std::nullopt;
        }
    });
}

// One page of a form, whatever its record: how to print it and what it prints, as the
// places and the texts a sample gives.
struct Nip3EdPage {
    std::string Title; // the print job's
    void (*Print)();
    // The current record filled with the sample.
    std::function<void(SampleText)> Fill;
    // Items of the page as (record, operation, upper-cased by the page).
    struct Item {
        int K;
        PrintOp Op;
        bool Upper;
        QString Text; // the sample's text of a text item, as stored
    };
    std::function<std::vector<Item>()> Items;
};

struct Nip3EdForm {
    std::string Name; // the kind's
    QString Symbol;   // of the margins
    WspTable Table;
    std::vector<Nip3EdPage> Pages;
};

// The form of an edition's row: its kind's name and symbol, its table and every page of its
// overprint.
template <class R>
Nip3EdForm MakeNip3EdForm(std::uint8_t kind, WspTable table, R* const& current, const Printout<R>& printout) {
    const std::string name = KindNames[kind].toStdString();
    Nip3EdForm form{name, KindSymbols[kind], table, {}};
    for (int n = 1; n <= static_cast<int>(printout.Pages.size()); ++n) {
        form.Pages.push_back({name + " - Strona " + std::to_string(n), printout.Pages[n - 1],
                              [&current](SampleText text) { FillNip3EdSample(*current, text); },
                              [&current, items = printout.Items(n)] {
                                  std::vector<Nip3EdPage::Item> out;
                                  for (const PrintItem<R>& i : items) {
                                      QString text;
                                      if (i.Op == PrintOp::Text || i.Op == PrintOp::Spaced)
                                          text = overprint::Read<QString>(*current, i.Source);
                                      out.push_back({i.K, i.Op, i.Upper, text});
                                  }
                                  return out;
                              }});
    }
    return form;
}

// The forms of edition 3's design (NIP-1/A, of one edition, among them) in the order of the
// table of editions.
inline std::vector<Nip3EdForm> Nip3EdForms() {
    std::vector<Nip3EdForm> forms;
    declaration_forms::NipRows([&forms](const auto& row) {
        if (!nip_design::OfEdition4Design(row))
            forms.push_back(MakeNip3EdForm(row.Kind, row.Sheet.Points, *row.Current, row.Overprint));
    });
    return forms;
}
