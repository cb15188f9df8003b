#include "frmQO.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kImportant = QStringLiteral("IMPORTANT");
const QString kNoAccount = QStringLiteral("Please select company account first.");

QString fieldText(const Recordset& rs, const QString& name) {
    const QVariant value = rs.Fields(name);
    return value.isNull() ? QString() : vb::CStr(value);
}

}  // namespace

frmQO& frmQO::instance() {
    return OneWindow<frmQO>([] { return new frmQO; });
}

frmQO* frmQO::existing() { return WindowSlot<frmQO>().data(); }

frmQO::frmQO() {
    setObjectName(QStringLiteral("frmQO"));
    setWindowTitle(QStringLiteral("Quality Objective Report"));
    auto* outer = new QVBoxLayout(this);
    fraDetails = new QGroupBox(QStringLiteral("Details"), this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(fraDetails);

    txtAccount << NewLineEdit(fraDetails, QStringLiteral("txtAccount_0"), 20) << NewLookUpResultBox(fraDetails, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    // The code box shows an account code whole ("PERSONAL", a hospital number), not its tail.
    txtAccount[0]->setMinimumWidth(txtAccount[0]->fontMetrics().horizontalAdvance(QStringLiteral("PERSONAL0000")));
    auto* account = new QHBoxLayout;
    account->addWidget(txtAccount[0], 1);
    account->addWidget(cmdFind);
    account->addWidget(txtAccount[1], 3);
    grid->addWidget(new QLabel(QStringLiteral("Company"), fraDetails), 0, 0);
    grid->addLayout(account, 0, 1, 1, 3);

    dtpPeriod << nullptr << NewDatePicker(fraDetails, QStringLiteral("dtpPeriod_1")) << NewDatePicker(fraDetails, QStringLiteral("dtpPeriod_2"));
    AddLabelledField(grid, 1, 0, QStringLiteral("Report Date"), dtpPeriod[1]);

    txtAmount = NewLineEdit(fraDetails, QStringLiteral("txtAmount"));
    MakeAmountBox(txtAmount, QStringLiteral("Total Amount"));
    cmdGenerate = new QPushButton(QStringLiteral("Generate Balance"), fraDetails);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdGenerate->setAutoDefault(false);
    AddLabelledField(grid, 2, 0, QStringLiteral("Total Amount"), txtAmount);
    grid->addWidget(cmdGenerate, 2, 2);

    txtCurrent = NewLineEdit(fraDetails, QStringLiteral("txtCurrent"));
    txt31To60 = NewLineEdit(fraDetails, QStringLiteral("txt31To60"));
    txt61To90 = NewLineEdit(fraDetails, QStringLiteral("txt61To90"));
    txt91To120 = NewLineEdit(fraDetails, QStringLiteral("txt91To120"));
    txtOver120 = NewLineEdit(fraDetails, QStringLiteral("txtOver120"));
    const QStringList captions = {QStringLiteral("Current"), QStringLiteral("31 - 60 Days"), QStringLiteral("61 - 90 Days"),
                                  QStringLiteral("91 - 120 Days"), QStringLiteral("Over 120 Days")};
    const QList<QLineEdit*> buckets = bucketBoxes();
    for (int i = 0; i < buckets.size(); ++i) {
        AddLabelledField(grid, 3 + i, 0, captions[i], buckets[i]);
        // A bucket is posted as typed or refused naming it: never "1e3" as 1,000.00 nor a
        // date as 0.00.
        MakeAmountBox(buckets[i], captions[i]);
    }
    AddLabelledField(grid, 8, 0, QStringLiteral("Send Date"), dtpPeriod[2]);
    outer->addWidget(fraDetails);

    cmdPost = new QPushButton(QStringLiteral("&POST"), this);
    cmdPost->setObjectName(QStringLiteral("cmdPost"));
    cmdPost->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPost);
    outer->addLayout(buttons);

    // Enter in the code box leaves it, which runs its look-up.
    KeyRules keys;
    keys.enterMovesOn = true;
    InstallKeyFilter(txtAccount[0], keys);

    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, cmdFind);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { RunGuarded([this] { generateBalance(); }); });
    connect(cmdPost, &QPushButton::clicked, this, [this] { RunGuarded([this] { post(); }); });
}

void frmQO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { ClearAll(); });
}

void frmQO::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

QList<QLineEdit*> frmQO::bucketBoxes() const { return {txtCurrent, txt31To60, txt61To90, txt91To120, txtOver120}; }

QList<QLineEdit*> frmQO::amountBoxes() const { return QList<QLineEdit*>{txtAmount} + bucketBoxes(); }

void frmQO::ClearAll() {
    const QDate today = vb::Date();
    dtpPeriod[1]->setDate(today);
    dtpPeriod[2]->setDate(today);
    m_checks->setSuspended(true);
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    m_checks->setSuspended(false);
    for (QLineEdit* box : amountBoxes()) box->setText(QStringLiteral("0.00"));
}

void frmQO::generateBalance() {
    for (QLineEdit* box : amountBoxes()) box->setText(QStringLiteral("0.00"));
    if (txtAccount[0]->text().isEmpty()) {
        ui().MsgBox(kNoAccount, vbCritical, kImportant);
        return;
    }
    Recordset rs = SQLConnection()->Execute("Billing..VELK_GetCompanyBalanceSOA '" + ReportDateText(dtpPeriod[1]->date()) + " 23:59:59.99', '" +
                                            EscapeQuotes(txtAccount[0]->text()) + "'");
    if (rs.Eof()) return;
    const QString pattern = QStringLiteral("###,###,###,##0.00");
    const QStringList fields = {QStringLiteral("balance"), QStringLiteral("AgeCurrent"), QStringLiteral("Age30Day"),
                                QStringLiteral("Age60Day"), QStringLiteral("Age90Day"), QStringLiteral("Age120Day")};
    const QList<QLineEdit*> boxes = amountBoxes();
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(vb::Format(rs.Fields(fields[i]), pattern));
}

void frmQO::post() {
    if (!NumberBoxesAccept(this)) return;
    const QString account = txtAccount[0]->text().trimmed();
    // A posting must belong to an account: one without would be saved under an empty code.
    if (account.isEmpty()) {
        ui().MsgBox(kNoAccount, vbCritical, kImportant);
        return;
    }
    // The buckets are added up exactly: past money's range their sum is refused naming it,
    // with nothing posted, rather than failing with a bare overflow.
    __int128 units = 0;
    for (QLineEdit* box : bucketBoxes()) units += MoneyFigures::UnitsOfText(box->text());
    if (!FitsMoney(units)) {
        ui().MsgBox(MoneyFigures::RangeSentence(QStringLiteral("The breakdown, its five buckets added up,"), units), vbCritical, kImportant);
        return;
    }
    const Currency sum = Currency::fromUnits(qint64(units));
    if (ToCurrency(txtAmount->text()) == Currency()) txtAmount->setText(vb::CStr(sum));
    const Currency total = ToCurrency(txtAmount->text());
    if (!(sum == total)) {
        ui().MsgBox(QStringLiteral("Please check the Total Amount Entered. Total Amount is not equal with the Total Amount entered in the breakdown."),
                    vbInformation, kImportant);
        return;
    }
    const QString reportDate = ReportDateText(dtpPeriod[1]->date());
    const QString code = EscapeQuotes(account);
    {
        Recordset earlier = SQLConnection()->Execute("Billing..VELK_LoadPostedSummaryLog '" + reportDate + "', '" + code + "'");
        if (!earlier.Eof()) {
            const QString question = "Do you want to delete existing record posted last " + fieldText(earlier, QStringLiteral("TransDate")) + " by " +
                                     fieldText(earlier, QStringLiteral("UserName")) + "?";
            if (ui().MsgBox(question, vbYesNo, kImportant) != vbYes) return;
        }
    }
    const QString employee = gCurrentUser ? gCurrentUser->employeecode() : QString();
    QStringList buckets;
    for (QLineEdit* box : bucketBoxes()) buckets << vb::CStr(ToCurrency(box->text()));
    const QString sql = "Billing..VELK_SavePostedSummaryLog '" + reportDate + "', '" + code + "', '" + ReportDateText(dtpPeriod[2]->date()) + "', " +
                        vb::CStr(total) + ", '" + EscapeQuotes(employee) + "', " + buckets.join(QStringLiteral(", "));
    QString failure;
    if (!ExecuteInTransaction(sql, &failure)) {
        ui().MsgBox(failure, vbCritical);
        return;
    }
    ui().MsgBox(QStringLiteral("Entry Successfully Posted."), vbInformation, QStringLiteral("MESSAGE"));
    ClearAll();
}

}  // namespace ar
