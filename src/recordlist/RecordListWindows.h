#pragma once
// The list window as the dispatcher opens it: the request's set-up calls
// are made on a fresh window in their order, then it loads and shows. The
// dispatcher's lists share one window: opening another list closes the one
// shown before (keeping its settings), so every list starts clean. Register
// also makes the list window the pickers' list, and lets the rows of the
// approval list open their records.
namespace mdlNav { struct WindowRequest; }
class dlgCustomer;

namespace RecordListWindows {

void Register();
// The window of the request, set up, loaded and shown (modal requests
// return once it closed, and then give nullptr).
dlgCustomer* Open(const mdlNav::WindowRequest& request);

}  // namespace RecordListWindows
