#pragma once

// One page of a report: an A4 portrait sheet with its margins, one white band at the
// margins and the components on it. Before the page is drawn, BeforePrint runs (a report
// page fills its data components there from the current record); then the band is filled,
// then every component's fill in the order they were added, then every component's frame,
// lines and texts in the same order.

#include "QRPit.h"

#include <functional>
#include <memory>
#include <vector>

struct PageMargins {
    double Top = 5;
    double Bottom = 10;
    double Left = 10;
    double Right = 10;
};

class TQuickRep {
public:
    static constexpr double PaperWidth = 210;
    static constexpr double PaperHeight = 297;

    QString ReportTitle;
    PageMargins Margins;
    double BandWidth = 190;
    double BandHeight = 287;
    bool Duplex = false;
    std::function<void()> BeforePrint;

    // The component, owned by the report from now on.
    template <class T> T& Add(std::unique_ptr<T> component) {
        T& added = *component;
        components_.push_back(std::move(component));
        return added;
    }
    // The component of that name and class, or null.
    template <class T = TQRPrintable> T* Find(const QString& name) const {
        for (const auto& c : components_)
            if (c->Name == name)
                return dynamic_cast<T*>(c.get());
        return nullptr;
    }
    const std::vector<std::unique_ptr<TQRPrintable>>& Components() const { return components_; }

    // Runs BeforePrint and draws the page on the canvas.
    void PrintPage(ReportCanvas& canvas);

private:
    std::vector<std::unique_ptr<TQRPrintable>> components_;
};
