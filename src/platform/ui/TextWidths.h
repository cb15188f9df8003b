#pragma once
// The widths of many texts in one font, quickly: the advances of the Latin-1 characters are
// measured once, and a text's width is the sum of its characters' advances. That sum is
// never less than the width the text is drawn in (kerning only narrows it), so a column or
// box sized by it shows its text whole.
#include <QFontMetricsF>
#include <QString>

#include <array>

namespace ar {

class TextWidths {
public:
    explicit TextWidths(const QFontMetricsF& metrics);

    double Advance(const QString& text) const;
    double Advance(QChar ch) const {
        const ushort u = ch.unicode();
        return u < 256 ? m_latin1[u] : m_metrics.horizontalAdvance(ch);
    }
    const QFontMetricsF& Metrics() const { return m_metrics; }

private:
    QFontMetricsF m_metrics;
    std::array<double, 256> m_latin1{};
};

}  // namespace ar
