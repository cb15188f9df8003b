#include "clsSelectedDepartment.h"

namespace ar {

namespace {

struct LastDepartment {
    QString code;
    QString name;
};

LastDepartment& lastDepartment() {
    static LastDepartment last;
    return last;
}

}  // namespace

clsSelectedDepartment::clsSelectedDepartment() : m_code(lastDepartment().code), m_name(lastDepartment().name) {}

void clsSelectedDepartment::Remember(const QString& code, const QString& name) { lastDepartment() = {code, name}; }

}  // namespace ar
