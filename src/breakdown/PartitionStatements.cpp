#include "PartitionStatements.h"

#include "accounts/LedgerSupport.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"

#include "accounts/AccountCommands2.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace ar {

namespace {

// Plain number text of a box's value: no grouping, no trailing zeros.
QString plain(const QString& text) { return vb::CStr(ToCurrency(text)); }

QString feeMoveArguments(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                         const QString& fromAccount, const QString& amount, const QString& employeeCode) {
    return " '" + EscapeQuotes(admissionNumber) + "', '" + EscapeQuotes(doctorCode) + "', '" + EscapeQuotes(toAccount) +
           "', '" + EscapeQuotes(fromAccount) + "', " + amount + ", '" + EscapeQuotes(employeeCode) + "'";
}

}  // namespace

QString FeeMoveStatement(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                         const QString& fromAccount, const QString& amount, const QString& employeeCode) {
    return "Billing..sp_VELK_UpdateAccountProfessionalFees" +
           feeMoveArguments(admissionNumber, doctorCode, toAccount, fromAccount, amount, employeeCode);
}

QString FeeMoveStatementVer2(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                             const QString& fromAccount, const QString& amount, const QString& employeeCode,
                             const QString& revenueID) {
    return "Billing..sp_VELK_UpdateAccountProfessionalFeesVer2" +
           feeMoveArguments(admissionNumber, doctorCode, toAccount, fromAccount, amount, employeeCode) + ", '" +
           EscapeQuotes(revenueID) + " '";
}

QString MultipleCompanyStatement(const QString& admissionNumber, const QString& primaryAccount, const QString& secondaryAccount,
                                 const PartitionAmounts& amounts, const QString& employeeCode) {
    using accounts::Literal;
    return "Billing..sp_VELK_MultipleCompany " + Literal(admissionNumber) + ", " + Literal(primaryAccount) + ", " +
           Literal(secondaryAccount) + ",'','','','', " + plain(amounts.primaryTotal) + ", " + plain(amounts.secondaryTotal) +
           ", 0, 0, 0, 0, " + Literal(employeeCode) + ", " + plain(amounts.primaryHB) + ", " + plain(amounts.secondaryHB) +
           ", 0, 0, 0, 0, " + plain(amounts.primaryPF) + ", " + plain(amounts.secondaryPF) + ", 0, 0, 0, 0";
}

bool PartitionChanged(const QString& excessText, const QString& secondaryAccount, const QString& storedAccount,
                      const Currency& storedAmount) {
    return vb::Trim(secondaryAccount) != storedAccount || ToCurrency(excessText) != storedAmount;
}

namespace {

// The name of the company whose code is exactly `code`; none when there is no such company.
std::optional<QString> companyNamed(const QString& code) {
    Recordset rs = SQLConnection()->Execute("select Company from BUILD_FILE..tbCoCompany where AccountNum = " +
                                            accounts::Literal(vb::Trim(code)));
    if (rs.Eof()) return std::nullopt;
    return rs.Text(QStringLiteral("Company"));
}

}  // namespace

bool NamesThePatientsOwnAccount(const QString& code) { return vb::Trim(code).compare(QLatin1String("PERSONAL"), Qt::CaseInsensitive) == 0; }

SecondaryAccountCheck CheckSecondaryAccountBox(QLineEdit* accountBox, QLineEdit* companyBox, const QString& hospNum) {
    const QString typed = vb::Trim(accountBox->text());
    // A number is the patient's own account (his hospital number) or a company's code; the
    // fee excess is moved to whatever this box keeps, so nothing else may stay in it.
    std::optional<QString> numericCompany;
    if (vb::IsNumeric(QVariant(accountBox->text()))) {
        if (!typed.isEmpty() && typed == vb::Trim(hospNum)) {
            companyBox->setText(QStringLiteral("PERSONAL"));
            gSearchRequested = false;
            return SecondaryAccountCheck::Kept;
        }
        numericCompany = companyNamed(typed);
    }
    const QString search = gSearchRequested ? QString() : accountBox->text();
    SecondaryAccountCheck outcome = SecondaryAccountCheck::NotFound;
    if (numericCompany || (!vb::IsNumeric(QVariant(accountBox->text())) && gBilling &&
                           gBilling->clsSearch->SearchCompany(search))) {
        accountBox->setText(numericCompany ? typed : gBilling->clsSearch->CompanyCode);
        companyBox->setText(numericCompany ? *numericCompany : gBilling->clsSearch->CompanyName);
        if (NamesThePatientsOwnAccount(accountBox->text())) {
            accountBox->setText(vb::Trim(hospNum));
            companyBox->setText(QStringLiteral("PERSONAL"));
            gSearchRequested = false;
            return SecondaryAccountCheck::Kept;
        }
        outcome = SecondaryAccountCheck::Taken;
        if (!IsAccountActive(accountBox->text())) {
            outcome = SecondaryAccountCheck::Inactive;
            ui().MsgBox(QStringLiteral("Transfer to an INACTIVE ACCOUNT is not allowed."), vbInformation, QStringLiteral("Message"));
            accountBox->clear();
            companyBox->clear();
        }
    } else {
        accountBox->clear();
        companyBox->clear();
        ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
    }
    gSearchRequested = false;
    return outcome;
}

namespace {

class EnterLeaves : public QObject {
public:
    EnterLeaves(QLineEdit* box, FocusLeaveChecks* checks) : QObject(box), m_box(box), m_checks(checks) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box || event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        m_checks->find(m_box, false);
        return true;
    }

private:
    QLineEdit* m_box;
    FocusLeaveChecks* m_checks;
};

}  // namespace

void LeaveOnEnter(QLineEdit* accountBox, FocusLeaveChecks* checks) {
    accountBox->installEventFilter(new EnterLeaves(accountBox, checks));
}

double LoadIncrementalGrossOf(const QString& admissionNumber) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_BILLING_LoadIncrementalGross " + accounts::Literal(admissionNumber));
    if (rs.Eof()) return 0;
    const QString amount = vb::CStr(rs.Fields("Amount"));
    return vb::Trim(amount).isEmpty() ? 0 : vb::Val(amount);
}

QString BreakdownEmployeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

}  // namespace ar
