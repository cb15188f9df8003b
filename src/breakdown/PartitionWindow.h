#pragma once
// The partition of one admission's hospital charges and doctors' fees between its primary
// paying account (HMO or company) and a secondary account, line by line, before the
// summarized statement of account prints. The statement window opens it modally and reads
// PrintSOA when it closes.
//
// Two windows share this code: the partition window, whose secondary account pays the rest
// of the admission's balances, and the one of the sites with two HMOs, where both accounts
// carry a share column, each account has an incremental cost, and only the line splits are
// stored. They differ in their grids' column maps and in the statements they send.
//
// In the partition window a box is an account's share of what the bill charges, as in the
// account partition window: the secondary account's share is the charges less the primary's
// share, the save stores both as they stand, and the share rule on the server takes each
// account's own money off its own share. A line's Amount is what it charged; its Discount,
// PHIC and (on a fee) Payment stand in their own columns, its HMO/Comp is what the primary is
// given of what is left on it, and its Excess what is left after all of them; a share that
// would leave it below zero is refused. The primary's share of the hospital charges is its
// HMO/Comp column and the bill's credits that stand with it (all but the money of its own of
// another account of the partition), of a fee its HMO/Comp and what was settled on the fee
// within its share (all of it without a partition, when the primary carries every fee
// whole): so the secondary is offered what is left to pay. The division is checked by the
// same rule and told in the same sentence as there.
//
// Saving asks every question and makes every check first, then writes the clear, the lines,
// the partition row and the fee moves in one transaction: a failure leaves the stored
// splits as they were, says so with its text and keeps the window open.
#include "platform/vb/Currency.h"
#include "transactions/PartitionSlots.h"

#include <QDialog>
#include <QHash>
#include <QShowEvent>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ar {

class Connection;
class ctlGrid;
class FocusLeaveChecks;

// Where a grid of the partition windows keeps each field; -1 for a field it has not.
struct PartitionGridMap {
    int cols = 0;
    int revenueID = 0;
    int description = 1;
    int amount = 2;
    int discount = -1;
    int phic = -1;
    int payment = -1;
    int hmo = -1;   // the primary account's share: the editable column
    int hmo2 = -1;  // the secondary account's share
    int excess = -1;
    int itemID = -1;
    int drCr = -1;
    int lgrp = -1;
    int medicareType = -1;
    QStringList headings;  // by column; empty for a hidden one
    QList<int> widths;     // twips, by column
};

// What the breakdown windows share around their own code: a button's work whose failure is
// shown rather than thrown, and the load at the first showing with the leave checks asleep
// (a failed load is shown and closes the window).
void ShowFailureOf(const std::function<void()>& work);
// The share columns of a breakdown grid (the primary's and a secondary's share; a negative
// column is none) take an amount of either sign to the centavo, judged by the grid on every
// way out of the cell. Set where the grid is set up.
void SetShareColumns(ctlGrid* grid, std::initializer_list<int> columns);
// A share is also refused, in the rule's words naming its column, when what storing it works
// out (`workOut`: the line's Excess, the totals of the grids and of the boxes, run on the
// figure tried in its cell) would be past money's range: the cell and every total keep the
// figures they had. Connected once, when the window is made.
void RefuseSharesBeyondMoney(ctlGrid* grid, const std::function<void()>& workOut);
void LoadAtFirstShowing(QDialog& window, FocusLeaveChecks& checks, bool& loaded, const QShowEvent* event,
                        const std::function<void()>& load);

class PartitionWindow : public QDialog {
    Q_OBJECT

public:
    // Public members, in their order.
    void HospNumber(const QString& value) { m_hospNumber = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    void AccountName(const QString& value) { m_accountName = value; }
    // Shows the primary account, sets up and fills both grids, totals the groups and the window.
    void Refresh_Data();
    // Whether the caller prints the summarized statement afterwards.
    bool PrintSOA() const { return m_printSOA; }
    // Stored and never answered: nothing uses it.
    QString HospNum() const { return QString(); }
    void HospNum(const QString& value) { m_hospNumStored = value; }
    void ComputeTotal();
    // The totals with the payers' roles reversed (the patient as primary account); nothing
    // calls it.
    void ComputeTotalPersonal();

    // The admission's incremental gross; 0 without a record. Nothing calls it.
    double LoadIncrementalGross();

    // "Multiple Company" clicked, or checked by the opening.
    void chkMultipleCompany_Click();
    // The check of the secondary account box when the focus leaves it: a numeric code is taken
    // as typed, another is looked up among the companies and must be active. A refused code
    // is emptied; the answer is false then, so the focus returns to the box.
    bool CheckSecondaryAccount();
    // The option buttons: 0 "&Save   ", 1 "&Cancel  ", 2 "Save/&Print".
    void optOptions_Click(int index);
    // "SOA &Breakdown": the HMO charge pick-list of the admission.
    void cmdHMODetailed_Click();

    // Controls, under their names.
    QLineEdit* txtPrimaryAccountNum = nullptr;
    QLineEdit* txtPrimaryAccountName = nullptr;
    QLineEdit* txtHMOAmount = nullptr;
    QLineEdit* txtPrimaryHB = nullptr;
    QLineEdit* txtPrimaryPF = nullptr;
    QLineEdit* txtPrimaryIncremental = nullptr;  // two-HMO window only
    QGroupBox* fraSecondary = nullptr;
    QLineEdit* txtAccount = nullptr;
    QPushButton* cmdBuild = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtExcess = nullptr;
    QLineEdit* txtSecondaryHB = nullptr;
    QLineEdit* txtSecondaryPF = nullptr;
    QLineEdit* txtSecondIncremental = nullptr;  // two-HMO window only
    QLineEdit* txtHospitalBill = nullptr;
    QLineEdit* txtProfFee = nullptr;
    // What the bill charges, the shares' whole (the partition window only).
    QLineEdit* txtHospitalCharges = nullptr;
    QLineEdit* txtProfFeeCharges = nullptr;
    // The "EXCESS" frame of the two-HMO window.
    QLineEdit* txtHBExcess = nullptr;
    QLineEdit* txtPFExcess = nullptr;
    QLineEdit* txtTotalExcess = nullptr;
    QLineEdit* txtTotalIncremental = nullptr;
    QCheckBox* chkMultipleCompany = nullptr;
    ctlGrid* grdHospCharges = nullptr;
    ctlGrid* grdProfFee = nullptr;
    std::array<QPushButton*, 3> optOptions{};
    QPushButton* cmdHMODetailed = nullptr;  // the partition window only

protected:
    // twoHMOs: the window of the sites with a primary and a secondary HMO.
    PartitionWindow(const QString& objectName, bool twoHMOs);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Runs a button's work; a failure it does not handle is shown, not thrown.
    void guarded(const std::function<void()>& work);
    void Form_Load();
    void readBill();
    void resetControls();
    void setUpGrid(ctlGrid* grid, const PartitionGridMap& map);
    void loadHospitalCharges();
    void loadProfessionalFees();
    void totalGroups();
    void lineEdited(ctlGrid* grid, const PartitionGridMap& map);
    // Whether the share typed into a line's HMO/Comp leaves its Excess at zero or above;
    // told when it does not (the cell keeps its figure).
    bool shareLeavesExcess(ctlGrid* grid, const PartitionGridMap& map);
    // The incremental costs summed; a change whose sum money cannot hold is taken back from
    // `box` and refused.
    void incrementalChanged(QLineEdit* box);
    QString m_incrementalKept[2];  // each cost box's last text whose sum money holds
    void setSecondaryShareLocked(bool locked);
    // What the summary boxes show, worked out from the grids and the stored partition;
    // throws VbError Overflow when one is past money's range.
    struct Totals {
        Currency hmo, primaryHB, primaryPF, secondaryHB, secondaryPF, excess, hbExcess, pfExcess, totalExcess;
    };
    Totals totals() const;
    Currency lineExcess(const ctlGrid* grid, const PartitionGridMap& map, int row) const;
    Currency columnSum(const ctlGrid* grid, int col, bool itemRowsOnly) const;
    // What was settled on a fee before any share: what was paid on it, its discount and PHIC.
    Currency settledOn(int feeRow) const;
    // The primary's share of a fee: its HMO/Comp and the part of what was settled on the fee
    // that stands within the primary's share.
    Currency feeChargeShare(int feeRow) const;
    Currency feeChargeShares() const;
    // The credits of the hospital bill that stand with the primary account: all of them but
    // the money of its own that the secondary account typed, or an account of the stored
    // partition, holds.
    Currency primaryHospitalCredits() const;
    // The secondary account the boxes were last worked out with.
    QString m_totalsSecondary;
    // Turns the fee cells, holding each fee's share, into what the primary is offered of what
    // is left on the fee; the settled part of the share is kept beside the fee.
    void offerFeeShares();
    // A fee split stored by this window holds the primary's share of what was left on the
    // fee: its share of the fee is that and what was settled on it.
    void storedFeeSplitsAsChargeShares();
    // A line's statement of sp_BILLING_SaveHMO; `stored` receives the row it stores, as the
    // stored rows are compared.
    QString lineStatement(const ctlGrid* grid, const PartitionGridMap& map, int row, bool hospitalCharge, QString* stored) const;
    // Each line of both grids as the save would store it, hospital charges first.
    struct LineSave {
        QString statement;
        QString stored;
    };
    QList<LineSave> lineSaves() const;
    // What a press of a saving button stores, its questions answered and its checks passed:
    // every line shown, and the partition row with its fee moves when the clerk changed the
    // partition (else nothing of it).
    struct SavePlan {
        QList<LineSave> lines;
        QStringList partition;
    };
    // Nothing when the save may not go on (told).
    std::optional<SavePlan> savePlan();
    // Stores the plan in the save's transaction on `connection`, the bill's number moved before
    // its first write (refused when the bill moved on since the window read it). Answers
    // whether anything was written.
    bool store(Connection& connection, const SavePlan& plan);
    QString partitionRowStatement(const PartitionSlots& parts) const;
    // Whether the partition to store differs from the stored one.
    bool partitionDiffers(const PartitionSlots& parts) const;
    bool secondaryChanged() const;

    const bool m_twoHMOs;
    PartitionGridMap m_hosp;
    PartitionGridMap m_fee;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;

    QString m_hospNumber;
    QString m_admissionNumber;
    QString m_accountNum;
    QString m_accountName;
    QString m_hospNumStored;
    bool m_printSOA = false;

    // The admission's partition row as the opening read it.
    Currency m_primaryAmount;
    Currency m_hospitalBillPrimary;
    Currency m_profFeePrimary;
    Currency m_hospBill1;
    Currency m_profFee1;
    Currency m_account1Amount;
    QString m_account1;
    // What the bill charges on either side, read at the opening: what the shares divide.
    AccountCredit m_charged;
    bool m_noMultipleCompanyRow = true;
    // The bill's change number as this window read it: nothing is saved over another copy's
    // change made since.
    accounts::HeldBillVersion m_version;
    // The partition as stored when the window read it, every account of it (the primary in its
    // place, the secondary as the first partition), each share as the share rule reads the
    // row: the window changes only what the clerk changed in it, and keeps the other accounts.
    // Without a partition row the primary carries the whole of the bill's charges.
    PartitionSlots m_stored;
    bool m_storedSides = false;  // the bill has a stored partition (read by the share rule)
    // The fee moves stored with it, and the primary's share of each fee line (by its code) as
    // the grid opened with it.
    struct StoredMove {
        QString code, to, from;
        Currency amount;
    };
    QList<StoredMove> m_storedMoves;
    QHash<QString, Currency> m_openedFeeShare;
    // By fee row: the part of the primary's share of the fee that was settled on it before
    // the window opened (its payments, discount and PHIC, up to the share).
    QHash<int, Currency> m_feeSettledInShare;
    // The part of the primary's stored share of the hospital charges that its credits settled
    // before the window opened (up to the share); none read while the window offers the lines
    // without a stored partition.
    std::optional<Currency> m_hospSettledInShare;
    Currency primaryHospitalSettled() const;
    void readStoredPartition();
    // The grid's HMO/Comp cells as the stored partition has them, when the stored line splits
    // do not say the same: the fee lines by their moves, the hospital charges in their order
    // up to the primary's stored share of them.
    void showStoredShares();
    // Gives the grid's lines the primary's share in their order, each up to its charge.
    void fillShareInOrder(ctlGrid* grid, const PartitionGridMap& m, Currency share);
    Currency storedFeeShare(const QString& code, const Currency& amount) const;
    // The partition the save stores: the stored one, with the primary's shares as the grids
    // give them and the difference made up by the secondary account. Nothing when a fee line
    // would take more than the secondary carries of it (told).
    std::optional<PartitionSlots> savedPartition(QStringList* feeMoves);
    bool m_directPartitionAccepted = false;
};

}  // namespace ar
