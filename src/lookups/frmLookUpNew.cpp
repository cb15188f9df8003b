#include "frmLookUpNew.h"

#include "platform/db/Connection.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Text.h"
#include "shell/Globals.h"

namespace ar {

frmLookUpNew& frmLookUpNew::instance() {
    static frmLookUpNew* window = new frmLookUpNew();
    return *window;
}

frmLookUpNew::frmLookUpNew() : LookupGridWindow(QStringLiteral("frmLookUpNew")) {
    // The statements' aliases head the list in words.
    HeadColumn(QStringLiteral("DoctorName"), QStringLiteral("Name"));
    HeadColumn(QStringLiteral("ItemName"), QStringLiteral("Description"));
}

QString frmLookUpNew::Run(qint16 lookupType, const QString& searchText) {
    frmLookUpNew& window = instance();
    window.SearchString(searchText);
    window.LookupType(lookupType);
    window.Load();
    if (window.blnExactMatch) {
        gLookupResult = window.SearchString();
        window.Unload();
    } else {
        window.Show();
    }
    return gLookupResult.toString();
}

QString frmLookUpNew::Caption() const {
    switch (m_lookupType) {
    case 1: return QStringLiteral("Rental Account");
    case 2: return QStringLiteral("Revenue Codes");
    case 3: return QStringLiteral("Doctor Categories");
    default: return QString();
    }
}

QString LikeBeginning(const QString& column, const QString& text) {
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
    if (escaped) sql += QStringLiteral(" ESCAPE '\\'");
    return sql;
}

QString frmLookUpNew::BuildStatement(qint16 lookupType, const QString& t) {
    struct File {
        const char* base;
        const char* codeColumn;
        const char* nameColumn;
        const char* order;
    };
    static const File files[] = {
        // A blank between the first and the middle name: "AQUINO, TERESA M", not "TERESAM".
        {"Select RTrim(isnull(LastName,'') + ', ' + isnull(FirstName,'') + ' ' + isnull(MiddleName, '')) as DoctorName, "
         "DoctorID as Code From Build_File..tbCoDoctor",
         "DoctorID", "LastName", " ORDER by LastName"},
        {"Select isnull(ItemName,'') as ItemName, RevenueID as Code From Build_File..tbCoRevenueCode", "RevenueID",
         "ItemName", " ORDER by ItemName"},
        {"Select isnull(Category,'') as ItemName, CategoryID as Code From Build_File..tbCoDocCategory", "CategoryID",
         "Category", " ORDER by Category"},
    };
    if (lookupType < 1 || lookupType > 3) return {};
    const File& f = files[lookupType - 1];
    const QString v = vb::UCase(vb::Trim(t));
    QString sql = QString::fromLatin1(f.base);
    // A text that reads as a number is a code; anything else (an empty text too) is the
    // beginning of a name.
    if (vb::IsNumeric(t)) sql += " Where " + QString::fromLatin1(f.codeColumn) + " = '" + EscapeQuotes(v) + "'";
    else sql += " Where " + LikeBeginning(QString::fromLatin1(f.nameColumn), v);
    return sql + QString::fromLatin1(f.order);
}

}  // namespace ar
