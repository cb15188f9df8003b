#include "shell/WindowHeading.h"

#include <QColor>
#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>

namespace ar {

void PlaceHeading(QGridLayout* grid, int row, int column, QLabel* title, QLabel* shadow) {
    QFont font = title->font();
    font.setPointSize(QFont().pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #000080;"));
    auto* effect = new QGraphicsDropShadowEffect(title);
    effect->setColor(QColor(0xc0, 0xc0, 0xc0));
    effect->setOffset(2, 2);
    effect->setBlurRadius(0);
    title->setGraphicsEffect(effect);
    grid->addWidget(title, row, column);
    if (shadow && shadow != title) {
        shadow->setFont(font);
        grid->addWidget(shadow, row, column);
        shadow->hide();
    }
}

QGridLayout* NewHeadingGrid(QLabel* title, QLabel* shadow) {
    auto* grid = new QGridLayout;
    PlaceHeading(grid, 0, 0, title, shadow);
    return grid;
}

}  // namespace ar
