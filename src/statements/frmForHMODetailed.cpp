/*
 * Shows the charge lines of one admission or visit in a grid and lets each click put an HMO mark
 * on a line or take it off. HMOChargesModel lays the marks and pictures of the current listing
 * over the rows read from the server, so a click changes the screen first and is then written to
 * Billing..tmpHMO, or put back if the write fails. Opening the window runs Form_Load, which lists
 * the lines, draws the marks, sums the marked amounts, fills the revenue box and gathers the
 * patient's details. The total is asked of the server again after each saved click. OK passes the
 * details gathered at opening to the report, so it depends on Form_Load having run for the
 * admission number set beforehand.
 */
#include "statements/frmForHMODetailed.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/RecordsetModel.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {

// These column numbers follow the order in which sp_VELK_RepStatementOfAccountTempHMO returns its
// columns. The reference, item and revenue columns also form the key of the mark's update, so a
// changed column order there would write marks to other rows.
constexpr int kListColumns = 13;
constexpr int kColLine = 1;
constexpr int kColRefnum = 4;
constexpr int kColItemID = 8;
constexpr int kColRevenueID = 9;
constexpr int kColMark = 12;
// Covers columns 0 to 11. The mark column, 12, has no entry and keeps the grid's default width,
// which is why Grid_Init tests for 12 and not for kListColumns before it reads this array.
const int kWidths[12] = {250, 1300, 1000, 1000, 1200, 500, 3000, 1000, 800, 800, 2500, 2000};

// The numbers are also what MarkPicture hands to callers, so they must stay as they are. NoPicture
// is the answer for a row that was never given a picture.
enum Picture { NoPicture = -1, EmptyPicture = 0, PrintPicture = 1 };

// The tick's points reach x = 14 and y = 13, which fit the 18 pixel box but not the 14 pixel one.
// A change of size has to move them too.
QPixmap markPixmap(bool forHMO) {
    const int size = forHMO ? 18 : 14;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawRect(1, 1, size - 3, size - 3);
    if (forHMO) {
        painter.setPen(QPen(Qt::darkGreen, 2.5));
        painter.drawPolyline(QPolygon({QPoint(4, 9), QPoint(8, 13), QPoint(14, 4)}));
    }
    return pixmap;
}

// An invalid date becomes empty text, so a stay without a discharge date prints a blank and not a
// made-up day.
QString dateText(const QDateTime& value) { return value.isValid() ? vb::Format(QVariant(value), QStringLiteral("MM/dd/yyyy")) : QString(); }
// In this VB pattern "Nn" stands for minutes, since "mm" is taken by the month in dateText.
QString timeText(const QDateTime& value) { return value.isValid() ? vb::Format(QVariant(value), QStringLiteral("Hh:Nn AM/PM")) : QString(); }

}  // namespace

// The listing as the window shows it: the listing's rows, the marks written by clicks over
// them, and the mark picture of each line. Without lines it is one empty line of thirteen
// columns, as an unbound list.
class HMOChargesModel : public RecordsetModel {
public:
    using RecordsetModel::RecordsetModel;

    // Marks and pictures are stored by row number, so they mean nothing once the rows change. They
    // are cleared before the new recordset goes in; otherwise a mark clicked on row 3 of the old
    // listing would show on whatever charge is now in row 3.
    void Bind(const Recordset& rs) {
        m_bound = true;
        m_marks.clear();
        m_pictures.clear();
        SetRecordset(rs);
    }
    void Unbind() {
        m_bound = false;
        m_marks.clear();
        m_pictures.clear();
        Clear();
    }
    bool bound() const { return m_bound; }

    // A valid parent means a child of a cell, and a table has none, so the unbound list answers 0
    // there and 1 only for the top level.
    int rowCount(const QModelIndex& parent = {}) const override {
        return m_bound ? RecordsetModel::rowCount(parent) : (parent.isValid() ? 0 : 1);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return m_bound ? RecordsetModel::columnCount(parent) : (parent.isValid() ? 0 : kListColumns);
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid()) return {};
        // The picture appears in column 0 although the mark itself is the text of column 12. A row
        // without a stored picture gets no decoration.
        if (role == Qt::DecorationRole && index.column() == 0) {
            const int picture = m_pictures.value(index.row(), NoPicture);
            if (picture == NoPicture) return {};
            return markPixmap(picture == PrintPicture);
        }
        // Roles other than the text and the picture are answered with nothing here, without asking
        // RecordsetModel.
        if (role != Qt::DisplayRole) return {};
        return Cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        return m_bound ? RecordsetModel::headerData(section, orientation, role) : QVariant();
    }

    QString Cell(int row, int col) const {
        // Tests for the presence of an entry, not for a non-empty one. Taking a mark away stores
        // an empty string, which must hide the "1" that the recordset still holds for that row.
        if (col == kColMark && m_marks.contains(row)) return m_marks.value(row);
        return m_bound ? Text(row, col) : QString();
    }
    // Changes the screen's copy alone. Writing the mark to the server is left to grdForHMO_Click.
    void SetMark(int row, const QString& mark) {
        m_marks[row] = mark;
        emit dataChanged(index(row, kColMark), index(row, kColMark));
    }
    int PictureOf(int row) const { return m_pictures.value(row, NoPicture); }
    void SetPicture(int row, int picture) {
        m_pictures[row] = picture;
        emit dataChanged(index(row, 0), index(row, 0));
    }

private:
    bool m_bound = false;
    QHash<int, QString> m_marks;
    QHash<int, int> m_pictures;
};

frmForHMODetailed& frmForHMODetailed::instance() {
    return OneWindow<frmForHMODetailed>([] { return new frmForHMODetailed; });
}

frmForHMODetailed* frmForHMODetailed::existing() { return WindowSlot<frmForHMODetailed>().data(); }

frmForHMODetailed::frmForHMODetailed() {
    setObjectName(QStringLiteral("frmForHMODetailed"));
    setWindowTitle(QStringLiteral("List of Charges for HMO"));

    auto* fraSearch = new QGroupBox(QStringLiteral("Search"));
    auto* search = new QHBoxLayout(fraSearch);
    cboRevenueID = new QComboBox;
    cboRevenueID->setObjectName(QStringLiteral("cboRevenueID"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"));
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter pressed elsewhere
    // in the window could set off a search. The OK and Cancel buttons are treated the same way
    // below.
    cmdSearch->setAutoDefault(false);
    search->addWidget(cboRevenueID, 1);
    search->addWidget(cmdSearch);

    Label1 = new QLabel(QStringLiteral("Click on the lists you want to view for HMO"));
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* fraList = new QGroupBox;
    m_model = new HMOChargesModel(this);
    grdForHMO = new QTableView;
    grdForHMO->setObjectName(QStringLiteral("grdForHMO"));
    grdForHMO->setModel(m_model);
    grdForHMO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdForHMO->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdForHMO->setSelectionMode(QAbstractItemView::SingleSelection);
    grdForHMO->verticalHeader()->hide();
    (new QVBoxLayout(fraList))->addWidget(grdForHMO);

    Picture1 = new QFrame;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* panel = new QHBoxLayout(Picture1);
    imgPrint = new QLabel;
    imgPrint->setObjectName(QStringLiteral("imgPrint"));
    imgPrint->setPixmap(markPixmap(true));
    Label2 = new QLabel(QStringLiteral("For HMO"));
    imgEmpty = new QLabel;
    imgEmpty->setObjectName(QStringLiteral("imgEmpty"));
    imgEmpty->setPixmap(markPixmap(false));
    Label3 = new QLabel(QStringLiteral("Not For HMO"));
    txtTotal = NewLookUpResultBox(this, QStringLiteral("txtTotal"));
    txtTotal->setAlignment(Qt::AlignRight);
    // The same text that cmdSavePrint_Click compares with to decide that nothing is marked.
    txtTotal->setText(QStringLiteral("0.00"));
    cmdSavePrint = new QPushButton(QStringLiteral("&OK"));
    cmdSavePrint->setObjectName(QStringLiteral("cmdSavePrint"));
    cmdExit = new QPushButton(QStringLiteral("&Cancel"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    for (QPushButton* button : {cmdSavePrint, cmdExit}) button->setAutoDefault(false);
    panel->addWidget(imgPrint);
    panel->addWidget(Label2);
    panel->addWidget(imgEmpty);
    panel->addWidget(Label3);
    panel->addStretch(1);
    panel->addWidget(new QLabel(QStringLiteral("Total:")));
    panel->addWidget(txtTotal);
    panel->addWidget(cmdSavePrint);
    panel->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSearch);
    layout->addWidget(Label1);
    layout->addWidget(fraList, 1);
    layout->addWidget(Picture1);

    // The filter sees the events sent to the box itself. The list that drops down is a widget of
    // its own, and its events do not pass through here.
    cboRevenueID->installEventFilter(this);
    // activated comes from a choice by the user, not from changes made in code, so clearing and
    // filling the box in LoadRevenueList starts no search.
    connect(cboRevenueID, &QComboBox::activated, this, [this] { cboRevenueID_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(grdForHMO, &QTableView::clicked, this, [this](const QModelIndex& index) { grdForHMO_Click(index.row()); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    // Cancel takes back no marks: each one was written when its line was clicked.
    connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
}

void frmForHMODetailed::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    try {
        HourglassGuard hourglass;
        Form_Load();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        // The window is still being shown at this point, so closing it is put off until control
        // returns to the event loop.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

// Accepting and rejecting both end here. Clearing the flag that showEvent hands to FirstShowing
// makes the next opening load its own admission again, since the same window object can be opened
// more than once.
void frmForHMODetailed::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

// Returning true swallows an event before the box sees it. Up and Down pass until another key is
// pressed; even Tab or Shift alone counts as one. After that, key presses, mouse presses and the
// wheel are swallowed until Form_Load lifts the lock at the next opening. The search button is not
// affected.
bool frmForHMODetailed::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboRevenueID) {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (!m_revenueListLocked && (key == Qt::Key_Up || key == Qt::Key_Down)) return false;
            // Any other key locks the list for the rest of the window's life.
            m_revenueListLocked = true;
            return true;
        }
        if (m_revenueListLocked && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters. The lines must be bound before Grid_Init walks the columns and before
// CompareGrid turns their marks into pictures, and LoadGrid's first procedure runs before anything
// else reads the admission's marks.
void frmForHMODetailed::Form_Load() {
    m_revenueListLocked = false;
    LoadGrid();
    Grid_Init();
    CompareGrid();
    ComputeHMOTotal();
    LoadRevenueList();
    GatherReportDetails();
}

// ---- the list -------------------------------------------------------------------------------

void frmForHMODetailed::LoadGrid() {
    // Writes nothing: the lines and their marks are read as they stand.
    SQLConnection()->Execute("Billing..sp_VELK_RepStatementOfAccountForHMODetailed " + Literal(m_admissionNumber));
    // Read before the lines, so that a change made while they are read counts as made since:
    // each mark written later is checked against it.
    m_version.Read(m_admissionNumber);
    // listLines leaves the model alone when no rows come back. Without this step, an admission
    // with no charges would open showing the lines of the one before it.
    m_model->Unbind();
    listLines(QString());
}

void frmForHMODetailed::listLines(const QString& revenueFilter) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_RepStatementOfAccountTempHMO " + Literal(m_admissionNumber) + "," +
                                            Literal(revenueFilter));
    // A result without rows keeps the grid as it stands, so a search that finds nothing leaves the
    // earlier listing in view.
    if (!rs.Eof()) {
        grdForHMO->setEnabled(true);
        m_model->Bind(rs);
    }
}

void frmForHMODetailed::Grid_Init() {
    grdForHMO->setUpdatesEnabled(false);
    // For a listing of 15 columns, 0 to 11 get a width, 12 keeps its own, and 13 and 14 are
    // hidden. Hidden columns can still be read through CellText. Updates are held off meanwhile so
    // the grid is not redrawn at each step.
    for (int col = 0; col < m_model->columnCount(); ++col) {
        if (col >= kListColumns) grdForHMO->setColumnHidden(col, true);
        else if (col < 12) grdForHMO->setColumnWidth(col, ColumnPixels(grdForHMO, kWidths[col]));
    }
    grdForHMO->setUpdatesEnabled(true);
}

QString frmForHMODetailed::CellText(int row, int col) const { return m_model->Cell(row, col); }
int frmForHMODetailed::MarkPicture(int row) const { return m_model->PictureOf(row); }

// Sets each line's picture from its mark: empty gives the blank box, "1" the ticked box, and
// anything else, such as "2", no picture. Rows with nothing in column 1 are not charge lines and
// are passed over, as is the single empty row of an unbound list.
void frmForHMODetailed::CompareGrid() {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (CellText(row, kColLine).isEmpty()) continue;
        const QString mark = CellText(row, kColMark);
        m_model->SetPicture(row, mark.isEmpty() ? EmptyPicture : mark == QLatin1String("1") ? PrintPicture : NoPicture);
    }
}

void frmForHMODetailed::grdForHMO_Click(int row) {
    if (row < 0 || row >= m_model->rowCount()) return;
    // Only a charge line has a mark to write: a click elsewhere writes nothing.
    if (CellText(row, kColRefnum).isEmpty() || CellText(row, kColLine).isEmpty()) return;
    // Keeps the mark from before the click. It later tells whether the click changed anything, and
    // it is what the screen goes back to when the write fails.
    const QString mark = CellText(row, kColMark);
    // The model is changed before the database because the update below takes the new mark from
    // CellText. An empty mark turns into "1" and "1" into empty; "2" brings the message and stays,
    // and any other value is left alone without one.
    if (mark.isEmpty()) {
        m_model->SetMark(row, QStringLiteral("1"));
        m_model->SetPicture(row, PrintPicture);
    } else if (mark == QLatin1String("1")) {
        m_model->SetMark(row, QString());
        m_model->SetPicture(row, EmptyPicture);
    } else if (mark == QLatin1String("2")) {
        ui().MsgBox(QStringLiteral("Patient already selected!"), vbOKOnly);
    }
    // A mark left as it was is no change: nothing is written.
    if (mark == CellText(row, kColMark)) return;
    // A mark is written over the marks as this window read them, never over another copy's
    // change of the bill made since: that is refused, the mark shown as it was.
    try {
        accounts::InHeldBillTransaction(m_version, [&](Connection& db) {
            // Both statements use the connection handed to the lambda, not SQLConnection(), so
            // that they belong to the transaction the helper runs.
            db.Execute("Billing..sp_VELK_AddHMOMarkRow " + Literal(m_admissionNumber) + ", " + Literal(CellText(row, kColRefnum)) +
                       ", " + Literal(CellText(row, kColRevenueID)) + ", " + Literal(CellText(row, kColItemID)));
            // An update alone adds no row, so the procedure above runs first with the same four
            // values: admission, reference, revenue and item.
            db.Execute("Update Billing..tmpHMO set isHMO = " + Literal(CellText(row, kColMark)) +
                       " where IDNum = " + Literal(m_admissionNumber) + " and Refnum = " + Literal(CellText(row, kColRefnum)) +
                       " and RevenueiD = " + Literal(CellText(row, kColRevenueID)) +
                       " and ItemID = " + Literal(CellText(row, kColItemID)));
        });
    } catch (const std::exception& e) {
        if (mark != CellText(row, kColMark)) {
            m_model->SetMark(row, mark);
            m_model->SetPicture(row, mark.isEmpty() ? EmptyPicture : mark == QLatin1String("1") ? PrintPicture : NoPicture);
        }
        // The click is undone on the screen, so the sentence cannot say the entry is still
        // there: the line shows the mark the data keeps, the earlier clicks being saved each.
        ui().MsgBox(ErrorDescription(e, QStringLiteral("The line keeps the mark it had, and the marks clicked before it are saved")),
                    vbCritical);
        // Nothing was written, so the total on the screen still holds and is not asked for again.
        return;
    }
    ComputeHMOTotal();
}

// The query is given the admission number and no revenue filter, so the total also counts marked
// lines that the current search does not show. It reads the server's marks, not the grid's, and
// therefore has to run after a click has been saved. Lines with a null Amount add nothing.
void frmForHMODetailed::ComputeHMOTotal() {
    // The lines the statement by department bills, each marked line at what it nets now: the
    // total is what it prints.
    Currency total;
    for (Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_RepHMOStatementByDepartment " + Literal(m_admissionNumber)); !rs.Eof();
         rs.MoveNext())
        if (!rs.Fields("Amount").isNull()) total += vb::CCur(rs.Fields("Amount"));
    // Two decimals are part of an agreement with cmdSavePrint_Click: a zero total must read
    // exactly "0.00" for the check there to work.
    txtTotal->setText(vb::FormatNumber(QVariant::fromValue(total), 2));
}

// A numeric admission number is an in-patient's and reads the BillingOthersSOA and BillingDrugsSOA
// tables; any other number is a visit's and reads their OP counterparts. GatherReportDetails
// splits the two in the same way, so both tests must agree.
void frmForHMODetailed::LoadRevenueList() {
    const bool inPatient = vb::IsNumeric(QVariant(m_admissionNumber));
    // The number is placed between single quotes inside the SQL text below, so quotes within it
    // have to be escaped first.
    const QString id = EscapeQuotes(m_admissionNumber);
    QString sql;
    if (inPatient) {
        // Other charges find their revenue by RevenueID, drugs by LocationID. The left joins
        // return a row with a null revenue where there is no match, and the loop below drops it.
        // In SQL a null never satisfies "not in", so a charge whose LGRP or DrCr is null is left
        // out as well.
        sql = "select y.RevenueID as RevenueID,y.ItemName as ItemName from BILLING..BillingOthersSOA z"
              " left join BUILD_FILE..TbCoRevenueCode y"
              " on z.RevenueID = y.RevenueID"
              " where IDNum = '" + id + "' and z.RevenueID not in ('BB','TB','GS','MP','MJ','CP','PY') and z.LGRP not in ('D') and z.DrCr not in ('P')"
              " group by y.RevenueID,y.ItemName"
              " union all"
              " select y.RevenueID as RevenueID,y.ItemName as ItemName from BILLING..BillingDrugsSOA z"
              " left join BUILD_FILE..TbCoRevenueCode y"
              " on z.LocationID = y.LocationID where IDNum = '" + id + "'  group by y.RevenueID,y.ItemName";
    } else {
        sql = "select y.RevenueID as RevenueID,y.ItemName as ItemName from BILLING..OPBillingOthersSOA z"
              " left join BUILD_FILE..TbCoRevenueCode y"
              " on z.RevenueID = y.RevenueID"
              " where IDNum = '" + id + "' and z.RevenueID not in ('BB','TB','GS','MP','MJ','CP','PY') and z.LGRP not in ('D') and z.DrCr not in ('P')"
              " union all"
              " select y.RevenueID as RevenueID,y.ItemName as ItemName from BILLING..OPBillingDrugsSOA z"
              " left join BUILD_FILE..TbCoRevenueCode y"
              " on z.LocationID = y.LocationID where IDNum = '" + id + "'  group by y.RevenueID,y.ItemName";
    }
    Recordset rs = SQLConnection()->Execute(sql);
    cboRevenueID->clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        // A charge whose revenue code (a drug's: its location) the revenue file does not know
        // has no revenue to narrow the list to: it stays listed under all revenues.
        const QVariant revenue = rs.Fields("RevenueID");
        if (revenue.isNull()) continue;
        const QVariant name = rs.Fields("ItemName");
        // The code comes first, followed by a hyphen, because cboRevenueID_Click gets the code
        // back by cutting the text there. A changed separator has to be changed in both places.
        cboRevenueID->addItem(vb::CStr(revenue) + " - " + (name.isNull() ? QString() : vb::CStr(name)));
    }
}

void frmForHMODetailed::cboRevenueID_Click() {
    const QString text = cboRevenueID->currentText();
    // Takes what stands before the first hyphen, trimmed: "XR - X-ray" gives "XR", and the hyphen
    // in the name does no harm. This relies on codes that hold no hyphen themselves. Blank text
    // gives an empty filter, the same value LoadGrid passes to list every revenue.
    m_revenueFilter = vb::Trim(text).isEmpty() ? QString() : vb::Trim(text.section(QLatin1Char('-'), 0, 0));
    cmdSearch_Click();
}

// Binding the new rows drops the marks kept over the old ones, but none is lost, because saved
// clicks come back with the listing. CompareGrid must then draw the pictures again. The total does
// not depend on the filter and stays. m_version is not read again here.
void frmForHMODetailed::cmdSearch_Click() {
    listLines(m_revenueFilter);
    Grid_Init();
    CompareGrid();
}

// ---- the report -----------------------------------------------------------------------------

void frmForHMODetailed::GatherReportDetails() {
    // Each opening starts from empty details: those of an earlier admission never print.
    m_details = ReportDetails();
    ReportDetails& d = m_details;
    if (vb::IsNumeric(QVariant(m_admissionNumber))) {
        // When the admission cannot be opened, the details stay empty, name and address included,
        // and the window still opens.
        if (!gAdmission || !gAdmission->OpenAdmission(m_admissionNumber, m_hospNumber)) return;
        // gAdmission is shared by the program, so its values are copied into m_details now. The
        // report prints them as they were at opening, whatever the shared object holds when OK is
        // pressed.
        const clsAdmission& a = *gAdmission;
        d.accountNumber = a.Account.AccountNumber;
        d.company = a.Account.Company;
        d.admissionDate = dateText(a.AdmissionDate);
        d.admissionTime = timeText(a.AdmissionDate);
        d.dischargeDate = dateText(a.DischargeDate);
        d.dischargeTime = timeText(a.DischargeDate);
        d.billingDate = dateText(a.BillingDate);
        d.billingTime = timeText(a.BillingDate);
        d.attendingDoctor = a.AttendingDoctor1.CompleteName;
        d.room = a.Room.RoomId;
        d.roomRate = vb::CStr(QVariant(a.Room.RoomRate));
        // An in-patient's name comes from the admission record, so LoadPatientMaster is told not
        // to take it and supplies the address alone. Without a hospital number the name stays
        // empty, rather than becoming a lone comma.
        if (!m_hospNumber.isEmpty())
            d.patientName = vb::Trim(a.Patient.LastName) + ", " + vb::Trim(a.Patient.FirstName) + ' ' + vb::Trim(a.Patient.MiddleName);
        LoadPatientMaster(false);
        return;
    }
    // Unlike an in-patient, a visit that cannot be opened still gets its name and address from the
    // patient master below. A visit sets no room or room rate, so both print empty.
    if (gPatientClass && gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber)) {
        const clsOutPatient& o = gPatientClass->clsoutpatient;
        d.billingDate = dateText(o.BillingDate);
        d.billingTime = timeText(o.BillingDate);
        d.admissionDate = dateText(o.AdmissionDate);
        d.admissionTime = timeText(o.AdmissionDate);
        d.dischargeDate = dateText(o.DischargeDate);
        d.dischargeTime = timeText(o.DischargeDate);
        d.attendingDoctor = o.Doctor1.CompleteName;
        d.accountNumber = o.Account.AccountNumber;
        d.company = o.Account.Company;
    }
    LoadPatientMaster(true);
}

void frmForHMODetailed::LoadPatientMaster(bool takeName) {
    // Uses the patient search's own connection when there is one, and otherwise the program's main
    // connection.
    clsPatientMaster master(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    master.LoadPatient(m_hospNumber);
    if (takeName && !m_hospNumber.isEmpty())
        m_details.patientName = vb::Trim(master.LastName) + ", " + vb::Trim(master.FirstName) + ' ' + vb::Trim(master.MiddleName);
    const AddressRecord& a = master.Address;
    // The blanks and the comma are written whether or not the parts are filled, so an address
    // without a town still has ", " before the province.
    m_details.patientAddress =
        vb::Trim(a.Housestreet) + ' ' + vb::Trim(a.Barangay) + ' ' + vb::Trim(a.Town) + ", " + a.Province + ' ' + a.ZipCode;
}

void frmForHMODetailed::cmdSavePrint_Click() {
    // Compares the text on the screen, so marked lines whose amounts net to zero are treated like
    // no marks at all: the message appears and the window closes without a report.
    if (txtTotal->text() == QLatin1String("0.00")) {
        ui().MsgBox(QStringLiteral("There are no entries to save!"), vbInformation);
        reject();
        return;
    }
    const ReportDetails& d = m_details;
    // Nineteen values that the report receives by position, without names, so neither their order
    // nor their number can change unless the report file changes too. An in-patient and a visit
    // use the same list, with empty text where a detail is lacking. The marked lines are not among
    // the values.
    const QVariantList values{m_admissionNumber, d.accountNumber, gAddress1,       d.patientName,    d.patientAddress,
                              d.company,         m_hospNumber,    d.admissionDate, d.dischargeDate,  d.room,
                              d.roomRate,        d.admissionTime, d.dischargeTime, gCurrentUser ? gCurrentUser->employeename() : QString(),
                              d.billingDate,     d.billingTime,   gTinNo,          gContactNo,       d.attendingDoctor};
    // A report that cannot be opened or shown is told as such, never as a success.
    try {
        OpenReportFile(gReportFolder + "\\StatementOfAccountHMOByDepartment.rpt", values);
    } catch (const std::exception& e) {
        // The wait cursor is taken away before the message, so that it does not stay over a box
        // that waits for an answer.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    ui().MsgBox(QStringLiteral("Data Successfullt Saved"), vbInformation);
    ui().setHourglass(false);
    try {
        ShowReport(true, QStringLiteral("HMO Statement of Account Detailed"), false, true);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        // Leaves the window open with its marks as they are, so that OK can be tried again. It
        // closes as accepted only once the report has been shown.
        return;
    }
    accept();
}

}  // namespace ar
