// The bill window's Word entry: one click on the arrow of 打印预览 opens its
// menu, 打印Word asks for the template in the folder of the bill's report
// with the shipped .docx chosen, and the demo sales issue fills it with its
// head and its goods lines.
#include "PrintFixture.h"
#include "platform/office/WordDocument.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Clicks the button once where a user does (its arrow when it has one) and
// chooses the entry from the menu that opens; false when no menu opened.
bool ChooseFromDropDown(QToolButton* button, const QString& entry) {
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu && ++tries < 100) return;
        poll.stop();
        if (!menu) return;
        opened = true;
        for (QAction* a : menu->actions())
            if (a->objectName() == entry) return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        menu->close();
    });
    poll.start();
    const QPoint at = button->popupMode() == QToolButton::MenuButtonPopup ? QPoint(button->width() - 4, button->height() / 2)
                                                                          : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    // A button that opens its menu only when held down returns at once: let the poll give up.
    while (poll.isActive()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return opened;
}

TEST_P(PrintTest, TheWordEntryShowsAndFillsTheSalesIssuesDocument) {
    auto w = Sale();
    w->show();
    QAction* print = w->tbrTop2->actions().value(0);
    ASSERT_TRUE(print && print->menu());
    auto* button = qobject_cast<QToolButton*>(w->tbrTop2->widgetForAction(print));
    ASSERT_TRUE(button);
    EXPECT_NE(button->popupMode(), QToolButton::DelayedPopup) << "the drop-down opens only when held down";
    QAction* entry = w->TopMenuItem(QStringLiteral("PrintWord"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("打印Word"));
    const QString shipped = gDftPathRpt + QStringLiteral("/单据/销售出库单.docx");
    prompts.ThenText(shipped).ThenButton(Ui::Answer::No);
    EXPECT_TRUE(ChooseFromDropDown(button, entry->objectName())) << "one click on the arrow opened no menu";
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_FALSE(prompts.Asked().empty());
    const Ui::Question& asked = prompts.Asked().front();
    EXPECT_EQ(asked.kind, Ui::PromptKind::OpenFile);
    EXPECT_EQ(asked.defaultText, shipped) << "the dialog opens on the shipped template";
    EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("Word 文档(*.docx)"))) << asked.filter.toStdString();
    const auto doc = Office::WordDocument::Read(gDftPathOutput + "/" + kSale + QStringLiteral("_销售出库单.docx"));
    ASSERT_TRUE(doc);
    const QString text = doc->PlainText();
    for (const char* expected : {"客户：文三路小学", "小猪唏哩呼噜", "304.50", "1204.50", "壹仟壹佰捌拾元整"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(StoredFlagE(), 0) << "a document is no print";
    w->hide();
}

}  // namespace
