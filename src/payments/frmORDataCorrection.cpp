/*
 * Reads one receipt by its OR number into editable boxes and sends the corrected values back as
 * one update. Focus events reach m_boxChecks through eventFilter, and boxLeft picks the check that
 * belongs to the box being left; Save calls the same checks directly. LoadReceipt and Save share
 * m_readORNumber, which ties the values on screen to the number they were read for. Save goes on
 * to the update only while that number still matches the typed one.
 */
#include "payments/frmORDataCorrection.h"

#include "reports/ReportWindowKit.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kTitle = QStringLiteral("OR Data Correction Entry");

}  // namespace

frmORDataCorrection& frmORDataCorrection::instance() {
    return OneWindow<frmORDataCorrection>([] { return new frmORDataCorrection; });
}

frmORDataCorrection* frmORDataCorrection::existing() { return WindowSlot<frmORDataCorrection>().data(); }

frmORDataCorrection::frmORDataCorrection() {
    setObjectName(QStringLiteral("frmORDataCorrection"));
    setWindowTitle(kTitle);

    lblTitle = NewTitleLabel(kTitle, this);
    lblSTitle = NewHeadingLabel(kTitle);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    Label3 = new QLabel(QStringLiteral("Type the Official Receipt or <ESC>/Close to exit"));
    Label3->setObjectName(QStringLiteral("Label3"));

    txtORNum = NewLineEdit(this, QStringLiteral("txtORNum"), 20);
    txtCollector[0] = NewLineEdit(this, QStringLiteral("txtCollector_0"), 10);
    txtCollector[1] = NewLookUpResultBox(this, QStringLiteral("txtCollector_1"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"), 20);
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdBuild[0] = NewFindButton(QStringLiteral("cmdBuild_0"));
    // Index 1 of cmdBuild stays null, so the buttons are named one by one here; a loop over the
    // array would have to skip it.
    cmdBuild[2] = NewFindButton(QStringLiteral("cmdBuild_2"));
    txtORDate = NewMaskedDateEdit(this, QStringLiteral("txtORDate"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral(" OR Number")), 0, 0);
    grid->addWidget(txtORNum, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral(" Collector")), 1, 0);
    grid->addWidget(txtCollector[0], 1, 1);
    grid->addWidget(cmdBuild[0], 1, 2);
    grid->addWidget(txtCollector[1], 1, 3);
    grid->addWidget(new QLabel(QStringLiteral(" Account #")), 2, 0);
    grid->addWidget(txtAccount[0], 2, 1);
    grid->addWidget(cmdBuild[2], 2, 2);
    grid->addWidget(txtAccount[1], 2, 3);
    grid->addWidget(new QLabel(QStringLiteral(" OR Date")), 3, 0);
    grid->addWidget(txtORDate, 3, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&Save   "), QStringLiteral("&Cancel  ")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = options[i];
        optOptions[size_t(i)]->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addWidget(Label3);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Each call links just two widgets, so the second of one call must be the first of the next or
    // the chain breaks.
    setTabOrder(txtORNum, txtCollector[0]);
    setTabOrder(txtCollector[0], cmdBuild[0]);
    setTabOrder(cmdBuild[0], txtAccount[0]);
    setTabOrder(txtAccount[0], cmdBuild[2]);
    setTabOrder(cmdBuild[2], txtORDate);
    setTabOrder(txtORDate, optOptions[0]);
    setTabOrder(optOptions[0], optOptions[1]);

    // Esc closes from anywhere; the text boxes and the find buttons move on with Enter, drop
    // the apostrophe and upper-case letters; Enter in the date moves on.
    KeyRules window;
    window.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, window);
    KeyRules boxes;
    boxes.enterMovesOn = true;
    boxes.refuseApostrophe = true;
    boxes.upperCase = true;
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it from line edits and buttons together.
    for (QWidget* w : {static_cast<QWidget*>(txtORNum), static_cast<QWidget*>(txtCollector[0]), static_cast<QWidget*>(txtCollector[1]),
                       static_cast<QWidget*>(txtAccount[0]), static_cast<QWidget*>(txtAccount[1]), static_cast<QWidget*>(cmdBuild[0]),
                       static_cast<QWidget*>(cmdBuild[2])})
        InstallKeyFilter(w, boxes);
    // The date gets a rule set of its own, without the apostrophe and upper-case rules of the text
    // boxes.
    KeyRules date;
    date.enterMovesOn = true;
    InstallKeyFilter(txtORDate, date);

    // These are the four boxes boxLeft knows. A new box with a check needs both an entry here and
    // a branch there, otherwise leaving it goes unchecked.
    for (QLineEdit* box : {txtORNum, txtCollector[0], txtAccount[0], static_cast<QLineEdit*>(txtORDate)}) box->installEventFilter(this);
    connect(cmdBuild[0], &QPushButton::clicked, this, [this] { RequestFind(txtCollector[0]); });
    connect(cmdBuild[2], &QPushButton::clicked, this, [this] { RequestFind(txtAccount[0]); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Save(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { CancelEntry(); });
}

void frmORDataCorrection::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_opened is not reset on closing, so a second opening still shows the last receipt, and
    // m_readORNumber still goes with it.
    if (m_opened || event->spontaneous()) return;
    // The date starts at the server's today once; later showings keep what the boxes hold.
    m_opened = true;
    txtORDate->SetDate(ServerToday());
}

bool frmORDataCorrection::eventFilter(QObject* watched, QEvent* event) {
    // The leave checks are shown every event that arrives here but do not decide its fate; the
    // answer comes from QDialog alone.
    m_boxChecks.eventSeen(watched, event, optOptions[0], optOptions[1]);
    if (event->type() == QEvent::FocusIn)
        if (watched == txtCollector[0] || watched == txtAccount[0]) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The selection is queued because a mouse press sets the cursor after the focus has
            // arrived, which would undo a selection made right away. The box is the context
            // object, so the call is dropped if the box is gone by then.
            QMetaObject::invokeMethod(box, [box] { box->selectAll(); }, Qt::QueuedConnection);
        }
    return QDialog::eventFilter(watched, event);
}

// True means the focus may go; a widget without a check of its own is let go.
bool frmORDataCorrection::boxLeft(QWidget* box) {
    if (box == txtORNum) return ORNumberLeft();
    if (box == txtCollector[0]) return CollectorLeft();
    if (box == txtAccount[0]) return AccountLeft();
    if (box == txtORDate) return ORDateLeft();
    return true;
}

bool frmORDataCorrection::LoadReceipt(const QString& orNumber) {
    try {
        // The number travels inside a quoted literal, so a quote in it has to be escaped or it
        // would end the literal early.
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadLumpsum '" + EscapeQuotes(orNumber) + "'");
        if (rs.Eof()) return false;
        txtCollector[0]->setText(rs.Text("CollectorID"));
        txtCollector[1]->setText(rs.Text("CollectorName"));
        txtAccount[0]->setText(rs.Text("AccountNum"));
        txtAccount[1]->setText(rs.Text("Company"));
        // A missing or unreadable date empties the box, so that the date of the receipt shown
        // before does not remain beside the new values.
        const QVariant date = rs.Fields("TransDate");
        if (vb::IsDate(date)) txtORDate->SetDate(vb::CDate(date).date());
        else txtORDate->SetText(QString());
        rs.Close();
        // Set only after the boxes are filled, so a number that was not found or whose read threw
        // does not count as loaded.
        m_readORNumber = orNumber;
        return true;
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return false;
    }
}

// This check is not a pure test: on success it refills collector, account and date from the stored
// receipt and so replaces edits made in them. That is why Save calls it only when the number
// differs from the one loaded.
bool frmORDataCorrection::ORNumberLeft() {
    if (LoadReceipt(vb::Trim(txtORNum->text()))) return true;
    ui().MsgBox(QStringLiteral("OR Number does not exist!"), vbInformation, QStringLiteral("Notification"));
    return false;
}

// Throws when there is no billing component, so a caller has to be ready for an exception as well
// as for false. On success both boxes are rewritten with the code and name the search returned,
// not left as typed.
bool frmORDataCorrection::CollectorLeft() {
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsSearch& search = *gBilling->clsSearch;
    const bool found = search.SearchCollector(txtCollector[0]->text());
    // Cleared before the result is looked at, so the request is over whether the collector was
    // found or refused.
    gSearchRequested = false;
    if (found) {
        txtCollector[0]->setText(search.CollectorID);
        txtCollector[1]->setText(search.CollectorName);
        return true;
    }
    ui().MsgBox(QStringLiteral("Collector does not exist..."), vbCritical);
    return false;
}

// The lookup and its message are left to CheckCodeNamePair, which gets the boxes and the text
// through the pair; CollectorLeft does the same work by hand.
bool frmORDataCorrection::AccountLeft() {
    CodeNamePair pair;
    pair.code = txtAccount[0];
    pair.name = txtAccount[1];
    pair.lookUp = CodeLookUp::Company;
    pair.numeric = NumericCode::LeadingDigits;
    pair.notFoundMessage = kAccountCodeMissing;
    const bool ok = CheckCodeNamePair(pair);
    gSearchRequested = false;
    return ok;
}

// The order of the tests matters: a blank box gets its own message, and Date() is read only once
// the text is known to be a valid date. The last comparison is strict, so today itself is
// accepted.
bool frmORDataCorrection::ORDateLeft() {
    if (txtORDate->IsBlank()) {
        ui().MsgBox(QStringLiteral("Please enter OR Date!"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    // A date typed that does not exist ("02/30/2026") is named as such.
    if (!txtORDate->IsValidDate()) {
        ui().MsgBox(QStringLiteral("Invalid Date!"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    // A receipt is not dated after the day it is corrected.
    if (PeriodText(txtORDate->Date()) > PeriodText(ServerToday())) {
        ui().MsgBox(QStringLiteral("Please enter OR Date not later than today!"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

// The procedure takes its values by position: OR number, account, collector, date. Account comes
// before collector here although the window shows them the other way round, so swapping them would
// store each in the other's place.
QString frmORDataCorrection::UpdateStatement() const {
    const auto value = [](const QString& text) { return " '" + EscapeQuotes(text) + "'"; };
    return "Billing..sp_VELK_UpdateORData " + value(txtORNum->text()) + ", " + value(txtAccount[0]->text()) + ", " +
           value(txtCollector[0]->text()) + ", " + value(txtORDate->DateText());
}

void frmORDataCorrection::Save() {
    m_boxChecks.forgetBoxLeftForSave();
    // Nothing is written that was not checked: the receipt the boxes show, then each value.
    if (vb::Trim(txtORNum->text()) != m_readORNumber || m_readORNumber.isEmpty()) {
        // The result is not used, since Save stops here either way. If the boxes show receipt 1001
        // and the user types 1002 and saves, 1002 is read and shown but nothing is written; the
        // next Save goes on to the checks with its values in view.
        ORNumberLeft();
        txtORNum->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each check is paired with its box so that a refusal can put the focus where the correction
    // is needed. The first failure ends the save, so the user gets one refusal at a time. The OR
    // number is absent because its check would overwrite the corrections.
    const std::pair<QWidget*, bool (frmORDataCorrection::*)()> checks[] = {
        {txtCollector[0], &frmORDataCorrection::CollectorLeft},
        {txtAccount[0], &frmORDataCorrection::AccountLeft},
        {txtORDate, &frmORDataCorrection::ORDateLeft},
    };
    for (const auto& [box, check] : checks) {
        bool ok = false;
        try {
            ok = (this->*check)();
        } catch (const std::exception& e) {
            // A check that throws counts as refused: ok is still false, so the box gets the focus
            // and nothing is written.
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
        if (!ok) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QString failure;
    bool saved = false;
    {
        // The inner block ends the hourglass before a message box opens, on success and on failure
        // alike.
        HourglassGuard hourglass;
        saved = ExecuteInTransaction(UpdateStatement(), &failure);
    }
    if (!saved) {
        // The window stays open with its values, so the user can try again without retyping them.
        ui().MsgBox(failure, vbCritical, QStringLiteral("Error in Saving"));
        return;
    }
    ui().MsgBox(QStringLiteral("OR data successfully updated!"), vbInformation, QStringLiteral("Notification"));
    accept();
}

void frmORDataCorrection::CancelEntry() {
    // Only an explicit Yes closes the window; with another answer the boxes keep their values.
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo, QStringLiteral("Verification")) == vbYes)
        reject();
}

}  // namespace ar
