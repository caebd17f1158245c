#pragma once
// A box whose text must show whole (a bill's number, whatever length its
// bill type makes it): it is never narrower than its text, as each text is set.
class QLineEdit;

namespace Ui {

// The width the box needs to show that text whole, its frame and margins included.
int WidthForText(const QLineEdit& box, const QString& text);

// Keeps the box's minimum width at what its text needs from now on.
void KeepTextWhole(QLineEdit& box);

}  // namespace Ui
