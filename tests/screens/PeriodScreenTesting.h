#pragma once

// Shared by the tests of the monthly screens: a screen of one edition opened on a new
// declaration of a registered taxpayer for a month of its year, the declaration as stored,
// and what the label and edit of a control show.

#include "ScreenTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <memory>

template <class S, std::uint8_t FormKind, int Year> class PeriodScreenTest : public ScreenTest {
protected:
    using R = std::remove_reference_t<decltype(std::declval<S&>().Record())>;
    static constexpr int Rok = Year;

    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddTaxpayer();
    }

    // The screen opened on the declaration of that month (a new one unless saved) and shown.
    S& Open(int mies = 3) { return this->Opened(std::make_unique<S>(), client_, Rok, mies); }
    // The declaration as stored, read into a fresh record.
    R Stored(int mies = 3) const {
        R r;
        r.Load(client_, Rok, mies);
        return r;
    }
    int StoredId(int mies = 3) const { return FindPitId(FormKind, client_, Rok, mies); }

    // The text of an edit or a label, its thousands separators as plain blanks; "hidden"
    // for a label that is not shown.
    static std::string Showing(QWidget& screen, const QString& name) {
        QWidget* w = Control(screen, name);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->isHidden() ? QStringLiteral("hidden") : label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        return text.replace(QChar(0x00A0), QLatin1Char(' ')).toStdString();
    }
    static bool Red(QWidget& screen, const QString& name) {
        QWidget* w = Control(screen, name);
        return w && w->palette().color(QPalette::Text) == QColor(Qt::red);
    }

    // Typed into the controls in turn, each left; then what each control shows.
    struct TypedCase {
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> shown; // control -> text, or "hidden"
    };
    void ExpectTyped(std::initializer_list<TypedCase> cases) {
        for (const TypedCase& c : cases) {
            S& screen = Open();
            for (const auto& [name, text] : c.typed)
                Enter(screen, QLatin1String(name), QString::fromUtf8(text));
            for (const auto& [name, text] : c.shown)
                EXPECT_EQ(Showing(screen, QLatin1String(name)), text)
                    << name << " after " << c.typed.front().first << " := " << c.typed.front().second;
        }
    }

    int client_ = 0;
};
