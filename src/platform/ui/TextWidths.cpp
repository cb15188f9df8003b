#include "TextWidths.h"

namespace ar {

TextWidths::TextWidths(const QFontMetricsF& metrics) : m_metrics(metrics) {
    for (int ch = 0; ch < 256; ++ch) m_latin1[ch] = m_metrics.horizontalAdvance(QChar(ch));
}

double TextWidths::Advance(const QString& text) const {
    double width = 0;
    for (QChar ch : text) width += Advance(ch);
    return width;
}

}  // namespace ar
