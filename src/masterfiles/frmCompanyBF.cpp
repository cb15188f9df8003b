#include "masterfiles/frmCompanyBF.h"

#include "accounts/AccountWindowKit.h"
#include "lookups/GridDataSource.h"
#include "lookups/ListSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModGrid.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QString asText(const QVariant& value) { return value.isValid() && !value.isNull() ? value.toString() : QString(); }

}  // namespace

void mnuCompanyInfo_Click() { ui().showModal(&frmCompanyBF::instance()); }

frmCompanyBF& frmCompanyBF::instance() {
    return OneWindow<frmCompanyBF>([] { return new frmCompanyBF(); });
}

frmCompanyBF::~frmCompanyBF() = default;

frmCompanyBF::frmCompanyBF() {
    setObjectName(QStringLiteral("frmCompanyBF"));
    setWindowTitle(QStringLiteral("Company"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Search"), this);
    txtSearch = NewLineEdit(this, QStringLiteral("txtSearch"));
    searchLabel->setBuddy(txtSearch);
    ChkCode = new QCheckBox(QStringLiteral("Code"), this);
    ChkCode->setObjectName(QStringLiteral("ChkCode"));
    lblRecordNum = new QLabel(this);
    lblRecordNum->setObjectName(QStringLiteral("lblRecordNum"));
    lblMode = new QLabel(QStringLiteral("( VIEW )"), this);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    top->addWidget(searchLabel);
    top->addWidget(txtSearch, 1);
    top->addWidget(ChkCode);
    top->addWidget(new QLabel(QStringLiteral("Record No."), this));
    top->addWidget(lblRecordNum);
    top->addStretch();
    top->addWidget(lblMode);
    layout->addLayout(top);

    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    PrepareListGrid(Grid1);
    Grid1->setMinimumHeight(TwipsToPixels(2800));
    layout->addWidget(Grid1, 1, Qt::AlignLeft);
    m_list = std::make_unique<ListSearch>(Grid1, 1, 12, 11);

    fraCompany = new QGroupBox(QStringLiteral("Company Information"), this);
    fraCompany->setObjectName(QStringLiteral("fraCompany"));
    auto* grid = new QGridLayout(fraCompany);
    QWidget* f = fraCompany;
    auto box = [f](const char* name) { return NewLineEdit(f, QString::fromLatin1(name)); };
    txtAccountNum = box("txtAccountNum");
    txtCompany = box("txtCompany");
    txtClassID = box("txtClassID");
    txtClass = box("txtClass");
    txtStreet = box("txtStreet");
    txtBarangay = box("txtBarangay");
    txtProvinceID = box("txtProvinceID");
    txtProvince = box("txtProvince");
    txtTin = box("txtTin");
    txtVAT = box("txtVAT");
    txtPhone = box("txtPhone");
    txtFAX = box("txtFAX");
    txtCardCode = box("txtCardCode");
    txtEmployeeID = box("txtEmployeeID");
    txtContactPerson = box("txtContactPerson");
    txtPosition = box("txtPosition");
    txtOfficer = box("txtOfficer");
    txtCreditLimit = box("txtCreditLimit");
    MakeAmountBox(txtCreditLimit, QStringLiteral("Credit Limit"));
    txtDiscount = box("txtDiscount");
    chkActive = new QCheckBox(QStringLiteral("Active"), f);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Account Code"), txtAccountNum);
    AddLabelledField(grid, 0, 2, QStringLiteral("Company Name"), txtCompany, 3);
    AddLabelledField(grid, 1, 0, QStringLiteral("Business Class"), txtClassID);
    grid->addWidget(new QPushButton(QStringLiteral("..."), f), 1, 2);  // no command of its own
    grid->addWidget(txtClass, 1, 3, 1, 2);
    AddLabelledField(grid, 2, 0, QStringLiteral("House Street"), txtStreet, 4);
    AddLabelledField(grid, 3, 0, QStringLiteral("Barangay"), txtBarangay, 4);
    AddLabelledField(grid, 4, 0, QStringLiteral("Province"), txtProvinceID);
    grid->addWidget(new QPushButton(QStringLiteral("..."), f), 4, 2);
    grid->addWidget(txtProvince, 4, 3, 1, 2);
    AddLabelledField(grid, 5, 0, QStringLiteral("TIN"), txtTin);
    AddLabelledField(grid, 5, 2, QStringLiteral("VAT"), txtVAT);
    AddLabelledField(grid, 6, 0, QStringLiteral("Tel. No."), txtPhone);
    AddLabelledField(grid, 6, 2, QStringLiteral("Fax No."), txtFAX);
    AddLabelledField(grid, 7, 0, QStringLiteral("Card Code"), txtCardCode);
    AddLabelledField(grid, 7, 2, QStringLiteral("Employee ID"), txtEmployeeID);
    AddLabelledField(grid, 8, 0, QStringLiteral("Contact Person"), txtContactPerson);
    AddLabelledField(grid, 8, 2, QStringLiteral("Position"), txtPosition);
    AddLabelledField(grid, 9, 0, QStringLiteral("Officer"), txtOfficer);
    AddLabelledField(grid, 10, 0, QStringLiteral("Credit Limit"), txtCreditLimit);
    AddLabelledField(grid, 10, 2, QStringLiteral("Discount(%)"), txtDiscount);
    grid->addWidget(chkActive, 11, 1);
    fraCompany->setEnabled(false);
    layout->addWidget(fraCompany);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row =
        AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("Re&fresh"), QStringLiteral("Can&cel"), QStringLiteral("E&XIT")});
    cmdRefresh = row[0];
    cmdCancel = row[1];
    cmdExit = row[2];
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdCancel->setVisible(false);
    for (QPushButton* b : row) b->setAutoDefault(false);
    layout->addLayout(buttons);

    setTabOrder(Grid1, txtSearch);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(ChkCode, &QCheckBox::toggled, this, [this](bool code) { m_list->setSearchColumn(code ? 2 : 1, code); });
    connect(Grid1, &QTableWidget::cellClicked, this, [this] { RunGuarded([this] { ShowCompanyDetails(); }); });
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this] { setRecordLabel(); });
    Grid1->installEventFilter(this);
    txtSearch->installEventFilter(this);
    // Esc is the list's and the search box's own (they close the window on it); with the
    // focus anywhere else it does nothing.
    SetEscLeaves(this, EscLeaves::Not);
    resize(900, 720);
}

void frmCompanyBF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    ChkCode->setChecked(false);
    txtSearch->clear();
    // Nothing of the company shown at the last opening stays: every field is emptied, also
    // the four that the list's own clearing leaves (contact, position, credit limit, discount).
    ClearCompanyDetails();
    for (QLineEdit* box : {txtContactPerson, txtPosition, txtCreditLimit, txtDiscount}) box->clear();
    RunGuarded([this] { Form_Activate(); });
    Grid1->setFocus();
}

void frmCompanyBF::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QDialog::closeEvent(event);
}

void frmCompanyBF::Form_Activate() {
    Recordset rs = SQLConnection()->Execute(QStringLiteral("build_file..sp_bui_search_company '','1'"));
    if (rs.Eof()) {
        rs.Close();
        ui().MsgBox(QStringLiteral("The company build file has no records."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    {
        const QSignalBlocker quiet(Grid1);
        SetDataSourceFromColumn0(Grid1, rs);
        // Columns beyond the fifth are not the list's.
        Grid1->setColumnCount(5);
        SetGridColumns(Grid1, 5, QStringLiteral("Company?Code?Business Class?Status?"));
        SetGridAlignment(Grid1, QStringLiteral("<|<|>|<|<"));
        const int widths[] = {0, 4000, 1400, 3500, 1200};
        for (int c = 0; c < 5; ++c) Grid1->setColumnWidth(c, TwipsToPixels(widths[c]));
        FitGridWidth(Grid1, 5, gGridVisibleRows);
        rs.Close();
        if (m_list->RecordCount() > 0) m_list->SelectRow(1, true);
    }
    setRecordLabel();
}

void frmCompanyBF::setRecordLabel() { lblRecordNum->setText(m_list->RecordLabel()); }

void frmCompanyBF::ShowCompanyDetails() {
    const int row = m_list->CurrentRow();
    if (row < 1) return;
    Recordset rs = SQLConnection()->Execute("build_file..sp_bui_search_company '" +
                                            EscapeQuotes(TrimUpper(m_list->CellText(row, 2))) + "','2'");
    if (!rs.Eof()) {
        const struct {
            QLineEdit* box;
            const char* column;
        } fields[] = {{txtAccountNum, "AccountNum"}, {txtCompany, "Company"},     {txtClassID, "Class"},
                      {txtClass, "Description"},     {txtStreet, "Housestreet"},  {txtBarangay, "Barangay"},
                      {txtProvinceID, "ZipCode"},    {txtProvince, "Province"},   {txtTin, "TIN"},
                      {txtVAT, "VAT"},               {txtPhone, "Phone"},         {txtFAX, "Fax"},
                      {txtCardCode, "CardCode"},     {txtEmployeeID, "EmployeeID"}, {txtContactPerson, "ContactPerson"},
                      {txtPosition, "Position"},     {txtOfficer, "Officer"},     {txtCreditLimit, "CreditLimit"},
                      {txtDiscount, "CompanyDiscount"}};
        for (const auto& field : fields) field.box->setText(asText(rs.Fields(QString::fromLatin1(field.column))));
        chkActive->setChecked(TrimUpper(asText(rs.Fields(QStringLiteral("Status")))) == QLatin1String("A"));
    }
    rs.Close();
}

void frmCompanyBF::ClearCompanyDetails() {
    fraCompany->setEnabled(true);
    for (QLineEdit* box : {txtProvinceID, txtClassID, txtAccountNum, txtCompany, txtClass, txtStreet, txtBarangay, txtProvince,
                           txtTin, txtVAT, txtPhone, txtFAX, txtCardCode, txtEmployeeID, txtOfficer})
        box->clear();
    chkActive->setChecked(false);
    fraCompany->setEnabled(false);
}

qint16 frmCompanyBF::GetNextCompanyID() {
    Recordset rs = SQLConnection()->Execute(QStringLiteral("build_file..get_nextid '1'"));
    const qint16 id = rs.Eof() ? qint16(0) : qint16(rs.Fields(QStringLiteral("CompanyID")).toInt());
    rs.Close();
    return id;
}

void frmCompanyBF::FocusCompanySearch() {
    if (txtSearch->isEnabled()) txtSearch->setFocus();
}

void frmCompanyBF::cmdRefresh_Click() { RunGuarded([this] { ShowCompanyDetails(); }); }

void frmCompanyBF::cmdCancel_Click() {
    // The box's own setting: the frame around it is always disabled.
    const bool accountWasEnabled = !txtAccountNum->testAttribute(Qt::WA_Disabled);
    const QString shownCode = TrimUpper(txtAccountNum->text());
    RunGuarded([this] { Form_Activate(); });
    fraCompany->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAccountNum, cmdRefresh, txtSearch, Grid1}) w->setEnabled(true);
    cmdCancel->setEnabled(false);
    txtSearch->clear();
    ClearCompanyDetails();
    int row = 1;
    if (!accountWasEnabled) {
        // The company the fields showed, or the first when none carries its code.
        for (int r = 1; r <= m_list->RecordCount(); ++r)
            if (TrimUpper(m_list->CellText(r, 2)) == shownCode) {
                row = r;
                break;
            }
    }
    if (m_list->RecordCount() > 0) {
        m_list->SelectRow(row, true);
        RunGuarded([this] { ShowCompanyDetails(); });
    }
    lblMode->setText(QStringLiteral("( VIEW)"));
    txtSearch->setFocus();
}

bool frmCompanyBF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != Grid1 && watched != txtSearch))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    bool consumed = false;
    RunGuarded([&] { consumed = watched == Grid1 ? listKey(key) : searchBoxKey(key); });
    return consumed || QDialog::eventFilter(watched, event);
}

bool frmCompanyBF::listKey(QKeyEvent* key) {
    bool consumed = m_list->HomeEnd(key->key());
    if (!consumed) consumed = m_list->InitialKey(key->key(), key->modifiers());
    if (!consumed && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) consumed = m_list->NavigationKey(key->key());
    if (m_list->CurrentRow() > 0 && !isEnter(key->key())) ShowCompanyDetails();
    setRecordLabel();
    // Typed characters never search in the list itself.
    const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
    return consumed || isEnter(key->key()) || printable;
}

bool frmCompanyBF::searchBoxKey(QKeyEvent* key) {
    const int k = key->key();
    bool consumed = false;
    if (m_list->NavigationKey(k)) {
        consumed = true;
        if (m_list->CurrentRow() > 0) ShowCompanyDetails();
    } else if (k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Left || k == Qt::Key_Right) {
        if (m_list->CurrentRow() > 0) ShowCompanyDetails();
    } else if (isEnter(k)) {
        consumed = true;
    } else {
        // A typed character: filtered, then searched with the text before it.
        const int typed = m_list->TypeIntoSearchBox(txtSearch, key, consumed);
        if (typed != 0 && typed != 13 && m_list->CurrentRow() > 0) ShowCompanyDetails();
    }
    setRecordLabel();
    return consumed;
}

}  // namespace ar
