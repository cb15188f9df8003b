#pragma once
// The department last chosen in the billing component's revenue-center look-up
// (clsRevenueCode::ValidateRevenue): a new object answers its code and name, both empty
// until a department has been chosen in the run.
#include <QString>

namespace ar {

class clsSelectedDepartment {
public:
    clsSelectedDepartment();

    QString DepartmentCode() const { return m_code; }
    QString DepartmentName() const { return m_name; }

    // Kept by the look-up whenever a department is chosen or found.
    static void Remember(const QString& code, const QString& name);

private:
    QString m_code;
    QString m_name;
};

}  // namespace ar
