#pragma once
// The barcode box of a bill: with the Tab separator chosen, a Tab ends the
// code and the quantity is typed behind it in the same box, as the separator
// setting says; with any other separator Tab moves the focus on as anywhere.
#include <QString>
#include <functional>

class QLineEdit;

namespace ScanBox {

// separator gives the separator in force (BarcodeText::Separator of the choice).
void TakeTabs(QLineEdit& box, std::function<QString()> separator);

}  // namespace ScanBox
