#include "clsAccountStatus.h"

#include "dataaccess/SharedRecordsets.h"
#include "dataaccess/SqlArguments.h"
#include "dataaccess/clsSearchProcedures.h"
#include "platform/vb/FixedValue.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"

namespace ar {

namespace {

// Objects alive now: the shared read recordset is released when the last one ends, so that
// one object ending cannot take it from another still computing.
int gLiveAccountStatus = 0;

// A figure rounded to cents as its two-decimal text reads back.
double Cents(double value) { return vb::ValOfFixed(value, 2); }

// The ways a line's amount joins a sum: the amount rounded to cents or as it stands, and
// the sum rounded to cents afterwards or not.
enum class Addition { RR, AR, R, P };

struct LineAmount {
    double plain = 0;
    double rounded = 0;
};

LineAmount ReadAmount(const AccountLine& line) {
    LineAmount amount;
    if (line.Money) {
        // The double its text reads back as, and that rounded to cents as the text would be.
        amount.plain = line.Money->toDouble();
        amount.rounded = vb::ValOfFixed(amount.plain, 2);
        return amount;
    }
    const QString& text = line.Amount;
    // An amount that is not a number counts nothing, whichever way it is added.
    if (!vb::IsNumeric(text)) return amount;
    amount.plain = vb::CDbl(text);
    amount.rounded = vb::ValOfFixed(text, 2);
    return amount;
}

void Add(double& sum, const LineAmount& amount, Addition kind) {
    switch (kind) {
    case Addition::RR: sum = Cents(sum + amount.rounded); break;
    case Addition::AR: sum = Cents(sum + amount.plain); break;
    case Addition::R: sum += amount.rounded; break;
    case Addition::P: sum += amount.plain; break;
    }
}

struct Sums {
    AccountFigures f;
    double medicareSum = 0;
    double mnSum = 0;
    double mpSum = 0;
    bool medicareAdjustmentSeen = false;
};

void Classify(Sums& s, const AccountLine& line) {
    const QString drCr = TrimUpper(line.DrCr);
    const QString code = TrimUpper(line.RevenueID);
    const LineAmount a = ReadAmount(line);
    AccountFigures& f = s.f;
    // A credit of the hospital bill (payment, deposit or any other credit) counts in the
    // three credit sums beside its own.
    const auto hospitalCredit = [&](double& own) {
        Add(own, a, Addition::RR);
        Add(f.CreditWithoutMedicalFeesAndMedicare, a, Addition::RR);
        Add(f.CreditWithMedicalFees, a, Addition::AR);
        Add(f.CreditWithoutMedicalFees, a, Addition::AR);
    };
    if (drCr == QLatin1String("C")) {
        if (code == QLatin1String("PY")) hospitalCredit(f.Payment);
        else if (code == QLatin1String("PP")) hospitalCredit(f.Deposit);
        else if (code == QLatin1String("SS")) Add(s.medicareSum, a, Addition::RR);
        else if (code == QLatin1String("MN")) {
            Add(s.mnSum, a, Addition::RR);
            s.medicareAdjustmentSeen = true;
        } else hospitalCredit(f.CreditWithoutPaymentAndDeposit);
    } else if (drCr == QLatin1String("D")) {
        if (code == QLatin1String("MP")) {
            Add(s.mpSum, a, Addition::RR);
            s.medicareAdjustmentSeen = true;
        } else {
            Add(f.DebitWithMedicalFees, a, Addition::AR);
            Add(f.DebitWithoutMedicalFees, a, Addition::AR);
            Add(f.DebitWithoutPaymentAndDeposit, a, Addition::RR);
            Add(f.DebitWithoutMedicalFeesAndMedicare, a, Addition::RR);
        }
    } else if (drCr == QLatin1String("P")) {
        if (code == QLatin1String("MD")) {
            Add(f.DebitWithMedicalFees, a, Addition::P);
            Add(f.MedicalFeeDebit, a, Addition::P);
            Add(f.DebitWithoutPaymentAndDeposit, a, Addition::R);
        } else if (code == QLatin1String("MF")) {
            Add(s.medicareSum, a, Addition::RR);
        } else {
            Add(f.CreditWithMedicalFees, a, Addition::P);
            Add(f.MedicalFeeCredit, a, Addition::P);
            Add(f.CreditWithoutPaymentAndDeposit, a, Addition::R);
        }
    }
    // Any other kind of line counts in no sum.
}

// A column's value joined to an empty text: a null gives the empty text.
QString FieldText(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CStr(value) : QString(); }

}  // namespace

std::optional<AccountFigures> ComputeAccountFigures(const QList<AccountLine>& lines) {
    if (lines.isEmpty()) return std::nullopt;
    Sums s;
    for (const AccountLine& line : lines) Classify(s, line);
    AccountFigures& f = s.f;
    f.MedicalFeeTotal = f.MedicalFeeDebit - f.MedicalFeeCredit;
    f.TotalCreditMemoAndDeposit = 0;
    if (!s.medicareAdjustmentSeen) {
        const double deduction = s.medicareSum;
        f.BalanceWithMedicalFees = f.DebitWithMedicalFees - f.CreditWithMedicalFees - deduction;
        f.BalanceWithoutMedicalFees = f.DebitWithoutMedicalFees - f.CreditWithoutMedicalFees - deduction;
        f.BalanceWithoutMedicalFeesAndMedicare = f.DebitWithoutMedicalFeesAndMedicare - f.CreditWithoutMedicalFeesAndMedicare;
        f.Medicare = s.medicareSum;
    } else {
        const double claimed = s.medicareSum + s.mnSum;
        // Equal claims and adjustments deduct the Medicare share alone.
        const double deduction = claimed > s.mpSum ? claimed : (claimed < s.mpSum ? s.mpSum : s.medicareSum);
        f.BalanceWithMedicalFees = Cents(f.DebitWithMedicalFees - f.CreditWithMedicalFees - deduction);
        f.BalanceWithoutMedicalFees = Cents(f.DebitWithoutMedicalFees - f.CreditWithoutMedicalFees - deduction);
        f.BalanceWithoutMedicalFeesAndMedicare =
            Cents(f.DebitWithoutMedicalFeesAndMedicare - f.CreditWithoutMedicalFeesAndMedicare - deduction);
        f.Medicare = Cents(s.medicareSum - s.mpSum + s.mnSum) > 0 ? 0 : s.medicareSum;
    }
    return f;
}

QString AccountLinesStatement(const QString& admissionNumber, const std::function<QString(const QString&)>& matchingNumber) {
    if (IsAdmissionCodeForm(admissionNumber))
        return "Billing..sp_transactions_with_doctor_related_entries '" + sqlarg::Text(admissionNumber) + "',2";
    const QString matching = matchingNumber(admissionNumber);
    if (IsBlank(matching))
        return "Billing..sp_transactions_with_doctor_related_entries '" + sqlarg::Text(admissionNumber) + "',1";
    return "Billing..sp_Transactions_With_Doctor_Related_Entries_Consolidated '" + sqlarg::TrimmedUpper(admissionNumber) + "', '" +
           sqlarg::TrimmedUpper(matching) + "'";
}

clsAccountStatus::clsAccountStatus() {
    gRsRead.Object();
    ++gLiveAccountStatus;
}

clsAccountStatus::~clsAccountStatus() {
    if (--gLiveAccountStatus == 0) gRsRead.Release();
}

bool clsAccountStatus::ComputeDebitCreditAndBalance(const QString& AdmissionNumber) {
    // A result some earlier reader left open would refuse this statement's open.
    if (gRsRead.Exists() && gRsRead->IsOpen()) gRsRead->Close();
    const QString sql = AccountLinesStatement(
        AdmissionNumber, [](const QString& number) { return gSearchProcedures->Matching_OPDNumber_In_Inpatient_Table(number); });
    const SharedRecordsetPtr rs = OpenRead(sql);
    QList<AccountLine> lines;
    try {
        if (rs->IsOpen()) {
            lines.reserve(rs->RecordCount());
            const int drCr = rs->FieldIndex(QStringLiteral("DrCr"));
            const int code = rs->FieldIndex(QStringLiteral("RevenueID"));
            const int amount = rs->FieldIndex(QStringLiteral("Amount"));
            if (rs->RecordCount() > 0 && (drCr < 0 || code < 0 || amount < 0))
                throw DbError("Item cannot be found in the collection corresponding to the requested name or ordinal.");
            for (const QVector<QVariant>& row : rs->Rows()) {
                AccountLine line{FieldText(row[drCr]), FieldText(row[code]), QString(), std::nullopt};
                if (row[amount].metaType() == QMetaType::fromType<Currency>()) line.Money = row[amount].value<Currency>();
                else line.Amount = FieldText(row[amount]);
                lines.append(std::move(line));
            }
            rs->Close();
        }
    } catch (...) {
        rs->Close();
        throw;
    }
    const std::optional<AccountFigures> figures = ComputeAccountFigures(lines);
    if (!figures) return false;
    m_f = *figures;
    return true;
}

bool clsAccountStatus::EstablishedConnection(const QString&, const QString&) { return false; }

}  // namespace ar
