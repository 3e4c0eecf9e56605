#pragma once

// The tabs of an entry screen's page control, in as many rows as the window's width needs:
// every tab shows its whole caption and none is hidden behind scroll arrows. While one row
// holds them all, the tabs are the ordinary tab row.

#include <QTabBar>
#include <QTabWidget>
#include <vector>

class TPageTabs : public QTabBar {
    Q_OBJECT
public:
    explicit TPageTabs(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where tab `index` stands at the bar's width (the rows from the top).
    QRect TabPlace(int index) const;
    int Rows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The tabs laid out in rows no wider than `width`.
    std::vector<QRect> Places(int width) const;
    // The width the page control gives its tabs.
    int Room() const;
    bool OneRow() const { return Rows() <= 1; }
};

// A page control whose tabs take several rows when one is too narrow for them.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    TPageTabs* Tabs() const { return tabs_; }

private:
    TPageTabs* tabs_;
};
