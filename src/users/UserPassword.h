#pragma once
// A user confirming an action with name and password (the bill window asks
// before it gives away an item), checked against Sys_Users of the open
// account set the way the login checks it: the salted hash, or for a row of
// an older workstation its empty or scrambled form.
#include <QString>

namespace mdlSystem {

// True when the stored Pwd is the password in any of its forms. A scrambled
// form that does not decode matches nothing, not the empty text.
bool PasswordMatchesStored(const QString& password, const QString& stored);

// True when the user exists and the password matches; otherwise the warning
// "用户…不存在或者密码错误！请重新输入" and false (an unknown name and a
// wrong password alike). With a command id other than 0, permitted (when
// given) receives HasUserOperPerm of that user for the command and
// operation; the result does not depend on it.
bool CheckUserPassword(const QString& userName, const QString& password, int msgId = 0, int oper = 0,
                       bool* permitted = nullptr);

}  // namespace mdlSystem
