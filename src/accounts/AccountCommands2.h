#pragma once
// The main-window commands that open the patient's master-file windows and the account
// side files (profile, zoning, credit investigation, emergency-room findings, the
// receivable office's information), and the check-on-leaving helper those windows share.
#include <QHash>
#include <QSet>
#include <QObject>
#include <functional>
#include <initializer_list>

class QWidget;

namespace ar {

// File > Masterfile > New: the profile window for a new patient.
void mnuCompanyProfileNew_Click();
// The same window for a new patient, as the main window's routine no command calls.
void OpenNewPatientProfile();
// File > Masterfile > Edit: the profile window for the patient selected in the patient
// search window; nothing opens without a selection.
void mnuCompanyProfileSelect_Click();
// Toolbar "Zoning": the zoning entry of the selected patient, shown without waiting. Run
// again while it is open, it loads the newly selected account.
void Zoning_Click();
// Toolbar "CIFile": the credit investigation of the selected in-patient admission.
void CIFile_Click();
// Toolbar "ER": the emergency-room findings of the selected out-patient visit.
void ER_Click();
// Maintenance > Build File > AR Info: the receivable office's signatory.
void mnuARInfo_Click();

// Runs a box's check when the focus leaves it for another control of the same window, as
// a LostFocus handler did; a check that answers false puts the focus back into the box.
// Nothing runs while a dialog of the program takes the focus, while another check runs
// (the focus it moves back is no leaving), or while the checks are suspended (the window
// loading or closing). A check that fails shows the failure's text and lets the focus go.
// Nothing runs when the focus goes to Close, Cancel or Exit, nor when a box that a refusal
// emptied is left again empty: a refusal never traps the clerk.
class FocusLeaveChecks : public QObject {
public:
    explicit FocusLeaveChecks(QWidget* window);

    void add(QWidget* box, std::function<bool()> check);
    // One check shared by a pair of boxes (a code and its description).
    void add(std::initializer_list<QWidget*> boxes, const std::function<bool()>& check);

    // A find button beside a code box: raises the program-wide find request when asked,
    // puts the focus into the box and leaves it as a Tab key would, so that its check runs
    // (also while a pick list just closed still holds the activation).
    void find(QWidget* codeBox, bool raiseFindRequest);

    void setSuspended(bool suspended) { m_suspended = suspended; }

    // Before a save reached without leaving the box that holds the focus (a shortcut such as
    // Alt+O): that box's check runs now, as leaving it would run it, so that the save takes
    // what its text says and not the figures its last check left. False when the check
    // refused; the box keeps the focus then. True for a box without a check.
    bool checkFocusedBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool runCheck(const std::function<bool()>& check);

    QWidget* m_window;
    QHash<QObject*, std::function<bool()>> m_checks;
    // The boxes that their check's refusal left empty: leaving one again still empty runs no
    // check, so that the refusal is said once and the box may stay empty. A refused value
    // kept in its box is checked again each time it is left.
    QSet<QObject*> m_emptiedByRefusal;
    bool m_running = false;
    bool m_suspended = false;
};

}  // namespace ar
