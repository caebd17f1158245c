/*
 * Keeps two names, the printer read as default and the one now current, and switches the default
 * of the program's jobs through Os::Printers. The destructor uses the first name to switch back.
 */
#include "platform/os/clsPrint.h"

#include "platform/os/Printers.h"

#include <QComboBox>

clsPrint::~clsPrint() { SetPrinterAsDefault(mstrDftDevice); }

QString clsPrint::GetDftPrintName() {
    mstrDftDevice = Os::Printers::JobDefaultName();
    mstrCurPrinter = mstrDftDevice;
    return mstrDftDevice;
}

bool clsPrint::SetPrinterAsDefault(const QString& DeviceName) {
    if (DeviceName == mstrCurPrinter) return true;
    if (!Os::Printers::Exists(DeviceName)) return false;
    Os::Printers::SetJobDefault(DeviceName);
    mstrCurPrinter = DeviceName;
    return true;
}

QString clsPrint::InstalledList() {
    QString list;
    // The printers "a" and "b" give "a", NUL, "b", NUL and then the closing NUL.
    for (const QString& name : Os::Printers::Names()) list += name + QChar(0);
    return list + QChar(0);
}

void clsPrint::LoadCmbPrint(QComboBox* box) {
    const QString list = InstalledList();
    // Must run before the box is filled, because ParseComboxEx selects by the mstrCurPrinter that
    // this sets.
    GetDftPrintName();
    ParseComboxEx(box, list);
}

QString clsPrint::GetCmbListString() const { return QString(InstalledList()).replace(QChar(0), u'|'); }

void clsPrint::ParseComboxEx(QComboBox* box, const QString& list) {
    if (!box) return;
    box->clear();
    // Stays -1 without a match, which leaves the combo box with no selection.
    int selected = -1;
    for (const QString& piece : list.split(QChar(0))) {
        if (piece.trimmed().isEmpty()) continue;
        box->addItem(piece);
        if (piece == mstrCurPrinter) selected = box->count() - 1;
    }
    box->setCurrentIndex(selected);
}

clsPrint& gPrint() {
    // Never ended: the program's choice of printer ends with the program, and
    // an end at exit would run after the print system's state is gone.
    static clsPrint* print = new clsPrint;
    return *print;
}
