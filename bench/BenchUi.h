#pragma once
// The Ui of the benchmarks: the viewer's showing builds the report's content, as the preview
// does before it paints; nothing else is asked, and a message only goes to the error output.
// A window's error (a critical message) fails the bench: what it measured did not happen.
#include "BenchMain.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"

#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace ar::bench {

class BenchUi : public Ui {
public:
    int showModal(QWidget* w) override {
        if (gReport) benchmark::DoNotOptimize(gReport->Content().recordCount);
        if (w) w->close();
        return 0;
    }
    void showChild(QWidget* w, bool) override {
        if (w) w->show();
    }
    QString getSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString getOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printerSetup(QPrinter*, const QString&) override { return false; }
    QPrinter* printer() override { return nullptr; }
    void setHourglass(bool) override {}
    bool hourglassOn() const override { return false; }

protected:
    int messageBox(const QString& prompt, int buttons, const QString&) override {
        // 0x70: the icon's bits of the buttons (vbExclamation shares a bit with vbCritical).
        if ((buttons & 0x70) == vbCritical) Failed(QStringLiteral("the window said: ") + prompt);
        fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

// Answers every question Yes, quietly.
class YesUi : public BenchUi {
protected:
    int messageBox(const QString& prompt, int buttons, const QString& title) override {
        if ((buttons & 0x70) == vbCritical) BenchUi::messageBox(prompt, buttons, title);
        return vbYes;
    }
};

}  // namespace ar::bench
