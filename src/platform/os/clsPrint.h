#pragma once
// The printers as the program's windows use them: the installed ones for a
// combo box or a grid column's drop-down, and the default printer of the
// program's own jobs, read and switched. The machine's default printer is
// never changed: switching points only this program's next jobs elsewhere.
// Every name is a printer name as the lists show it.
#include <QString>

class QComboBox;

class clsPrint {
public:
    clsPrint() = default;
    // Points the program's jobs back at the printer GetDftPrintName last read.
    ~clsPrint();
    clsPrint(const clsPrint&) = delete;
    clsPrint& operator=(const clsPrint&) = delete;

    // The printer of the program's next job; "" when there is none.
    QString GetDftPrintName();
    // Makes the printer the one of the program's next jobs: true when done or
    // when it already is the current one; false for a printer not installed.
    bool SetPrinterAsDefault(const QString& DeviceName);
    // The installed printers, the current one selected (none when there is none).
    void LoadCmbPrint(QComboBox* box);
    // The installed printers for a grid column's drop-down: each name and
    // "|", then one more "|" ("a|b||").
    QString GetCmbListString() const;
    // Fills the box from a list of names each ended by a NUL character (the
    // list ended by one more), passing over blank pieces, and selects the
    // current printer (the last equal entry; none when none is equal).
    void ParseComboxEx(QComboBox* box, const QString& list);

private:
    static QString InstalledList();
    QString mstrCurPrinter;  // the printer this object last made or read as the current one
    QString mstrDftDevice;   // what GetDftPrintName last read
};

// The program's one printer object, made on first use and kept to the end.
clsPrint& gPrint();
