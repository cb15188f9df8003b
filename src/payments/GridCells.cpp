#include "payments/GridCells.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"

#include "accounts/AccountWindowKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ar {

void LayOutGrid(ctlGrid& grid, const GridColumn* columns, int count) {
    grid.SetRows(2);
    grid.SetCols(count);
    for (int c = 0; c < count; ++c) {
        grid.SetText(0, c, QString::fromLatin1(columns[c].heading));
        grid.SetText(1, c, QString());
        grid.SetColWidth(c, columns[c].width);
        grid.SetColumnLock(c, columns[c].locked);
        grid.SetColumnFilter(c, columns[c].filter);
    }
}

QString FieldText(const Recordset& rs, const char* field) {
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

Currency FieldAmount(const Recordset& rs, const char* field) { return ToCurrency(FieldText(rs, field)); }

PercentageFrame NewPercentageFrame(QWidget* window) {
    PercentageFrame f;
    f.frame = new QGroupBox(QStringLiteral("Discount and WTax Parameters"));
    f.txtDiscount = NewLineEdit(window, QStringLiteral("txtDiscount"));
    f.txtWtax = NewLineEdit(window, QStringLiteral("txtWtax"));
    // A percentage of the bill: more than the whole bill is no discount or tax.
    MakeNumberBox(f.txtDiscount, QStringLiteral("Discount %"), RateRule(QStringLiteral("100")));
    MakeNumberBox(f.txtWtax, QStringLiteral("WTax %"), RateRule(QStringLiteral("100")));
    f.chkNetAmount = new QCheckBox(QStringLiteral("Net Of Discount"));
    f.chkNetAmount->setObjectName(QStringLiteral("chkNetAmount"));
    f.cmdApply = new QPushButton(QStringLiteral("Apply"));
    f.cmdApply->setObjectName(QStringLiteral("cmdApply"));
    f.cmdApply->setAutoDefault(false);
    auto* grid = new QGridLayout(f.frame);
    AddLabelledField(grid, 0, 0, QStringLiteral("Discount:"), f.txtDiscount);
    grid->addWidget(new QLabel(QStringLiteral("%")), 0, 2);
    AddLabelledField(grid, 1, 0, QStringLiteral("WTax:"), f.txtWtax);
    grid->addWidget(new QLabel(QStringLiteral("%")), 1, 2);
    grid->addWidget(f.chkNetAmount, 2, 0, 1, 2);
    grid->addWidget(f.cmdApply, 2, 2);
    return f;
}

QLabel* NewAmountLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace ar
