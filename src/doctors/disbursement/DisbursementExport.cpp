/*
 * Takes the ready-made direct offer, puts the caller's format and extension into it and passes it
 * to the general documents-folder export.
 */
#include "DisbursementExport.h"

#include "shell/ReportOutput.h"

namespace ar::disbursement {

QString OfferDisbursementExport(const QString& reportFile, int formatType, const QString& extension) {
    ExportOffer offer = DirectExportOffer();
    offer.formatType = formatType;
    offer.extension = extension;
    return OfferDocumentsFolderExport(reportFile, offer);
}

}  // namespace ar::disbursement
