/*
 * Builds the read-only patient panel and turns an Enter key code into a Tab press. The panel's
 * widgets hang from the parent passed in, and the returned struct merely points at them, so it
 * must not be used after that parent is gone.
 */
#include "deductions/DeductionWindowKit.h"

#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace ar {

HandOverPanel NewHandOverPanel(QWidget* parent) {
    HandOverPanel p;
    p.panel = new QWidget(parent);
    p.panel->setObjectName(QStringLiteral("fraHandOver"));
    auto* layout = new QHBoxLayout(p.panel);
    p.fraAdmissionInfo = new QGroupBox(QStringLiteral("Admission Info"), p.panel);
    p.fraAdmissionInfo->setObjectName(QStringLiteral("fraAdmissionInfo"));
    auto* admission = new QGridLayout(p.fraAdmissionInfo);
    p.txtIDNum = NewDisabledLineEdit(p.fraAdmissionInfo, QStringLiteral("txtIDNum"));
    p.txtRoom = NewDisabledLineEdit(p.fraAdmissionInfo, QStringLiteral("txtRoom"));
    p.txtHospNum = NewDisabledLineEdit(p.fraAdmissionInfo, QStringLiteral("txtHospNum"));
    // The lists are filled by appending, so each box has to be added before it is reached by
    // index, as txtAccount[0] is a few lines below.
    p.txtAccount << NewDisabledLineEdit(p.fraAdmissionInfo, QStringLiteral("txtAccount_0"));
    AddLabelledField(admission, 0, 0, QStringLiteral("Adm. #"), p.txtIDNum);
    AddLabelledField(admission, 1, 0, QStringLiteral("Room #"), p.txtRoom);
    AddLabelledField(admission, 2, 0, QStringLiteral("Hosp. #"), p.txtHospNum);
    AddLabelledField(admission, 3, 0, QStringLiteral("Account #"), p.txtAccount[0]);
    p.fraPatientName = new QGroupBox(QStringLiteral("Patient's Name"), p.panel);
    p.fraPatientName->setObjectName(QStringLiteral("fraPatientName"));
    auto* names = new QGridLayout(p.fraPatientName);
    const char* const labels[] = {"Last Name", "First Name", "Middle Name"};
    // The index ties together the object name, the label and the row: 1 gives txtPatientName_1,
    // "First Name", second row.
    for (int i = 0; i < 3; ++i) {
        p.txtPatientName << NewDisabledLineEdit(p.fraPatientName, QStringLiteral("txtPatientName_%1").arg(i));
        AddLabelledField(names, i, 0, QString::fromLatin1(labels[i]), p.txtPatientName[i]);
    }
    layout->addWidget(p.fraAdmissionInfo);
    layout->addWidget(p.fraPatientName);
    // An explicit hide keeps the panel hidden when its parent is shown later; without it the panel
    // would appear along with the other child widgets.
    p.panel->hide();
    return p;
}

// The key code is changed through the reference: zero tells the caller that the key is used up.
// Other keys pass through untouched, and Enter is used up even when no control has the focus.
void EnterToTab(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    if (QWidget* focus = QApplication::focusWidget()) SendTab(focus);
}

}  // namespace ar
