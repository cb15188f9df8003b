#pragma once
// How wide a window must be for its title bar to show a title whole: the Ui widens
// windows and message boxes to it.
#include <QString>

namespace ar {

int TitleBarWidth(const QString& title);

}  // namespace ar
