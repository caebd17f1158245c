#include "platform/ui/EventGuard.h"

#include "platform/ui/Prompt.h"

#include <exception>

namespace Ui {

bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const QString&)>& log) {
    QString what;
    try {
        return deliver();
    } catch (const std::bad_alloc&) {
        what = QStringLiteral("内存不足");
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("未知错误");
    }
    if (log) log(what);
    // The message's own events may fail the same way: one message at a time.
    static bool telling = false;
    if (!telling) {
        telling = true;
        MsgBox(QStringLiteral("操作未能完成：") + what + QStringLiteral("\r程序可以继续使用，请检查刚才的操作结果。"),
               Buttons::Ok, Icon::Critical);
        telling = false;
    }
    return false;
}

}  // namespace Ui
