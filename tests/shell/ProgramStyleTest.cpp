#include "shell/ProgramStyle.h"

#include <QCommonStyle>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A style counting the standard icons it is asked for.
class CountingStyle : public QCommonStyle {
public:
    mutable int Asked = 0;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++Asked;
        return QCommonStyle::standardIcon(icon, option, widget);
    }
};

QImage Drawn(const QIcon& icon, int size) {
    return icon.pixmap(size).toImage();
}

} // namespace

TEST(ProgramStyleTest, TheOverflowIconsOfBarsAreReadWhenFirstDrawnAndLookAsTheStylesOwn) {
    auto* counting = new CountingStyle;
    ProgramStyle style(counting);
    const QCommonStyle plain;
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        counting->Asked = 0;
        const QIcon icon = style.standardIcon(which);
        const QIcon copy = icon;
        EXPECT_EQ(counting->Asked, 0) << which; // asked for as a bar is made: not read yet
        const QIcon own = plain.standardIcon(which);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), own.availableSizes());
        for (const int size : {8, 16, 32})
            EXPECT_TRUE(Drawn(copy, size) == Drawn(own, size)) << which << " at " << size;
        EXPECT_EQ(counting->Asked, 1) << which; // read once, for every copy
    }
}

TEST(ProgramStyleTest, AnOverflowIconAskedForWithADirectionPointsThatWay) {
    ProgramStyle style(new QCommonStyle);
    const QCommonStyle plain;
    const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const QImage pointingLeft = Drawn(plain.standardIcon(which, &rightToLeft), 16);
    ASSERT_FALSE(pointingLeft == Drawn(plain.standardIcon(which), 16));
    EXPECT_TRUE(Drawn(style.standardIcon(which, &rightToLeft), 16) == pointingLeft);
}

TEST(ProgramStyleTest, EveryOtherIconIsTheStylesOwnAtOnce) {
    auto* counting = new CountingStyle;
    ProgramStyle style(counting);
    const QCommonStyle plain;
    const QIcon icon = style.standardIcon(QStyle::SP_MessageBoxWarning);
    EXPECT_EQ(counting->Asked, 1);
    EXPECT_TRUE(Drawn(icon, 32) == Drawn(plain.standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

// A vertical scroll bar drawn in bands looks exactly as the base style draws it whole: of
// several heights (the lowest drawn whole), at either end and between, pressed, and away
// from the corner of the window it is drawn in.
TEST(ProgramStyleTest, ATallScrollBarDrawnInBandsLooksAsTheStylesOwn) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(plain);
    struct Bar {
        int height, value;
        bool pressed;
    };
    const Bar bars[] = {{95, 0, false},   {96, 50, false},    {200, 100, false}, {1000, 0, false},
                        {1000, 37, true}, {1000, 100, false}, {2100, 60, false}};
    for (const Bar& b : bars) {
        QWidget window;
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        bar->setGeometry(7, 11, bar->sizeHint().width(), b.height);
        window.resize(bar->width() + 20, b.height + 30);
        bar->setRange(0, 100);
        bar->setPageStep(b.height / 20);
        bar->setValue(b.value);
        bar->setSliderDown(b.pressed);
        const auto drawn = [&](QStyle* with) {
            bar->setStyle(with);
            return window.grab().toImage();
        };
        EXPECT_TRUE(drawn(plain.get()) == drawn(&style)) << b.height << " at " << b.value;
    }
}
