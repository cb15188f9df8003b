#include "AccountCommands2TestSupport.h"
#include "support/ReportLayoutCheck.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/frmCertification.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "shell/frmReportViewervbModal.h"

#include <QPlainTextEdit>
#include <QRadioButton>

using namespace ar;
using namespace ar::test;

namespace {

struct Printed {
    QString file;
    QString caption;
    bool certificationOpen = true;
    QVariantList values;
    QVariantList hospitalBill;
    QVariantList medicalFee;
    report::Content content;
    QString text;
};

class Certification : public AccountFilesTest {
protected:
    QList<Printed> printed;

    void SetUp() override {
        AccountFilesTest::SetUp();
        db.Run("INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title) VALUES ('ERLINDA P. MACARAEG', 'HEAD, CREDIT AND COLLECTION')");
        scripted->onModal("frmReportViewervbModal", [this](QWidget* w) {
            Printed p;
            p.file = gReport->FileName();
            p.caption = w->windowTitle();
            p.certificationOpen = frmCertification::instance().isVisible();
            for (const ParameterField& f : gReport->ParameterFields()) p.values << f.CurrentValue();
            for (const ParameterField& f : gReport->OpenSubreport("HospitalBill")->ParameterFields()) p.hospitalBill << f.CurrentValue();
            for (const ParameterField& f : gReport->OpenSubreport("MedicalFee")->ParameterFields()) p.medicalFee << f.CurrentValue();
            p.content = gReport->Content();
            p.text = report::Layout(p.content, QSizeF(1000, 700)).plainText();
            ExpectCleanPages(*gReport->LayoutFor(ui().printer()), "Certification");
            printed << p;
        });
    }

    void print(const std::function<void(frmCertification&)>& script) {
        frmCertification& w = frmCertification::instance();
        w.AdmissionNumber = "26001";
        w.Address = "12 MABINI ST., POBLACION";
        w.PatientName = "DELA CRUZ, JUAN SANTOS";
        w.AdmDate = "01/05/2026";
        w.dcrDate = "01/07/2026";
        w.Sex = "M";
        scripted->onModal("frmCertification", [&](QWidget*) { script(w); });
        ui().showModal(&w);
    }
};

TEST_F(Certification, PrintsTheTenValuesAndBothSubreportsOfTheAdmission) {
    gCollectionHead = "SOMEONE BEFORE";  // the signatory is read again before printing
    print([](frmCertification& w) {
        EXPECT_TRUE(w.btnResult[0]->isChecked());
        // The requester and the day are left for the clerk: the patient is often not the one
        // who asks for the certificate.
        EXPECT_EQ(w.txtAdditionalText->toPlainText(),
                  "       This certificate is issued upon the request of   for whatever purpose it may serve "
                  "him/her best. Issued this ");
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 1);
    const Printed& p = printed.first();
    EXPECT_EQ(p.file, gReportFolder + "/Certification.rpt");
    EXPECT_EQ(p.caption, "Certification");
    EXPECT_FALSE(p.certificationOpen);
    EXPECT_EQ(p.values, (QVariantList{"26001", "DELA CRUZ, JUAN SANTOS", "12 MABINI ST., POBLACION", "01/05/2026", "01/07/2026",
                                      frmCertification::kBodyText, "ERLINDA P. MACARAEG", "HEAD, CREDIT AND COLLECTION", "M",
                                      "recovered"}));
    EXPECT_EQ(p.hospitalBill, QVariantList{"26001"});
    EXPECT_EQ(p.medicalFee, QVariantList{"26001"});
    EXPECT_TRUE(db.Log().contains("Billing..sp_VELK_GetHeadInfo"));

    // The subreports add up to the billing component's figures of the admission.
    ASSERT_EQ(p.content.subreports.size(), 2u);
    const auto total = [](const report::Content& c) {
        for (const auto& line : c.lines)
            if (line.kind == report::LineKind::GrandTotal) return line.cells.at(1).value.toDouble();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(total(p.content.subreports[0]), gBilling->HospitalBill("26001").toDouble());
    EXPECT_DOUBLE_EQ(total(p.content.subreports[1]), gBilling->MedicalFee("26001").toDouble());
    EXPECT_DOUBLE_EQ(total(p.content.subreports[0]), 1450.0);
    EXPECT_EQ(p.content.subreports[1].lines.at(0).cells.at(0).text, "AQUINO, TERESA");
    for (const char* line : {"TEST HOSPITAL", "CERTIFICATION",
                             "This is to certify that DELA CRUZ, JUAN SANTOS (M), of 12 MABINI ST., POBLACION, was confined in this "
                             "hospital from 01/05/2026 to 01/07/2026 under Adm. # 26001, and was recovered upon discharge.",
                             "ERLINDA P. MACARAEG", "HEAD, CREDIT AND COLLECTION", "ROOM AND BOARD", "1,450.00", "3,000.00"})
        EXPECT_TRUE(p.text.contains(line)) << line << "\n" << p.text.toStdString();
}

// An out-patient visit was not confined: its certificate names the visit's date and number.
TEST_F(Certification, AnOutPatientVisitIsCertifiedAsAVisitNotAConfinement) {
    print([](frmCertification& w) {
        w.AdmissionNumber = "P0000101";
        w.AdmDate = "03/02/2026";
        w.dcrDate = "03/02/2026";
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].text.contains("This is to certify that DELA CRUZ, JUAN SANTOS (M), of 12 MABINI ST., POBLACION, was seen "
                                         "as an out-patient of this hospital on 03/02/2026 under OPD # P0000101, and was recovered."))
        << printed[0].text.toStdString();
    EXPECT_FALSE(printed[0].text.contains("confined"));
}

TEST_F(Certification, TheSecondOptionAndTheEditedTextAreSentAsChosen) {
    print([](frmCertification& w) {
        w.btnResult[1]->setChecked(true);
        w.txtAdditionalText->setPlainText("       Issued upon the request of MRS. ROSA DELA CRUZ'S counsel.");
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].values.value(5), "       Issued upon the request of MRS. ROSA DELA CRUZ'S counsel.");
    EXPECT_EQ(printed[0].values.value(9), "medically expired");

    // The next opening starts from the defaults again.
    print([](frmCertification& w) {
        EXPECT_TRUE(w.btnResult[0]->isChecked());
        EXPECT_EQ(w.txtAdditionalText->toPlainText(), frmCertification::kBodyText);
        QTest::mouseClick(w.cmdOptions[1], Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(Certification, WithoutASignatoryNothingIsPrintedAndTheWindowStays) {
    db.Run("DELETE FROM Billing..tbVelkARInfo");
    print([this](frmCertification& w) {
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
        EXPECT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(scripted->hourglassOn());
    });
    EXPECT_TRUE(printed.isEmpty());
}

}  // namespace
