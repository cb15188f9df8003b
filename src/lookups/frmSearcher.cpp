#include "frmSearcher.h"
#include "shell/GridColumns.h"

#include "frmPatientList.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Text.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"
#include "shell/clsPatientList.h"
#include "shell/frmMain.h"
#include "shell/modRights.h"
#include "shell/modStartup.h"
#include "shell/ValueSortedItem.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace ar {

namespace {

const QString kInitialSearchText =
    QStringLiteral("Enter the Name (Last, First, Middle), Admission No. OR Hospital No. (prefixed by an H)");

struct ListColumn {
    const char* heading;
    const char* field;
    int width;  // twips
};

const ListColumn kAdmissionColumns[] = {
    {"Hosp #", "HospNum", 1000},         {"Adm #", "IDNum", 1000},          {"Last Name", "LastName", 1550},
    {"First Name", "FirstName", 1550},   {"Middle Name", "MiddleName", 1550}, {"Adm Date", "AdmDate", 1200},
    {"Disc. Date", "dcrDate", 1200},     {"Billing Date", "BillingDate", 1200}, {"Acct #", "AccountNum", 1000},
};

const ListColumn kMasterFileColumns[] = {
    {"Hosp #", "HospNum", 1000},      {"Last Name", "LastName", 1800},   {"First Name", "FirstName", 1800},
    {"Middle Name", "MiddleName", 1800}, {"Birth Date", "BirthDate", 1200}, {"Acct #", "AccountNum", 1000},
};

const char* const kProcedures[] = {
    "Billing..sp_VELK_LoadMasterFile",
    "Billing..sp_VELK_LoadInPatients",
    "Billing..sp_VELK_LoadOutPatients",
    "Billing..sp_VELK_LoadAllAdmissions",
};

// The patient commands of the main window that follow the mode: a menu item, a toolbar
// button by key, or an entry of a toolbar button's drop-down menu; whether it serves the
// Master File mode (else the admission modes); and the rights column that also governs
// it, when one does.
struct ModeCommand {
    enum Kind { Button, DropDownEntry, MenuItem } kind;
    const char* name;
    bool masterFile;
    const char* right;
};

const ModeCommand kModeCommands[] = {
    {ModeCommand::Button, "UpdateAccount", false, "UpdateAccount"},
    {ModeCommand::Button, "Zoning", false, nullptr},
    {ModeCommand::Button, "PxLedger", false, "PatientLedger"},
    // A toolbar entry takes the right of the menu item that runs the same command.
    {ModeCommand::DropDownEntry, "PatientProfileSelect", true, "MasterFile"},
    {ModeCommand::DropDownEntry, "ManualPostingSelect", false, "ManualAR"},
    {ModeCommand::Button, "ConsolidatedAR", true, nullptr},
    {ModeCommand::Button, "CIFile", false, "CIFile"},
    {ModeCommand::MenuItem, "mnuUpdateOfAccountNumber", false, "UpdateAccount"},
    {ModeCommand::MenuItem, "mnuPatientsLedger", false, "PatientLedger"},
    {ModeCommand::MenuItem, "mnuCompanyProfileSelect", true, "MasterFile"},
    {ModeCommand::MenuItem, "mnuManualPostingSelect", false, "ManualAR"},
    {ModeCommand::MenuItem, "mnuConsolidatedPatientsAR", true, nullptr},
};

// The rights columns of the signed-in user's row of this program that kModeCommands name;
// none when nobody is signed in, the user has no row or the row cannot be read (rights
// that cannot be read grant nothing, as at the main window's activation).
QSet<QString> grantedRights() {
    QSet<QString> granted;
    if (!gCurrentUser) return granted;
    try {
        Recordset rs = SQLConnection()->Execute(RightsSelectText(gCurrentUser->employeecode(), QStringLiteral("3")));
        if (!rs.Eof())
            for (const ModeCommand& command : kModeCommands)
                if (command.right && RightGranted(rs, QString::fromLatin1(command.right)))
                    granted.insert(QString::fromLatin1(command.right));
        rs.Close();
    } catch (const std::exception&) {
        granted.clear();
    }
    return granted;
}

QPointer<frmSearcher>& theSearcher() {
    static QPointer<frmSearcher> window;
    return window;
}

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

QIcon letterIcon(const QColor& color, const QString& letter) {
    return drawnIcon([&](QPainter& p) {
        p.setBrush(color);
        p.setPen(color.darker());
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    });
}

QIcon arrowIcon(bool up) {
    return drawnIcon([up](QPainter& p) {
        QPainterPath path;
        if (up) {
            path.moveTo(8, 4);
            path.lineTo(13, 11);
            path.lineTo(3, 11);
        } else {
            path.moveTo(3, 5);
            path.lineTo(13, 5);
            path.lineTo(8, 12);
        }
        path.closeSubpath();
        p.fillPath(path, QColor(0x40, 0x40, 0x40));
    });
}

}  // namespace

SearchTextKind ClassifySearchText(const QString& text) {
    if (vb::IsNumeric(QVariant(text))) return SearchTextKind::AdmissionNumber;
    if (text.startsWith(QLatin1Char('H')) && vb::IsNumeric(QVariant(text.mid(1)))) return SearchTextKind::HospitalNumber;
    if (text.endsWith(QLatin1Char('B')) && vb::IsNumeric(QVariant(text.left(text.size() - 1))))
        return SearchTextKind::AdmissionNumber;
    return SearchTextKind::Name;
}

// ---------------------------------------------------------------------------------------
// Heading sort

void HeadingSorter::Click(QTreeWidget* list, int position, const QHash<QString, QIcon>& images) {
    if (position < 1 || position >= int(m_flags.size()) || position > list->columnCount()) return;
    const Qt::SortOrder order = m_flags[size_t(position)] ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_flags[size_t(position)] = !m_flags[size_t(position)];
    list->sortItems(position - 1, order);
    QTreeWidgetItem* header = list->headerItem();
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString image = column != position - 1 ? QStringLiteral("Blank")
                              : order == Qt::AscendingOrder ? QStringLiteral("ArrowUp")
                                                            : QStringLiteral("ArrowDown");
        header->setIcon(column, images.value(image));
    }
}

void HeadingSorter::Clear(int position) {
    if (position >= 0 && position < int(m_flags.size())) m_flags[size_t(position)] = false;
}

bool HeadingSorter::Flag(int position) const {
    return position >= 0 && position < int(m_flags.size()) && m_flags[size_t(position)];
}

QHash<QString, QIcon> PatientListImages() {
    return {
        {QStringLiteral("In"), letterIcon(QColor(0x1f, 0x5f, 0xbf), QStringLiteral("I"))},
        {QStringLiteral("Out"), letterIcon(QColor(0x2f, 0x8f, 0x3f), QStringLiteral("O"))},
        {QStringLiteral("ArrowDown"), arrowIcon(false)},
        {QStringLiteral("ArrowUp"), arrowIcon(true)},
        {QStringLiteral("Blank"), drawnIcon([](QPainter&) {})},
    };
}

// ---------------------------------------------------------------------------------------
// The window

frmSearcher& frmSearcher::instance() {
    QPointer<frmSearcher>& window = theSearcher();
    if (!window) {
        window = new frmSearcher;
        window->Form_Load();
    }
    return *window;
}

frmSearcher* frmSearcher::existing() { return theSearcher().data(); }

frmSearcher::~frmSearcher() = default;

frmSearcher::frmSearcher() {
    setObjectName(QStringLiteral("frmSearcher"));
    ImageList1 = PatientListImages();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // The banner, never shown.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* bannerLayout = new QHBoxLayout(Frame2);
    Label2 = new QLabel(QStringLiteral("Patient Searching"), Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    bannerLayout->addWidget(Label2);
    Frame2->setVisible(false);
    layout->addWidget(Frame2);

    // The search bar, with the progress bar under the search box.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setFixedHeight(TwipsToPixels(615));
    auto* bar = new QGridLayout(Frame1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setVerticalSpacing(1);
    Label1 = new QLabel(QStringLiteral("Search By:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboSearch = new QComboBox(Frame1);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->setEditable(true);
    cboSearch->setInsertPolicy(QComboBox::NoInsert);
    cboSearch->setFixedWidth(TwipsToPixels(1320));
    txtSearch = new QLineEdit(kInitialSearchText, Frame1);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setFixedWidth(TwipsToPixels(8325));
    cmdFind = new QPushButton(QStringLiteral("Search"), Frame1);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setFlat(true);
    pbProgress = new QProgressBar(Frame1);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(false);
    pbProgress->setFixedHeight(6);
    // The bar keeps its place while hidden: showing it for a search must not lay out and
    // repaint the whole window.
    QSizePolicy barPolicy = pbProgress->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    pbProgress->setSizePolicy(barPolicy);
    pbProgress->setVisible(false);
    bar->addWidget(Label1, 0, 0);
    bar->addWidget(cboSearch, 0, 1);
    bar->addWidget(txtSearch, 0, 2);
    bar->addWidget(cmdFind, 0, 3);
    bar->addWidget(pbProgress, 1, 2);
    bar->setColumnStretch(4, 1);
    layout->addWidget(Frame1);

    auto* body = new QHBoxLayout();
    layout->addLayout(body, 1);

    // The category search pane and the splitter, never shown.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* pane = new QVBoxLayout(Picture1);
    Label6 = new QLabel(QStringLiteral("Search Category"), Picture1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label9 = new QLabel(QStringLiteral("Enter Lastname"), Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label8 = new QLabel(QStringLiteral("Enter Hospital Number"), Picture1);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label5 = new QLabel(QStringLiteral("Enter Admission Number :"), Picture1);
    Label5->setObjectName(QStringLiteral("Label5"));
    QLabel* const categoryLabels[] = {Label9, Label8, Label5};
    pane->addWidget(Label6);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(Picture1);
        box->setObjectName(QStringLiteral("txtSearchCategory"));
        box->setProperty("Index", i);
        txtSearchCategory << box;
        pane->addWidget(categoryLabels[i]);
        pane->addWidget(box);
    }
    cmdSearch = new QPushButton(QStringLiteral("&Search"), Picture1);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    pane->addWidget(cmdSearch);
    // Two labels placed where no one sees them.
    lblSendRequests = new QLabel(QStringLiteral("Send Requests / Post charges"), Picture1);
    lblSendRequests->setObjectName(QStringLiteral("lblSendRequests"));
    lblClinicalResults = new QLabel(QStringLiteral("View Clinical Results"), Picture1);
    lblClinicalResults->setObjectName(QStringLiteral("lblClinicalResults"));
    lblSendRequests->setVisible(false);
    lblClinicalResults->setVisible(false);
    pane->addStretch();
    Picture1->setVisible(false);
    body->addWidget(Picture1);
    imgSplitter = new QLabel(this);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->setFixedWidth(TwipsToPixels(75));
    imgSplitter->setCursor(Qt::SplitHCursor);
    imgSplitter->setVisible(false);
    body->addWidget(imgSplitter);
    picSplitter = new QFrame(this);  // floats over the panes while dragged
    picSplitter->setObjectName(QStringLiteral("picSplitter"));
    picSplitter->setFrameShape(QFrame::Box);
    picSplitter->setVisible(false);

    // The list, with the legend and the filter on one line under it.
    Frame5 = new QFrame(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(Frame5);
    lvwLookUp = new QTreeWidget(Frame5);
    lvwLookUp->setObjectName(QStringLiteral("lvwLookUp"));
    lvwLookUp->setRootIsDecorated(false);
    lvwLookUp->setUniformRowHeights(true);
    lvwLookUp->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwLookUp->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwLookUp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwLookUp->setAllColumnsShowFocus(true);
    lvwLookUp->setIconSize(QSize(16, 16));
    lvwLookUp->header()->setSectionsClickable(true);
    lvwLookUp->header()->setSortIndicatorShown(false);
    lvwLookUp->header()->setStretchLastSection(false);
    frameLayout->addWidget(lvwLookUp, 1);

    auto* bottom = new QHBoxLayout();
    frameLegend = new QGroupBox(QStringLiteral("Legend"), Frame5);
    frameLegend->setObjectName(QStringLiteral("frameLegend"));
    auto* legend = new QHBoxLayout(frameLegend);
    Image2 = new QLabel(frameLegend);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(ImageList1.value(QStringLiteral("In")).pixmap(16, 16));
    Label4 = new QLabel(QStringLiteral("In Patient"), frameLegend);
    Label4->setObjectName(QStringLiteral("Label4"));
    Image3 = new QLabel(frameLegend);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(ImageList1.value(QStringLiteral("Out")).pixmap(16, 16));
    Label7 = new QLabel(QStringLiteral("Out Patient"), frameLegend);
    Label7->setObjectName(QStringLiteral("Label7"));
    legend->addWidget(Image2);
    legend->addWidget(Label4);
    legend->addSpacing(12);
    legend->addWidget(Image3);
    legend->addWidget(Label7);
    fraFilter = new QGroupBox(QStringLiteral("Filter"), Frame5);
    fraFilter->setObjectName(QStringLiteral("fraFilter"));
    auto* filter = new QHBoxLayout(fraFilter);
    const char* const captions[] = {"Master File", "In Patient", "Out Patient", "Both"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), fraFilter);
        option->setObjectName(QStringLiteral("optPatientType"));
        option->setProperty("Index", i);
        optPatientType << option;
        filter->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this] { optPatientType_Click(); });
    }
    // The Master File mode belongs to the window, but its option is never offered.
    optPatientType[MasterFile]->setVisible(false);
    optPatientType[Both]->setChecked(true);
    bottom->addWidget(frameLegend);
    bottom->addStretch();
    bottom->addWidget(fraFilter);
    frameLayout->addLayout(bottom);
    body->addWidget(Frame5, 1);

    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        if (!vb::Trim(txtSearch->text()).isEmpty()) cmdFind_Click();
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    for (QLineEdit* box : txtSearchCategory) connect(box, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    connect(lvwLookUp->header(), &QHeaderView::sectionClicked, this,
            [this](int logical) { m_sorter.Click(lvwLookUp, logical + 1, ImageList1); });
    connect(lvwLookUp, &QTreeWidget::doubleClicked, this, [this] { lvwLookUp_DblClick(); });
    txtSearch->installEventFilter(this);
    lvwLookUp->installEventFilter(this);
    lvwLookUp->viewport()->installEventFilter(this);
    imgSplitter->installEventFilter(this);

    // The window sees every key first: letters in upper case. The search boxes take a name's
    // apostrophe, typed or pasted (O'BRIEN), as the statement quotes it; the window's other
    // boxes refuse it.
    KeyRules keys;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    KeepApostrophes(txtSearch);
    for (QLineEdit* box : txtSearchCategory) KeepApostrophes(box);
    InstallKeyFilter(this, keys);
}

void frmSearcher::Form_Load() {
    LoadSearchByChoices();
    ActivateMenus();
    BuildListColumns();
    lvwLookUp->setEnabled(false);
    // Opened for no particular work, the list is titled by what it is.
    setWindowTitle(m_formType.isEmpty() ? QStringLiteral("Patient Search") : m_formType);
}

void frmSearcher::LoadSearchByChoices() {
    cboSearch->clear();
    cboSearch->addItems({QStringLiteral("Advanced"), QStringLiteral("Last Name"), QStringLiteral("Hospital #"),
                         QStringLiteral("Admission #")});
    cboSearch->setCurrentIndex(0);
    // The box is as wide as the layout gives it, and wider when the screen's font needs
    // more to show its longest choice whole beside the arrow.
    cboSearch->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboSearch->setFixedWidth(std::max(TwipsToPixels(1320), cboSearch->sizeHint().width()));
}

void frmSearcher::Form_Activate() {
    if (txtSearch->isVisible() && txtSearch->isEnabled()) txtSearch->setFocus();
}

QString frmSearcher::AdmissionNumber() const { return gSelIDNum; }

QString frmSearcher::HospNum() const { return gSelHospNum; }

int frmSearcher::CurrentMode() const {
    for (int i = 0; i < optPatientType.size(); ++i)
        if (optPatientType[i]->isChecked()) return i;
    return Both;
}

void frmSearcher::BuildListColumns() {
    const bool masterFile = CurrentMode() == MasterFile;
    const ListColumn* columns = masterFile ? kMasterFileColumns : kAdmissionColumns;
    const int count = masterFile ? int(std::size(kMasterFileColumns)) : int(std::size(kAdmissionColumns));
    QStringList headings;
    for (int i = 0; i < count; ++i) headings << QString::fromLatin1(columns[i].heading);
    // A new header item: the sort arrows of earlier clicks go with the old one. Headings
    // already as wanted, without arrows, stay: each new one lays the list's header out anew.
    const QTreeWidgetItem* header = lvwLookUp->headerItem();
    bool same = header && header->columnCount() == count;
    for (int i = 0; same && i < count; ++i) same = header->text(i) == headings[i] && header->icon(i).isNull();
    if (!same) lvwLookUp->setHeaderItem(new QTreeWidgetItem(headings));
    for (int i = 0; i < count; ++i) lvwLookUp->setColumnWidth(i, ColumnPixels(lvwLookUp, columns[i].width));
    FitColumnsToContent(lvwLookUp);
}

QString frmSearcher::SearchStatement(int mode, const QString& name, const QString& hospNum, const QString& admissionNumber) {
    const int index = mode >= MasterFile && mode <= Both ? mode : Both;
    return QString::fromLatin1(kProcedures[index]) + " '" + EscapeQuotes(vb::Trim(name)) + "','" +
           EscapeQuotes(vb::Trim(hospNum)) + "','" + EscapeQuotes(vb::Trim(admissionNumber)) + "'";
}

frmSearcher::SearchTexts frmSearcher::searchBoxTexts() const {
    SearchTexts texts;
    const QString searchBy = cboSearch->currentText();
    if (searchBy == QLatin1String("Advanced")) {
        const QString text = vb::UCase(vb::Trim(txtSearch->text()));
        switch (ClassifySearchText(text)) {
        case SearchTextKind::HospitalNumber: texts.hospNum = text.mid(1); break;
        case SearchTextKind::AdmissionNumber: texts.admissionNumber = text; break;
        case SearchTextKind::Name: texts.name = text; break;
        }
    } else if (searchBy == QLatin1String("Last Name")) {
        texts.name = txtSearch->text();
    } else if (searchBy == QLatin1String("Hospital #")) {
        texts.hospNum = txtSearch->text();
    } else if (searchBy == QLatin1String("Admission #")) {
        texts.admissionNumber = txtSearch->text();
    }
    return texts;
}

frmSearcher::SearchTexts frmSearcher::categoryTexts() const {
    return {vb::Trim(txtSearchCategory[0]->text()), vb::Trim(txtSearchCategory[1]->text()),
            vb::Trim(txtSearchCategory[2]->text())};
}

void frmSearcher::cmdFind_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    const SearchTexts texts = searchBoxTexts();
    RunPatientSearch(texts.name, texts.hospNum, texts.admissionNumber);
}

void frmSearcher::cmdSearch_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    const SearchTexts texts = categoryTexts();
    RunPatientSearch(texts.name, texts.hospNum, texts.admissionNumber);
}

void frmSearcher::optPatientType_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    const bool searchBoxFilled = !txtSearch->text().isEmpty();
    bool anyText = searchBoxFilled;
    for (const QLineEdit* box : txtSearchCategory) anyText = anyText || !box->text().isEmpty();
    if (anyText) {
        const SearchTexts texts = searchBoxFilled ? searchBoxTexts() : categoryTexts();
        RunPatientSearch(texts.name, texts.hospNum, texts.admissionNumber);
    }
    ActivateMenus();
}

void frmSearcher::RunPatientSearch(const QString& name, const QString& hospNum, const QString& admissionNumber) {
    if (name.isEmpty() && hospNum.isEmpty() && admissionNumber.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter Patient's Last Name, Admission Number or Hospital Number!"), vbInformation);
        return;
    }
    const int mode = CurrentMode();
    const bool masterFile = mode == MasterFile;
    bool found = false;
    {
        HourglassGuard hourglass;
        Recordset rs;
        try {
            rs = SQLConnection()->Execute(SearchStatement(mode, name, hospNum, admissionNumber));
        } catch (const std::exception& e) {
            // The list stays as it was; the provider says what went wrong.
            ui().MsgBox(ErrorDescription(e), vbCritical);
            return;
        }
        lvwLookUp->setEnabled(true);
        // The old rows go first, so the new columns are not fitted to them. Only the rows'
        // area holds its painting back: the list's frame, headings and scroll bar paint
        // themselves again when they change, and the window behind them need not.
        lvwLookUp->viewport()->setUpdatesEnabled(false);
        lvwLookUp->clear();
        BuildListColumns();
        lvwLookUp->viewport()->setUpdatesEnabled(true);
        found = !rs.Eof();
        if (!found) {
            lvwLookUp->setEnabled(false);
        } else {
            const ListColumn* columns = masterFile ? kMasterFileColumns : kAdmissionColumns;
            const int count = masterFile ? int(std::size(kMasterFileColumns)) : int(std::size(kAdmissionColumns));
            QVector<int> fields(count);
            try {
                for (int c = 0; c < count; ++c) {
                    const QString field = QString::fromLatin1(columns[c].field);
                    fields[c] = rs.FieldIndex(field);
                    if (fields[c] < 0) rs.Fields(field);  // fails with the provider's wording
                }
                if (!masterFile && rs.FieldIndex(QStringLiteral("PatientType")) < 0) rs.Fields(QStringLiteral("PatientType"));
            } catch (const std::exception& e) {
                lvwLookUp->setEnabled(false);
                ui().MsgBox(ErrorDescription(e), vbCritical);
                return;
            }
            const int typeField = masterFile ? -1 : rs.FieldIndex(QStringLiteral("PatientType"));
            const QIcon inIcon = ImageList1.value(QStringLiteral("In"));
            const QIcon outIcon = ImageList1.value(QStringLiteral("Out"));

            lvwLookUp->viewport()->setUpdatesEnabled(false);
            pbProgress->setMaximum(rs.RecordCount());
            pbProgress->setValue(0);
            // The bar advances by one per row, but is moved and painted at most every 40 ms:
            // doing so for each row would cost more than the rows themselves. A list filled
            // sooner than that never shows it.
            pbProgress->setUpdatesEnabled(false);
            QElapsedTimer sincePainted;
            sincePainted.start();
            // The columns are fitted to the texts as they are made, not read back per cell.
            ColumnValueWidths widths(lvwLookUp, count);
            QList<QTreeWidgetItem*> items;
            items.reserve(rs.RecordCount());
            auto texts = std::make_shared<QList<QString>>();
            texts->reserve(qsizetype(rs.RecordCount()) * count);
            int done = 0;
            for (const QVector<QVariant>& row : rs.Rows()) {
                // The clock is read every 32 rows: a row takes far less than a millisecond.
                if ((++done & 31) == 0 && sincePainted.elapsed() >= 40) {
                    pbProgress->setVisible(true);
                    pbProgress->setValue(done);
                    pbProgress->setUpdatesEnabled(true);
                    pbProgress->repaint();
                    pbProgress->setUpdatesEnabled(false);
                    sincePainted.restart();
                }
                const qsizetype first = texts->size();
                for (int c = 0; c < count; ++c) {
                    texts->append(GridCellText(row.at(fields[c])));
                    widths.Measure(c, texts->back(), c == 0 && !masterFile);
                }
                const QIcon picture = masterFile ? QIcon() : row.at(typeField).toString() == QLatin1String("IN") ? inIcon : outIcon;
                items << new ListRowItem(texts, first, count, picture);
            }
            pbProgress->setValue(done);
            AddSortedRows(lvwLookUp, items, 1, Qt::AscendingOrder);
            FitColumnsToContent(lvwLookUp, widths);
            m_sorter.Clear(1);
            lvwLookUp->setCurrentItem(lvwLookUp->topLevelItem(0));
            lvwLookUp->viewport()->setUpdatesEnabled(true);
            lvwLookUp->setEnabled(true);
            pbProgress->setUpdatesEnabled(true);
            pbProgress->setVisible(false);
        }
        rs.Close();
    }
    if (!found) {
        ui().MsgBox(QStringLiteral("No patient match was found."), vbOKOnly, QStringLiteral("Patient Search"));
        return;
    }
    if (isVisible() && isEnabled() && lvwLookUp->isEnabled()) {
        lvwLookUp->setFocus();
        if (lvwLookUp->topLevelItemCount() == 1) lvwLookUp_DblClick();
    }
}

void frmSearcher::lvwLookUp_DblClick() {
    if (CurrentMode() != MasterFile) RequestOpenLedger();
}

void frmSearcher::lvwLookUp_RightClick(const QPoint& globalPos) {
    frmMain* main = frmMain::existing();
    if (!main) return;
    QAction* item = main->menuItem(CurrentMode() == MasterFile ? QStringLiteral("mnuMasterFile") : QStringLiteral("mnuConfinement"));
    if (item && item->menu()) item->menu()->popup(globalPos);
}

void frmSearcher::ActivateMenus() {
    frmMain* main = frmMain::existing();
    if (!main) return;
    const bool masterFile = CurrentMode() == MasterFile;
    const QSet<QString> granted = grantedRights();
    for (const ModeCommand& command : kModeCommands) {
        const QString name = QString::fromLatin1(command.name);
        QAction* target = nullptr;
        switch (command.kind) {
        case ModeCommand::Button: target = main->toolbarButton(name); break;
        case ModeCommand::DropDownEntry: target = main->findChild<QAction*>(name); break;
        case ModeCommand::MenuItem: target = main->menuItem(name); break;
        }
        if (!target) continue;
        const bool fitsMode = command.masterFile == masterFile;
        target->setEnabled(fitsMode && (!command.right || granted.contains(QString::fromLatin1(command.right))));
    }
}

void frmSearcher::SizeControls(float x) {
    const float width = float(PixelsToTwips(this->width()));
    if (x < 750) x = 750;
    if (x > width - 750) x = width - 750;
    const int twips = int(x);
    Frame2->setFixedWidth(TwipsToPixels(std::max(0, twips - 60)));
    fraFilter->setFixedWidth(TwipsToPixels(std::max(0, twips - 60)));
    for (QLineEdit* box : txtSearchCategory) box->setFixedWidth(TwipsToPixels(std::max(0, twips - 750)));
    Picture1->setFixedWidth(TwipsToPixels(std::max(0, twips)));
    // The list's frame takes the rest of the width beside the pane: the layout sees to it.
}

void frmSearcher::closeEvent(QCloseEvent* event) {
    // The working list stays for the whole run; it goes only with the main window.
    event->ignore();
}

bool frmSearcher::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // Docked in the main window: becoming the active child window is this window's
        // activation.
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (frame && frame != m_frame) {
            m_frame = frame;
            connect(frame, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); });
            // The working list lies under every window opened over it in the main window: a
            // click in it makes it the active window without hiding those behind it.
            connect(frame, &QMdiSubWindow::windowStateChanged, this, [frame](Qt::WindowStates, Qt::WindowStates now) {
                if (now & Qt::WindowActive) QMetaObject::invokeMethod(frame, [frame] { frame->lower(); }, Qt::QueuedConnection);
            });
        }
    }
    return QWidget::event(event);
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::FocusIn) {
        SelectAllText(txtSearch);
    } else if (watched == lvwLookUp && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            lvwLookUp_DblClick();
            return true;
        }
    } else if (watched == lvwLookUp->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            lvwLookUp_RightClick(mouse->globalPosition().toPoint());
            return false;
        }
    } else if (watched == imgSplitter) {
        // Dragging the splitter: a bar follows the mouse, and the panes are laid out anew
        // where it is let go.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            picSplitter->setGeometry(imgSplitter->x(), imgSplitter->y(), imgSplitter->width() / 2,
                                     std::max(0, imgSplitter->height() - TwipsToPixels(20)));
            picSplitter->setVisible(true);
            picSplitter->raise();
            m_moving = true;
        } else if (event->type() == QEvent::MouseMove && m_moving) {
            const int left = imgSplitter->x() + int(mouse->position().x());
            picSplitter->move(std::clamp(left, TwipsToPixels(500), std::max(TwipsToPixels(500), width() - TwipsToPixels(500))),
                              picSplitter->y());
        } else if (event->type() == QEvent::MouseButtonRelease && m_moving) {
            SizeControls(float(PixelsToTwips(picSplitter->x())));
            picSplitter->setVisible(false);
            m_moving = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Registration with the shell

void RegisterPatientSearch() {
    SetPatientSearchReader([] {
        frmSearcher& window = frmSearcher::instance();
        PatientSearchSelection selection;
        selection.listEnabled = window.lvwLookUp->isEnabled();
        selection.masterFileMode = window.CurrentMode() == frmSearcher::MasterFile;
        if (QTreeWidgetItem* row = window.lvwLookUp->currentItem()) {
            selection.hasCurrentRow = true;
            for (int column = 0; column < window.lvwLookUp->columnCount(); ++column) selection.row << row->text(column);
        }
        return selection;
    });
    frmMain::SetPatientSearchDock(
        [] {
            frmSearcher& window = frmSearcher::instance();
            ui().showChild(&window, true);
        },
        [] {
            frmSearcher& window = frmSearcher::instance();
            // Only while the list's own window is the one in front: a registration or any
            // other child window keeps its place and its focus when the main window comes
            // back from a message box or a dialog.
            const QMdiArea* area = window.m_frame ? window.m_frame->mdiArea() : nullptr;
            if (area && area->activeSubWindow() && area->activeSubWindow() != window.m_frame) return;
            if (window.lvwLookUp->isVisible() && window.lvwLookUp->isEnabled()) window.lvwLookUp->setFocus();
        });
    SetPatientNameList([](const QString& lastName) {
        frmPatientList& list = frmPatientList::instance();
        list.LastName(lastName);
        list.Show();
        return PatientNameChoice{list.HospNum(), list.LastName(), list.FirstName(), list.MiddleName()};
    });
}

}  // namespace ar
