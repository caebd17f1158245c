/*
 * Turns three typed request structs into the generic WindowRequest and back. Make writes the
 * values as named set-up calls with positional arguments, and Read fetches them by the same names
 * and positions, so the two halves of a pair have to change together. A call that was never made
 * reads as an invalid QVariant, which converts to 0, false or an empty string; that is why Make
 * can leave out calls for default values.
 */
#include "shell/TypedRequests.h"

#include <QWidget>

namespace mdlNav {
namespace {

// Read back by name; the requests are made with the names written out, as
// every request of the program is.
const QString kInit = QStringLiteral("Init");
const QString kMsgId = QStringLiteral("SetMsgID");

}  // namespace

WindowRequest BillWindowRequest::Make() const {
    WindowRequest r{QStringLiteral("dlgOrder"), msgId, modal};
    // Every bill opens in a window of its own.
    r.newInstance = true;
    // An empty bill code travels as an invalid variant and reads back as an empty string. The last
    // three arguments are constants that Read does not look at.
    r.Call(QStringLiteral("Init"), {billCode.isEmpty() ? QVariant() : QVariant(billCode), billType, 0, 0, QString()});
    r.Call(QStringLiteral("SetMsgID"), {msgId});
    if (seeMode) r.Call(QStringLiteral("SetSeeMode"), {seeMode});
    if (forApproval) r.Call(QStringLiteral("OpenForApproval"));
    return r;
}

BillWindowRequest BillWindowRequest::Read(const WindowRequest& r) {
    BillWindowRequest b;
    b.billCode = r.Arg(kInit, 0).toString();
    b.billType = r.Arg(kInit, 1).toInt();
    b.msgId = r.Arg(kMsgId).toInt();
    b.seeMode = r.Arg(QStringLiteral("SetSeeMode")).toInt();
    b.modal = r.modal;
    b.forApproval = r.Has(QStringLiteral("OpenForApproval"));
    return b;
}

WindowRequest BillListRequest::Make() const {
    WindowRequest r{QStringLiteral("dlgFindOrder"), command};
    // The picker form wins over the plain one and carries the type in InitEx. Without a type it
    // sends 0, which Read gives back as a set type of 0.
    if (pickerFor) {
        r.newInstance = true;
        r.Call(QStringLiteral("InitEx"), {QVariant::fromValue<QObject*>(pickerFor), billType.value_or(0)});
    } else if (billType) {
        // The first argument only holds the bill code's place, so that the type sits at index 1 as
        // in a bill's Init.
        r.Call(QStringLiteral("Init"), {QVariant(), *billType});
    }
    if (approval) r.Call(QStringLiteral("InitAuth"));
    if (msgId) r.Call(QStringLiteral("SetMsgID"), {msgId});
    if (!caption.isEmpty()) r.Call(QStringLiteral("SetCaption"), {caption});
    return r;
}

BillListRequest BillListRequest::Read(const WindowRequest& r) {
    BillListRequest b;
    b.command = r.msgId;
    const QString initEx = QStringLiteral("InitEx");
    if (r.Has(initEx)) {
        // The request carries a bare pointer and does not own the widget, which must still be
        // alive here. An object that is no widget gives null.
        b.pickerFor = qobject_cast<QWidget*>(r.Arg(initEx, 0).value<QObject*>());
        b.billType = r.Arg(initEx, 1).toInt();
    } else if (r.Has(kInit)) {
        b.billType = r.Arg(kInit, 1).toInt();
    }
    b.approval = r.Has(QStringLiteral("InitAuth"));
    b.msgId = r.Arg(kMsgId).toInt();
    b.caption = r.Arg(QStringLiteral("SetCaption")).toString();
    return b;
}

WindowRequest ReportWindowRequest::Make() const {
    WindowRequest r{QStringLiteral("frmReport"), command};
    // The plan's states are brought to today before the report reads them.
    if (!planTable.isEmpty()) r.Call(QStringLiteral("UpdateJHStateAll"), {planTable});
    r.Call(QStringLiteral("Init"), {report, catalogue, reportIds, showNav});
    if (parm) r.Call(QStringLiteral("SetParm"), {*parm});
    if (clickSql) r.Call(QStringLiteral("SetClickSql"));
    return r;
}

ReportWindowRequest ReportWindowRequest::Read(const WindowRequest& r) {
    ReportWindowRequest b;
    b.command = r.msgId;
    b.report = r.Arg(kInit, 0).toInt();
    // Without this test a request lacking Init would replace the default catalogue "AnlyList" with
    // an empty string.
    if (r.Has(kInit)) b.catalogue = r.Arg(kInit, 1).toString();
    b.reportIds = r.Arg(kInit, 2).toString();
    b.showNav = r.Arg(kInit, 3).toBool();
    // Has tells a missing SetParm from SetParm with 0; the argument alone would read as 0 in both
    // cases.
    if (r.Has(QStringLiteral("SetParm"))) b.parm = r.Arg(QStringLiteral("SetParm")).toInt();
    b.planTable = r.Arg(QStringLiteral("UpdateJHStateAll")).toString();
    b.clickSql = r.Has(QStringLiteral("SetClickSql"));
    return b;
}

}  // namespace mdlNav
