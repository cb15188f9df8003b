// The server procedures of the doctor build file, as the doctor window calls them.
#include "DoctorTestSupport.h"
#include "masterfiles/DoctorStatements.h"

namespace ar::test {
namespace {

class DoctorProcedures : public DbTest {
protected:
    void SetUp() override {
        db.Run("INSERT INTO Build_File..tbCoSpecialization (SpecializationID, Specialization) VALUES ('IM', 'INTERNAL MEDICINE'), "
               "('PED', 'PEDIATRICS')");
        db.Run("INSERT INTO Build_File..tbCoDocCategory (CategoryID, Category) VALUES ('3', 'SURGEON')");
        db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, License, TaxNumber, "
               "SpecializationID, SpecializationID3, CategoryID) VALUES ('D001', 'SANTOS', 'JOSE', NULL, 'L1', 'T1', 'IM', 'PED', '3'), "
               "('D002', 'ABAD', 'ANA', 'C', NULL, NULL, NULL, NULL, NULL)");
    }

    static DoctorEntry entry(const QString& code) {
        DoctorEntry e;
        e.doctorId = code;
        e.lastName = "CRUZ";
        e.pmcc = "PM-9";
        e.license = "LIC-9";
        e.birthday = "  /  /    ";
        e.grossRental = "15.50";
        return e;
    }
};

TEST_F(DoctorProcedures, TheSearchTypesListFindByCodeAndByName) {
    Recordset list = db.Execute("build_file..sp_bui_search_Doctor '','','','3'");
    ASSERT_EQ(list.RecordCount(), 2);
    EXPECT_EQ(list.Fields(0).toString(), "ABAD, ANA C");
    list.MoveNext();
    EXPECT_EQ(list.Fields(0).toString(), "SANTOS, JOSE ");
    EXPECT_EQ(list.Fields(1).toString() + list.Fields(2).toString() + list.Fields(3).toString(), "D001L1T1");

    Recordset one = db.Execute("build_file..sp_Bui_Search_Doctor 'D001','','','1'");
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(one.Text("Specialization"), "INTERNAL MEDICINE");
    EXPECT_FALSE(one.Fields("Specialization2").isValid());
    EXPECT_EQ(one.Text("Specialization3"), "PEDIATRICS");
    EXPECT_EQ(one.Text("Category"), "SURGEON");
    EXPECT_TRUE(one.HasField("RentalVAT"));

    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Doctor 'santos','jose', '',  '2'").RecordCount(), 1);
    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Doctor 'SANTOS','JOSE', 'X',  '2'").RecordCount(), 0);
    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Doctor 'Santos ','JOSE', NULL,  '2'").RecordCount(), 1);
    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Doctor 'abad','ana', 'c',  '2'").RecordCount(), 1);
}

TEST_F(DoctorProcedures, InsertRefusesAnExistingCodeAndUpdateKeepsLicenceAndAccreditationApart) {
    db.Execute(InsertDoctorStatement(entry("D003")));
    EXPECT_EQ(db.Scalar("SELECT PMCC + '|' + License FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'").toString(), "PM-9|LIC-9");
    EXPECT_FALSE(db.Scalar("SELECT Birthday FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'").isValid());
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT GrossRental FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'").toDouble(), 15.5);
    EXPECT_THROW(db.Execute(InsertDoctorStatement(entry("D003"))), DbError);

    DoctorEntry changed = entry("D003");
    changed.birthday = "03/07/1965";
    changed.license = "LIC-10";
    db.Execute(UpdateDoctorStatement(changed));
    EXPECT_EQ(db.Scalar("SELECT PMCC + '|' + License FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'").toString(), "PM-9|LIC-10");
    EXPECT_EQ(vb::CDate(db.Scalar("SELECT Birthday FROM Build_File..tbCoDoctor WHERE DoctorID = 'D003'")).date(), QDate(1965, 3, 7));
    EXPECT_THROW(db.Execute(UpdateDoctorStatement(entry("D404"))), DbError);
}

TEST_F(DoctorProcedures, TheRentalProcedureRefusesAnUnknownCode) {
    db.Execute("Billing..VELK_Update_Doctor 'D002', '15.5', '0', '0', '0', '0', 'M-1', '5', '11.25', '12'");
    EXPECT_EQ(db.Scalar("SELECT RoomId FROM Build_File..tbCoDoctor WHERE DoctorID = 'D002'").toString(), "M-1");
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT RentalVAT FROM Build_File..tbCoDoctor WHERE DoctorID = 'D002'").toDouble(), 12);
    EXPECT_THROW(db.Execute("Billing..VELK_Update_Doctor 'D404', '1', '0', '0', '0', '0', '', '0', '0', '0'"), DbError);
}

TEST_F(DoctorProcedures, TheHelpSearchesFindExactlyOrByBeginning) {
    const struct {
        const char* sql;
        QStringList codes;
    } cases[] = {
        {"Build_file.dbo.Help_SearchSpecialization '1', 'im'", {"IM"}},
        {"Build_file.dbo.Help_SearchSpecialization '1', 'pediatrics'", {"PED"}},
        {"Build_file.dbo.Help_SearchSpecialization '1', 'PE'", {}},
        {"Build_file.dbo.Help_SearchSpecialization '2', 'PE'", {"PED"}},
        {"Build_file.dbo.Help_SearchSpecialization '2', ''", {"IM", "PED"}},
        {"Build_file.dbo.Help_SearchDoctorsCategory '1', '3'", {"3"}},
        {"Build_file.dbo.Help_SearchDoctorsCategory '2', 'SUR'", {"3"}},
    };
    for (const auto& c : cases) {
        Recordset rs = db.Execute(c.sql);
        QStringList codes;
        for (; !rs.Eof(); rs.MoveNext()) {
            codes << rs.Text("code");
            EXPECT_TRUE(rs.HasField("Description"));
        }
        EXPECT_EQ(codes, c.codes) << c.sql;
    }
    db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA CITY', 'BATANGAS')");
    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Zipcode '', '', '1'").RecordCount(), 1);
    EXPECT_EQ(db.Execute("build_file..sp_Bui_Search_Zipcode '4217', '', '2'").RecordCount(), 1);
}

}  // namespace
}  // namespace ar::test
