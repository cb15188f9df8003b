#include "LookupGridWindow.h"
#include "shell/GridColumns.h"

#include "RecordsetModel.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Text.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ar {

LookupGridWindow::LookupGridWindow(const QString& name) {
    setObjectName(name);
    // A sizable border with minimise and close boxes, no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    resize(TwipsToPixels(5340), TwipsToPixels(5580));

    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout();
    Label1 = new QLabel(QStringLiteral("Search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch = new QPushButton(this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    search->addWidget(Label1);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    layout->addLayout(search);

    grdLookup = new QTableView(this);
    grdLookup->setObjectName(QStringLiteral("grdLookup"));
    m_model = new RecordsetModel(this);
    grdLookup->setModel(m_model);
    grdLookup->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLookup->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLookup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLookup->verticalHeader()->setDefaultSectionSize(grdLookup->fontMetrics().height() + 6);
    layout->addWidget(grdLookup, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdOptions[1] = new QPushButton(QStringLiteral("&Select"), this);
    cmdOptions[0] = new QPushButton(QStringLiteral("&Cancel"), this);
    for (int i = 1; i >= 0; --i) {
        cmdOptions[i]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        cmdOptions[i]->setProperty("Index", i);
        buttons->addWidget(cmdOptions[i]);
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    layout->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });

    SetList(grdLookup);
    InstallKeyPreview();
    KeyRules upperCase;
    upperCase.upperCase = true;
    InstallKeyFilter(txtSearch, upperCase);
}

void LookupGridWindow::Form_Load() {
    blnExactMatch = false;
    gLookupResult = QString();
    setWindowTitle(Caption());
    txtSearch->setText(m_searchString);
    LoadLookupList(m_searchString);
    m_loadedOnce = true;
}

void LookupGridWindow::Form_Activate() {
    if (m_loadedOnce) txtSearch->setFocus();
}

void LookupGridWindow::ResetControls() {
    txtSearch->clear();
    m_model->Clear();
    m_result = Recordset();
    grdLookup->setEnabled(true);
    cmdOptions[1]->setEnabled(true);
    setWindowTitle(QString());
    m_loadedOnce = false;
}

void LookupGridWindow::HeadColumn(const QString& field, const QString& heading) { m_model->SetColumnHeading(field, heading); }

bool LookupGridWindow::LoadLookupList(const QString& t) {
    try {
        const QString sql = SearchStatement(t);
        // An unknown look-up type has no statement, which fails as an empty command does.
        if (sql.isEmpty()) throw DbError(QStringLiteral("Command text was not set for the command object."));
        m_result = Recordset();
        m_result = SQLConnection()->Execute(sql);
    } catch (const DbError& e) {
        ui().MsgBox(e.Description());
        return false;
    }

    const bool found = !m_result.Eof();
    if (!found) {
        grdLookup->setEnabled(false);
        cmdOptions[1]->setEnabled(false);
    } else {
        if (TakesSingleRow() && m_result.RecordCount() == 1) {
            blnExactMatch = true;
            m_searchString = m_result.Text(QStringLiteral("Code"));
        }
        grdLookup->setEnabled(true);
        cmdOptions[1]->setEnabled(true);
    }
    m_model->SetRecordset(m_result);
    grdLookup->setColumnWidth(0, ColumnPixels(grdLookup, 4200));
    FitColumnsToContent(grdLookup);
    if (found) grdLookup->setCurrentIndex(m_model->index(0, 0));
    return found;
}

void LookupGridWindow::cmdSearch_Click() {
    if (LoadLookupList(txtSearch->text())) grdLookup->setFocus();
    else txtSearch->setFocus();
}

void LookupGridWindow::cmdOptions_Click(int Index) {
    if (Index == 1) {
        const QModelIndex current = grdLookup->currentIndex();
        // Without a row (only after a failed first search) there is nothing to take.
        if (!current.isValid() || !cmdOptions[1]->isEnabled()) return;
        grdLookup->setCurrentIndex(m_model->index(current.row(), ResultColumn()));
        gLookupResult = m_model->Text(current.row(), ResultColumn());
    }
    Unload();
}

bool LookupGridWindow::PreviewKey(QObject* target, QKeyEvent* key) {
    const int code = key->key();
    if (target == txtSearch) {
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            cmdSearch_Click();
            return true;
        }
        if (code == Qt::Key_Down) {
            if (grdLookup->isEnabled()) grdLookup->setFocus();
            return true;
        }
    } else if (target == grdLookup) {
        if (code == Qt::Key_Backspace) {
            const QString text = txtSearch->text();
            const int n = vb::Len(vb::Trim(text));
            if (n > 0) txtSearch->setText(vb::Left(text, n - 1));
            return true;
        }
        if (code >= Qt::Key_A && code <= Qt::Key_Z && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            txtSearch->setFocus();
            txtSearch->setText(QString(QChar('A' + (code - Qt::Key_A))));
            txtSearch->setCursorPosition(1);
            return true;
        }
    }
    return PickerWindow::PreviewKey(target, key);
}

bool LookupGridWindow::eventFilter(QObject* watched, QEvent* e) {
    // The button that Enter presses follows the focus: Search in the box, Select in the grid.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        const bool in = e->type() == QEvent::FocusIn;
        if (watched == txtSearch) cmdSearch->setDefault(in);
        else if (watched == grdLookup) cmdOptions[1]->setDefault(in);
    }
    return PickerWindow::eventFilter(watched, e);
}

}  // namespace ar
