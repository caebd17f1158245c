/*
 * Decides what a chosen row gives to the window that opened the list, and passes it on by calling
 * that window's operation by name. ForRow packs the texts, the operation and a possible refusal
 * into a Handover, and Deliver sends it only if there is no refusal. TypedCondition builds the
 * search for a typed text separately from both.
 */
#include "recordlist/ListPickRules.h"

#include "core/VbConvert.h"
#include "pickers/ListPicker.h"
#include "platform/db/SqlQuote.h"

#include <QObject>

namespace ListPick {

bool OneAtATime(int softId) { return softId == kTechnicians || softId == kRooms; }

Handover ForRow(int softId, const RowTexts& row) {
    Handover h;
    if (softId == kTechnicians) {
        // The hand-over is still filled in after a refusal; it is the refusal text that makes
        // Deliver stop. An empty state is refused too, since the text must match exactly.
        if (row.jsState != QStringLiteral("闲")) h.refusal = QStringLiteral("只有处于闲状态的技师才能够上钟！");
        h.method = QStringLiteral("InsertMtlEx");
        h.texts = {row.code, row.name, row.orderNo};
    } else if (softId == kRooms) {
        // Compared as a number, so "0" passes, and so does a text that is no number.
        if (Vb::Val(row.state) != 0) h.refusal = QStringLiteral("该房间已经处于占用状态，非可供状态，不能选用！");
        h.method = QStringLiteral("InsertMtlEx");
        h.texts = {row.code, row.name};
    } else {
        h.method = QStringLiteral("SetControlText");
        h.texts = {row.code, row.name};
        // Only this branch sets an id; technicians and rooms keep 0.
        h.id = int(Vb::RoundToLong(Vb::Val(row.id)));
    }
    return h;
}

bool Deliver(QObject* caller, const Handover& h) {
    if (!caller || !h.refusal.isEmpty()) return false;
    if (h.method == QLatin1String("SetControlText")) return mdlDoc::HandToParent(caller, h.texts.value(0), h.texts.value(1), h.id);
    const QByteArray method = h.method.toLatin1();
    // The argument count must match the caller's operation, as invokeMethod looks it up by name
    // and parameters: technicians send three texts, rooms two. It returns false if nothing
    // matches.
    if (h.texts.size() == 3)
        return QMetaObject::invokeMethod(caller, method.constData(), Q_ARG(QString, h.texts[0]), Q_ARG(QString, h.texts[1]),
                                         Q_ARG(QString, h.texts[2]));
    return QMetaObject::invokeMethod(caller, method.constData(), Q_ARG(QString, h.texts.value(0)),
                                     Q_ARG(QString, h.texts.value(1)));
}

bool DeliverGroup(QObject* caller, int groupId, const QString& text, const QString& groupTable) {
    return caller && QMetaObject::invokeMethod(caller, "SetSelGroup", Q_ARG(int, groupId), Q_ARG(QString, text),
                                               Q_ARG(QString, groupTable));
}

QString TypedCondition(const QString& text, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    const QString pattern = Sql::LikeText(text);
    // The brackets keep the Or together when the condition is joined to others with And. Alias "a"
    // gives "(a.Code Like ... Or a.Name Like ...)".
    return u'(' + prefix + QStringLiteral("Code Like ") + pattern + QStringLiteral(" Or ") + prefix +
           QStringLiteral("Name Like ") + pattern + u')';
}

QString NoReceiverText() { return QStringLiteral("调用窗口不能接收选中的项目，项目仍留在列表中！"); }

}  // namespace ListPick
