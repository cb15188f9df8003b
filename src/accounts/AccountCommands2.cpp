#include "AccountCommands2.h"

#include "AccountWindowKit.h"
#include "frmARInfo.h"
#include "frmCIFile.h"
#include "frmERFile.h"
#include "frmPatientProfile.h"
#include "frmZoningEntry.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QFocusEvent>
#include <QWidget>

namespace ar {

void OpenNewPatientProfile() {
    frmPatientProfile& window = frmPatientProfile::instance();
    window.HospNum.clear();
    ui().showModal(&window);
}

void mnuCompanyProfileNew_Click() { OpenNewPatientProfile(); }

void mnuCompanyProfileSelect_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    frmPatientProfile& window = frmPatientProfile::instance();
    window.HospNum = gSelHospNum;
    ui().showModal(&window);
}

void Zoning_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    frmZoningEntry& window = frmZoningEntry::instance();
    window.HospNum = gSelHospNum;
    window.AdmissionNumber = gSelIDNum;
    window.Show();
}

void CIFile_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    if (!vb::IsNumeric(gSelIDNum)) {
        ui().MsgBox(QStringLiteral("This option is only allowed for In-Patients"), vbInformation, QStringLiteral("Notification"));
        return;
    }
    frmCIFile& window = frmCIFile::instance();
    window.HospNum = gSelHospNum;
    window.AdmissionNumber = gSelIDNum;
    ui().showModal(&window);
}

void ER_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    if (vb::IsNumeric(gSelIDNum)) {
        ui().MsgBox(QStringLiteral("This option is only allowed for Out-Patients"), vbInformation, QStringLiteral("Notification"));
        return;
    }
    frmERFile& window = frmERFile::instance();
    window.AdmissionNumber = gSelIDNum;
    ui().showModal(&window);
}

void mnuARInfo_Click() { ui().showModal(&frmARInfo::instance()); }

namespace {
// What a checked box holds, to tell whether it changed since its check refused it.
QString checkedBoxText(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    return {};
}
}  // namespace

FocusLeaveChecks::FocusLeaveChecks(QWidget* window) : QObject(window), m_window(window) {}

void FocusLeaveChecks::add(QWidget* box, std::function<bool()> check) {
    m_checks.insert(box, std::move(check));
    box->installEventFilter(this);
}

void FocusLeaveChecks::add(std::initializer_list<QWidget*> boxes, const std::function<bool()>& check) {
    for (QWidget* box : boxes) add(box, check);
}

bool FocusLeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || m_running || m_suspended) return false;
    const auto it = m_checks.constFind(watched);
    if (it == m_checks.constEnd()) return false;
    // A dialog or pick list taking the focus, or the window going, is no leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    auto* box = static_cast<QWidget*>(watched);
    const QWidget* next = QApplication::focusWidget();
    if (!m_window->isVisible() || !next || next->window() != box->window()) return false;
    if (IsLeavingButton(next)) return false;  // Close and Cancel always leave
    const bool empty = checkedBoxText(box).trimmed().isEmpty();
    if (empty && m_emptiedByRefusal.contains(watched)) return false;
    m_emptiedByRefusal.remove(watched);
    // A number box's own rule speaks first; the window's check meets only what it leaves.
    const std::function<bool()>& check = it.value();
    if (!runCheck([box, &check] { return NumberBoxLeft(box) && check(); })) {
        if (checkedBoxText(box).trimmed().isEmpty()) m_emptiedByRefusal.insert(watched);
        m_running = true;
        box->setFocus(Qt::OtherFocusReason);
        m_running = false;
    }
    return false;
}

bool FocusLeaveChecks::checkFocusedBox() {
    if (m_suspended || m_running) return true;
    QWidget* box = QApplication::focusWidget();
    const auto it = box ? m_checks.constFind(box) : m_checks.constEnd();
    if (it == m_checks.constEnd() || !m_window->isAncestorOf(box)) return true;
    m_emptiedByRefusal.remove(box);
    const std::function<bool()>& check = it.value();
    if (runCheck([box, &check] { return NumberBoxLeft(box) && check(); })) return true;
    m_running = true;
    box->setFocus(Qt::OtherFocusReason);
    m_running = false;
    return false;
}

bool FocusLeaveChecks::runCheck(const std::function<bool()>& check) {
    m_running = true;
    bool ok = true;
    try {
        ok = check();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    m_running = false;
    return ok;
}

void FocusLeaveChecks::find(QWidget* codeBox, bool raiseFindRequest) {
    if (raiseFindRequest) gSearchRequested = true;
    m_running = true;
    codeBox->setFocus(Qt::OtherFocusReason);
    m_running = false;
    const auto it = m_checks.constFind(codeBox);
    if (it == m_checks.constEnd()) {
        SendTab(codeBox);
        return;
    }
    // The check runs here rather than from the focus events, which a window that is not
    // active (a pick list has just closed over it) does not receive.
    const bool ok = runCheck(it.value());
    m_running = true;
    if (ok) SendTab(codeBox);
    else codeBox->setFocus(Qt::OtherFocusReason);
    m_running = false;
}

}  // namespace ar
