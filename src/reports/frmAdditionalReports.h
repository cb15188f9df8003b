#pragma once
// A window that is a menu bar only: its one menu "Reports" gathers further report commands,
// each of which prepares a report option window and shows it modally. Which items show
// depends on the site, decided afresh at each showing.
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace ar {

class frmAdditionalReports : public QMainWindow {
    Q_OBJECT
public:
    static frmAdditionalReports& instance();
    static frmAdditionalReports* existing();

    // A menu item (or the item of a submenu) by its name; null when none.
    QAction* item(const QString& name) const;
    // Chooses the item as the user would.
    void choose(const QString& name);
    // The site's load rules.
    void Form_Load();

    // Items whose windows live in folders linked after this one (the receivables-by-period
    // window) get their command from there.
    static void RegisterCommand(const QString& itemName, std::function<void()> command);

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmAdditionalReports();
    QMenu* submenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* action(QMenu* parent, const QString& name, const QString& caption);
};

// Reports > "Additional Reports": the window, without waiting.
void OpenAdditionalReports();

}  // namespace ar
