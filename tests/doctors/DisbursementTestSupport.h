#pragma once
// What the disbursement tests share.
#include "platform/vb/Vb.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

namespace ar::test {

// A report's values as text: dates "mm/dd/yyyy", numbers as VB writes them.
inline QStringList texts(const QVariantList& values) {
    QStringList out;
    for (const QVariant& v : values)
        out << (v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("MM/dd/yyyy") : vb::CStr(v));
    return out;
}

}  // namespace ar::test
