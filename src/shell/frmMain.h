#pragma once
#include <functional>
#include <QStringList>
// The main window: the multiple-document frame of the whole program, with the menus of
// every subsystem, the toolbar and the status bar. It exists once; the run ends with it.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

namespace ar {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The one main window, created on first use.
    static frmMain& instance();
    // The main window when it exists, else null.
    static frmMain* existing();
    ~frmMain() override;

    // A menu item by its name (objectName); for the items of an indexed family
    // (mnuAgingDetailed, mnuFiscal, mnuPFPatientLedger) by name and index. Null when none.
    QAction* menuItem(const QString& name) const;
    QAction* menuItem(const QString& name, int index) const;
    // A toolbar button by its number (1 to 18, separators counted) or by its key; null when none.
    QAction* toolbarButton(int number) const;
    QAction* toolbarButton(const QString& key) const;
    // Runs `handler` when the menu item (and the toolbar button of `toolbarKey`, if any) is
    // chosen; a failure it does not handle itself is shown in a message box.
    void wireCommand(const QString& menuName, std::function<void()> handler, const QString& toolbarKey = QString());
    // Commands whose windows live in folders built on the shell register here before the
    // main window is made; it wires each to its menu item (if named) and toolbar entries.
    static void RegisterCommand(const QString& menuName, std::function<void()> handler, const QStringList& toolbarKeys = {});
    // The same for one item of an indexed family of menu items (mnuPFPatientLedger(1)).
    static void RegisterCommand(const QString& menuName, int index, std::function<void()> handler);
    void wireCommand(const QString& menuName, int index, std::function<void()> handler);
    // Every toolbar button (or entry of a button's drop-down) that runs the same command as a
    // menu item takes that item's state: enabled only while the item and every menu above it
    // are, so a right that takes a command from the menus takes it from the toolbar too.
    void FollowMenuRights();
    // A panel of the status bar, 1 to 3: the user and server line, the date, the time.
    QLabel* statusPanel(int number) const;
    // The line of the first panel: "User: <name>           SERVER NAME: <server>".
    static QString userServerLine(const QString& employeeName, const QString& serverName);
    // The line as the first panel shows it in `width` pixels: whole when it fits; else the
    // server's name (a data folder's whole path) with its middle left out ("…"), so that both
    // its start and its folder's own name show. Hovering over the panel shows the whole line.
    static QString shownUserServerLine(const QFontMetrics& metrics, const QString& line, int width);
    // The docked patient search window belongs to the look-ups, which build on this window:
    // they register what the load does to dock it and what each activation does with it.
    static void SetPatientSearchDock(std::function<void()> dock, std::function<void()> activate);
    // File > "Printer Setup": the printer dialog of the program's printer, every failure ignored.
    static void mnuPrinterSetup_Click();
    // Lays the aging report window out for the summary of accounts (creating it first when
    // needed). The window belongs to a folder built after the shell, which registers what
    // the layout does; without a registration nothing happens.
    void InitializefrmAging();
    static void SetAgingLayout(std::function<void()> layout);

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* sbStatusBar = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmMain();
    void buildMenus();
    void buildToolbar();
    void wireCommands();
    void buildStatusBar();
    void applySiteVariants();
    void updateClock();

    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    static QString itemKey(const QString& name, int index);

    QMdiArea* m_mdiArea = nullptr;
    QHash<QString, QAction*> m_menuItems;  // by itemKey
    QVector<QAction*> m_toolbarButtons;    // button k is element k - 1
    QList<std::pair<QString, QString>> m_menuTwins;  // toolbar key, menu item running the same command
    QLabel* m_panels[3] = {};
    QTimer* m_clock = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_rightsFailed = false;
    // The user whose rights the menus show, as last read in full; empty when none were.
    QString m_rightsOf;
};

}  // namespace ar
