#pragma once
#include "../Connection.h"
#include "Script.h"
#include "StatementCache.h"
#include "Translator.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

class QCryptographicHash;
struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace ar::tsql {
struct Session;
}

namespace ar {

// The embedded stand-in for the database server: one SQLite database per server
// database, attached under its name, T-SQL translated on the way in, and stored
// procedures run from their scripts.
class EmbeddedServer : public Connection, public tsql::Catalog {
public:
    // The databases of the server, in the order they are attached.
    static const QStringList& databaseNames();
    // A database's schema files among the program's resources, in the order they are applied.
    static QStringList schemaFiles(const QString& db);

    // folder ":memory:" for a fresh in-memory server; `demo` loads the demo rows into a
    // server that is new.
    EmbeddedServer(const QString& folder, const QString& connectionString, bool demo);
    ~EmbeddedServer() override;
    // An in-memory server with its databases and nothing in them, knowing no procedure: it
    // holds only what it is given (through ApplySchema and DefineRoutine), as a new SQL
    // Server does that is given the program's deployment script.
    static std::shared_ptr<EmbeddedServer> Bare();

    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    int TransactionLevel() const override { return m_tranLevel; }
    QString ServerName() const override;
    bool IsEmbedded() const override { return true; }

    // Adds or replaces a procedure or function from its script text (tests, tools).
    void DefineRoutine(const QString& db, const QString& scriptText);
    // Applies statements as the schema files' are (tables, indexes, views, triggers, rows) in `db`.
    void ApplySchema(const QString& db, const QString& schemaText);
    // Runs a script of statements (schema or rows) with `db` as the default database.
    void RunScript(const QString& db, const QString& scriptText);
    // The translated text of one statement, as it would run (tests, diagnostics).
    QString Translate(const QString& sql);
    sqlite3* Handle() const { return m_db; }
    // The statements the server runs itself for each row a statement writes to `table` of `db`
    // (of any database when empty): its triggers' rules that run row by row, each row's values
    // its parameters (tests, diagnostics).
    QStringList RowStatements(const QString& db, const QString& table) const;
    bool IsNew() const { return m_isNew; }

    // How long, in all, a clerk's action waits for another copy's save (or a long read that
    // holds up the commit) before it is refused as locked: longer than any save of the program
    // takes, short enough that a clerk at a frozen window is told in a sentence before taking
    // it for a hang. Only the waiting counts, never the work between the waits: a long save or
    // report is never refused for its own work. With no clerk action (see ClerkAction), the
    // bound is each call's, or each save's over all its calls.
    static constexpr int kLockWaitMs = 10000;
    // Tests shorten the wait; the connection's own wait still runs.
    void SetLockWait(int ms) { m_lockWaitMs = ms; }

    // Catalog
    bool isDatabase(const QString& name) const override;
    tsql::ColumnClass columnClass(const QString& db, const QString& table, const QString& column) const override;
    QStringList columns(const QString& db, const QString& table) const override;
    tsql::ColumnClass columnClassAnywhere(const QString& column) const override;
    QString columnType(const QString& db, const QString& table, const QString& column) const override;
    QString columnTypeAnywhere(const QString& column) const override;
    QString functionType(const QString& qualifiedName) const override;
    bool inlineFunction(const QString& qualifiedName, QString& body, QStringList& params, QStringList& types) const override;
    bool isTemporaryView(const QString& db, const QString& name) const override;
    bool isIdentity(const QString& db, const QString& table, const QString& column) const override;

    struct Arg {
        QString name;      // "@x" when passed by name
        QVariant value;
        bool output = false;
        QString callerVar; // variable of the caller that receives an output value
        bool useDefault = false;
        QString literal;   // a number as written, for a text parameter
    };

protected:
    Recordset executeText(const QString& sql) override;
    Recordset executeProcedure(const QString& name, QList<Parameter>& parameters) override;
    int serverTransactionCount() override { return m_tranLevel; }
    void rollbackServerTransactions() override;

private:
    struct Frame;
    enum class Flow { Normal, Break, Continue, Return };
    struct TableInfo {
        QStringList columns;
        QHash<QString, tsql::ColumnClass> classes;  // lower-case column name
        QHash<QString, QString> types;              // lower-case column name -> T-SQL type
        bool exists = false;
        int shapeId = 0;  // the same number for every table of the same columns and types
        QString identity;  // lower-case name of its IDENTITY column; empty when none
    };
    QString identityColumn(const QString& schema, const QString& table, const TableInfo& info) const;
    static int shapeIdOf(const TableInfo& info);
    // Gives the statement the translation made for the shapes of the work tables it names.
    void followWorkTables(const tsql::Node& n, const tsql::Tokens& t);
    // A #table dropped takes its columns' declared lengths with it.
    void forgetDeclaredLengths(const QString& table);
    void noteDeclaredLength(const QString& table, const QString& column, int chars, bool wide);

    struct BareTag {};
    EmbeddedServer(BareTag);
    bool m_bare = false;
    void open(bool demo);
    void close();
    // Every file carries the mark of the schema this build translates for it (reads only).
    bool schemaCurrent();
    // Under the write lock: applies the schema to each file whose mark differs and marks it.
    void bringUpToDate(bool demo);
    // Each database file's stored schema mark (0: none).
    QHash<QString, qint32> storedMarks() const;
    // The mark a database file carries when it holds the schema last learned.
    qint32 schemaMark(const QString& db) const;
    // The databases whose stored mark differs from the one last learned.
    QStringList staleFiles(const QHash<QString, qint32>& stored) const;
    bool holdsTables(const QString& db) const;
    // The first database whose file holds tables and none of this program's: another
    // program's file in its place. Empty when none.
    QString foreignFile() const;
    // The tables the schema makes in each database (lower case), read once.
    static const QHash<QString, QSet<QString>>& schemaTables();
    // The first database whose file is empty (no byte at all) while another file holds
    // tables: a file emptied or cut to nothing, never part of a new folder. Empty when none.
    QString emptyFileBesideData() const;
    void loadSchema(const QSet<QString>& apply);
    void loadSchemaText(const QString& db, const QString& text, bool apply, QCryptographicHash& mark);
    void loadDemo();
    // The kinds of a folder's lines set by the rule (see DataFolder.cpp): the sets of what the
    // rule reads gathered and each one's kind worked out, then each line given its set's.
    void gatherLineKindSets();
    QString lineKindOfSet(const QString& line) const;
    void setLineKinds(const QStringList& written);
    void dropLineKindSets();
    // Brings the rows of a data folder made by an older build to the stored forms of
    // this one (the version is kept in each database file); refuses a newer folder. A
    // rewritten table named in `alsoSet` ("db.table", lower case) is given that assignment
    // too in the same writes; answers the tables it was given to.
    QStringList upgradeStorage(const QHash<QString, QString>& alsoSet = {});
    // A database file's storage version; refuses a file of a newer build.
    int storageVersion(const QString& db) const;
    // Some database file's rows are in an older build's stored forms.
    bool storageBehind() const;
    void indexRoutines();
    void execRaw(const QString& sql);
    void invalidateCatalog();
    void invalidateTemporaryCatalog();
    const TableInfo& tableInfo(const QString& db, const QString& table) const;

    std::shared_ptr<tsql::Routine> routine(const QString& qualifiedName, QString* shownName = nullptr);
    Recordset callRoutine(const QString& name, std::vector<Arg>& args, Frame* caller, QVariant* returnValue, int depth);
    QStringList temporaryTables();
    // Drops the temporary tables named with `prefix` ("#" every #table, "#@" the table
    // variables) made since `before` was read.
    void dropTemporaryTablesSince(const QStringList& before, const QString& prefix = QStringLiteral("#"));
    std::vector<Arg> parseCallArgs(const tsql::Tokens& t, int b, int e, Frame& frame);
    Recordset runCall(const tsql::Tokens& t, int b, int e, Frame& frame);

    Flow runNodes(const std::vector<std::unique_ptr<tsql::Node>>& nodes, const tsql::Tokens& t, Frame& f);
    Flow runNode(const tsql::Node& n, const tsql::Tokens& t, Frame& f);
    // Runs one translated statement; answers the rows when it has columns. A write of a table
    // with triggers runs their bodies once after it (see Triggers.cpp).
    bool runSql(const QString& sql, Frame& f, Recordset* rows, const QVector<QVariant>* literals = nullptr,
                const tsql::ResultShape* shape = nullptr);
    bool runStatement(const QString& sql, Frame& f, Recordset* rows, const QVector<QVariant>* literals, const tsql::ResultShape* shape);

    // A T-SQL trigger: SQLite's row triggers of the connection gather the rows a statement
    // writes into two tables of its own (the body's `inserted` and `deleted`), and the body
    // runs once after the statement, as the server runs it, whatever number of rows it wrote.
    struct Trigger {
        int id = 0;
        QString name, db, table;  // table and database as the server names them
        bool onInsert = false, onUpdate = false, onDelete = false;
        std::shared_ptr<tsql::Batch> body;  // its names `inserted` and `deleted` are the two tables
        QString inserted, deleted;           // in "temp"
        QStringList rowTriggers;             // SQLite's, in "temp"
        bool armed = false;      // the statement running writes its table: rows are gathered
        int gathered = 0;        // rows were gathered since the body last ran: 1 inserted, 2 deleted
        bool running = false;    // its body runs: its own writes do not fire it again
        bool makesTables = false;  // its body declares a table variable or makes a #table
        // The body runs row by row, each row's statements for that row (see rowForm): nothing
        // is gathered and nothing of the body as written runs after the statement.
        bool rowByRow = false;
        bool holding = false;    // a row's statements run: their writes do not fire it again
        // The row statements the server runs itself, after the statement, for each row it
        // wrote (see runRowSteps): the table has no trigger of SQLite's, and the statement no
        // statement journal of SQLite's for one. Each statement reads the row's values as its
        // parameters: ?k is the row's k-th value, `rowValues` (new or old, column) for the action.
        struct RowStep {
            QString sql;
            ::sqlite3_stmt* st = nullptr;  // prepared when first run
            // An INSERT ... SELECT that reads the table it writes is run as its SELECT (`sql`)
            // and this INSERT of each row the SELECT answers (?1 ... its columns).
            QString insertSql;
            ::sqlite3_stmt* insertSt = nullptr;
        };
        bool hooked = false;
        QByteArray hookDb, hookTable;  // as SQLite names them
        std::vector<RowStep> rowSteps[3];
        std::vector<std::pair<bool, int>> rowValues[3];
        Trigger() = default;
        Trigger(const Trigger&) = delete;
        Trigger& operator=(const Trigger&) = delete;
        ~Trigger();
        // Its body (what of it does not run row by row) runs after the statement only when a
        // row was gathered, and only the rows its guard takes are gathered (see guardedForm).
        bool guarded = false;
        QStringList writes;      // "db.table" (lower case) its row statements write
        // The CREATE TRIGGER as written, to make it again (a function it reads made again, a
        // trigger added on a table it writes).
        tsql::Tokens definition;
        bool fromSchema = false;
    };
    // Whether the body of `tr` (its statements [bodyAt, e) of `t`) gives the same result run
    // for each row as it is written, and can be run so: the row statements for
    // each action (insert, update, delete); false for any other body.
    bool rowForm(Trigger& tr, const tsql::Tokens& t, int bodyAt, int e, QStringList steps[3]);
    // Whether the IF [tailAt, e) that ends the body of `tr`, IF EXISTS (SELECT 1 FROM
    // <inserted, deleted or both> c WHERE P(c)) BEGIN ... END, gives the same result run over
    // the rows of condition G alone, and nothing when there is none: G is the conditions of P
    // that every read of `inserted` and `deleted` in it also sets, read from other tables than
    // the statement and the row statements before it (`tr.writes`) write. Answers G as
    // SQLite's conditions on a row's NEW and OLD values (`guards`; empty for a table the IF
    // does not read).
    bool guardedForm(Trigger& tr, const tsql::Tokens& t, int tailAt, int e, QString guards[2]);
    static void rowFiresCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    static void rowHoldCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    // A row the running statement writes to a table whose armed trigger runs its row
    // statements itself: the values those statements read, kept until the statement ends, one
    // after another in `m_rowValues` from `at` (each a type byte, then an integer, a real, or
    // a length and the bytes of a text or blob): a statement of a million rows keeps a few
    // tens of bytes a row.
    struct RowWritten {
        Trigger* trigger = nullptr;
        int action = 0;  // insert, update, delete
        size_t at = 0;
    };
    std::vector<RowWritten> m_rowsWritten;
    QByteArray m_rowValues;
    std::vector<Trigger*> m_hooksArmed;  // the armed triggers that run their row statements themselves
    bool m_runningRowSteps = false;      // their writes are none of a statement's rows
    static void rowWrittenCallback(void* self, ::sqlite3* db, int op, const char* dbName, const char* table, long long key1, long long key2);
    // The row statements of the rows written since `from`, in the order written; the rows are
    // forgotten. A failure ends the whole transaction, as a trigger's does on the server.
    void runRowSteps(size_t from);
    void forgetRowsWritten(size_t from);
    void watchRowsWritten();  // the connection tells the server of every row it writes
    // The trigger's row statements for each action, made to run by the server itself when its
    // table lets the values of a written row be read as they are written.
    bool hookRowSteps(Trigger& tr, const QString& schema, const QString& table, const QStringList steps[3]);
    // Makes again every trigger made row by row, or every one reading `onlyWriting` among the
    // tables it writes: what it reads or what it may write by itself changed.
    void remakeTriggers(const QString& onlyWriting = QString());
    // CREATE TRIGGER [b, e) of `db`; `fromSchema`: the program's own schema, made at every
    // opening, where a table the file does not yet hold is passed over.
    void defineTrigger(const tsql::Tokens& t, int b, int e, const QString& db, bool fromSchema, bool allowRows = true);
    // The gathering of a trigger's rows for its body, run after the statement.
    // With `guards` (a condition on NEW for `inserted`, on OLD for `deleted`; empty: that side
    // is not gathered), only the rows that meet them, by the statements `gathers` answers for
    // each action (insert, update, delete), which the caller's row triggers run.
    void armGathering(Trigger& tr, const TableInfo& info, const QString& schema, const QString& table, const QString* guards = nullptr,
                      QStringList* gathers = nullptr);
    void dropTrigger(const tsql::Tokens& t, int b, int e, Frame& f);
    void removeTrigger(int id);
    void removeTriggersOn(const QString& db, const QString& table);
    void removeAllTriggers();
    void forgetTriggersOfDropped(const tsql::Tokens& t, int b, int e, const QString& db);
    // The triggers a translated statement fires: those of the table it writes, for its action.
    std::vector<Trigger*> triggersOfWrite(const QString& sql);
    // The table a write's text names and the triggers on it: read once for a text (a statement
    // is run again and again), until a trigger is made or dropped. `keep`: the answer depends
    // on nothing else (a name without its database depends on the tables there are).
    struct WriteTriggers {
        enum Action { None, Insert, Update, Delete } action = None;
        std::vector<int> ids;
    };
    void readWriteTriggers(const QString& sql, WriteTriggers& out, bool& keep);
    QHash<QString, WriteTriggers> m_writeTriggers;
    // The tokens of the statement a call reads (see executeText).
    tsql::Tokens m_callTokens;
    bool m_callTokensInUse = false;
    void fireTriggers(const std::vector<Trigger*>& fires, Frame& f);
    void clearGathered(Trigger& tr);
    static void gatherCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    // A row inserted: a value of the table's IDENTITY column is the scope's and the session's
    // last identity; a row of a table without one gives none.
    static void insertedRowCallback(void* self, int op, const char* db, const char* table, long long rowid);
    QHash<QByteArray, bool> m_identityTables;  // "db\x1ftable" as SQLite names them -> has one
    QHash<int, std::shared_ptr<Trigger>> m_triggers;
    QHash<QString, std::vector<int>> m_triggersOn;  // "db.table" lower case -> ids, in order made
    QSet<QString> m_triggeredNames;                  // the tables' names alone, lower case
    int m_lastTriggerId = 0;
    // A statement that fires no trigger runs: a TRUNCATE TABLE, as on the server, or the
    // server's own giving of kinds to a folder's lines (setLineKinds).
    bool m_firingNone = false;
    void runSelectInto(const tsql::Node& n, const tsql::Tokens& t, int into, Frame& f);
    QVariant scalar(const QString& sql, Frame& f);
    bool selectsNotNullColumn(sqlite3_stmt* st, int c) const;
    QString translateRange(const tsql::Tokens& t, int b, int e, const Frame& f, int scopeFrom = -1) const;
    void setDateFirst(const tsql::Tokens& t, int b, int e, Frame& f);
    struct IdentityCount {
        QString db;
        QByteArray table;
        qint64 seq = 0;
    };
    static bool seedsIdentity(const tsql::Tokens& t, int b, int e);
    static bool hasIdentity(const tsql::Tokens& t, int b, int e);
    void restartIdentity(const tsql::Tokens& t, int b, int e, const Frame& f, bool made);
    std::vector<IdentityCount> identityCounts() const;
    void keepIdentityCounts(const std::vector<IdentityCount>& counts);
    void owe(const IdentityCount& count);
    QString damagedFile() const;
    static int refuseDamagedWrites(void* self, int action, const char* first, const char* second, const char* db, const char* trigger);
    [[noreturn]] void rethrowNamingDamage(DbError& e);
    void settleIdentitiesOwed();
    void writeIdentityCount(const IdentityCount& count);
    // The table's IDENTITY(seed, increment) as its definition keeps it, and the column a
    // trigger counts when the increment is not 1.
    void identitySeedOf(const QString& db, const QString& table, qint64& seed, qint64& step, QString& column) const;
    void namedIdentity(const QStringList& names, const Frame& f, QString& db, QString& table, qint64& seed, qint64& step,
                       QString& column) const;
    // Runs the INSERT [b, e) translated as `sql`; a one-row INSERT ... VALUES the table
    // refuses (a key, NOT NULL) uses up the identity value it took.
    bool runInsert(const tsql::Tokens& t, int b, int e, const QString& sql, Frame& f, Recordset* rows,
                   const QVector<QVariant>* literals = nullptr, const tsql::ResultShape* shape = nullptr);
    void useUpIdentity(const tsql::Tokens& t, int b, int e, const Frame& f);
    void tranBegin();
    void tranCommit();
    void tranRollback();

    // SQLite's wait for another copy's hold on a file, timed as the server's lock wait (and
    // for as long as another copy brings the folder up to date); the program's lock-wait
    // notice is told what the call waits for, again and again while it waits.
    static int busyHandler(void* self, int count);
    // While this copy brings the folder up to date: the notice is told so, again and again,
    // and the note that tells other copies is kept fresh.
    static int progressHandler(void* self);
    // Tells the notice what the call waits for; a call made from inside it is refused.
    void tellWait(WaitFor waitingFor) noexcept;
    // The wait told is over (the statement went on to its work, or the call returned): the
    // notice is told so.
    void endToldWait() noexcept;
    // SQLite's progress handler while no upgrade runs: ends a told wait once work goes on.
    static int watchWork(void* self);
    void watchWaits();
    // Every call of a client starts here (see its definition).
    void enterCall();
    // The pages the connection holds are let go before a save (once a call): see its definition.
    void letPagesGo();
    // Before a statement runs: one that writes the folder's files outside a transaction lets go
    // of the pages held.
    void beforeStatement(sqlite3_stmt* st, const QString& sql);
    // The note in the data folder by which a copy bringing it up to date tells the others.
    QString upgradeNotePath() const;
    // Another copy's note is there and was kept fresh lately.
    bool anotherCopyBringingUpToDate() const;
    // After bringing an existing folder up to date: the files it rewrote are given back the
    // pages they no longer use.
    void compactFiles(const QStringList& files);
    void startBringingUpToDate();
    void endBringingUpToDate() noexcept;
    void forgetStoppedUpgradeNote() const;
    struct WaitEnds {
        EmbeddedServer* server;
        ~WaitEnds() { server->endToldWait(); }
    };

    sqlite3_stmt* prepare(const QString& sql, bool& cached);
    void release(sqlite3_stmt* stmt, bool cached);
    [[noreturn]] void fail(const QString& context = QString()) const;

    static void udfCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    // SELECT @v = expr FROM ... whose expressions read the variables it assigns runs them row
    // by row: tsql_var(k) reads the k-th variable as the rows before left it, and
    // tsql_setvar(k, value) assigns it, converted to the variable's type. The variables of
    // the statement running (a function called inside it has its own).
    struct AssignedVariable {
        QString name, type;
        QVariant value;
    };
    std::vector<std::vector<AssignedVariable>> m_assigning;
    static void varCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    static void setVarCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    // COL_LENGTH('db..table', 'column'): the column's length in bytes as the schema declares it.
    static void colLengthCallback(::sqlite3_context* ctx, int argc, ::sqlite3_value** argv);
    void noteDeclaredLengths(const tsql::Tokens& t, int begin, int end, const QString& db);
    // A UNIQUE key (constraint or index) that takes one NULL only, as on the server.
    struct UniqueKey {
        QString name, table;
        QStringList columns;
    };
    std::vector<UniqueKey> noteKeys(const tsql::Tokens& t, int begin, int end);
    void keepOneNull(const QString& schema, const std::vector<UniqueKey>& keys);
    QStringList writtenColumns(const QString& schema, const QString& table) const;
    bool rebuildForComputedColumns(const QString& schema, const QString& table, const QString& createSql);
    QString duplicateKeyMessage(const QString& sqliteMessage, const QString& sql, Frame& f, const QVector<QVariant>* literals);
    void createView(const tsql::Tokens& t, int begin, int end, const QString& db, const QString& sql, bool apply);

    sqlite3* m_db = nullptr;
    // What the connection's session has set (DATEFIRST, the scope's identity value).
    tsql::Session* m_session = nullptr;
    QString m_folder;
    bool m_isNew = false;
    // The data folder's files may not be written: opened for reading only.
    bool m_readOnly = false;
    // The hash of each database's schema as this connection last translated it.
    QHash<QString, QByteArray> m_schemaHashes;
    int m_tranLevel = 0;
    // A wait has been told to the lock-wait notice and its end not yet.
    bool m_waitTold = false;
    // What the present wait is for; on the wait clock, when the notice was last told and when
    // the other copies' note was last looked at.
    WaitFor m_waitingFor = WaitFor::Nothing;
    qint64 m_toldAt = 0, m_noteLookedAt = 0;
    // With no clerk action begun: how long the present call, or the save it is part of, has
    // waited for other copies.
    qint64 m_ownWaitedMs = 0;
    // The notice is being told: the connection takes no call.
    bool m_inNotice = false;
    // This copy is bringing the folder up to date; the clock of its notices and note.
    bool m_bringingUpToDate = false;
    QElapsedTimer m_upgradeClock;
    qint64 m_noteKeptAt = 0, m_upgradeToldAt = 0;
    // Pages are read from the folder's files (not a server in memory): a save reads them afresh.
    bool m_releasePages = false;
    // The pages held were let go since the present call began.
    bool m_pagesLetGo = false;
    int m_lockWaitMs = kLockWaitMs;
    // Identity values of the folder's files that a refused save took, written with the next
    // save (see keepIdentityCounts).
    std::vector<IdentityCount> m_identitiesOwed;
    // The files (lower case) found damaged: nothing more is written into them.
    QSet<QString> m_damaged;
    // The statement that failed last only read, outside any save.
    bool m_failedReading = false;
    // The connection's own transaction (BeginTrans) was opened and not yet ended by
    // the client; the server may have rolled it back meanwhile (XACT_ABORT).
    bool m_clientTran = false;
    // SET XACT_ABORT: a failure rolls back the whole transaction. A procedure's own
    // setting lasts until it returns, as on SQL Server.
    bool m_xactAbort = false;
    QSet<QString> m_dbSet;  // lower-case
    QHash<QString, QString> m_routineSource;  // "db.name" -> script text or resource path
    QHash<QString, std::shared_ptr<tsql::Routine>> m_routines;
    tsql::StatementCache m_statements;
    QHash<QString, sqlite3_stmt*> m_stmtCache;
    QSet<sqlite3_stmt*> m_busy;
    mutable QHash<QString, TableInfo> m_tables;
    // The types of a view's computed columns (view lower case -> column lower case ->
    // T-SQL type), told from its query when it was made: SQLite keeps none for them.
    QHash<QString, QHash<QString, QString>> m_viewTypes;
    // The views ("db.view" lower case) made as the connection's temporary views: SQLite lets
    // no view of one database read another's tables, so such a view lives in "temp".
    QSet<QString> m_temporaryViews;
    // "db.table.column" (lower case) -> the declared length of a char or varchar column,
    // read from the schema at every opening: SQLite keeps texts without their length.
    QHash<QString, int> m_declaredLengths;
    // The same columns' lengths in characters, which their types carry ("varchar(3)").
    QHash<QString, int> m_declaredChars;
    // "db.table" (lower case) -> the keys of its columns in the two above.
    QHash<QString, QStringList> m_declaredColumnsOf;
    // The keys of the tables ("table:col,col" lower case): kind ("PRIMARY KEY", "UNIQUE KEY",
    // "INDEX" for a unique index), name and table, for the words of a duplicate key's refusal.
    struct KeyInfo {
        QString kind, name, table;
    };
    QHash<QString, KeyInfo> m_keys;
    mutable QHash<QString, tsql::ColumnClass> m_anywhere;
    mutable bool m_anywhereBuilt = false;
    mutable QHash<QString, QString> m_anywhereTypes;
    mutable bool m_anywhereTypesBuilt = false;
    // The temporary tables, as last read: read again only after a change of schema or a
    // rollback, so that a procedure call costs no look at them when it makes none.
    std::optional<QStringList> m_temporaryTables;
    // The #tables (lower case) made by CREATE TABLE or SELECT INTO, with the statement that
    // made each. One a procedure drops or leaves at its end is set aside, emptied and out of
    // sight, and the next one made by the same statement is that table again: making and
    // dropping tables changes the schema, after which SQLite prepares every statement that
    // reads a #table again, at every call of every procedure that has work tables.
    struct WorkTable {
        QString made;
        QList<std::pair<QString, QString>> indexes;  // name (lower case), statement: made on it since
        bool reusable = true;                         // nothing else changed on it (a unique index, a column)
    };
    QHash<QString, WorkTable> m_workTables;
    QHash<QString, WorkTable> m_setAside;
    // Both as they were when the transaction began: a rollback takes the tables back too.
    std::optional<std::pair<QHash<QString, WorkTable>, QHash<QString, WorkTable>>> m_workTablesAtBegin;
    bool reuseWorkTable(const QString& name, const QString& made);
    bool setAsideWorkTable(const QString& name);
    void noteWorkTableMade(const QString& name, const QString& made);
    void refuseSetAsideTables(const QStringList& names, const QString& made) const;
};

// What a batch, procedure or trigger body running holds: its variables and its answer.
struct EmbeddedServer::Frame {
    QHash<QString, QVariant> vars;   // "@name" lower case
    QHash<QString, QString> types;
    QString db;                      // database of the running routine or trigger
    Recordset result;
    bool hasResult = false;
    QVariant returnValue;
    long long rowcount = 0;
    int depth = 0;
};

// Values of SQL Server's declared types, as the embedded server holds them.
QVariant coerceToType(const QString& type, const QVariant& value);
// A value read from SQLite as a client of SQL Server receives a value of that type: money
// and decimals as exact Currency, bits as booleans, dates as dates.
QVariant clientValueOf(const QString& type, const QVariant& value);

}  // namespace ar
