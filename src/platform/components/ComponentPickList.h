#pragma once
// The pick list of the outside components' look-ups (the billing and code look-up
// components): a search box that narrows the list as it is typed in, the list of the
// entries found, OK and Cancel. Enter or a double-click on a row chooses it; Esc and the
// close box leave without a choice. It is shown modally through the Ui service, so a
// test scripts it by its object name.
//
// FindOrPick is the one way every look-up of the components works: a text that names an
// entry exactly is taken without a window; any other text opens the pick list on it.
#include "platform/db/Connection.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class ComponentPickList : public QDialog {
    Q_OBJECT

public:
    // The rows of a search text.
    using Loader = std::function<Recordset(const QString& text)>;

    // `fields` are the result columns listed, in order, under `headings`; the first is the
    // entry's code.
    ComponentPickList(const QString& name, const QString& caption, const QStringList& headings,
                      const QStringList& fields, Loader loader);

    // Lists the rows of `searchText` and shows the list modally; true when a row was
    // chosen. A failing first list reaches the caller and nothing is shown.
    bool Run(const QString& searchText);

    // The chosen row, as a recordset standing on it; closed when nothing was chosen.
    const Recordset& Chosen() const { return m_chosen; }

    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(const QString& text);
    void choose();
    // The column of the entries' descriptions: the one after the code.
    int descriptionColumn() const;
    // Each column as wide as its widest text (`widest`, in pixels, headings included), and
    // the list as wide as they all need.
    void fitColumns(const QVector<double>& widest);

    Loader m_loader;
    QStringList m_fields;
    Recordset m_rows;
    Recordset m_chosen;
};

// What one look-up reads: the statement of the entries that a text names exactly, and the
// statement of the list of a search text.
struct ComponentLookup {
    QString name;         // the pick list's object name
    QString caption;
    QStringList headings;
    QStringList fields;   // listed in this order; the first is the code
    std::function<QString(const QString& text)> exact;
    std::function<QString(const QString& text)> list;
};

// The entry that the trimmed text names exactly when there is one such entry; otherwise,
// when `mayPick`, the entry the user chooses from the pick list opened on the text. The
// answer stands on the entry's row, or is closed when there is none. A failing statement
// reaches the caller.
Recordset FindOrPick(const ConnectionPtr& db, const ComponentLookup& lookup, const QString& text, bool mayPick = true);

// The text as a quoted literal of SQL text, its apostrophes doubled.
QString SqlText(const QString& text);

// "<column> Like '<text>%'": the entries whose column begins with the text, taken as it
// is (apostrophes doubled, pattern characters standing for themselves).
QString BeginsWith(const QString& column, const QString& text);

// The connection a component works on, or the provider's error for a closed one.
ConnectionPtr OpenComponentConnection(const ConnectionPtr& connection);

}  // namespace ar
