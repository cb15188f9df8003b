#include "frmSearchPatient.h"
#include "shell/WindowHeading.h"
#include "shell/NumberBox.h"
#include "shell/GridColumns.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

// The list's columns: caption, width in twips, and the statement's column that fills it.
struct ListColumn {
    const char* caption;
    int width;
    const char* field;
};

const ListColumn kColumns[] = {
    {"Patient Name", 3300, "Patient Name"}, {"IDNum", 1000, "IDNum"},          {"Hospital Bill", 1550, "Hospital Bill"},
    {"Account Num", 1550, "AccountNum"},    {"Admission Date", 1550, "AdmDate"},
};

bool hasHospitalBill(const QString& idNum) {
    Recordset rs = SQLConnection()->Execute("Select 1 where Billing.dbo.fn_ComputeHospitalBillForDeduction('" +
                                            EscapeQuotes(idNum) + "') > 0  ");
    const bool passes = !rs.Eof();
    rs.Close();
    return passes;
}

}  // namespace

frmSearchPatient& frmSearchPatient::instance() {
    static frmSearchPatient* window = new frmSearchPatient();
    return *window;
}

frmSearchPatient::frmSearchPatient() {
    setObjectName(QStringLiteral("frmSearchPatient"));
    // A fixed single border without minimise, maximise or close box: OK and Cancel are
    // the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsToPixels(9600), TwipsToPixels(6870));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QGridLayout();
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    PlaceHeading(heading, 0, 0, lblTitle, lblSTitle);
    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    heading->addWidget(lblHospital, 1, 0);
    layout->addLayout(heading);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    layout->addWidget(txtSearchStr);

    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    fraDispWinFrame->setObjectName(QStringLiteral("fraDispWinFrame"));
    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    lvwDispWindow = new QTreeWidget(fraDispWinFrame);
    lvwDispWindow->setObjectName(QStringLiteral("lvwDispWindow"));
    PrepareRowList(lvwDispWindow);
    frameLayout->addWidget(lvwDispWindow);
    layout->addWidget(fraDispWinFrame, 1);

    FinishControls(layout, new QHBoxLayout());
}

void frmSearchPatient::Form_Load() {
    lblHospital->clear();
    setWindowTitle(m_searchCaption);
    lblSTitle->setText(m_searchCaption);
    lblTitle->setText(m_searchCaption);
    lvwDispWindow->clear();
    QStringList captions;
    for (const ListColumn& c : kColumns) captions << QString::fromLatin1(c.caption);
    lvwDispWindow->setColumnCount(int(captions.size()));
    lvwDispWindow->setHeaderLabels(captions);
    for (int i = 0; i < int(std::size(kColumns)); ++i) lvwDispWindow->setColumnWidth(i, ColumnPixels(lvwDispWindow, kColumns[i].width));
    FillList();
    CenterForm(this);
}

void frmSearchPatient::Form_Activate() { txtSearchStr->setFocus(); }

void frmSearchPatient::ResetControls() {
    {
        const QSignalBlocker block(txtSearchStr);
        txtSearchStr->clear();
    }
    lvwDispWindow->clear();
    m_rows.clear();
    cmdSelect->setEnabled(true);
    fraDispWinFrame->setEnabled(true);
    lblHospital->clear();
    lblTitle->clear();
    lblSTitle->clear();
    setWindowTitle(QString());
    m_typed = false;
}

void frmSearchPatient::FillList() {
    Recordset rs = SQLConnection()->Execute(m_query);
    if (rs.Eof()) {
        cmdSelect->setEnabled(false);
        fraDispWinFrame->setEnabled(false);
        rs.Close();
        return;
    }
    fraDispWinFrame->setEnabled(true);
    m_rows.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        // Only an admission with a hospital bill left to deduct can be chosen.
        if (!hasHospitalBill(rs.Text(QStringLiteral("IDNum")))) continue;
        QStringList cells;
        for (const ListColumn& c : kColumns) cells << rs.Text(QString::fromLatin1(c.field));
        m_rows << cells;
    }
    rs.Close();
    ShowRows(QString());
}

void frmSearchPatient::ShowRows(const QString& typed) {
    // What is typed narrows the list to the patients whose name, or the admissions whose
    // number, begins with it.
    const QString text = typed.trimmed();
    lvwDispWindow->clear();
    QList<QTreeWidgetItem*> items;
    for (const QStringList& cells : std::as_const(m_rows)) {
        if (!text.isEmpty() && !cells[0].startsWith(text, Qt::CaseInsensitive) && !cells[1].startsWith(text, Qt::CaseInsensitive))
            continue;
        items << new QTreeWidgetItem(cells);
    }
    lvwDispWindow->addTopLevelItems(items);
    FitColumnsToContent(lvwDispWindow);
    // OK stays enabled only while there is a row to confirm.
    cmdSelect->setEnabled(!items.isEmpty());
    if (!items.isEmpty()) lvwDispWindow->setCurrentItem(items.first());
}

void frmSearchPatient::cmdSelect_Click() {
    if (!cmdSelect->isEnabled()) return;
    QTreeWidgetItem* item = lvwDispWindow->currentItem();
    if (!item) return;
    m_resultCode = item->text(1);
    m_amount = TypedFigure(item->text(2));
    if (m_amount > 0) {
        m_valid = true;
    } else {
        m_valid = false;
        ui().MsgBox("Cannot Proceed. Patient must have greater than zero Hospital Bill!", vbInformation, "Message");
    }
    Unload();
}

void frmSearchPatient::txtSearchStr_Change() {
    if (!m_typed) return;
    m_criteria = txtSearchStr->text();
    if (fraDispWinFrame->isEnabled()) ShowRows(m_criteria);
    m_typed = false;
}

}  // namespace ar
