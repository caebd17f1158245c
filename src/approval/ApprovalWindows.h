#pragma once
// The approval windows as the dispatcher reaches them: its approval-list
// commands (1431 waiting for me, 1434 my applications, 1435 acted on by me)
// ask the list window for layout 4213, which opens the approval list; the
// approval centre (1711) asks for its entry 34 in approval state 2, which
// opens the same list of what waits for the user.
namespace mdlNav { struct WindowRequest; }

namespace ApprovalWindows {

void Register();
// Opens the approval list when the list window request asks for it (and an
// account set is open); false for any other list.
bool OpenIfApprovalList(const mdlNav::WindowRequest& request);

}  // namespace ApprovalWindows
