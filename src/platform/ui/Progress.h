#pragma once
// The progress display of the main window as the lower layers see it: the
// grid loaders and the table copiers report through this port, and the main
// window installs itself as its display. With no display installed every
// report is dropped, so work runs the same without a main window.
#include <QString>

namespace Ui {

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void SetProgressOn(const QString& text) = 0;
    virtual void SetProgressValue(int percent) = 0;
    virtual void SetProgressOff(const QString& text) = 0;
};

// The main window installs itself at construction and removes itself
// (nullptr) when it goes; the previous display is returned.
ProgressDisplay* SetProgressDisplay(ProgressDisplay* display);
ProgressDisplay* CurrentProgressDisplay();

// One long piece of work: shows the bar at construction, reports done/total
// as a percentage (only when the percentage changes), hides it when it ends.
class ProgressScope {
public:
    explicit ProgressScope(const QString& text, bool shown = true);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void Set(qint64 done, qint64 total);

private:
    ProgressDisplay* display_;
    int last_ = -1;
};

}  // namespace Ui
