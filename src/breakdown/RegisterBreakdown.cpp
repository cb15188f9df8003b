/*
 * Puts three launchers into the breakdown window table, each handing a request to its window,
 * running it modally and, for two of them, answering whether to print.
 */
#include "breakdown/RegisterBreakdown.h"

#include "breakdown/frmSOABreakDownPartition.h"
#include "breakdown/frmSOABreakDownPartitionVer2.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "platform/ui/Ui.h"
#include "statements/frmStatementOfAccountOptions.h"

namespace ar {

namespace {

template <class Window>
Window& handOver(const BreakdownRequest& request) {
    // The request goes in before the window is shown, because the first showing runs the load,
    // which reads these four values.
    Window& window = Window::instance();
    window.AdmissionNumber(request.AdmissionNumber);
    window.HospNumber(request.HospNumber);
    window.AccountNum(request.AccountNum);
    window.AccountName(request.AccountName);
    ui().showModal(&window);
    return window;
}

}  // namespace

void RegisterBreakdown() {
    BreakdownWindows windows = RegisteredBreakdownWindows();
    windows.partition = [](const BreakdownRequest& request) { return handOver<frmSOABreakDownPartition>(request).PrintSOA(); };
    // This entry answers nothing, so its caller gets no print choice.
    windows.partitionVer2 = [](const BreakdownRequest& request) { handOver<frmSOABreakDownPartitionVer2>(request); };
    windows.perItem = [](const BreakdownRequest& request) { return handOver<frmSOABreakdownPerItem>(request).PrintSOA(); };
    RegisterBreakdownWindows(std::move(windows));
}

}  // namespace ar
