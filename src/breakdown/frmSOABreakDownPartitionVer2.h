#pragma once
// The partition window of the sites with two HMOs: a primary and a secondary share on every
// line, an incremental cost for each account, and only the line splits stored. It never
// answers a print: the statement window prints after it whatever happened.
#include "breakdown/PartitionWindow.h"

namespace ar {

class frmSOABreakDownPartitionVer2 : public PartitionWindow {
    Q_OBJECT

public:
    static frmSOABreakDownPartitionVer2& instance();
    static frmSOABreakDownPartitionVer2* existing();

private:
    frmSOABreakDownPartitionVer2();
};

}  // namespace ar
