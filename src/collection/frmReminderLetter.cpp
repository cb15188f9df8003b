/*
 * Prepares a collection letter for one admission: it fills a dialog from a stored notice or from
 * defaults, lets the user edit it, stores it and prints the matching report. The admission's
 * fields must be set before the dialog is shown, because Form_Load copies them into the boxes and
 * picks the letter that is due. Choosing a letter decides the visible fields, sets NoticeType and
 * loads that notice; NoticeType then steers what is stored, while the checked option steers what
 * is printed. The doctors' rows are numbered from 1 to 20 and share one array of boxes, with each
 * doctor's code kept in the Tag property of his name box.
 */
#include "frmReminderLetter.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "collection/PromissoryAmounts.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/ModErrors.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"
#include "platform/db/Connection.h"
#include "shell/ReportOutput.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace ar {

using accounts::Literal;

namespace {

// The index of a caption is the option's number and its id in the button group. ShowDesignState
// also reads the captions to restore a button that Form_Load renamed.
const char* const kOptionCaptions[6] = {"First Collection Notice", "Second Collection Notice", "Third Collection Notice",
                                        "Demand Letter", "Final Notice", "Reminder Letter"};

// A stored amount as the letter shows it; a null shows nothing.
QString StoredAmount(const QVariant& value) {
    // Leaves the box empty instead of showing "0.00". If it is still empty at saving,
    // StatementAmount writes it as 0.
    if (!value.isValid() || value.isNull()) return {};
    return vb::Format(value, QStringLiteral("#,##0.00"));
}

// A stored date into its picker; a null leaves the picker as it was.
void ShowStoredDate(QDateEdit* picker, const QVariant& value) {
    // A blank text counts as no date too and is kept from the conversion, which has no date to
    // make of it. The picker then holds what ShowDesignState, the new-notice defaults or an
    // earlier letter put there.
    if (!value.isValid() || value.isNull() || vb::CStr(value).trimmed().isEmpty()) return;
    picker->setDate(vb::CDate(value).date());
}

// Room for the widest amount money holds once formatted ("922,337,203,685,477.58"): an
// amount is formatted after it is typed, and a shorter box would cut its last digits.
constexpr int kFormattedAmountLength = 22;

QLineEdit* AmountBox(QWidget* parent, const QString& name) {
    QLineEdit* box = NewLineEdit(parent, name, kFormattedAmountLength);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Only which sentence comes first: a text the old runtime would still take for a number is
// refused after this in the rule's words; the figure is read whole by the rule's readers.
bool IsNumber(const QString& text) { return vb::IsNumeric(QVariant(text)); }

// A stored amount as money; a null is nothing.
Currency MoneyOf(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CCur(value) : Currency(); }

// A doctor's code as the owed amounts are kept by: trimmed, in capitals; empty for a fee
// charged without its doctor.
QString DoctorKey(const QString& doctor) { return doctor.trimmed().toUpper(); }

// What each doctor of the admission is still owed, by his code (the fee without a doctor
// under the empty code), as the doctors' fee list of the promissory note tells it.
std::map<QString, Currency> FeesOwedByDoctor(const QString& admission) {
    // A code met for the first time starts at zero and later lines add to it, so several lines of
    // one doctor become one figure: " d01" with 1,000.00 and "D01" with 500.00 give 1,500.00 under
    // "D01".
    std::map<QString, Currency> owed;
    for (Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_LoadPF " + Literal(admission)); !rs.Eof(); rs.MoveNext())
        owed[DoctorKey(rs.Text(QStringLiteral("DoctorID")))] += MoneyOf(rs.Fields(QStringLiteral("Amount")));
    return owed;
}

// An amount as the notice statement writes it: bare, two decimals at most, no grouping and
// no trailing zeros; an empty box is 0. Written from the figure's digits, exact at any size
// money holds.
QString StatementAmount(const QString& text) { return SavedNumberText(FormatAmountText(text, 1)); }

}  // namespace

frmReminderLetter& frmReminderLetter::instance() {
    return OneWindow<frmReminderLetter>([] { return new frmReminderLetter; });
}

frmReminderLetter* frmReminderLetter::existing() { return WindowSlot<frmReminderLetter>().data(); }

frmReminderLetter::frmReminderLetter() {
    setObjectName(QStringLiteral("frmReminderLetter"));
    setWindowTitle(QStringLiteral("Collection Notice"));
    buildWindow();
}

// Creates the widgets once, with their connections and leave checks. Visibility, captions and
// values are set anew at each opening by ShowDesignState and Form_Load, so a starting state that
// must hold every time belongs there and not here.
void frmReminderLetter::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    lblTitle = NewTitleLabel(QStringLiteral("Collection Notice"), this);
    lblSTitle = new QLabel(QStringLiteral("Collection Notice"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->hide();  // the title's shadow: one caption is enough on screen
    layout->addWidget(lblTitle);

    auto* patient = NewFrame(this, QStringLiteral("fraPatient"), QStringLiteral("Patient Information"));
    auto* patientGrid = new QGridLayout(patient);
    lblAdmissionNum = new QLabel(patient);
    lblAdmissionNum->setObjectName(QStringLiteral("lblAdmissionNum"));
    lblPatientName = new QLabel(patient);
    lblPatientName->setObjectName(QStringLiteral("lblPatientName"));
    lblConfinement = new QLabel(patient);
    lblConfinement->setObjectName(QStringLiteral("lblConfinement"));
    AddLabelledField(patientGrid, 0, 0, QStringLiteral("Adm. No."), lblAdmissionNum);
    AddLabelledField(patientGrid, 1, 0, QStringLiteral("Name"), lblPatientName);
    AddLabelledField(patientGrid, 2, 0, QStringLiteral("Confinement"), lblConfinement);

    auto* payee = NewFrame(this, QStringLiteral("fraPayee"), QStringLiteral("Payee Information"));
    auto* payeeGrid = new QGridLayout(payee);
    txtPayeeName = NewLineEdit(payee, QStringLiteral("txtPayeeName"), 50);
    txtAddress1 = NewLineEdit(payee, QStringLiteral("txtAddress1"), 50);
    txtAddress2 = NewLineEdit(payee, QStringLiteral("txtAddress2"), 50);
    AddLabelledField(payeeGrid, 0, 0, QStringLiteral("Name"), txtPayeeName);
    AddLabelledField(payeeGrid, 1, 0, QStringLiteral("Address 1"), txtAddress1);
    AddLabelledField(payeeGrid, 2, 0, QStringLiteral("Address 2"), txtAddress2);

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(payee);
    layout->addLayout(top);

    auto* options = NewFrame(this, QStringLiteral("fraOptions"), QStringLiteral("Report Options"));
    auto* optionGrid = new QGridLayout(options);
    m_options = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        optReminderOption[size_t(i)] =
            NewOptionButton(options, QStringLiteral("optReminderOption_%1").arg(i), QString::fromLatin1(kOptionCaptions[i]));
        m_options->addButton(optReminderOption[size_t(i)], i);
        // Uses clicked, which the user's choice raises, and not toggled, so that clearing or
        // setting the buttons from code does not load a notice.
        connect(optReminderOption[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            RunGuarded([this, i] { optReminderOption_Click(i); });
        });
    }
    // Row and column of each option, by its index. The last two are swapped against the index
    // order, so the second column reads Demand Letter, Reminder Letter, Final Notice from top to
    // bottom.
    const int places[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {1, 1}};
    for (int i = 0; i < 6; ++i) optionGrid->addWidget(optReminderOption[size_t(i)], places[i][0], places[i][1]);

    auto* notice = NewFrame(this, QStringLiteral("fraNotice"), QStringLiteral("Notice Information"));
    auto* noticeGrid = new QGridLayout(notice);
    txtAmount = AmountBox(notice, QStringLiteral("txtAmount"));
    txtDueDate = NewDatePicker(notice, QStringLiteral("txtDueDate"));
    txtNoticeDate = NewDatePicker(notice, QStringLiteral("txtNoticeDate"));
    txtHBPF = AmountBox(notice, QStringLiteral("txtHBPF"));
    // Form_Load works this figure out from the hospital bill and the professional fee; editing the
    // Amount box does not change it.
    txtHBPF->setReadOnly(true);
    txtSettlement = NewLineEdit(notice, QStringLiteral("txtSettlement"), 100);
    txtInterest = AmountBox(notice, QStringLiteral("txtInterest"));
    txtAccountAsOf = NewDatePicker(notice, QStringLiteral("txtAccountAsOf"));
    txtTotalAmount = AmountBox(notice, QStringLiteral("txtTotalAmount"));
    txtTotalAmountAsof = NewDatePicker(notice, QStringLiteral("txtTotalAmountAsof"));
    txtInterestFrom = NewDatePicker(notice, QStringLiteral("txtInterestFrom"));
    txtInterestTo = NewDatePicker(notice, QStringLiteral("txtInterestTo"));
    const auto label = [notice](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, notice);
        l->setObjectName(name);
        return l;
    };
    // These labels are kept as members because ShowNoticeFields hides a field together with its
    // label. The fields added with AddLabelledField in this frame stay visible for every letter.
    lblSettlement = label(QStringLiteral("lblSettlement"), QStringLiteral("Settlement"));
    lblInterest = label(QStringLiteral("lblInterest"), QStringLiteral("Interest"));
    lblAsOF = label(QStringLiteral("lblAsOF"), QStringLiteral("As Of"));
    lblTotalAmount = label(QStringLiteral("lblTotalAmount"), QStringLiteral("Total Amount"));
    lblTotalAmountAsOf = label(QStringLiteral("lblTotalAmountAsOf"), QStringLiteral("Total Acct As Of"));
    lblInterestFrom = label(QStringLiteral("lblInterestFrom"), QStringLiteral("Add'l Interest From"));
    lblInterestTo = label(QStringLiteral("lblInterestTo"), QStringLiteral("To Date"));
    AddLabelledField(noticeGrid, 0, 0, QStringLiteral("Amount"), txtAmount);
    noticeGrid->addWidget(lblAsOF, 0, 2);
    noticeGrid->addWidget(txtAccountAsOf, 0, 3);
    noticeGrid->addWidget(lblInterest, 1, 0);
    noticeGrid->addWidget(txtInterest, 1, 1);
    noticeGrid->addWidget(lblInterestFrom, 1, 2);
    noticeGrid->addWidget(txtInterestFrom, 1, 3);
    noticeGrid->addWidget(lblInterestTo, 1, 4);
    noticeGrid->addWidget(txtInterestTo, 1, 5);
    noticeGrid->addWidget(lblTotalAmount, 2, 0);
    noticeGrid->addWidget(txtTotalAmount, 2, 1);
    noticeGrid->addWidget(lblTotalAmountAsOf, 2, 2);
    noticeGrid->addWidget(txtTotalAmountAsof, 2, 3);
    AddLabelledField(noticeGrid, 3, 0, QStringLiteral("Due Date"), txtDueDate);
    AddLabelledField(noticeGrid, 3, 2, QStringLiteral("Notice Date"), txtNoticeDate);
    AddLabelledField(noticeGrid, 4, 0, QStringLiteral("Total HB and PF"), txtHBPF);
    noticeGrid->addWidget(lblSettlement, 5, 0);
    noticeGrid->addWidget(txtSettlement, 5, 1, 1, 5);

    auto* middle = new QHBoxLayout;
    middle->addWidget(options);
    middle->addWidget(notice, 1);
    layout->addLayout(middle);

    fraDoctors = NewFrame(this, QStringLiteral("fraDoctors"), QStringLiteral(" Doctor Transactions "));
    auto* doctorGrid = new QGridLayout(fraDoctors);
    // Forty boxes make twenty rows, a name and an amount each. The filter lets eventFilter select
    // a box's text when the box gets the focus.
    for (int i = 0; i < 40; ++i) {
        txtFileValue[size_t(i)] = NewLineEdit(fraDoctors, QStringLiteral("txtFileValue_%1").arg(i));
        txtFileValue[size_t(i)]->installEventFilter(this);
    }
    for (int row = 1; row <= 20; ++row) {
        // Two blocks of ten rows stand side by side, each four columns wide. Row 13 goes to line
        // (13 - 1) % 10 = 2 and, since the integer division comes first, to column 12 / 10 * 4 =
        // 4: the name starts at column 4 and the amount at column 6.
        const int line = (row - 1) % 10;
        const int column = (row - 1) / 10 * 4;
        QLineEdit* amount = txtFileValue[size_t(DoctorAmountBox(row))];
        amount->setAlignment(Qt::AlignRight);
        AddLabelledField(doctorGrid, line, column, QStringLiteral("Doctor Name"), txtFileValue[size_t(DoctorNameBox(row))]);
        AddLabelledField(doctorGrid, line, column + 2, QStringLiteral("Amount"), amount);
    }
    layout->addWidget(fraDoctors);

    const QString captions[4] = {QStringLiteral("&Save   "), QStringLiteral("&Cancel  "), QStringLiteral("&OK       "),
                                 QStringLiteral("&Doctors")};
    for (int i = 0; i < 4; ++i) {
        // The third button belongs to the doctors' frame, so it appears and disappears with it.
        cmdOptions[size_t(i)] = new QPushButton(captions[i], i == 2 ? static_cast<QWidget*>(fraDoctors) : this);
        cmdOptions[size_t(i)]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        // A push button in a dialog is an automatic default unless told otherwise, and Enter in a
        // box would then press it.
        cmdOptions[size_t(i)]->setAutoDefault(false);
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    doctorGrid->addWidget(cmdOptions[2], 10, 7);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOptions[3]);
    buttons->addWidget(cmdOptions[0]);
    buttons->addWidget(cmdOptions[1]);
    layout->addLayout(buttons);

    // The payee and address go out in capitals; the settlement keeps its letters. A typed
    // apostrophe becomes a backtick in all four when the box is left.
    m_checks = new FocusLeaveChecks(this);
    // The check runs long after this loop has ended, so the box is captured by value. Returning
    // true lets the focus leave.
    for (QLineEdit* box : {txtPayeeName, txtAddress1, txtAddress2}) {
        m_checks->add(box, [box] {
            box->setText(vb::UCase(QuoteToBacktick(box->text())));
            return true;
        });
    }
    m_checks->add(txtSettlement, [this] {
        txtSettlement->setText(QuoteToBacktick(txtSettlement->text()));
        return true;
    });
    // These two checks also work out Total Amount again. The total's own box gets no leave check
    // here, so SaveNotice looks at it before storing.
    m_checks->add(txtAmount, [this] { return txtAmount_Validate(); });
    m_checks->add(txtInterest, [this] { return txtInterest_Validate(); });

    // Each amount is taken as typed, to the centavo, or refused naming its box: "1e3" and
    // "1,2,3" are no amounts, whatever a loose reading would make of them.
    for (const auto& [box, field] : {std::pair{txtAmount, QStringLiteral("Amount")}, std::pair{txtInterest, QStringLiteral("Interest")},
                                     std::pair{txtTotalAmount, QStringLiteral("Total Amount")}})
        MakeAmountBox(box, field);
    // The row number goes into the field's name, so a refusal can point at one box among twenty.
    for (int row = 1; row <= 20; ++row)
        MakeAmountBox(txtFileValue[size_t(DoctorAmountBox(row))], QStringLiteral("Amount of Doctor %1").arg(row));
}

// Takes an index into the box array, not a row number; callers convert the row with DoctorNameBox
// first. A box without the property gives an empty text.
QString frmReminderLetter::Tag(int box) const { return txtFileValue[size_t(box)]->property("Tag").toString(); }

bool frmReminderLetter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && fraDoctors->isAncestorOf(box)) SelectAllText(box);
    // The event is passed on after the selection, so the box still handles its focus in the usual
    // way.
    return QDialog::eventFilter(watched, event);
}

void frmReminderLetter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_loaded keeps a repeated show event of the same opening from loading again over what the
    // user typed. The leave checks are suspended meanwhile, so that filling and hiding boxes
    // cannot raise their messages.
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmReminderLetter::done(int result) {
    // accept() and reject() both end here. Clearing the flag makes the next opening of the same
    // window load again.
    m_loaded = false;
    QDialog::done(result);
}

// The window as it is designed, before anything of the admission is shown: no letter
// chosen, all six offered, the fields of a letter with a settlement, the fee rows empty.
void frmReminderLetter::ShowDesignState() {
    // SaveAndPrint refuses to go on while this is empty, so nothing can be stored until a letter
    // is chosen.
    NoticeType.clear();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all six are cleared and put back afterwards.
    m_options->setExclusive(false);
    for (int i = 0; i < 6; ++i) {
        optReminderOption[size_t(i)]->setChecked(false);
        optReminderOption[size_t(i)]->setText(QString::fromLatin1(kOptionCaptions[i]));
        optReminderOption[size_t(i)]->setVisible(true);
    }
    m_options->setExclusive(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSettlement, txtSettlement, lblInterest}) w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAsOF, txtAccountAsOf, txtInterest, lblTotalAmount, txtTotalAmount,
                                                      lblTotalAmountAsOf, txtTotalAmountAsof, lblInterestFrom, txtInterestFrom,
                                                      lblInterestTo, txtInterestTo})
        w->setVisible(false);
    fraDoctors->setVisible(false);
    // The tag is cleared together with the text because the tag is what gets stored as the
    // doctor's code. A leftover tag would put a doctor of the previous admission into the next
    // notice.
    for (QLineEdit* box : txtFileValue) {
        box->clear();
        box->setProperty("Tag", QString());
    }
    for (QLineEdit* box : {txtSettlement, txtInterest, txtTotalAmount}) box->clear();
    // Read once, so the six pickers agree. A null date in a stored notice leaves this day
    // standing.
    const QDate today = ServerToday();
    for (QDateEdit* date : {txtDueDate, txtNoticeDate, txtAccountAsOf, txtTotalAmountAsof, txtInterestFrom, txtInterestTo})
        date->setDate(today);
}

void frmReminderLetter::Form_Load() {
    // Each opening starts from the design: a letter chosen at an earlier opening is not
    // carried over to an admission that offers none.
    ShowDesignState();
    // The sites differ in the buttons they offer, not in the types they store. At TOBEX the third
    // notice is hidden, but Final Notice still stores type "3"; at KXRB the button renamed to "2nd
    // Collection Notice" keeps its index and so stores type "3" as well.
    if (gClientName == QLatin1String("TOBEX")) {
        optReminderOption[SecondNotice]->setVisible(false);
        optReminderOption[ThirdNotice]->setVisible(false);
        optReminderOption[FinalNotice]->setVisible(true);
    } else if (gClientName == QLatin1String("KXRB")) {
        optReminderOption[SecondNotice]->setVisible(false);
        optReminderOption[ThirdNotice]->setText(QStringLiteral("2nd Collection Notice"));
    }
    lblPatientName->setText(PatientName);
    lblAdmissionNum->setText(AdmissionNumber);
    lblConfinement->setText(ConfinementDate);
    // The patient is the payee until a stored notice, loaded further down, names another.
    txtPayeeName->setText(PatientName);
    txtAddress1->setText(Address1);
    txtAddress2->setText(Address2);
    // Has to be filled before a letter is chosen below: for a notice not yet stored,
    // ShowNewNoticeDefaults copies this amount into the total.
    txtAmount->setText(HospitalBill.toString());
    txtHBPF->setText((ProfFee + HospitalBill).toString());
    cmdOptions[3]->setEnabled(false);

    const Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_SearchReminderDate " + Literal(AdmissionNumber));
    if (!rs.Eof()) {
        // The first reminder date that is missing tells which letter is due. Without a first date
        // it is the first notice; with a first but no second it is the second; with both it is the
        // third. When the search returns no row, no letter is chosen and the user has to pick one.
        int option = ThirdNotice;
        if (rs.Fields("FirstReminderDate").isNull() || !rs.Fields("FirstReminderDate").isValid())
            option = FirstNotice;
        else if (rs.Fields("SecondReminderdate").isNull() || !rs.Fields("SecondReminderdate").isValid())
            option = SecondNotice;
        // Checking the button from code does not raise clicked, so the handler is called directly
        // to show the fields and load the notice.
        optReminderOption[size_t(option)]->setChecked(true);
        optReminderOption_Click(option);
    }
    // The choice made above is never one of these two, so hiding them cannot hide the chosen
    // letter.
    if (gClientName == QLatin1String("NWF") || gClientName == QLatin1String("KXRB")) {
        optReminderOption[FinalNotice]->setVisible(false);
        optReminderOption[ReminderLetter]->setVisible(false);
    }
}

// Each case works in the same order: show the letter's fields, set NoticeType, then load the
// stored notice of that type. NoticeType is the stored number and not the option's index, so the
// two must not be used for each other.
void frmReminderLetter::optReminderOption_Click(int index) {
    // Switched off for every letter first; the third and final notices, which ask for the doctors'
    // fees, switch it on again.
    cmdOptions[3]->setEnabled(false);
    switch (index) {
    case FirstNotice:
        ShowNoticeFields(QStringLiteral("FIRST"));
        NoticeType = QStringLiteral("1");
        LoadFirstNotice(NoticeType);
        break;
    case SecondNotice:
        ShowNoticeFields(QStringLiteral("SECOND"));
        NoticeType = QStringLiteral("2");
        LoadSecondNotice(NoticeType);
        break;
    // Both letters share type "3" and so load and overwrite the same stored notice. They differ
    // only in the option that SaveAndPrint passes on to choose the report.
    case ThirdNotice:
    case FinalNotice:
        ShowNoticeFields(QStringLiteral("THIRD"));
        NoticeType = QStringLiteral("3");
        cmdOptions[3]->setEnabled(true);
        LoadThirdNotice(NoticeType);
        break;
    case DemandLetter:
        ShowNoticeFields(QStringLiteral("DEMAND"));
        NoticeType = QStringLiteral("4");
        LoadDemandLetter(NoticeType);
        break;
    // Has the same fields as the first notice and shares its loader, but its own type "5" keeps
    // the two stored notices apart.
    case ReminderLetter:
        ShowNoticeFields(QStringLiteral("REMINDER"));
        NoticeType = QStringLiteral("5");
        LoadFirstNotice(NoticeType);
        break;
    default:
        break;
    }
}

// There are two layouts: one with the settlement, and one with the interest, total and as-of
// fields. An unknown name returns before anything is changed.
void frmReminderLetter::ShowNoticeFields(const QString& letterName) {
    const QString name = vb::UCase(letterName);
    bool withSettlement = false;
    if (name == QLatin1String("FIRST") || name == QLatin1String("DEMAND") || name == QLatin1String("REMINDER"))
        withSettlement = true;
    else if (name != QLatin1String("SECOND") && name != QLatin1String("THIRD"))
        return;
    lblSettlement->setVisible(withSettlement);
    txtSettlement->setVisible(withSettlement);
    // Hiding a box does not clear it. Its text is still checked by SaveNotice, written by
    // SaveNoticeStatement and copied by Values.
    for (QWidget* w : std::initializer_list<QWidget*>{lblAsOF, txtAccountAsOf, txtInterest, lblInterest, lblTotalAmount,
                                                      txtTotalAmount, lblTotalAmountAsOf, txtTotalAmountAsof, lblInterestFrom,
                                                      txtInterestFrom, lblInterestTo, txtInterestTo})
        w->setVisible(!withSettlement);
}

void frmReminderLetter::LoadDoctorFees() {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadProfFees " + Literal(AdmissionNumber) + ", ''");
    // A letter asks what each doctor is still owed, not the fee charged: his fee less what was
    // paid, discounted or withheld on it, shared over his fee lines from the first on. A fee
    // charged without its doctor is asked on a row of its own, with an empty tag.
    std::map<QString, Currency> owed = FeesOwedByDoctor(AdmissionNumber);
    // Stops at the twentieth fee line, since the frame has no more rows; lines beyond it are not
    // shown.
    for (int row = 1; row <= 20 && !rs.Eof(); ++row, rs.MoveNext()) {
        const QString doctor = rs.Text(QStringLiteral("ItemID"));
        QLineEdit* name = txtFileValue[size_t(DoctorNameBox(row))];
        name->setProperty("Tag", doctor);
        name->setText(rs.Text(QStringLiteral("Reference")));
        // A reference, so what this row takes is gone from the doctor's balance when his next row
        // comes. A doctor who is not in the map is added at zero, and his rows show 0.00.
        Currency& rest = owed[DoctorKey(doctor)];
        // The row takes what is still owed, but no more than its own fee. With 1,500.00 owed on
        // two lines of 1,000.00, the first row shows 1,000.00 and the second 500.00. The inner max
        // keeps the upper bound from falling below zero, because std::clamp is undefined when its
        // bounds are reversed; a negative balance gives 0.00.
        const Currency fee = std::clamp(rest, Currency(), std::max(Currency(), MoneyOf(rs.Fields(QStringLiteral("Amount")))));
        rest -= fee;
        txtFileValue[size_t(DoctorAmountBox(row))]->setText(vb::Format(fee, QStringLiteral("#,##0.00")));
    }
}

// True means that rs stands on the stored notice and the caller may read it. False means there is
// none and the defaults are already in the boxes, so the caller must not read rs.
bool frmReminderLetter::OpenNotice(const QString& noticeType, Recordset& rs) {
    rs = SQLConnection()->Execute("Billing..sp_VELK_LoadNotice " + Literal(AdmissionNumber) + ',' + Literal(noticeType));
    if (!rs.Eof()) return true;
    ShowNewNoticeDefaults();
    return false;
}

// Leaves the payee, both addresses and the amount alone, so a new notice starts from what the
// window already shows for them.
void frmReminderLetter::ShowNewNoticeDefaults() {
    const QDate today = ServerToday();
    for (QDateEdit* date : {txtNoticeDate, txtDueDate, txtAccountAsOf, txtInterestFrom, txtInterestTo, txtTotalAmountAsof})
        date->setDate(today);
    txtSettlement->clear();
    txtInterest->setText(QStringLiteral("0.00"));
    // The interest was just set to 0.00, so the total is the amount alone: 17889 in the Amount box
    // gives 17,889.00 here.
    txtTotalAmount->setText(vb::Format(QVariant(txtAmount->text()), QStringLiteral("#,##0.00")));
}

// Serves types "1" and "5". The type reaches the query through OpenNotice, so each letter reads
// its own record.
void frmReminderLetter::LoadFirstNotice(QString& noticeType) {
    Recordset rs;
    if (!OpenNotice(noticeType, rs)) return;
    txtAddress1->setText(rs.Text(QStringLiteral("Address1")));
    txtAddress2->setText(rs.Text(QStringLiteral("Address2")));
    txtPayeeName->setText(rs.Text(QStringLiteral("PayeeName")));
    txtAmount->setText(StoredAmount(rs.Fields(QStringLiteral("AmountDue"))));
    ShowStoredDate(txtDueDate, rs.Fields(QStringLiteral("DueDate")));
    ShowStoredDate(txtNoticeDate, rs.Fields(QStringLiteral("NoticeDate")));
    txtSettlement->setText(rs.Text(QStringLiteral("Settlement")));
}

void frmReminderLetter::LoadSecondNotice(QString& noticeType) {
    Recordset rs;
    if (!OpenNotice(noticeType, rs)) return;
    txtPayeeName->setText(rs.Text(QStringLiteral("PayeeName")));
    txtAddress1->setText(rs.Text(QStringLiteral("Address1")));
    txtAddress2->setText(rs.Text(QStringLiteral("Address2")));
    ShowStoredDate(txtDueDate, rs.Fields(QStringLiteral("DueDate")));
    ShowStoredDate(txtInterestFrom, rs.Fields(QStringLiteral("StartDate")));
    ShowStoredDate(txtInterestTo, rs.Fields(QStringLiteral("EndDate")));
    txtInterest->setText(StoredAmount(rs.Fields(QStringLiteral("Interest"))));
    ShowStoredDate(txtNoticeDate, rs.Fields(QStringLiteral("NoticeDate")));
    txtAmount->setText(StoredAmount(rs.Fields(QStringLiteral("OutstandingAccount"))));
    ShowStoredDate(txtAccountAsOf, rs.Fields(QStringLiteral("OutstandingAccountAsOf")));
    // Shown as stored, not added up again. It is worked out anew only when the check of the Amount
    // or Interest box runs.
    txtTotalAmount->setText(StoredAmount(rs.Fields(QStringLiteral("TotalOutstandingAccount"))));
    ShowStoredDate(txtTotalAmountAsof, rs.Fields(QStringLiteral("TotalOutstandingAccountAsOf")));
}

void frmReminderLetter::LoadThirdNotice(QString& noticeType) {
    Recordset rs;
    if (!OpenNotice(noticeType, rs)) {
        for (int box = 0; box < 10; ++box) {
            txtFileValue[size_t(box)]->clear();
            txtFileValue[size_t(box)]->setProperty("Tag", QString());
        }
        // A new third or final notice has no stored payee or amounts to read, but its doctors'
        // rows still have to be filled from the fees.
        LoadDoctorFees();
        return;
    }
    txtPayeeName->setText(rs.Text(QStringLiteral("PayeeName")));
    txtAddress1->setText(rs.Text(QStringLiteral("Address1")));
    txtAddress2->setText(rs.Text(QStringLiteral("Address2")));
    // The doctors' amounts come from the fees as they stand now and not from the stored notice, so
    // a notice opened again after a payment asks for the smaller rest.
    LoadDoctorFees();
    txtAmount->setText(StoredAmount(rs.Fields(QStringLiteral("HospitalBill"))));
    txtInterest->setText(StoredAmount(rs.Fields(QStringLiteral("Interest"))));
    ShowStoredDate(txtInterestFrom, rs.Fields(QStringLiteral("InterestStartDate")));
    ShowStoredDate(txtInterestTo, rs.Fields(QStringLiteral("InterestEndDate")));
    txtTotalAmount->setText(StoredAmount(rs.Fields(QStringLiteral("TotalAccountDue"))));
    ShowStoredDate(txtTotalAmountAsof, rs.Fields(QStringLiteral("TotalAccountDueAsOf")));
    ShowStoredDate(txtDueDate, rs.Fields(QStringLiteral("DueDate")));
    ShowStoredDate(txtNoticeDate, rs.Fields(QStringLiteral("NoticeDate")));
}

void frmReminderLetter::LoadDemandLetter(QString& noticeType) {
    Recordset rs;
    if (!OpenNotice(noticeType, rs)) return;
    txtAddress1->setText(rs.Text(QStringLiteral("Address1")));
    txtAddress2->setText(rs.Text(QStringLiteral("Address2")));
    // Changes the label only; storing and printing go on using the AdmissionNumber member.
    lblAdmissionNum->setText(vb::UCase(rs.Text(QStringLiteral("IDNum"))));
    ShowStoredDate(txtDueDate, rs.Fields(QStringLiteral("DueDate")));
    ShowStoredDate(txtNoticeDate, rs.Fields(QStringLiteral("NoticeDate")));
    // The demand letter's record keeps the payee under another column name than the other notices.
    txtPayeeName->setText(rs.Text(QStringLiteral("Addressee")));
    txtSettlement->setText(rs.Text(QStringLiteral("Settlement")));
}

// Runs when the box is left, and from SaveNotice while the box has the focus. The tests go from
// coarse to fine, so the conversion to money further down only sees a text that has passed both
// refusals. False keeps the user in the box.
bool frmReminderLetter::txtAmount_Validate() {
    if (!IsNumber(txtAmount->text())) {
        ui().MsgBox(QStringLiteral("Invalid amount entered."), vbCritical, QStringLiteral("Warning!"));
        return false;
    }
    if (const QString refusal = NumberBoxRefusal(txtAmount); !refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation, QStringLiteral("Warning!"));
        return false;
    }
    // Zero asks as well as a negative amount. No is the default button, so a hasty Enter returns
    // to the box.
    if (ToCurrency(txtAmount->text()) <= Currency()) {
        if (ui().MsgBox(QStringLiteral("Amount entered is less than zero.") + "\n" + QStringLiteral("Is this correct?"),
                        vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Warning!")) == vbNo)
            return false;
    }
    // The text is rewritten only after every test has passed, so a refused entry stays as it was
    // typed. The result of the total decides whether the box may be left.
    txtAmount->setText(FormatAmountText(vb::Trim(txtAmount->text()), 0));
    return RecomputeTotal();
}

// Follows the same steps as the Amount box but without the question about zero, since 0.00 is the
// ordinary interest of a new notice.
bool frmReminderLetter::txtInterest_Validate() {
    if (!IsNumber(txtInterest->text())) {
        ui().MsgBox(QStringLiteral("Invalid amount entered."), vbCritical, QStringLiteral("Warning!"));
        return false;
    }
    if (const QString refusal = NumberBoxRefusal(txtInterest); !refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation, QStringLiteral("Warning!"));
        return false;
    }
    txtInterest->setText(FormatAmountText(vb::Trim(txtInterest->text()), 0));
    return RecomputeTotal();
}

bool frmReminderLetter::RecomputeTotal() {
    // Added up exactly: a total past money's range is never shown; it is refused naming the
    // total's box, and the box keeps the total it had.
    const __int128 total = MoneyFigures::UnitsOfText(txtAmount->text()) + MoneyFigures::UnitsOfText(txtInterest->text());
    // Two amounts near money's top, 922,337,203,685,477.58, add up past it. The 128-bit integer
    // still holds such a sum, so it can be tested here before it is turned into a text.
    if (!FitsMoney(total)) {
        ui().MsgBox(MoneyRangeRefusal(QStringLiteral("Total Amount")), vbExclamation, QStringLiteral("Warning!"));
        return false;
    }
    txtTotalAmount->setText(MoneyFigures::AmountText(total));
    return true;
}

// Gives the first box that holds something unreadable: interest, total, then the doctors' amounts
// by row. Empty boxes pass because they are stored as 0. The Amount box is not among them;
// SaveNotice tests it beforehand with a message of its own.
QLineEdit* frmReminderLetter::UnreadableAmountBox() const {
    std::vector<QLineEdit*> boxes{txtInterest, txtTotalAmount};
    for (int row = 1; row <= 20; ++row) boxes.push_back(txtFileValue[size_t(DoctorAmountBox(row))]);
    for (QLineEdit* box : boxes)
        if (!box->text().isEmpty() && !IsNumber(box->text())) return box;
    return nullptr;
}

// The procedure takes its arguments by place, so their order is fixed. Fifteen describe the
// letter, ten hold doctor rows 1 to 5 and one is the employee's code, 26 in all. KXRB adds three
// blocks of ten for rows 6 to 20, which makes 56.
QString frmReminderLetter::SaveNoticeStatement() const {
    // Each value with whether it stands between apostrophes; the separators follow.
    struct Arg {
        QString text;
        bool quoted;
    };
    const auto quoted = [](const QString& text) { return Arg{EscapeQuotes(text), true}; };
    const auto date = [](const QDateEdit* picker) { return Arg{LetterDate(picker->date()), true}; };
    // Amounts stand without apostrophes, so a grouping comma would split one into two arguments:
    // 1,234.50 has to go out as 1234.5.
    const auto amount = [](const QString& text) { return Arg{StatementAmount(text), false}; };
    // Writes the codes of the whole block first and its amounts after them, not in pairs. The code
    // comes from the tag, so a name typed over in the box does not change the stored doctor. An
    // unused row sends an empty code and 0.
    const auto feeRows = [&](std::vector<Arg>& args, int first, int last) {
        for (int r = first; r <= last; ++r) args.push_back(quoted(Tag(DoctorNameBox(r))));
        for (int r = first; r <= last; ++r) args.push_back(amount(txtFileValue[size_t(DoctorAmountBox(r))]->text()));
    };
    std::vector<Arg> args{quoted(NoticeType),         quoted(AdmissionNumber),     quoted(txtAddress1->text()),
                          quoted(txtAddress2->text()), quoted(txtPayeeName->text()), date(txtDueDate),
                          date(txtNoticeDate),        amount(txtAmount->text()),   date(txtAccountAsOf),
                          quoted(txtSettlement->text()), amount(txtInterest->text()), amount(txtTotalAmount->text()),
                          date(txtTotalAmountAsof),   date(txtInterestFrom),       date(txtInterestTo)};
    feeRows(args, 1, 5);
    // Stands between the first block of rows and the further ones, so it is the last argument
    // except at KXRB. It is empty when there is no current user.
    args.push_back(quoted(gCurrentUser ? gCurrentUser->employeecode() : QString()));
    const bool allRows = gClientName == QLatin1String("KXRB");
    if (allRows)
        for (int first : {6, 11, 16}) feeRows(args, first, first + 4);

    QString sql = QStringLiteral("Billing..sp_VELK_UpdateNotice ");
    for (size_t i = 0; i < args.size(); ++i) {
        const int number = int(i) + 1;  // the argument's place, counted from 1
        // The wider separators below, after arguments 3 to 5, 21 and 32, add a space outside the
        // apostrophes only, so no value is changed by them.
        if (i == 0) {
            if (args[i].quoted) sql += '\'';
        } else {
            // A separator closes the previous value's apostrophe and opens this one's, as each
            // needs. Quoted A, bare 5 and quoted B come out as 'A',5,'B': A is followed by an
            // apostrophe and a comma, 5 by a comma and an apostrophe, and the last apostrophe is
            // added after the loop.
            const bool before = args[i - 1].quoted;
            const bool now = args[i].quoted;
            if (before && now)
                sql += (number - 1 >= 3 && number - 1 <= 5) ? QStringLiteral("', '") : QStringLiteral("','");
            else if (before)
                sql += QStringLiteral("',");
            else if (now)
                sql += QStringLiteral(",'");
            else
                sql += (number - 1 == 21 || number - 1 == 32) ? QStringLiteral(", ") : QStringLiteral(",");
        }
        sql += args[i].text;
    }
    // The loop closes an apostrophe only when another argument follows. Needed after the
    // employee's code; at KXRB the list ends with a bare amount and nothing is added.
    if (args.back().quoted) sql += '\'';
    return sql;
}

bool frmReminderLetter::SaveNotice() {
    // Saved from the Amount or Interest box without leaving it (Alt+S), the box is checked
    // as leaving it would check it, and the Total Amount worked out from what it holds now,
    // not from what it held when it was last left.
    const QWidget* focused = QApplication::focusWidget();
    // Only these two boxes feed the total, so only they are checked here. When the check fails it
    // has already told the user why, and saving just stops.
    if ((focused == txtAmount || focused == txtInterest) && !m_checks->checkFocusedBox()) return false;
    if (!IsNumber(txtAmount->text())) {
        ui().MsgBox(QStringLiteral("Amount due should be of numeric value."), vbOKOnly, QStringLiteral("Notification"));
        txtAmount->setFocus();
        return false;
    }
    const auto showBox = [this](QLineEdit* box) {
        // A hidden box cannot take the focus, so the doctors' frame is opened first. The Doctors
        // button goes off with it, as it does when the user opens the frame himself.
        if (fraDoctors->isAncestorOf(box)) {
            fraDoctors->setVisible(true);
            cmdOptions[3]->setEnabled(false);
        }
        box->setFocus();
        box->selectAll();
    };
    // An interest, total or doctor's amount that cannot be read would stop the letter after
    // its notice was stored: it is refused before anything is written.
    if (QLineEdit* box = UnreadableAmountBox()) {
        ui().MsgBox(QStringLiteral("Invalid amount entered."), vbCritical, QStringLiteral("Warning!"));
        showBox(box);
        return false;
    }
    // An amount that reads as a number but not as the one typed ("1e3"), with a third
    // decimal, or beyond what the notice stores is refused, naming the box, before anything
    // is written.
    std::vector<QLineEdit*> amounts{txtAmount, txtInterest, txtTotalAmount};
    // All twenty rows are looked at, whether or not the doctors' frame is open, because their
    // amounts are written and printed either way.
    for (int row = 1; row <= 20; ++row) amounts.push_back(txtFileValue[size_t(DoctorAmountBox(row))]);
    for (QLineEdit* box : amounts) {
        if (const QString refusal = NumberBoxRefusal(box); !refusal.isEmpty()) {
            ui().MsgBox(refusal, vbExclamation, QStringLiteral("Warning!"));
            showBox(box);
            return false;
        }
    }
    // The only write of the notice, made after every check. If it throws, the success message is
    // skipped and SaveAndPrint ends before a report is opened.
    SQLConnection()->Execute(SaveNoticeStatement());
    ui().MsgBox(QStringLiteral("Collection Notice is successfully saved."), vbInformation, QStringLiteral("Message"));
    return true;
}

// Copies the window as it stands after saving, so the letter shows the same texts that were
// stored. Amounts stay as formatted texts, and the values of hidden fields are copied too.
ReminderLetterValues frmReminderLetter::Values() const {
    ReminderLetterValues v;
    v.AdmissionNumber = AdmissionNumber;
    v.PatientName = PatientName;
    v.NoticeDate = txtNoticeDate->date();
    v.DueDate = txtDueDate->date();
    v.AccountAsOf = txtAccountAsOf->date();
    v.TotalAmountAsOf = txtTotalAmountAsof->date();
    v.InterestFrom = txtInterestFrom->date();
    v.InterestTo = txtInterestTo->date();
    v.Amount = txtAmount->text();
    v.Interest = txtInterest->text();
    v.TotalAmount = txtTotalAmount->text();
    v.HBPF = txtHBPF->text();
    v.PayeeName = txtPayeeName->text();
    v.Address1 = txtAddress1->text();
    v.Address2 = txtAddress2->text();
    v.Confinement = lblConfinement->text();
    v.Settlement = txtSettlement->text();
    v.EmployeeName = gCurrentUser ? gCurrentUser->employeename() : QString();
    for (int row = 1; row <= 20; ++row) {
        // Rows count from 1 and the arrays from 0, so doctor row 1 goes to index 0.
        v.DoctorNames[size_t(row - 1)] = txtFileValue[size_t(DoctorNameBox(row))]->text();
        v.DoctorAmounts[size_t(row - 1)] = txtFileValue[size_t(DoctorAmountBox(row))]->text();
    }
    return v;
}

int frmReminderLetter::ChosenOption() const {
    for (int option : {FirstNotice, SecondNotice, ThirdNotice, FinalNotice, ReminderLetter, DemandLetter})
        if (optReminderOption[size_t(option)]->isChecked()) return option;
    // No option is checked; SaveAndPrint takes a negative result as a request to choose a letter
    // first.
    return -1;
}

void frmReminderLetter::SaveAndPrint() {
    // Without a chosen letter there is no notice type to store and no letter to print.
    const int option = ChosenOption();
    // Both are needed: the option picks the report and NoticeType picks the stored notice.
    if (option < 0 || NoticeType.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please choose the letter to print."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    if (!SaveNotice()) return;
    // Chosen by option and not by NoticeType, since the third and the final notice share one type
    // and could not be told apart by it.
    const LetterPrint letter = LetterFor(option, gClientName);
    OpenReportFile(gReportFolder + letter.file, LetterValues(letter.list, Values()));
    ui().setHourglass(false);
    ShowReport(false, letter.caption, false, true);
    // Comes last, so a report that fails to open or show leaves the reminder date unwritten,
    // although the notice itself is already stored. Form_Load picks the next letter from the
    // stored reminder dates, which makes this order matter. A letter without a stamp writes no
    // date.
    if (!letter.stamp.isEmpty())
        SQLConnection()->Execute("Billing..sp_VELK_UpdateReminderDate " + Literal(AdmissionNumber) + ", " + Literal(letter.stamp));
}

void frmReminderLetter::cmdOptions_Click(int index) {
    switch (index) {
    case 0:
        RunGuarded([this] { SaveAndPrint(); });
        break;
    case 1:
        // Without this, cancelling while an unacceptable amount has the focus could be held up by
        // that box's check. The checks are switched on again afterwards because the same window
        // serves the next opening.
        m_checks->setSuspended(true);
        reject();
        m_checks->setSuspended(false);
        break;
    case 2:
        // Only puts the doctors' rows away. What was typed stays in the boxes and is checked and
        // stored when the notice is saved.
        fraDoctors->setVisible(false);
        cmdOptions[3]->setEnabled(true);
        break;
    case 3:
        // Off while the frame is open; the frame's own OK button switches it on again.
        cmdOptions[3]->setEnabled(false);
        fraDoctors->setVisible(true);
        // Done after the frame is shown, since a box inside a hidden frame would not get the
        // focus.
        txtFileValue[0]->setFocus();
        break;
    default:
        break;
    }
}

}  // namespace ar
