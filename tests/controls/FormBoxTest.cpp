// The box of the form whose caption wraps: narrower than its caption's line it grows by
// lines instead of cutting the caption, and a click on any line of the caption toggles it.

#include "controls/FormBox.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(FormBoxTest, ANarrowBoxWrapsItsCaptionAndTogglesOnAnyLine) {
    TFormBox box(QStringLiteral("18. wojewódzkie samorządowe jednostki organizacyjne (kod 31)"));
    const QSize line = box.sizeHint();
    EXPECT_EQ(box.heightForWidth(line.width()), line.height());
    EXPECT_LT(box.minimumSizeHint().width(), line.width() / 3);
    const int narrow = line.width() / 2;
    const int tall = box.heightForWidth(narrow);
    EXPECT_GE(tall, line.height() + box.fontMetrics().height());
    box.resize(narrow, tall);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(narrow - 10, tall - 4));
    EXPECT_TRUE(box.isChecked());
}
