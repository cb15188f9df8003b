// The "Rental" page and the print-option panel of the doctor window.
#include "frmDoctorBF.h"

#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"
#include "shell/ReportOutput.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <tuple>

namespace ar {

QWidget* frmDoctorBF::buildRentalPage() {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    PicUtilities = new QWidget(page);
    PicUtilities->setObjectName(QStringLiteral("PicUtilities"));
    auto* grid = new QGridLayout(PicUtilities);
    QWidget* p = PicUtilities;
    txtCode = NewDisabledLineEdit(p, QStringLiteral("txtCode"));
    txtName = NewLineEdit(p, QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    txtGrossRental = NewLineEdit(p, QStringLiteral("txtGrossRental"));
    txtLightBill = NewLineEdit(p, QStringLiteral("txtLightBill"));
    txtTelBill = NewLineEdit(p, QStringLiteral("txtTelBill"));
    txtWaterBill = NewLineEdit(p, QStringLiteral("txtWaterBill"));
    txtCable = NewLineEdit(p, QStringLiteral("txtCable"));
    txtRoomID = NewLineEdit(p, QStringLiteral("txtRoomID"));
    LimitToColumn(txtRoomID, QStringLiteral("Build_File..tbCoDoctor"), QStringLiteral("RoomId"));
    txtTaxPercent = NewLineEdit(p, QStringLiteral("txtTaxPercent"));
    txtRate = NewLineEdit(p, QStringLiteral("txtRate"));
    txtRentalVat = NewLineEdit(p, QStringLiteral("txtRentalVat"));
    // The figures are kept in float columns: an amount to the centavo and a rate to four
    // decimals, each no larger than a float keeps whole, so that what is stored comes back as
    // typed and the doctor stays savable; the percentages run from 0 to 100.
    NumberRule electricRate = FloatAmountRule();
    electricRate.decimals = 4;
    electricRate.maximum = QStringLiteral("99,999,999,999.9999");
    for (const auto& [box, field, rule] :
         {std::tuple{txtGrossRental, "Gross Rental", FloatAmountRule()}, {txtLightBill, "Light Bill", FloatAmountRule()},
          {txtTelBill, "Telephone Bill", FloatAmountRule()}, {txtWaterBill, "Water Bill", FloatAmountRule()},
          {txtCable, "Cable", FloatAmountRule()}, {txtTaxPercent, "Withholding Tax %", PercentRule()},
          {txtRate, "Electric Rate", electricRate}, {txtRentalVat, "VAT %", PercentRule()}})
        MakeNumberBox(box, QString::fromLatin1(field), rule);
    AddLabelledField(grid, 0, 0, QStringLiteral("Code"), txtCode);
    AddLabelledField(grid, 1, 0, QStringLiteral("Doctor's Name"), txtName, 3);
    AddLabelledField(grid, 2, 0, QStringLiteral("Gross Rental"), txtGrossRental);
    AddLabelledField(grid, 2, 2, QStringLiteral("Room #"), txtRoomID);
    AddLabelledField(grid, 3, 0, QStringLiteral("Light Bill"), txtLightBill);
    AddLabelledField(grid, 3, 2, QStringLiteral("Withholding Tax %"), txtTaxPercent);
    AddLabelledField(grid, 4, 0, QStringLiteral("Telephone Bill"), txtTelBill);
    AddLabelledField(grid, 4, 2, QStringLiteral("Electric Rate"), txtRate);
    AddLabelledField(grid, 5, 0, QStringLiteral("Water Bill"), txtWaterBill);
    AddLabelledField(grid, 5, 2, QStringLiteral("VAT %"), txtRentalVat);
    AddLabelledField(grid, 6, 0, QStringLiteral("Cable"), txtCable);

    auto* buttons = new QHBoxLayout;
    cmdRentalEdit = newButton(p, QStringLiteral("cmdRentalEdit"), QStringLiteral("&Edit"));
    cmdRentalSave = newButton(p, QStringLiteral("cmdRentalSave"), QStringLiteral("&Save"));
    cmdRentalCancel = newButton(p, QStringLiteral("cmdRentalCancel"), QStringLiteral("Can&cel"));
    cmdRentalExit = newButton(p, QStringLiteral("cmdRentalExit"), QStringLiteral("E&xit"));
    buttons->addStretch();
    for (QPushButton* b : {cmdRentalEdit, cmdRentalSave, cmdRentalCancel, cmdRentalExit}) buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 4);
    grid->setRowStretch(8, 1);
    pageLayout->addWidget(PicUtilities);

    connect(cmdRentalEdit, &QPushButton::clicked, this, [this] { cmdRentalEdit_Click(); });
    connect(cmdRentalCancel, &QPushButton::clicked, this, [this] { cmdRentalCancel_Click(); });
    connect(cmdRentalSave, &QPushButton::clicked, this, [this] { guarded([this] { cmdRentalSave_Click(); }); });
    connect(cmdRentalExit, &QPushButton::clicked, this, [this] { close(); });
    return page;
}

void frmDoctorBF::buildPrintPanel(QBoxLayout* layout) {
    pictPrintOption = new QGroupBox(this);
    pictPrintOption->setObjectName(QStringLiteral("pictPrintOption"));
    auto* panel = new QVBoxLayout(pictPrintOption);
    panel->addWidget(new QLabel(QStringLiteral("Choose Print Option"), pictPrintOption));
    optAll = new QRadioButton(QStringLiteral("Print All Active/Inactive"), pictPrintOption);
    optAll->setObjectName(QStringLiteral("optAll"));
    optAllActive = new QRadioButton(QStringLiteral("Print All Active"), pictPrintOption);
    optAllActive->setObjectName(QStringLiteral("optAllActive"));
    optAllInactive = new QRadioButton(QStringLiteral("Print All Inactive"), pictPrintOption);
    optAllInactive->setObjectName(QStringLiteral("optAllInactive"));
    for (QRadioButton* o : {optAll, optAllActive, optAllInactive}) panel->addWidget(o);
    auto* buttons = new QHBoxLayout;
    cmdPrintOption = newButton(pictPrintOption, QStringLiteral("cmdPrintOption"), QStringLiteral("Print"));
    cmdCancelPrint = newButton(pictPrintOption, QStringLiteral("cmdCancelPrint"), QStringLiteral("Cancel"));
    buttons->addWidget(cmdPrintOption);
    buttons->addWidget(cmdCancelPrint);
    panel->addLayout(buttons);
    layout->addWidget(pictPrintOption);
    pictPrintOption->hide();
    connect(cmdPrintOption, &QPushButton::clicked, this, [this] { guarded([this] { cmdPrintOption_Click(); }); });
    connect(cmdCancelPrint, &QPushButton::clicked, this, [this] { pictPrintOption->hide(); });
}

QList<QLineEdit*> frmDoctorBF::rentalFigureBoxes() const {
    return {txtGrossRental, txtLightBill, txtTelBill, txtWaterBill, txtCable, txtRoomID, txtTaxPercent, txtRentalVat, txtRate};
}

void frmDoctorBF::ClearRentalInfo() {
    for (QLineEdit* box : rentalFigureBoxes()) box->setEnabled(false);
}

void frmDoctorBF::cmdRentalEdit_Click() {
    cmdRentalSave->setEnabled(true);
    cmdRentalCancel->setEnabled(true);
    cmdRentalEdit->setEnabled(false);
    for (QLineEdit* box : rentalFigureBoxes()) box->setEnabled(true);
    lockDoctorChoice(true);
}

void frmDoctorBF::cmdRentalCancel_Click() {
    cmdRentalSave->setEnabled(false);
    cmdRentalCancel->setEnabled(false);
    cmdRentalEdit->setEnabled(true);
    ClearRentalInfo();
    lockDoctorChoice(false);
}

void frmDoctorBF::lockDoctorChoice(bool locked) {
    // ADD and EDIT keep the choice locked until they end themselves.
    if (!locked && !lblMode->text().contains(QLatin1String("VIEW"))) return;
    Grid1->setEnabled(!locked);
    txtSearch->setEnabled(!locked);
    for (QPushButton* b : {cmdRefresh, cmdAdd, cmdEdit}) b->setEnabled(!locked);
}

bool frmDoctorBF::SaveRental() {
    try {
        RentalEntry e;
        e.code = txtDoctorID->text().trimmed();
        e.roomId = txtRoomID->text().trimmed();
        e.grossRental = txtGrossRental->text();
        e.lightBill = txtLightBill->text();
        e.telBill = txtTelBill->text();
        e.waterBill = txtWaterBill->text();
        e.cable = txtCable->text();
        e.taxPercent = txtTaxPercent->text();
        e.rate = txtRate->text();
        e.rentalVat = txtRentalVat->text();
        SQLConnection()->Execute(RentalStatement(e));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void frmDoctorBF::cmdRentalSave_Click() {
    if (!NumberBoxesAccept(PicUtilities)) return;
    if (!SaveRental()) {
        ui().MsgBox(QStringLiteral("Error saving data."), vbInformation, QStringLiteral("ERROR SAVING"));
        return;
    }
    // A doctor being added or edited keeps its own Save and Cancel.
    if (lblMode->text().contains(QLatin1String("VIEW"))) {
        cmdSave->setEnabled(false);
        cmdCancel->setEnabled(false);
    }
    cmdPrint->hide();
    cmdRentalSave->setEnabled(false);
    cmdRentalCancel->setEnabled(false);
    cmdRentalEdit->setEnabled(true);
    ClearRentalInfo();
    lockDoctorChoice(false);
}

void frmDoctorBF::cmdPrintOption_Click() {
    const QString file = optAllActive->isChecked()     ? QStringLiteral("\\listdoctors_Active.rpt")
                         : optAllInactive->isChecked() ? QStringLiteral("\\listdoctors_InActive.rpt")
                                                       : QStringLiteral("\\listdoctors.rpt");
    remark(QStringLiteral("Click Print;"));
    const QVariantList values{QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("4"), gAddress1, QString()};
    OpenReportFile(QCoreApplication::applicationDirPath() + file, values);
    ShowReport(false, QStringLiteral("List of Doctors"), false, false);
}

}  // namespace ar
