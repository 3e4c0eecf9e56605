#pragma once

// The edition-3 NIP forms, each with every field of its record filled: a text from the
// position's number (through `text`, so that a sample can hold capitals, small letters or
// digits), a box set, a date and a count of its own, the lines of a list. A text of box k
// (the one-character codes of NIP-2) is the digit k.

#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip1Wsp.h"
#include "sheets/nip/FNip2AWsp.h"
#include "sheets/nip/FNip2Wsp.h"
#include "sheets/nip/FNip3Wsp.h"
#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/FNipDWsp.h"
#include "support/EveryField.h"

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
    const char* Name;
    const char* Symbol; // of the margins
    WspTable Table;
    std::vector<Nip3EdPage> Pages;
};

template <class R>
Nip3EdForm MakeNip3EdForm(const char* name, const char* symbol, WspTable table, R* const& current,
                          std::vector<std::pair<void (*)(), std::span<const PrintItem<R>>>> pages) {
    Nip3EdForm form{name, symbol, table, {}};
    int n = 0;
    for (const auto& [print, items] : pages) {
        form.Pages.push_back({std::string(name) + " - Strona " + std::to_string(++n), print,
                              [&current](SampleText text) { FillNip3EdSample(*current, text); },
                              [&current, items] {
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

inline std::vector<Nip3EdForm> Nip3EdForms() {
    return {
        MakeNip3EdForm<TNip1>("NIP-1", "N1", Nip1Wsp, CurrentNip1,
                              {{Nip1Printout.Pages[0], Nip1Printout.Items(1)},
                               {Nip1Printout.Pages[1], Nip1Printout.Items(2)},
                               {Nip1Printout.Pages[2], Nip1Printout.Items(3)},
                               {Nip1Printout.Pages[3], Nip1Printout.Items(4)}}),
        MakeNip3EdForm<TNip2>("NIP-2", "N2", Nip2Wsp, CurrentNip2,
                              {{Nip2Printout.Pages[0], Nip2Printout.Items(1)},
                               {Nip2Printout.Pages[1], Nip2Printout.Items(2)},
                               {Nip2Printout.Pages[2], Nip2Printout.Items(3)},
                               {Nip2Printout.Pages[3], Nip2Printout.Items(4)}}),
        MakeNip3EdForm<TNip3>(
            "NIP-3", "N3", Nip3Wsp, CurrentNip3,
            {{Nip3Printout.Pages[0], Nip3Printout.Items(1)}, {Nip3Printout.Pages[1], Nip3Printout.Items(2)}}),
        MakeNip3EdForm<TNip1A>("NIP-1/A", "N1A", Nip1AWsp, CurrentNip1A,
                               {{Nip1APrintout.Pages[0], Nip1APrintout.Items(1)},
                                {Nip1APrintout.Pages[1], Nip1APrintout.Items(2)}}),
        MakeNip3EdForm<TNip2A>("NIP-2/A", "N2A", Nip2AWsp, CurrentNip2A,
                               {{Nip2APrintout.Pages[0], Nip2APrintout.Items(1)},
                                {Nip2APrintout.Pages[1], Nip2APrintout.Items(2)}}),
        MakeNip3EdForm<TNipB>(
            "NIP-B", "NB", NipBWsp, CurrentNipB,
            {{NipBPrintout.Pages[0], NipBPrintout.Items(1)}, {NipBPrintout.Pages[1], NipBPrintout.Items(2)}}),
        MakeNip3EdForm<TNipC>(
            "NIP-C", "NC", NipCWsp, CurrentNipC,
            {{NipCPrintout.Pages[0], NipCPrintout.Items(1)}, {NipCPrintout.Pages[1], NipCPrintout.Items(2)}}),
        MakeNip3EdForm<TNipD>(
            "NIP-D", "ND", NipDWsp, CurrentNipD,
            {{NipDPrintout.Pages[0], NipDPrintout.Items(1)}, {NipDPrintout.Pages[1], NipDPrintout.Items(2)}}),
    };
}
