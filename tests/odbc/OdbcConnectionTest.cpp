// The ODBC connection, exercised through the SQLite ODBC driver: the same QODBC code path
// that carries SQL Server, on a server that needs no setup.
#include "platform/db/Connection.h"
#include "platform/db/sqlserver/OdbcConnection.h"
#include "platform/vb/Currency.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlField>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ar {
namespace {

// Each test runs in its own temporary directory, removed with the fixture, so it starts without a
// billing.db. Every open() is a separate connection to that one file, which lets a test write
// through one and check through another.
class OdbcConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The two-argument arg() fills both places in one pass, so a percent sign in the directory's
    // path is never taken for a place to fill. With no extra, the string just ends in a semicolon.
    QString connectionString(const QString& extra = {}) const {
        return QStringLiteral("Driver=SQLite3;Database=%1;%2").arg(dir.filePath("billing.db"), extra);
    }
    ConnectionPtr open(const QString& extra = {}) { return openConnection(connectionString(extra)); }

    // The table name is joined in unquoted, so pass plain identifiers. COUNT(*) gives one row even
    // for an empty table, so the first field is read without an Eof check.
    int countRows(Connection& cn, const QString& table) {
        Recordset rs = cn.Execute("SELECT COUNT(*) AS N FROM " + table);
        return rs.Fields(0).toInt();
    }

    QTemporaryDir dir;
};

TEST_F(OdbcConnectionTest, RowsComeBackTypedWithNullsInvalidAndNamesInAnyCase) {
    ConnectionPtr cn = open();
    EXPECT_FALSE(cn->IsEmbedded());
    cn->Execute("CREATE TABLE tbPatient (HospNum VARCHAR(10), Age INTEGER, Balance DOUBLE, Admitted DATE)");

    // Starts at a value no row count takes, so the check fails if Execute leaves it untouched.
    long long affected = -1;
    Recordset ins = cn->Execute("INSERT INTO tbPatient VALUES ('H001', 41, 1250.75, '2024-03-05')", &affected);
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(ins.FieldCount(), 0);
    cn->Execute("INSERT INTO tbPatient VALUES ('H002', NULL, NULL, NULL)");
    // H002's Age is NULL and NULL + 1 stays NULL, yet the row still counts as updated: two
    // affected, with H001 going from 41 to 42.
    cn->Execute("UPDATE tbPatient SET Age = Age + 1", &affected);
    EXPECT_EQ(affected, 2);

    Recordset rs = cn->Execute("SELECT HospNum, Age, Balance, Admitted FROM tbPatient ORDER BY HospNum");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Columns(), (QStringList{"HospNum", "Age", "Balance", "Admitted"}));

    EXPECT_EQ(rs.Fields("hospnum").toString(), "H001");
    EXPECT_EQ(rs.Fields("AGE").typeId(), QMetaType::Int);
    EXPECT_EQ(rs.Fields("Age").toInt(), 42);
    EXPECT_EQ(rs.Fields("balance").typeId(), QMetaType::Double);
    EXPECT_EQ(rs.Fields("Admitted").toDate(), QDate(2024, 3, 5));

    rs.MoveNext();
    for (const char* name : {"Age", "Balance", "Admitted"}) {
        SCOPED_TRACE(name);
        const QVariant v = rs.Fields(name);
        EXPECT_FALSE(v.isValid());  // not a null of the column's type
    }
    EXPECT_EQ(rs.Text("Age"), "");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

// Money and decimal fields come back as the exact Currency the embedded server gives, so
// that a window's sums and formats are the same on either server. (The SQLite ODBC driver
// describes no column as decimal, so the fields are made as SQL Server's driver reports
// them: money is a decimal of scale 4.)
TEST(OdbcFieldValueTest, MoneyAndDecimalFieldsComeBackExact) {
    struct Case {
        const char* name;
        int sqlType, length, scale;
        QVariant value;
        QVariant expected;
    };
    // Currency counts in ten-thousandths: 0.1000 is 1000 units and -2.25 is -22500. The double 0.1
    // + 0.2 is slightly above 0.3 and must land on exactly 3000. Six decimals do not fit in four,
    // so 0.333333 is expected as a double, not cut to 0.3333.
    const Case cases[] = {
        {"money as text", 3, 19, 4, QVariant(QStringLiteral("0.1000")), QVariant::fromValue(Currency::fromUnits(1000))},
        {"money as a double", 3, 19, 4, QVariant(0.1 + 0.2), QVariant::fromValue(Currency::fromUnits(3000))},
        {"numeric of two decimals", 2, 9, 2, QVariant(QStringLiteral("-2.25")), QVariant::fromValue(Currency::fromUnits(-22500))},
        {"more decimals than Currency holds stay a number", 3, 18, 6, QVariant(QStringLiteral("0.333333")), QVariant(0.333333)},
        {"a float stays a float", 8, 15, -1, QVariant(0.1), QVariant(0.1)},
        {"a text stays a text", 12, 10, -1, QVariant(QStringLiteral("0.10")), QVariant(QStringLiteral("0.10"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlField field(QStringLiteral("Amount"), c.value.metaType());
        field.setSqlType(c.sqlType);
        field.setLength(c.length);
        // QSqlField has no scale of its own; the number of decimals travels as its precision.
        field.setPrecision(c.scale);
        const QVariant got = odbcFieldValue(field, c.value);
        // Variants of different numeric types can compare equal, so the type is checked apart from
        // the value.
        EXPECT_EQ(got.metaType(), c.expected.metaType());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(OdbcConnectionTest, AnEmptySelectKeepsItsColumns) {
    ConnectionPtr cn = open();
    cn->Execute("CREATE TABLE tbX (A INTEGER, B TEXT)");
    Recordset rs = cn->Execute("SELECT A, B FROM tbX");
    EXPECT_TRUE(rs.IsOpen());
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.HasField("b"));
}

TEST_F(OdbcConnectionTest, AFailingStatementThrowsTheDriversMessageAndIsLogged) {
    ConnectionPtr cn = open();
    const QString bad = "SELECT * FROM tbMissing";
    try {
        cn->Execute(bad);
        // FAIL records the failure and returns from the test rather than throwing, so the handler
        // below sees only what Execute threw.
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Description().contains("no such table: tbMissing")) << e.Description().toStdString();
        EXPECT_FALSE(e.Description().contains("QODBC")) << "Qt's wrapper text instead of the driver's";
    }
    // The text is logged though the statement failed, and opening the connection adds no entry of
    // its own.
    EXPECT_EQ(cn->StatementLog(), QStringList{bad});
}

TEST_F(OdbcConnectionTest, StatementLogKeepsEveryTextUnchangedInOrder) {
    ConnectionPtr cn = open();
    // The odd spacing, lower-case keywords and doubled apostrophes would show up any tidying of
    // the text on its way into the log.
    const QStringList texts = {
        "CREATE TABLE tbLog (Name TEXT)",
        "INSERT INTO tbLog VALUES ('O''Brien')",
        "select  Name   from tbLog where Name = 'O''Brien'",
    };
    for (const QString& t : texts) cn->Execute(t);
    EXPECT_EQ(cn->StatementLog(), texts);
    EXPECT_EQ(cn->Execute(texts[2]).Text("name"), "O'Brien");
    cn->ClearStatementLog();
    EXPECT_TRUE(cn->StatementLog().isEmpty());
}

TEST_F(OdbcConnectionTest, RollbackDiscardsAndCommitKeeps) {
    ConnectionPtr cn = open();
    cn->Execute("CREATE TABLE tbPay (OR_No TEXT)");

    cn->BeginTrans();
    EXPECT_EQ(cn->TransactionLevel(), 1);
    cn->Execute("INSERT INTO tbPay VALUES ('A1')");
    cn->RollbackTrans();
    EXPECT_EQ(cn->TransactionLevel(), 0);
    EXPECT_EQ(countRows(*cn, "tbPay"), 0);

    cn->BeginTrans();
    cn->Execute("INSERT INTO tbPay VALUES ('A2')");
    cn->CommitTrans();
    EXPECT_EQ(cn->TransactionLevel(), 0);

    // Seen from a second connection, so it is on disk and not only in this session.
    ConnectionPtr other = open();
    EXPECT_EQ(other->Execute("SELECT OR_No FROM tbPay").Text("OR_No"), "A2");
    EXPECT_EQ(countRows(*other, "tbPay"), 1);

    // Outside a transaction every statement commits by itself again.
    cn->Execute("INSERT INTO tbPay VALUES ('A3')");
    EXPECT_EQ(countRows(*other, "tbPay"), 2);
}

TEST_F(OdbcConnectionTest, TransactionsDoNotNestAndNeedOneOpen) {
    ConnectionPtr cn = open();
    EXPECT_THROW(cn->CommitTrans(), DbError);
    EXPECT_THROW(cn->RollbackTrans(), DbError);
    cn->BeginTrans();
    // The refused second BeginTrans must leave the first one open, so the level stays 1 and the
    // rollback still has something to end.
    EXPECT_THROW(cn->BeginTrans(), DbError);
    EXPECT_EQ(cn->TransactionLevel(), 1);
    cn->RollbackTrans();
    EXPECT_EQ(cn->TransactionLevel(), 0);
}

TEST_F(OdbcConnectionTest, ServerNameComesFromTheConnectionString) {
    struct Case { QString extra; QString expected; };
    // The keyword is matched in any case, braces keep a semicolon inside the value and are
    // stripped, and without a server the database path is the name.
    const Case cases[] = {
        {"Server=CREDITSRV", "CREDITSRV"},
        {"SERVER={host;1}", "host;1"},
        {"", dir.filePath("billing.db")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.toStdString());
        EXPECT_EQ(open(c.extra)->ServerName(), c.expected);
    }
}

// A data source defined in the user's ODBC settings, named by DSN in any of the usual forms.
TEST_F(OdbcConnectionTest, DataSourceNamesOpenTheirDataSource) {
    const QString ini = dir.filePath("odbc.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[BillingDsn]\nDriver=SQLite3\nDatabase=%1\n").arg(dir.filePath("billing.db")).toUtf8());
    f.close();
    // The variable belongs to the whole process, so it is put back at the end; a null array means
    // it was not set at all, which differs from set but empty.
    const QByteArray saved = qgetenv("ODBCINI");
    qputenv("ODBCINI", ini.toLocal8Bit());

    // Each temporary connection is dropped at the end of its statement. The table goes in through
    // the driver form, so finding its one row by DSN shows that the name led to the same file.
    open()->Execute("CREATE TABLE tbDsn (X INTEGER)");
    open()->Execute("INSERT INTO tbDsn VALUES (1)");
    for (const QString cs : {"DSN=BillingDsn", "dsn = BillingDsn;UID=clerk;", "UID=clerk;DSN={BillingDsn}"}) {
        SCOPED_TRACE(cs.toStdString());
        // Caught inside the loop so that one failing form does not skip the others or the
        // restoring of ODBCINI below.
        try {
            ConnectionPtr cn = openConnection(cs);
            EXPECT_EQ(cn->ServerName(), "BillingDsn");
            EXPECT_EQ(countRows(*cn, "tbDsn"), 1);
        } catch (const DbError& e) {
            ADD_FAILURE() << e.Description().toStdString();
        }
    }
    if (saved.isNull()) qunsetenv("ODBCINI"); else qputenv("ODBCINI", saved);
}

TEST_F(OdbcConnectionTest, OpeningABadConnectionStringThrowsTheDriverManagersMessage) {
    // Qt keeps connections in a process-wide registry by name; a failed open must take its entry
    // out again, so the count ends where it began.
    const int before = QSqlDatabase::connectionNames().size();
    try {
        openConnection("Driver=NoSuchOdbcDriver;Database=x");
        FAIL() << "opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Description().contains("NoSuchOdbcDriver")) << e.Description().toStdString();
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

TEST_F(OdbcConnectionTest, ConnectionsAreIndependentAndReleasedWhenDropped) {
    const int before = QSqlDatabase::connectionNames().size();
    {
        ConnectionPtr a = open();
        ConnectionPtr b = openConnection(QStringLiteral("Driver=SQLite3;Database=%1").arg(dir.filePath("other.db")));
        a->Execute("CREATE TABLE tbA (X INTEGER)");
        b->Execute("CREATE TABLE tbA (X INTEGER)");
        a->Execute("INSERT INTO tbA VALUES (1)");
        EXPECT_EQ(countRows(*a, "tbA"), 1);
        EXPECT_EQ(countRows(*b, "tbA"), 0);
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 2);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

TEST_F(OdbcConnectionTest, DroppingAConnectionInsideATransactionLosesItsWork) {
    {
        ConnectionPtr cn = open();
        // Created before BeginTrans, so the table is committed by itself and the count below finds
        // it empty instead of failing on a missing table.
        cn->Execute("CREATE TABLE tbT (X INTEGER)");
        cn->BeginTrans();
        cn->Execute("INSERT INTO tbT VALUES (1)");
    }
    ConnectionPtr cn = open();
    EXPECT_EQ(countRows(*cn, "tbT"), 0);
}

}  // namespace
}  // namespace ar
