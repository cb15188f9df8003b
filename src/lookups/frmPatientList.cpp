#include "frmPatientList.h"
#include "shell/WindowHeading.h"
#include "shell/GridColumns.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Text.h"
#include "shell/Globals.h"
#include "shell/Twips.h"
#include "shell/modStartup.h"
#include "shell/ValueSortedItem.h"

#include <QFrame>
#include <QGridLayout>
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

struct NameColumn {
    const char* heading;
    const char* field;
    int width;  // twips
};

// The same layout as the Master File list of the patient search window.
const NameColumn kNameColumns[] = {
    {"Hosp #", "HospNum", 1000},      {"Last Name", "LastName", 1800},   {"First Name", "FirstName", 1800},
    {"Middle Name", "MiddleName", 1800}, {"Birth Date", "BirthDate", 1200}, {"Acct #", "AccountNum", 1000},
};

QString cellText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString();
    return vb::CStr(value);
}

}  // namespace

frmPatientList& frmPatientList::instance() {
    static frmPatientList* window = new frmPatientList();
    return *window;
}

frmPatientList::frmPatientList() {
    setObjectName(QStringLiteral("frmPatientList"));
    // No title text and a fixed single border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(TwipsToPixels(9300), TwipsToPixels(6600));
    m_images = PatientListImages();

    auto* layout = new QVBoxLayout(this);

    // The title and its shadow, one over the other.
    auto* heading = new QGridLayout();
    lblSTitle = new QLabel(QStringLiteral("List of Patients"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblTitle = new QLabel(QStringLiteral("List of Patients"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    PlaceHeading(heading, 0, 0, lblTitle, lblSTitle);
    layout->addLayout(heading);

    Frame5 = new QFrame(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(Frame5);
    auto* searchLine = new QHBoxLayout();
    Label1 = new QLabel(QStringLiteral("Last Name"), Frame5);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtSearch = new QLineEdit(Frame5);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdFind = new QPushButton(QStringLiteral("Search"), Frame5);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setFlat(true);
    searchLine->addWidget(Label1);
    searchLine->addWidget(txtSearch, 1);
    searchLine->addWidget(cmdFind);
    frameLayout->addLayout(searchLine);

    lvwLookUp = new QTreeWidget(Frame5);
    lvwLookUp->setObjectName(QStringLiteral("lvwLookUp"));
    PrepareRowList(lvwLookUp);
    lvwLookUp->setAllColumnsShowFocus(true);
    lvwLookUp->header()->setSectionsClickable(true);
    lvwLookUp->header()->setSortIndicatorShown(false);
    lvwLookUp->header()->setStretchLastSection(false);
    frameLayout->addWidget(lvwLookUp, 1);
    layout->addWidget(Frame5, 1);

    auto* buttons = new QHBoxLayout();
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setFlat(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setFlat(true);
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { Choose(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lvwLookUp->header(), &QHeaderView::sectionClicked, this,
            [this](int logical) { m_sorter.Click(lvwLookUp, logical + 1, m_images); });

    SetList(lvwLookUp);
    InstallKeyPreview();
    ResetControls();
}

QString frmPatientList::NamesStatement(const QString& name) {
    return "Billing..sp_VELK_LoadMasterFile '" + EscapeQuotes(name) + "', '', ''";
}

void frmPatientList::Form_Load() {
    HourglassGuard hourglass;
    if (!m_lastName.isEmpty()) {
        txtSearch->setText(m_lastName);
        LoadPatientNames(txtSearch->text());
    }
    // Qt keeps the focus for the window until it shows: the search box has it then.
    txtSearch->setFocus();
}

void frmPatientList::ResetControls() {
    txtSearch->clear();
    lvwLookUp->clear();
    BuildNameColumns();
    lvwLookUp->setEnabled(false);
}

void frmPatientList::BuildNameColumns() {
    QStringList headings;
    for (const NameColumn& c : kNameColumns) headings << QString::fromLatin1(c.heading);
    // A new header item: the sort arrows of earlier clicks go with the old one.
    lvwLookUp->setHeaderItem(new QTreeWidgetItem(headings));
    for (int i = 0; i < int(std::size(kNameColumns)); ++i) lvwLookUp->setColumnWidth(i, ColumnPixels(lvwLookUp, kNameColumns[i].width));
}

void frmPatientList::LoadPatientNames(const QString& name) {
    HourglassGuard hourglass;
    lvwLookUp->setEnabled(true);
    try {
        Recordset rs = SQLConnection()->Execute(NamesStatement(name));
        BuildNameColumns();
        if (rs.Eof()) {
            // The earlier rows stay, out of reach.
            lvwLookUp->setEnabled(false);
        } else {
            int fields[std::size(kNameColumns)];
            for (size_t c = 0; c < std::size(kNameColumns); ++c) {
                fields[c] = rs.FieldIndex(QString::fromLatin1(kNameColumns[c].field));
                if (fields[c] < 0) rs.Fields(QString::fromLatin1(kNameColumns[c].field));  // fails as the provider would
            }
            lvwLookUp->setEnabled(true);
            lvwLookUp->clear();
            // The columns are fitted to the texts as they are made, not read back per cell.
            ColumnValueWidths widths(lvwLookUp, int(std::size(kNameColumns)));
            QList<QTreeWidgetItem*> items;
            items.reserve(rs.RecordCount());
            constexpr int columns = int(std::size(kNameColumns));
            auto texts = std::make_shared<QList<QString>>();
            texts->reserve(qsizetype(rs.RecordCount()) * columns);
            for (const QVector<QVariant>& row : rs.Rows()) {
                const qsizetype first = texts->size();
                for (int c = 0; c < columns; ++c) {
                    texts->append(cellText(row.at(fields[c])));
                    widths.Measure(c, texts->back());
                }
                items << new ListRowItem(texts, first, columns);
            }
            AddSortedRows(lvwLookUp, items, 1, Qt::AscendingOrder);
            FitColumnsToContent(lvwLookUp, widths);
            m_sorter.Clear(1);
            lvwLookUp->setCurrentItem(lvwLookUp->topLevelItem(0));
            if (lvwLookUp->isVisible()) lvwLookUp->setFocus();
        }
        rs.Close();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbOKOnly);
    }
}

void frmPatientList::Choose() {
    QTreeWidgetItem* row = lvwLookUp->currentItem();
    if (lvwLookUp->isEnabled() && row) {
        m_hospNum = row->text(0);
        m_lastName = row->text(1);
        m_firstName = row->text(2);
        m_middleName = row->text(3);
    } else {
        m_hospNum.clear();
    }
    Unload();
}

void frmPatientList::cmdFind_Click() {
    if (!vb::Trim(txtSearch->text()).isEmpty()) LoadPatientNames(txtSearch->text());
    else txtSearch->setFocus();
}

void frmPatientList::cmdCancel_Click() {
    m_hospNum.clear();
    Unload();
}

void frmPatientList::Cancel() {
    m_hospNum.clear();
    m_lastName.clear();
    m_firstName.clear();
    m_middleName.clear();
    Unload();
}

bool frmPatientList::PreviewKey(QObject* target, QKeyEvent* key) {
    if (target == txtSearch) {
        if (key->key() == Qt::Key_Down) {
            if (lvwLookUp->isVisible()) lvwLookUp->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!vb::Trim(txtSearch->text()).isEmpty()) LoadPatientNames(txtSearch->text());
            return true;
        }
    }
    return PickerWindow::PreviewKey(target, key);
}

}  // namespace ar
