#include "ComponentPickList.h"
#include "platform/ui/LeavingButton.h"

#include "platform/ui/TextWidths.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Format.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ar {

ComponentPickList::ComponentPickList(const QString& name, const QString& caption, const QStringList& headings,
                                     const QStringList& fields, Loader loader)
    : m_loader(std::move(loader)), m_fields(fields) {
    // Esc leaves the list without a choice, as its Cancel does.
    SetEscLeaves(this, EscLeaves::ByLeavingButton);
    setObjectName(name);
    setWindowTitle(caption);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    grdList = new QTableWidget(0, int(fields.size()), this);
    grdList->setObjectName("grdList");
    grdList->setHorizontalHeaderLabels(headings);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->verticalHeader()->hide();
    // Each column is as wide as what it shows; the description takes whatever width is left.
    grdList->horizontalHeader()->setStretchLastSection(false);
    grdList->horizontalHeader()->setSectionResizeMode(descriptionColumn(), QHeaderView::Stretch);
    grdList->installEventFilter(this);
    txtSearch->installEventFilter(this);
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel("Search", this));
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grdList, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A list that cannot be read while typing is told; the rows listed before stay.
        try {
            load(text);
        } catch (const DbError& e) {
            ui().MsgBox(e.Description(), vbCritical);
        }
    });
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { choose(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool ComponentPickList::Run(const QString& searchText) {
    m_chosen = Recordset();
    {
        const QSignalBlocker block(txtSearch);
        txtSearch->setText(searchText);
    }
    load(searchText);
    txtSearch->setFocus();
    ui().showModal(this);
    return m_chosen.IsOpen();
}

int ComponentPickList::descriptionColumn() const { return m_fields.size() > 1 ? 1 : 0; }

void ComponentPickList::load(const QString& text) {
    Recordset rs = m_loader(text);
    m_rows = rs;
    grdList->setRowCount(0);
    const auto& rows = rs.Rows();
    grdList->setRowCount(int(rows.size()));
    // The widest text of each column, its heading included, measured as the rows are made.
    const TextWidths values(QFontMetricsF(grdList->font(), grdList));
    const TextWidths headings(QFontMetricsF(grdList->horizontalHeader()->font(), grdList->horizontalHeader()));
    QVector<double> widest(m_fields.size(), 0.0);
    for (int c = 0; c < m_fields.size(); ++c)
        if (const QTableWidgetItem* heading = grdList->horizontalHeaderItem(c)) widest[c] = headings.Advance(heading->text());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < m_fields.size(); ++c) {
            const int index = rs.FieldIndex(m_fields[c]);
            const QVariant value = index >= 0 ? rows[r].value(index) : QVariant();
            // An amount of money reads as the program shows money everywhere: two decimals,
            // thousands grouped, to the right.
            const bool money = value.metaType() == QMetaType::fromType<Currency>() && !value.isNull();
            const QString shown = !value.isValid() || value.isNull() ? QString()
                                  : money ? vb::Format(value, QStringLiteral("#,##0.00"))
                                          : value.toString().trimmed();
            auto* item = new QTableWidgetItem(shown);
            if (money) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdList->setItem(r, c, item);
            widest[c] = std::max(widest[c], values.Advance(shown));
        }
    }
    fitColumns(widest);
    if (grdList->rowCount() > 0) grdList->selectRow(0);
}

void ComponentPickList::fitColumns(const QVector<double>& widest) {
    // Room around a cell's text: the cell's margins, its grid line, a heading's sort mark.
    constexpr int kCellRoom = 20;
    QHeaderView* header = grdList->horizontalHeader();
    int total = 0;
    for (int c = 0; c < m_fields.size(); ++c) {
        const int pixels = int(std::ceil(widest[c])) + kCellRoom;
        if (c == descriptionColumn()) {
            // It stretches over the width the others leave, which is at least this.
            total += pixels;
            continue;
        }
        header->resizeSection(c, pixels);
        total += pixels;
    }
    // The list is wide enough for every column whole, within the screen; the window grows
    // with it through its layout.
    const int bar = grdList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdList);
    int needed = total + 2 * grdList->frameWidth() + bar;
    if (const QScreen* screen = grdList->screen()) needed = std::min(needed, screen->availableGeometry().width() * 9 / 10);
    if (needed > grdList->minimumWidth()) grdList->setMinimumWidth(needed);
}

void ComponentPickList::choose() {
    const int row = grdList->currentRow();
    if (row < 0 || row >= m_rows.Rows().size()) {
        // OK on an empty list (or with no row marked) is answered, never silent.
        ui().MsgBox(grdList->rowCount() == 0 ? QStringLiteral("The list holds nothing to choose. Change the search text, or Cancel.")
                                             : QStringLiteral("Please select a row from the list, or Cancel."),
                    vbInformation);
        txtSearch->setFocus();
        return;
    }
    m_chosen = Recordset(m_rows.Columns(), {m_rows.Rows()[row]});
    m_chosen.MoveFirst();
    accept();
}

bool ComponentPickList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
        if (watched == txtSearch && key == Qt::Key_Down && grdList->rowCount() > 0) {
            grdList->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Recordset FindOrPick(const ConnectionPtr& db, const ComponentLookup& lookup, const QString& text, bool mayPick) {
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && lookup.exact) {
        Recordset found = db->Execute(lookup.exact(trimmed));
        if (found.RecordCount() == 1) {
            found.MoveFirst();
            return found;
        }
    }
    if (!mayPick) return Recordset();
    ComponentPickList list(lookup.name, lookup.caption, lookup.headings, lookup.fields,
                           [db, list = lookup.list](const QString& search) { return db->Execute(list(search.trimmed())); });
    list.Run(text);
    return list.Chosen();
}

QString SqlText(const QString& text) { return "'" + EscapeQuotes(text) + "'"; }

QString BeginsWith(const QString& column, const QString& text) {
    QString pattern;
    bool escaped = false;
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_' || c == '[') {
            pattern += '\\';
            escaped = true;
        }
        pattern += c;
    }
    QString sql = column + " Like '" + EscapeQuotes(pattern) + "%'";
    if (escaped) sql += " ESCAPE '\\'";
    return sql;
}

ConnectionPtr OpenComponentConnection(const ConnectionPtr& connection) {
    if (!connection) throw DbError("Operation is not allowed when the object is closed.");
    return connection;
}

}  // namespace ar
