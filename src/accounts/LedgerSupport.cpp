#include "LedgerSupport.h"

#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "platform/db/DbError.h"
#include "platform/db/FailedSave.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"

#include <QStringList>
#include <map>
#include <memory>

namespace ar::accounts {

QString AmountText(const QVariant& amount) {
    if (!amount.isValid() || amount.isNull()) return {};
    return vb::FormatNumber(amount);
}

double AmountOf(const QString& text) { return TypedFigure(vb::Format(QVariant(text), QStringLiteral("0.00"))); }

bool IsSet(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        bool numeric = false;
        const double number = text.toDouble(&numeric);
        return numeric && number != 0;
    }
    return value.toBool();
}

QString Literal(const QString& value) { return '\'' + EscapeQuotes(value) + '\''; }

void InTransaction(const std::function<void(Connection&)>& work) {
    ConnectionPtr connection = SQLConnection();
    connection->BeginTrans();
    try {
        work(*connection);
    } catch (...) {
        RollbackFailedSave(*connection);
        throw;
    }
    connection->CommitTrans();
}

qint64 BillVersion(Connection& connection, const QString& admissionNumber) {
    Recordset rs = connection.Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = " + Literal(admissionNumber));
    return rs.Eof() ? 0 : rs.Fields("Version").toLongLong();
}

qint64 BillVersion(const QString& admissionNumber) { return BillVersion(*SQLConnection(), admissionNumber); }

QString BillVersionArgument(qint64 version) {
    return version == kNoBillVersion ? QStringLiteral("NULL") : QString::number(version);
}

namespace {
// The statement a save that writes runs before its first write: it moves the number only while
// it is still `version` (what the window read), else refuses the save, saying so, with nothing
// written.
QString BillVersionMoveStatement(const QString& admissionNumber, qint64 version) {
    return "Billing..sp_VELK_MoveBillVersion " + Literal(admissionNumber) + ", " + BillVersionArgument(version);
}

// The statement of a save that has nothing to write: it refuses, saying so, when another copy
// changed the bill since the window read it, and writes nothing either way.
QString BillVersionCheckStatement(const QString& admissionNumber, qint64 version) {
    return "Billing..sp_VELK_CheckBillVersion " + Literal(admissionNumber) + ", " + BillVersionArgument(version);
}
}  // namespace

void HeldBillVersion::Read(const QString& admissionNumber) {
    m_admission = admissionNumber;
    m_version = BillVersion(admissionNumber);
    m_left = m_version;
    m_moved = false;
}

void HeldBillVersion::Release() {
    m_admission.clear();
    m_version = m_left = kNoBillVersion;
    m_moved = false;
}

void HeldBillVersion::Move(Connection& connection) {
    m_left = kNoBillVersion;
    m_moved = true;
    // A window that read no bill has none to guard.
    if (m_admission.isEmpty()) return;
    connection.Execute(BillVersionMoveStatement(m_admission, m_version));
}

void HeldBillVersion::Check(Connection& connection) {
    if (!m_admission.isEmpty()) connection.Execute(BillVersionCheckStatement(m_admission, m_version));
}

void HeldBillVersion::Leave(Connection& connection) {
    if (m_admission.isEmpty()) return;
    // A save that wrote nothing leaves the number it read.
    m_left = m_moved ? BillVersion(connection, m_admission) : m_version;
}

namespace {
// The moves of bills' numbers this program's own saves committed: from the number a window read
// to the one its save left, by bill, on the connection they were made on. A move on another
// data folder or server (another sign-in, another test's database) says nothing of this one's
// bills, however alike their numbers.
struct OwnMove {
    std::weak_ptr<Connection> on;
    qint64 to = kNoBillVersion;
};

std::map<std::pair<QString, qint64>, OwnMove>& ownMoves() {
    static std::map<std::pair<QString, qint64>, OwnMove> moves;
    return moves;
}

ConnectionPtr connectionInUse() {
    try {
        return SQLConnection();
    } catch (const DbError&) {
        return nullptr;
    }
}
}  // namespace

void HeldBillVersion::Committed() {
    m_moved = false;
    if (m_left == kNoBillVersion) return;
    if (m_version != kNoBillVersion && m_left != m_version) {
        auto& moves = ownMoves();
        for (auto it = moves.begin(); it != moves.end();) it = it->second.on.expired() ? moves.erase(it) : std::next(it);
        moves[{m_admission, m_version}] = OwnMove{connectionInUse(), m_left};
    }
    m_version = m_left;
}

void HeldBillVersion::TakeOwnSaves() {
    if (m_admission.isEmpty() || m_version == kNoBillVersion) return;
    m_version = m_left = BillVersionAfterOwnSaves(m_admission, m_version);
}

qint64 BillVersionAfterOwnSaves(const QString& admissionNumber, qint64 version) {
    const ConnectionPtr current = connectionInUse();
    if (!current) return version;
    for (auto next = ownMoves().find({admissionNumber, version});
         next != ownMoves().end() && next->second.on.lock() == current && next->second.to != version;
         next = ownMoves().find({admissionNumber, version}))
        version = next->second.to;
    return version;
}

void InHeldBillTransaction(HeldBillVersion& held, const std::function<void(Connection&)>& save, BillVersionMove move) {
    held.m_moved = false;
    InTransaction([&](Connection& connection) {
        if (move == BillVersionMove::First) held.Move(connection);
        save(connection);
        if (!held.m_moved) held.Check(connection);
        held.Leave(connection);
    });
    held.Committed();
}

void InOwnBillTransaction(const QString& admissionNumber, const std::function<void(Connection&)>& save) {
    HeldBillVersion own;
    own.m_admission = admissionNumber;
    InTransaction([&](Connection& connection) {
        own.m_version = BillVersion(connection, admissionNumber);
        save(connection);
        own.m_moved = true;
        own.Leave(connection);
    });
    own.Committed();
}

QString KeptAccountSentence(const QString& account, const Currency& hospital, const Currency& fee) {
    const auto money = [](const Currency& amount) { return vb::Format(amount, QStringLiteral("#,##0.00")); };
    return vb::Trim(account) + " stays in the partition with a share of 0.00: it holds money of its own on the bill (what it "
                               "paid on it, less refunds given back to it: " + money(hospital) + " on the hospital bill, " + money(fee) +
           " on the professional fees).\r\nIts money stays its own, a credit refundable to it; the rest of the bill is the "
           "other accounts'.";
}

std::map<QString, Currency> AccountsPaid(Connection& connection, const QString& admission) {
    std::map<QString, Currency> paidBy;
    Recordset rows = connection.Execute("Billing..sp_VELK_LoadAccountsPaid " + Literal(admission));
    for (; !rows.Eof(); rows.MoveNext()) {
        const QVariant paid = rows.Fields("Paid");
        if (!rows.Fields("AccountNum").isNull() && vb::IsNumeric(paid)) paidBy[vb::Trim(rows.Text("AccountNum")).toUpper()] += vb::CCur(paid);
    }
    return paidBy;
}

QString NothingChangedSentence() { return QStringLiteral("Nothing was changed, so nothing was saved."); }

QString SharedBillNote(const QString& admission) {
    // An account that paid on the bill keeps its money when the bill's account changes: it
    // stays an account of the bill, which is then shared. The clerk is told so, with what
    // each account now owes or holds, rather than finding the bill partitioned later.
    QString primary;
    QStringList others;
    try {
        // What each account paid, as far as a refund goes, beside what it owes.
        const std::map<QString, Currency> paidBy = AccountsPaid(*SQLConnection(), admission);
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + Literal(admission));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString account = vb::Trim(rs.Text("AccountNum"));
            const Currency amount = vb::CCur(rs.Fields("Amount"));
            const auto found = paidBy.find(account.toUpper());
            const Currency paid = found == paidBy.end() ? Currency() : found->second;
            const auto text = [](const Currency& value) { return vb::Format(value, QStringLiteral("#,##0.00")); };
            // What it owes, or the credit it holds and how much of it is refundable: only what it
            // paid is, a credit beyond it came from a deduction, a discount or an adjustment.
            QString credit;
            if (amount < Currency()) {
                credit = "a credit of " + text(-amount);
                if (paid >= -amount) credit += " refundable to it";
                else if (paid > Currency()) credit += ", of which " + text(paid) + " is refundable to it";
                else credit += ", none of it refundable to it";
            }
            const bool primaryRow = rs.Fields("IsPrimary").toInt() == 1;
            QString said;
            if (!primaryRow && paid > Currency())
                said = account + " keeps the money it paid on it" + (credit.isEmpty() ? " and owes " + text(amount) : ", " + credit);
            else said = account + (credit.isEmpty() ? " owes " + text(amount) : " holds " + credit);
            if (primaryRow) primary = said;
            else others << said;
        }
    } catch (const std::exception&) {
        return QString();  // the save stands; the note is only a courtesy of the window
    }
    if (others.isEmpty() || primary.isEmpty()) return QString();
    return "\r\n\r\nThe bill is shared among its accounts: " + others.join(QStringLiteral("; ")) + "; " + primary + ".";
}

}  // namespace ar::accounts
