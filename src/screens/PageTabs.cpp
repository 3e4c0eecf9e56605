/*
 * Lays a tab bar out in several rows once its tabs no longer fit on one. Places computes each
 * tab's rectangle from the width Room takes from the parent, and row counting, size hints,
 * painting and hit testing all derive from it, so what is drawn and what is clicked agree. Nothing
 * is cached: the layout is recomputed on each call. While one row is enough, painting and mouse
 * handling go to QTabBar.
 */
#include "PageTabs.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

TPageTabs::TPageTabs(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

int TPageTabs::Room() const {
    // The page control's width, less a little for the style's offsets of its tab row.
    const QWidget* control = parentWidget();
    return std::max((control != nullptr ? control->width() : width()) - 4, 1);
}

std::vector<QRect> TPageTabs::Places(int width) const {
    std::vector<QRect> places;
    int x = 0, row = 0, height = 0;
    for (int i = 0; i < count(); ++i)
        height = std::max(height, tabSizeHint(i).height());
    for (int i = 0; i < count(); ++i) {
        const int w = tabSizeHint(i).width();
        // The x > 0 test lets a tab wider than the whole width keep a row to itself instead of
        // leaving an empty row before it.
        if (x > 0 && x + w > width) {
            x = 0;
            ++row;
        }
        // Until the last loop, y holds the row number, not pixels.
        places.emplace_back(x, row, w, height);
        x += w;
    }
    // The row of the current tab stands next to the pages, as on a card index; the rows
    // above keep their order.
    const int current = currentIndex() >= 0 && currentIndex() < count()
                            ? places[static_cast<std::size_t>(currentIndex())].y()
                            : row;
    for (QRect& place : places) {
        const int r = place.y();
        // With three rows and the current tab in row 0, row 0 moves to 2, row 1 to 0 and row 2 to
        // 1.
        const int shown = r == current ? row : r > current ? r - 1 : r;
        place.moveTop(shown * height);
    }
    return places;
}

int TPageTabs::Rows() const {
    int bottom = 0, height = 1;
    for (const QRect& place : Places(Room())) {
        bottom = std::max(bottom, place.bottom());
        height = std::max(height, place.height());
    }
    // QRect::bottom() is top + height - 1, so three rows 20 high give 59 / 20 + 1 = 3. Without
    // tabs this is 0 / 1 + 1 = 1, which counts as one row.
    return bottom / height + 1;
}

QRect TPageTabs::TabPlace(int index) const {
    if (OneRow())
        return tabRect(index);
    const std::vector<QRect> places = Places(Room());
    return index >= 0 && index < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(index)]
                                                                 : QRect();
}

QSize TPageTabs::sizeHint() const {
    const QSize line = QTabBar::sizeHint();
    if (OneRow())
        return line;
    return {Room(), Rows() * tabSizeHint(0).height()};
}

QSize TPageTabs::minimumSizeHint() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, tabSizeHint(i).width());
    return {widest, sizeHint().height()};
}

void TPageTabs::paintEvent(QPaintEvent* event) {
    if (OneRow()) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const std::vector<QRect> places = Places(Room());
    const auto draw = [&](int i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = places[static_cast<std::size_t>(i)];
        // Rows hold consecutive tabs, so a neighbour with another y marks the row's edge.
        const bool first = i == 0 || places[static_cast<std::size_t>(i) - 1].y() != option.rect.y();
        const bool last = i + 1 == count() || places[static_cast<std::size_t>(i) + 1].y() != option.rect.y();
        option.position = first && last ? QStyleOptionTab::OnlyOneTab
                          : first       ? QStyleOptionTab::Beginning
                          : last        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            draw(i);
    // Drawn last, so the current tab lies over any neighbours it overlaps.
    if (currentIndex() >= 0)
        draw(currentIndex());
}

void TPageTabs::mousePressEvent(QMouseEvent* event) {
    if (OneRow()) {
        QTabBar::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const std::vector<QRect> places = Places(Room());
    for (int i = 0; i < count(); ++i)
        if (places[static_cast<std::size_t>(i)].contains(event->position().toPoint()) && isTabEnabled(i)) {
            emit tabBarClicked(i);
            // This may reorder the rows, making places stale, so the loop ends here.
            setCurrentIndex(i);
            return;
        }
}

void TPageTabs::mouseMoveEvent(QMouseEvent* event) {
    if (OneRow())
        QTabBar::mouseMoveEvent(event);
}

void TPageTabs::mouseReleaseEvent(QMouseEvent* event) {
    if (OneRow())
        QTabBar::mouseReleaseEvent(event);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), tabs_(new TPageTabs(this)) {
    // QTabWidget needs its tab bar set before any page is added.
    setTabBar(tabs_);
}
