#include "AccountWindowKit.h"

#include "AccountCommands2.h"
#include "platform/db/FailedSave.h"
#include "platform/components/PatientRecord.h"
#include "platform/components/clsBilling.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"
#include "shell/modStartup.h"

#include <QBoxLayout>
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

namespace ar {

QLineEdit* NewLineEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    LimitBoxLength(edit, maxLength);
    return edit;
}

QLineEdit* NewDisabledLineEdit(QWidget* parent, const QString& name) {
    QLineEdit* edit = NewLineEdit(parent, name);
    edit->setEnabled(false);
    return edit;
}

QLineEdit* NewLookUpResultBox(QWidget* parent, const QString& name) {
    QLineEdit* edit = NewLineEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QLineEdit* NewDisplayOnlyBox(QWidget* parent, const QString& name) {
    QLineEdit* edit = NewLookUpResultBox(parent, name);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
    return edit;
}

MaskedDateEdit* NewMaskedDateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskedDateEdit(parent);
    edit->setObjectName(name);
    return edit;
}

void LimitToMasterFile(QLineEdit* box, const char* column) {
    LimitToColumn(box, QStringLiteral("Patient_Data..tbMaster"), QString::fromLatin1(column));
}

void AddLabelledField(QGridLayout* grid, int row, int column, const QString& label, QWidget* field, int span) {
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(field, row, column + 1, 1, span);
}

QLabel* NewTitleLabel(const QString& text, QWidget* window) {
    auto* title = new QLabel(text, window);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    return title;
}

QLabel* NewHeadingLabel(const QString& text) {
    auto* heading = new QLabel(text);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    return heading;
}

QList<QPushButton*> AddButtonRow(QBoxLayout* row, QWidget* parent, const QString& namePrefix, const QStringList& captions) {
    QList<QPushButton*> buttons;
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i], parent);
        b->setObjectName(namePrefix + QStringLiteral("_%1").arg(i));
        buttons << b;
        row->addWidget(b);
    }
    return buttons;
}

QPushButton* NewFindButton(const QString& name) {
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    button->setMaximumWidth(28);
    return button;
}

void SendTab(QWidget* target) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(target, &tab);
}

void RequestFind(QWidget* codeBox) {
    gSearchRequested = true;
    codeBox->setFocus(Qt::OtherFocusReason);
    SendTab(codeBox);
}

QDate ServerToday() { return vb::IsDate(gCurDate) ? vb::CDate(gCurDate).date() : vb::Date(); }

bool CompanyCodeLeft(QLineEdit* codeBox, QLineEdit* nameBox) {
    const QString code = codeBox->text();
    const QString trimmed = vb::Trim(code);
    bool ok = true;
    if (code.size() > 4 && vb::IsNumeric(vb::Left(code, 6))) {
        // A number of five or more digits is an account that needs no look-up.
    } else if (!trimmed.isEmpty() || gSearchRequested) {
        if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
        if (gBilling->clsSearch->SearchCompany(trimmed)) {
            codeBox->setText(gBilling->clsSearch->CompanyCode);
            if (nameBox) nameBox->setText(gBilling->clsSearch->CompanyName);
        } else {
            codeBox->clear();
            if (nameBox) nameBox->clear();
            ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
            ok = false;
        }
    } else if (nameBox) {
        nameBox->clear();
    }
    gSearchRequested = false;
    return ok;
}

bool FirstShowing(const QShowEvent* event, bool& loaded) {
    if (loaded || event->spontaneous()) return false;
    loaded = true;
    return true;
}

void LoadWithChecksSuspended(FocusLeaveChecks* checks, const std::function<void()>& load) {
    checks->setSuspended(true);
    try {
        load();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    checks->setSuspended(false);
}

bool ExecuteInTransaction(const QString& sql, QString* failure) { return ExecuteInTransaction(QStringList{sql}, failure); }

bool ExecuteInTransaction(const QStringList& statements, QString* failure) {
    ConnectionPtr db = SQLConnection();
    try {
        db->BeginTrans();
        for (const QString& sql : statements) db->Execute(sql);
        db->CommitTrans();
    } catch (const std::exception& e) {
        RollbackFailedSave(*db);
        if (failure) *failure = ErrorDescription(e);
        return false;
    }
    return true;
}

void SaveAwareLeaveChecks::eventSeen(QObject* watched, QEvent* event, const QWidget* saveButton, const QWidget* cancelButton) {
    if (event->type() != QEvent::FocusOut || m_checking) return;
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (!box || box->isReadOnly() || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    QWidget* next = QApplication::focusWidget();
    if (next == cancelButton) return;  // Cancel checks nothing.
    if (next == saveButton) {
        m_leftForSave = box;  // Save checks it before anything else
        return;
    }
    m_checking = true;
    const bool ok = run(box);
    // Still checking while the focus goes back, so that the box it leaves on the way is
    // not checked in turn.
    if (!ok) box->setFocus(Qt::OtherFocusReason);
    m_checking = false;
}

bool SaveAwareLeaveChecks::checkBoxLeftForSave() {
    QWidget* pending = m_leftForSave;
    if (!pending) return true;
    m_leftForSave = nullptr;
    if (run(pending)) return true;
    pending->setFocus(Qt::OtherFocusReason);
    return false;
}

bool SaveAwareLeaveChecks::run(QWidget* box) {
    bool ok = false;
    try {
        ok = NumberBoxLeft(box) && m_check(box);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    return ok;
}

void ShowPatientBoxes(const clsPatientMaster& patient, bool withName, const PatientBoxes& boxes) {
    if (withName) {
        boxes.hospNum->setText(patient.HospitalNumber);
        boxes.names[0]->setText(patient.LastName.trimmed());
        boxes.names[1]->setText(patient.FirstName.trimmed());
        boxes.names[2]->setText(patient.MiddleName.trimmed());
    }
    boxes.address[0]->setText(patient.Address.Housestreet.trimmed());
    boxes.address[1]->setText(patient.Address.Barangay.trimmed());
    boxes.address[3]->setText(patient.Address.Town.trimmed() + ", " + patient.Address.Province);
    boxes.zipCode->setText(patient.Address.ZipCode);
}

}  // namespace ar
