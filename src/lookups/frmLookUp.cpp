#include "frmLookUp.h"
#include "shell/GridColumns.h"

#include "GridDataSource.h"

#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/Twips.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

QPointer<frmLookUp>& theWindow() {
    static QPointer<frmLookUp> window;
    return window;
}

QHash<QString, frmLookUp::Opener>& openers() {
    static QHash<QString, frmLookUp::Opener> registered;
    return registered;
}

// The grid's column widths after the search of the load, in twips: the leading column
// hidden, the hospital number, the three wide columns, then three narrow ones.
constexpr int kColumnWidths[] = {0, 1000, 1800, 1800, 1800, 1000, 1000, 1000};

bool startsWithDigit(const QString& text) {
    const QString trimmed = vb::Trim(text);
    return !trimmed.isEmpty() && vb::IsNumeric(QVariant(trimmed.left(1)));
}

}  // namespace

frmLookUp& frmLookUp::instance() {
    QPointer<frmLookUp>& window = theWindow();
    if (!window) window = new frmLookUp;
    return *window;
}

frmLookUp* frmLookUp::existing() { return theWindow().data(); }

frmLookUp::frmLookUp() {
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QString());

    auto* heading = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QStringLiteral("List Of Patients"));
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        QFont font = label->font();
        font.setPointSize(16);
        font.setBold(true);
        label->setFont(font);
        Label2[size_t(i)] = label;
    }
    // The second caption is the first one's shadow, a little lower and to the right.
    Label2[1]->setStyleSheet(QStringLiteral("color: gray;"));
    Label2[1]->setContentsMargins(2, 2, 0, 0);
    heading->addWidget(Label2[1], 0, 0);
    heading->addWidget(Label2[0], 0, 0);

    Label5 = new QLabel(QStringLiteral("Type the Last Name / Hospital Number of the Patient or <ESC>/Close to exit"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    Label3 = new QLabel(QStringLiteral("Hosp. Num / Last Name:"));
    Label3->setObjectName(QStringLiteral("Label3"));
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdFind = new QPushButton;
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdFind->setAutoDefault(false);
    cmdNew = new QPushButton(QStringLiteral("Add/New"));
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setFlat(true);
    cmdNew->setAutoDefault(false);
    cmdNew->setVisible(false);

    grdLookup = new QTableWidget;
    grdLookup->setObjectName(QStringLiteral("grdLookup"));
    PrepareListGrid(grdLookup);
    grdLookup->setMinimumSize(TwipsToPixels(11000), TwipsToPixels(4000));

    Label4 = new QLabel(QStringLiteral("Total Records:"));
    Label4->setObjectName(QStringLiteral("Label4"));
    lblTotal = new QLabel;
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    cmdSelect = new QPushButton(QStringLiteral("&Select"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setFlat(true);
    cmdSelect->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setFlat(true);
    cmdCancel->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(Label3);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdFind);
    search->addWidget(cmdNew);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label4);
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(Label5);
    layout->addLayout(search);
    layout->addWidget(grdLookup, 1);
    layout->addLayout(bottom);

    // The window sees every key first: the apostrophe is refused, letters are upper-cased,
    // Esc closes. The search box takes a last name's apostrophe (O'BRIEN), typed or pasted,
    // as the statement quotes it.
    KeepApostrophes(txtSearch);
    KeyRules keys;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, keys);
    txtSearch->installEventFilter(this);
    grdLookup->installEventFilter(this);

    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdFind, &QPushButton::clicked, this, [this] { LoadConsultations(vb::Trim(txtSearch->text())); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    connect(grdLookup, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
}

void frmLookUp::RegisterOpener(const QString& formType, Opener opener) { openers().insert(vb::UCase(formType), std::move(opener)); }

void frmLookUp::closeAndOpen(const QString& formType, const QString& hospNum, const QString& admissionNumber,
                             const QString& accountNum) {
    const Opener opener = openers().value(vb::UCase(formType));
    if (!opener) return;  // its window is not part of the program yet
    close();
    ui().setHourglass(false);
    opener(hospNum, admissionNumber, accountNum, m_formType);
}

void frmLookUp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Load();
}

void frmLookUp::Form_Load() {
    txtSearch->setText(m_searchCriteria);
    grdLookup->clear();
    grdLookup->setRowCount(0);
    grdLookup->setColumnCount(0);
    lblTotal->setText(QString());
    cmdSelect->setEnabled(false);
    if (!m_searchCriteria.isEmpty()) LoadConsultations(m_searchCriteria);
    const int columns = qMin(grdLookup->columnCount(), int(std::size(kColumnWidths)));
    for (int c = 0; c < columns; ++c) grdLookup->setColumnWidth(c, ColumnPixels(grdLookup, kColumnWidths[c]));
    if (grdLookup->columnCount() > 0) grdLookup->setColumnHidden(0, true);
    FitColumnsToContent(grdLookup);
    cmdNew->setVisible(vb::UCase(m_formType) == QLatin1String("MANUAL POSTING"));
    txtSearch->setFocus();
    SelectAllText(txtSearch);
}

void frmLookUp::closeEvent(QCloseEvent* event) {
    m_searchCriteria.clear();
    QWidget::closeEvent(event);
}

void frmLookUp::txtSearch_Change() { cmdNew->setEnabled(startsWithDigit(txtSearch->text())); }

bool frmLookUp::searchIsNumeric() const { return startsWithDigit(txtSearch->text()); }

bool frmLookUp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == txtSearch && enter) {
            if (!vb::Trim(txtSearch->text()).isEmpty()) {
                txtSearch_Change();
                LoadConsultations(vb::Trim(txtSearch->text()));
            }
            return true;
        }
        if (watched == txtSearch && key->key() == Qt::Key_Down) {
            if (grdLookup->rowCount() > 0) grdLookup->setCurrentCell(qMax(0, grdLookup->rowAt(0)), 1);
            grdLookup->setFocus();
            return true;
        }
        if (watched == grdLookup && enter) {
            cmdSelect_Click();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && watched == txtSearch) SelectAllText(txtSearch);
    return QWidget::eventFilter(watched, event);
}

void frmLookUp::LoadConsultations(const QString& searchText) {
    try {
        HourglassGuard hourglass;
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_Load_AllConsultationsInAndOut '" + EscapeQuotes(searchText) + "'");
        SetDataSource(grdLookup, rs);
        if (grdLookup->columnCount() > 0) grdLookup->setColumnHidden(0, true);
        FitColumnsToContent(grdLookup);
        if (grdLookup->rowCount() > 0) grdLookup->setCurrentCell(0, 1);
        lblTotal->setText(QString::number(rs.RecordCount()));
        cmdSelect->setEnabled(rs.RecordCount() > 0);
        rs.Close();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

QString frmLookUp::cell(int row, int column) const {
    const QTableWidgetItem* item = grdLookup->item(row, column);
    return item ? item->text() : QString();
}

void frmLookUp::cmdSelect_Click() {
    const int row = grdLookup->currentRow();
    // Only a listed visit can be chosen.
    if (row < 0 || row >= grdLookup->rowCount()) return;
    if (!searchIsNumeric()) {
        // A name search: the chosen patient's visits are listed by the hospital number.
        txtSearch->setText(cell(row, 1));
        LoadConsultations(vb::Trim(txtSearch->text()));
        return;
    }
    const QString formType = vb::UCase(m_formType);
    if (formType == QLatin1String("PATIENT'S LEDGER")) {
        const QString hospNum = cell(row, 1);
        const QString admissionNumber = cell(row, 9);
        const QString accountNum = cell(row, 8);
        close();
        OpenLedger(hospNum, admissionNumber, accountNum);
        return;
    }
    if (formType == QLatin1String("LIST OF AR ENTRIES")) {
        try {
            HourglassGuard hourglass;
            OpenReportFile(gReportFolder + "/ListOfAREntries.rpt", {vb::Trim(cell(row, 9)), gAddress1});
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
            return;
        }
        close();
        try {
            ShowReport(false, QStringLiteral("List of AR Entries"), false, true);
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
        return;
    }
    const QString hospNum = cell(row, 1);
    const QString admissionNumber = cell(row, 9);
    if (formType == QLatin1String("MANUAL POSTING") || formType == QLatin1String("ZONING ENTRY") ||
        formType == QLatin1String("UPDATE ACCOUNT NUMBER")) {
        closeAndOpen(formType, hospNum, admissionNumber, cell(row, 8));
        return;
    }
    if (formType == QLatin1String("TRANSACTION ENTRY") || formType == QLatin1String("TRANSACTION CORRECTION ENTRY")) {
        // Charges go only to an account that is a receivable of this program.
        bool receivable = false;
        try {
            HourglassGuard hourglass;
            Recordset rs = SQLConnection()->Execute("Select * from Billing..tbVelkMaster where IDNum = '" +
                                                    EscapeQuotes(admissionNumber) + "'");
            receivable = !rs.Eof();
            rs.Close();
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
            return;
        }
        if (!receivable) {
            ui().MsgBox(QStringLiteral("Sorry you can't post charges to non-AR patients!"), vbInformation,
                        QStringLiteral("Notification"));
            return;
        }
        closeAndOpen(formType, hospNum, admissionNumber, cell(row, 8));
        return;
    }
    // Any other form type opens nothing and the window stays open.
}

void frmLookUp::cmdNew_Click() {
    const QString hospNum = vb::Trim(txtSearch->text());
    bool known = false;
    try {
        HourglassGuard hourglass;
        Recordset rs = SQLConnection()->Execute("Select hospNum from Patient_Data..tbMaster where HospNum = '" +
                                                EscapeQuotes(hospNum) + "'");
        known = !rs.Eof();
        rs.Close();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    if (!known) {
        ui().MsgBox(QStringLiteral("Hospital Number doesn't exist in the masterfile.\r\nPlease type another Hosp. Number"),
                    vbInformation, QStringLiteral("Warning"));
        return;
    }
    closeAndOpen(QStringLiteral("MANUAL POSTING"), hospNum, QStringLiteral("NEW"), QString());
}

void OpenLookUp(const QString& formType) {
    frmLookUp& window = frmLookUp::instance();
    window.FormType(formType);
    window.SearchCriteria(QString());
    ui().showModal(&window);
}

void OpenListOfAREntries() { OpenLookUp(QStringLiteral("List Of AR Entries")); }
void OpenReceivableLedgerLookup() { OpenLookUp(QStringLiteral("RECEIVABLE LEDGER")); }
void OpenTransactionEntryLookup() { OpenLookUp(QStringLiteral("Transaction Entry")); }
void OpenTransactionCorrectionLookup() { OpenLookUp(QStringLiteral("Transaction Correction Entry")); }

}  // namespace ar
