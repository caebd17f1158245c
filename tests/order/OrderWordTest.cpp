// The bill window's Word entry: the demo sales issue fills the shipped
// document template with its head and its goods lines.
#include "PrintFixture.h"
#include "platform/office/WordDocument.h"

#include <QAction>
#include <QFileInfo>

namespace {

TEST_P(PrintTest, TheWordEntryShowsAndFillsTheSalesIssuesDocument) {
    auto w = Sale();
    QAction* entry = w->TopMenuItem(QStringLiteral("PrintWord"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("打印Word"));
    prompts.ThenText(gDftPathRpt + QStringLiteral("/单据/销售出库单.docx")).ThenButton(Ui::Answer::No);
    w->tbrTop_ButtonMenuClick(entry->objectName());
    EXPECT_EQ(prompts.Pending(), 0u);
    const auto doc = Office::WordDocument::Read(gDftPathOutput + "/" + kSale + QStringLiteral("_销售出库单.docx"));
    ASSERT_TRUE(doc);
    const QString text = doc->PlainText();
    for (const char* expected : {"客户：文三路小学", "小猪唏哩呼噜", "304.50", "1204.50", "壹仟壹佰捌拾元整"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(StoredFlagE(), 0) << "a document is no print";
}

}  // namespace
