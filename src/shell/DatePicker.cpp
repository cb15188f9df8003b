#include "DatePicker.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>

namespace ar {

namespace {

class SelectClickedPart : public QObject {
public:
    explicit SelectClickedPart(QDateEdit* picker) : QObject(picker), m_picker(picker) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_picker->setSelectedSection(m_picker->currentSection());
        return false;
    }

private:
    QDateEdit* m_picker;
};

}  // namespace

void SelectClickedDatePart(QDateEdit* picker) {
    if (auto* text = picker ? picker->findChild<QLineEdit*>() : nullptr) text->installEventFilter(new SelectClickedPart(picker));
}

QDateEdit* NewDatePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    SelectClickedDatePart(picker);
    return picker;
}

}  // namespace ar
