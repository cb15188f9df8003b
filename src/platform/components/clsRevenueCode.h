#pragma once
// The revenue-code object of the billing component: the look-ups of the revenue codes of
// the code file and of the lines already posted on an admission. Each answers whether an
// entry was found (the text names it exactly) or chosen in the component's pick list,
// and then keeps it in the result members; a look-up without a result leaves them as they
// were.
#include "platform/db/Connection.h"
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

class QLineEdit;

namespace ar {

class clsRevenueCode {
public:
    explicit clsRevenueCode(ConnectionPtr connection = {});
    virtual ~clsRevenueCode();

    void SetConnection(ConnectionPtr connection) { m_connection = std::move(connection); }
    ConnectionPtr Connection() const { return m_connection; }

    // A revenue center for the text (of the box given): RevenueID and Revenue, also kept as
    // the department last chosen (clsSelectedDepartment).
    bool ValidateRevenue(const QString& text);
    bool ValidateRevenue(const QLineEdit* box);
    // A revenue code of the billing side for the text: RevenueID and Revenue.
    bool ValidateBillingRevenue(const QString& text);
    // A revenue code for a charge line: RevenueID, Revenue and how its lines are kept
    // (WithItems, SearchInventory, LocationID, DrCr, LGRP, ARCode, ARAdjustCode).
    bool ValidateVELKRevenue(const QString& code);

    QString RevenueID;
    QString Revenue;
    QVariant WithItems;  // "Y" or "N"; null when the code file does not say
    bool SearchInventory = false;
    QString LocationID;
    QString DrCr;
    QString LGRP;
    QString ARCode;
    QString ARAdjustCode;

    // A line posted on the admission or visit (patient type "I" in-patient, any other
    // out-patient) under the revenue code `code` (any code when empty): the only such line
    // is taken, among several the user chooses one. Then RefNum, ItemID, Quantity, Amount
    // and AccountNum describe it.
    bool ValidatePostedTransactions(const QString& patientType, const QString& code, const QString& admissionNumber);

    QString RefNum;
    QString ItemID;
    double Quantity = 0;
    double Amount = 0;
    Currency PostedAmount;  // the line's amount exactly as money holds it, every digit
    QString AccountNum;

private:
    bool validate(const QString& name, const QString& caption, const QString& text);
    ConnectionPtr m_connection;
};

}  // namespace ar
