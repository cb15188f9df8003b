#include "frmSearchCompany.h"
#include "shell/WindowHeading.h"
#include "shell/GridColumns.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"

#include <QCheckBox>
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

frmSearchCompany& frmSearchCompany::instance() {
    static frmSearchCompany* window = new frmSearchCompany();
    return *window;
}

frmSearchCompany::frmSearchCompany() {
    setObjectName(QStringLiteral("frmSearchCompany"));
    // A fixed single border without minimise, maximise or close box: OK and Cancel are
    // the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TwipsToPixels(8415), TwipsToPixels(6870));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);

    // The heading: the title and its highlight copy, one over the other.
    auto* heading = new QGridLayout();
    lblSTitle = new QLabel(QStringLiteral("Products"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblTitle = new QLabel(QStringLiteral("Products "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    imgTitle = NewTitleImage();
    heading->addWidget(imgTitle, 0, 0, 2, 1);
    PlaceHeading(heading, 0, 1, lblTitle, lblSTitle);
    lblHospital = new QLabel(QStringLiteral("#Hospital#"), this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    heading->addWidget(lblHospital, 1, 1);
    heading->setColumnStretch(1, 1);
    layout->addLayout(heading);

    AddHelpTip(layout, imgHelpTip, lblHelpTip);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    layout->addWidget(txtSearchStr);

    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    fraDispWinFrame->setObjectName(QStringLiteral("fraDispWinFrame"));
    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    lvwDispWindow = new QTreeWidget(fraDispWinFrame);
    lvwDispWindow->setObjectName(QStringLiteral("lvwDispWindow"));
    lvwDispWindow->setColumnCount(2);
    lvwDispWindow->setHeaderLabels({QStringLiteral("Company"), QStringLiteral("Code")});
    lvwDispWindow->setColumnWidth(0, ColumnPixels(lvwDispWindow, 4150));
    lvwDispWindow->setColumnWidth(1, ColumnPixels(lvwDispWindow, 1500));
    PrepareRowList(lvwDispWindow);
    frameLayout->addWidget(lvwDispWindow);
    layout->addWidget(fraDispWinFrame, 1);

    auto* totals = new QHBoxLayout();
    lblTotalListed = new QLabel(QStringLiteral("Total Patients Listed:"), this);
    lblTotalListed->setObjectName(QStringLiteral("lblTotalListed"));
    lblTotal = new QLabel(QStringLiteral("0"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    for (QWidget* w : {static_cast<QWidget*>(lblTotalListed), static_cast<QWidget*>(lblTotal), static_cast<QWidget*>(chkAutoSearch)}) {
        w->setVisible(false);
        totals->addWidget(w);
    }

    FinishControls(layout, totals);
}

QString frmSearchCompany::BuildStatement(const QString& query, const QString& criteria) {
    QString sql = query;
    sql.replace(QStringLiteral("##"), EscapeQuotes(criteria), Qt::CaseSensitive);
    return sql;
}

void frmSearchCompany::Form_Load() {
    lblHospital->clear();
    setWindowTitle(m_searchCaption);
    lblSTitle->setText(m_searchCaption);
    lblTitle->setText(m_searchCaption);
    LoadList();
    txtSearchStr->setFocus();
}

void frmSearchCompany::ResetControls() {
    const QSignalBlocker block(txtSearchStr);
    txtSearchStr->clear();
    lvwDispWindow->clear();
    cmdSelect->setEnabled(true);
    fraDispWinFrame->setEnabled(true);
    lblHospital->setText(QStringLiteral("#Hospital#"));
    lblTitle->setText(QStringLiteral("Products "));
    lblSTitle->setText(QStringLiteral("Products"));
    setWindowTitle(QString());
    m_typed = false;
}

void frmSearchCompany::LoadList() {
    Recordset rs = SQLConnection()->Execute(BuildStatement(m_query, m_criteria));
    if (rs.Eof()) {
        // The rows already listed stay, out of reach while the frame is disabled.
        cmdSelect->setEnabled(false);
        fraDispWinFrame->setEnabled(false);
        rs.Close();
        return;
    }
    cmdSelect->setEnabled(true);
    fraDispWinFrame->setEnabled(true);
    lvwDispWindow->clear();
    // The columns are fitted to the texts as they are made, not read back per cell.
    ColumnValueWidths widths(lvwDispWindow, 2);
    QList<QTreeWidgetItem*> items;
    for (; !rs.Eof(); rs.MoveNext()) {
        auto* item = new QTreeWidgetItem();
        const QString company = rs.Text(QStringLiteral("Company"));
        // A row without a code cannot be handed back: it fails the load.
        const QString code = vb::CStr(rs.Fields(QStringLiteral("code")));
        item->setText(0, company);
        item->setText(1, code);
        widths.Measure(0, company);
        widths.Measure(1, code);
        items << item;
    }
    lvwDispWindow->addTopLevelItems(items);
    FitColumnsToContent(lvwDispWindow, widths);
    lvwDispWindow->setCurrentItem(lvwDispWindow->topLevelItem(0));
    rs.Close();
}

void frmSearchCompany::cmdSelect_Click() {
    if (!cmdSelect->isEnabled()) return;
    QTreeWidgetItem* item = lvwDispWindow->currentItem();
    if (!item) return;
    m_resultCode = item->text(1);
    m_valid = true;
    Unload();
}

void frmSearchCompany::txtSearchStr_Change() {
    if (!m_typed) return;
    m_criteria = txtSearchStr->text();
    try {
        LoadList();
    } catch (const std::exception& e) {
        // A failing statement while typing is told, and the window stays usable.
        const auto* db = dynamic_cast<const DbError*>(&e);
        ui().MsgBox(db ? db->Description() : QString::fromStdString(e.what()));
    }
    m_typed = false;
}

}  // namespace ar
