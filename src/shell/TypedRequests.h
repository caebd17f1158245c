#pragma once
// The requests of the windows whose set-up carries values: a bill's number
// and type, the bill window a picker hands its bill to, a report and its
// catalogue. Each is made into the dispatcher's request and read back from
// it here alone, so a sender cannot put a bill window where a bill number
// goes, and the opener reads what the sender meant. The configured commands
// still name their windows by string; these ride on the same requests.
#include "shell/WindowRequest.h"

#include <optional>

class QWidget;

namespace mdlNav {

// dlgOrder: a new bill of the type, or the stored bill of that number.
struct BillWindowRequest {
    int billType = 0;
    QString billCode;  // empty: a new bill
    int msgId = 0;     // the command whose rights the window applies
    int seeMode = 0;   // 1: looked at, never edited
    bool modal = false;
    bool forApproval = false;  // opened from the approval centre to pass or refuse


    WindowRequest Make() const;
    static BillWindowRequest Read(const WindowRequest& request);
};

// dlgFindOrder: the bill list, on one bill type, as the approval list, or as
// the picker of a bill window.
struct BillListRequest {
    int command = 0;                 // the command that asked
    std::optional<int> billType;     // none: the type the list showed last
    bool approval = false;           // the bills waiting for approval
    QWidget* pickerFor = nullptr;    // the bill window the picked bill goes to
    int msgId = 0;                   // the command whose rights the list applies; 0: none
    QString caption;                 // empty: the list's own

    WindowRequest Make() const;
    static BillListRequest Read(const WindowRequest& request);
};

// frmReport: a catalogue opened on a report (or its root).
struct ReportWindowRequest {
    int command = 0;
    int report = 0;
    QString catalogue = QStringLiteral("AnlyList");
    QString reportIds;                // the reports the user may see; empty: all
    bool showNav = false;
    std::optional<int> parm;          // the debugging flag handed on
    QString planTable;                // a plan table brought to today first
    bool clickSql = false;            // its rows open their records on a click

    WindowRequest Make() const;
    static ReportWindowRequest Read(const WindowRequest& request);
};

}  // namespace mdlNav
