#include "shell/ProgramStyle.h"

#include <QCommonStyle>
#include <QImage>
#include <QStyleOption>
#include <gtest/gtest.h>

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
