#pragma once
// One right of a rights owner in memory: the operation string of a command,
// or the id list of the report or group-visibility rights.
#include <QString>

class clsPerm {
public:
    int UserID = 0;        // the rights owner
    int PermID = 0;
    QString UserName;
    QString RoleID;        // Sys_Roles.ID of the command's node, as text
    QString RoleName;
    QString PermString;    // operation string ("A" allowed) or id list ("|3|7|")
    QString PermStringEx;
    int MsgID = 0;         // command id, or 100000 + edition, or group role number

    // UserID "K" MsgID: the key in gPermDict.
    QString Key() const;
    // Whether character lOper (from 1) is "A". An operation below 1 is the
    // caller's fault and raises an error.
    bool IsValidOper(int lOper) const;
    // Whether "|" id "|" occurs in the id list.
    bool IsValidRpt(int id) const;
    // The position is the digit at the end of strOper ("R5" tests 5, "R12"
    // tests 2); a text not ending in 1 to 9 raises an error.
    bool IsValidOperByKey(const QString& strOper) const;

    // The key of a right without building one.
    static QString KeyOf(int userId, int msgId);
};
