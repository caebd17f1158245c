#pragma once
// Another session of the same account set in one test, as a second
// workstation has: for the length of an act the open set (gDbAdo) is the
// other connection, and the user logged in there when one is named.
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

class OtherSession {
public:
    explicit OtherSession(std::unique_ptr<DbLink> link, QString user = {}) : link_(std::move(link)), user_(std::move(user)) {}
    void Run(const std::function<void()>& act) {
        std::swap(gDbAdo, link_);
        const QString here = gUserName;
        if (!user_.isEmpty()) gUserName = user_;
        act();
        gUserName = here;
        std::swap(gDbAdo, link_);
    }
    void Close() { link_.reset(); }

private:
    std::unique_ptr<DbLink> link_;
    QString user_;
};
