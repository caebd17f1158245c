#pragma once
// The switch between rights granted to users and rights granted to
// permission groups. It happens only when the operator manager saves it,
// and never leaves the set without an administrator: the user who switches
// keeps the operator manager, its rights and the system options in the new
// mode, or the switch is refused.
#include <QString>

namespace PermMode {

// Whether the user's rights owner in the mode (1 permission groups, 0 users)
// holds stored rights to the operator manager (1073, 1249) and the system
// options (1266).
bool KeepsAdministrator(int userId, int mode);

struct Outcome {
    bool switched = false;
    QString message;  // what the user is told
};
// Stores the mode in the set and makes it the running one. Where the user
// himself is his rights owner in the new mode and would lose the
// administrator's rights, the rights he holds now are copied to him first;
// where a permission group would be his owner without them, nothing changes.
Outcome SwitchTo(int mode, int userId);

}  // namespace PermMode
