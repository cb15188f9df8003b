// A window's heading: its title drawn once, with its shadow, wherever the window keeps the
// shadow's label for its own code.
#include "shell/WindowHeading.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace ar {
namespace {

TEST(WindowHeading, TheTitleIsShownOnceWithItsShadow) {
    QWidget window;
    auto* title = new QLabel("OR Data Correction Entry", &window);
    auto* shadow = new QLabel("OR Data Correction Entry");  // as windows made it: no parent yet
    auto* layout = new QGridLayout(&window);
    layout->addLayout(NewHeadingGrid(title, shadow), 0, 0);
    window.show();
    int shown = 0;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == QLatin1String("OR Data Correction Entry")) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(qobject_cast<QGraphicsDropShadowEffect*>(title->graphicsEffect()));
    EXPECT_TRUE(title->font().bold());
    // The window still sets its heading on both; the shadow stays out of sight.
    shadow->setText("Adjustment of Payment");
    EXPECT_FALSE(shadow->isVisible());
}

}  // namespace
}  // namespace ar
