#pragma once
// The reminders of the workbench: rows of SysInitInfo (system database) of
// the running edition, each a caption and a count query on the open account
// set, and the command (with its parameter text) that a click opens.
#include <QDate>
#include <QList>
#include <QString>

class DbLink;

namespace mdlTips {

struct Tip {
    QString caption;  // caption + "[" + count + "]"
    int msgId = 0;
    QString param;
};

// "[me]", "[today]", "[tipdate]" and "[tipdays]" replaced, in that order.
// The texts are SQL: the user's name goes in with its quotes doubled (the
// rows write it between quotes), the dates as yyyy-MM-dd (the rows write
// them between # signs).
QString ReplacePlaceholders(QString text, const QString& userName, const QDate& today, int days);

// Every reminder row with its count, read from the system database and
// counted on the account set. A count query that fails shows its message
// and gives an empty count; an unreadable table gives no reminders.
QList<Tip> LoadTips(DbLink& system, DbLink& account, int softId, const QString& userName, const QDate& today);

}  // namespace mdlTips
