// A message box shows its whole title, however short its text.
#include "platform/ui/Prompt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(Prompt, AMessageBoxIsWideEnoughForItsTitle) {
    // The same short text under a short and a long title, so in the second case the title has to
    // decide the width.
    for (const char* title : {"Ostrel图书销售管理", "Ostrel图书销售管理 - 销售出库单 XS20261208001 审核后不能再修改"}) {
        SCOPED_TRACE(title);
        QMessageBox box(QMessageBox::Information, QString::fromUtf8(title), QStringLiteral("已保存"), QMessageBox::Ok);
        Ui::WidenForTitle(box);
        box.show();
        const QFontMetrics metrics(box.font());
        // Four line heights on top of the title's own width leave room in the title bar for more
        // than the text.
        EXPECT_GT(box.width(), metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height());
        // The text keeps its line.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
}
