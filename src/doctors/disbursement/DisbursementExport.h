#pragma once
// The export the disbursement window offers on its own pages: "Do you want to export the
// file?" (Yes and No, the information icon, the application's title); on Yes the open report
// goes to the documents folder in the engine's format (29 Excel 8, 21 Excel 5.0, 8 plain
// text) under the report's base name, the time stamp and the extension.
#include <QString>

namespace ar::disbursement {

// Answers the file written, or empty text on No. A failed export reaches the caller.
QString OfferDisbursementExport(const QString& reportFile, int formatType, const QString& extension = QString());

}  // namespace ar::disbursement
