/*
 * Holds the one installed display and passes progress to it; a scope keeps the display it found at
 * construction, which must therefore outlive it.
 */
#include "platform/ui/Progress.h"

#include <cmath>

namespace Ui {

namespace {
ProgressDisplay* gDisplay = nullptr;
}

ProgressDisplay* SetProgressDisplay(ProgressDisplay* display) {
    ProgressDisplay* previous = gDisplay;
    gDisplay = display;
    return previous;
}

ProgressDisplay* CurrentProgressDisplay() { return gDisplay; }

ProgressScope::ProgressScope(const QString& text, bool shown) : display_(shown ? gDisplay : nullptr) {
    if (display_) display_->SetProgressOn(text);
}

ProgressScope::~ProgressScope() {
    if (display_) display_->SetProgressOff({});
}

void ProgressScope::Set(qint64 done, qint64 total) {
    if (!display_ || total <= 0) return;
    // 1 of 3 gives 33 and 2 of 3 gives 67; last_ starts at -1, so a first 0 is still sent.
    const int percent = int(std::nearbyint(double(done) * 100.0 / double(total)));
    if (percent != last_) display_->SetProgressValue(last_ = percent);
}

}  // namespace Ui
