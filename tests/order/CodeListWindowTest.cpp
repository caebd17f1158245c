/*
 * Takes a code list from a CSV file through the import window into a receipt, first two chosen
 * rows and then the whole list. The receipt's menu opens the window, LoadFile fills its grid, and
 * cmdImport sends the rows back to the receipt that asked. The window stays open between the two
 * imports, and the second one must refuse the codes that are already on the bill. The fixture
 * registers the import windows, points the log folder at a temporary directory and records opened
 * files instead of showing them.
 */
#include "OrderFixture.h"
#include "core/AppInfo.h"
#include "dataimport/dlgImpData.h"
#include "platform/os/Shell.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// A list of unit codes read by the import window and handed to a receipt.
class CodeListWindowTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        // The base SetUp may have failed fatally and returned early, in which case nothing more is
        // prepared.
        if (HasFatalFailure()) return;
        gDftPathLog = dir.path();
        DataImportWindows::Register();
    }
    void TearDown() override {
        // An import leaves its window open, so it is deleted here and the next test starts without
        // one.
        if (dlgImpData* w = DataImportWindows::OpenWindow()) delete w;
        gDftPathLog.clear();
        OrderTest::TearDown();
    }
    QString CodeFile() {
        const QString path = dir.filePath(QStringLiteral("卡号.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("序号,BarCode\r\n1,SN101\r\n2,SN102\r\n3,SN103\r\n");
        return path;
    }
    static QStringList LineCodes(const dlgOrder& w) {
        QStringList codes;
        // Starts below the fixed header rows and keeps the order in which the lines were added.
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) codes << mdlMtl::RowMtl(*w.grdPage, r)->BarCode;
        return codes;
    }

    QTemporaryDir dir;
    QList<QUrl> opened;
    Os::Shell::OpenerScope opener{[this](const QUrl& url) {
        opened << url;
        return true;
    }};
};

TEST_P(CodeListWindowTest, TheBillWindowTakesTheChosenRowsAndThenTheRestFromTheOpenWindow) {
    auto w = Window(31);
    w->txtCLCode->setText(kWeiCheng);
    w->txtAmount->setText(QStringLiteral("1"));
    w->tbrProp_ButtonMenuClick(QStringLiteral("ImpBarCode"));
    dlgImpData* list = DataImportWindows::OpenWindow();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    ASSERT_TRUE(list->LoadFile(CodeFile()));
    EXPECT_EQ(list->cmbColumn->currentText(), "BarCode");  // the file's own caption matches the field

    list->optRows[1]->setChecked(true);
    // The caption line of the file is not a data row here, so rows 1 and 3 are SN101 and SN103.
    list->grdData->SetIsSelected(1, true);
    list->grdData->SetIsSelected(3, true);
    prompts.ThenButton(Ui::Answer::Ok);
    list->cmdImport->click();
    EXPECT_EQ(prompts.AskedTexts().last(), "成功导入2条记录!");
    EXPECT_EQ(LineCodes(*w), (QStringList{"SN101", "SN103"}));
    EXPECT_EQ(list->grdData->TextMatrix(3, 0), "3");
    // Both chosen codes were new, so there is no refusal to show.
    EXPECT_TRUE(opened.isEmpty());

    // The same window again: all rows, the ones taken already refused.
    w->tbrProp_ButtonMenuClick(QStringLiteral("ImpBarCode"));
    // The window is reused, with its loaded rows still in the grid.
    EXPECT_EQ(DataImportWindows::OpenWindow(), list);
    list->optRows[0]->setChecked(true);
    prompts.ThenButton(Ui::Answer::Ok);
    list->cmdImport->click();
    EXPECT_EQ(prompts.AskedTexts().last(), "成功导入1条记录!");
    // SN102 is appended after the earlier lines and does not take its place from the file.
    EXPECT_EQ(LineCodes(*w), (QStringList{"SN101", "SN103", "SN102"}));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(list->isVisible());
}

OSTREL_ON_EVERY_ENGINE(CodeListWindowTest);

}  // namespace
