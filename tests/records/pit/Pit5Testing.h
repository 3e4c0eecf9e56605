#pragma once

// Shared by the PIT record tests: the editions as lists of types (PitEditions.h), a record of
// any edition keyed to a period without the database, and positions as the editions
// number them.

#include "../RecordTesting.h"
#include "PitEditions.h"

#include <QSet>
#include <functional>
#include <vector>

class Pit5Test : public RecordTest {
protected:
    // A record of the period with nothing stored, as a screen holds it after a load.
    template <class R> static R Record(int rok = 2006, int mies = 1) {
        R r;
        r.Rok = rok;
        r.Mies = mies;
        return r;
    }

    static QStringList Warnings() {
        QStringList texts;
        for (const RecordingPrompt::Shown& shown : Shown().Messages())
            texts << shown.text;
        return texts;
    }

    // The positions of a declaration that have a row in KWOTY.
    static QSet<int> StoredAmounts(int pitId) {
        QSet<int> poles;
        OpenKwoty(pitId);
        for (int pole = 1; pole <= 160; ++pole)
            if (DM->qKwoty.Locate({QStringLiteral("PitId"), QStringLiteral("Pole")}, {pitId, pole}))
                poles.insert(pole);
        CloseKwoty();
        return poles;
    }

    // Loads (or prefills) the declaration of the month, lets `fill` edit it, saves it.
    template <class R>
    static int SaveMonth(int client, int rok, int mies, const std::function<void(R&)>& fill) {
        R r;
        r.Load(client, rok, mies);
        fill(r);
        r.Save();
        return r.PitId;
    }

    template <class R> static R Loaded(int client, int rok, int mies) {
        R r;
        r.Load(client, rok, mies);
        return r;
    }

    static QString Named(int pitId, const char* name) {
        OpenZmienne(pitId);
        const QString text = GetZmienna(pitId, QLatin1String(name));
        CloseZmienne();
        return text;
    }
};

template <class R> class Pit5EditionTest : public Pit5Test {};

// The numbers from `first` to `last` and the single numbers given, as a set.
inline QSet<int> Positions(std::initializer_list<std::pair<int, int>> ranges) {
    QSet<int> set;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            set.insert(n);
    return set;
}

// "Pozycja <n> - <message>" and a line feed, for expected verification texts.
inline QString Line(int pole, const char* message) {
    return QStringLiteral("Pozycja %1 - ").arg(pole) + QString::fromUtf8(message) + QLatin1Char('\n');
}
