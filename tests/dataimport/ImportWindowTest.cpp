#include "dataimport/ImportTargets.h"
#include "dataimport/dlgImpData.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "shell/WindowRequest.h"
#include "support/TestDb.h"
#include "support/TestWindows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// A window that takes code lists: it keeps the codes of the rows it was handed.
class Receiver : public QWidget, public DataImport::CodeListTarget {
public:
    void GridImpMtlByBarCode(QObject* grdSrc) override {
        auto* grid = qobject_cast<Flex::FlexGrid*>(grdSrc);
        const int col = grid->ColIndex(QStringLiteral("BarCode"));
        QStringList codes;
        for (int i = 0; i < grid->SelectedRows(); ++i) codes << grid->TextMatrix(grid->SelectedRow(i), col);
        calls << codes;
    }
    QList<QStringList> calls;
};

class ImportWindowTest : public testing::Test {
protected:
    QString Csv(const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("codes.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    void Open(dlgImpData& w) {
        w.InitEx(&receiver, &lines, 3531, QStringLiteral("JXC_IOCKCJB"), 0, QStringLiteral("BarCode"));
    }

    QTemporaryDir dir;
    Receiver receiver;
    Flex::FlexGrid lines;
    Ui::PromptScript prompts = StrictPrompts();
};

TEST_F(ImportWindowTest, ACsvOrWorkbookColumnMatchedToTheFieldIsHandedOverWhole) {
    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet(QStringLiteral("卡号"));
    sheet.At(0, 0).value = QStringLiteral("卡号");
    sheet.At(0, 1).value = QStringLiteral("备注");
    sheet.At(1, 0).value = QStringLiteral("K0001");
    sheet.At(2, 0).value = QStringLiteral("K0002");
    sheet.At(2, 1).value = QStringLiteral("赠卡");
    const QString xlsx = dir.filePath(QStringLiteral("codes.xlsx"));
    ASSERT_TRUE(Office::WriteXlsx(xlsx, book));
    for (const QString& file : {Csv("卡号,备注\nK0001,\nK0002,赠卡\n"), xlsx}) {
        SCOPED_TRACE(file.toStdString());
        receiver.calls.clear();
        dlgImpData w;
        Open(w);
        w.show();
        ASSERT_TRUE(w.LoadFile(file));
        EXPECT_EQ(w.grdData->Rows(), 3);
        EXPECT_EQ(w.grdData->TextMatrix(0, 1), "卡号");
        EXPECT_EQ(w.grdData->TextMatrix(2, 2), "赠卡");
        EXPECT_EQ(w.MatchedColumn(), -1);  // no column of the file is named after the field
        w.cmbColumn->setCurrentIndex(1);
        EXPECT_EQ(w.MatchedColumn(), 1);
        w.cmdImport->click();
        EXPECT_EQ(receiver.calls, (QList<QStringList>{{"K0001", "K0002"}}));
        EXPECT_TRUE(w.isVisible());
        // Another column chosen: only that one answers to the field.
        w.cmbColumn->setCurrentIndex(2);
        EXPECT_EQ(w.grdData->ColIndex(QStringLiteral("BarCode")), 2);
    }
}

TEST_F(ImportWindowTest, TheImportChecksDataColumnSelectionAndTarget) {
    dlgImpData w;
    Open(w);
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdImport_Click();
    EXPECT_EQ(prompts.AskedTexts().last(), "没有可导入的数据，请先选择数据文件！");

    ASSERT_TRUE(w.LoadFile(Csv("序号,BarCode\n1,SN1\n2,SN2\n3,SN3\n")));
    EXPECT_EQ(w.cmbColumn->currentText(), "BarCode");
    w.optRows[1]->setChecked(true);
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdImport_Click();
    EXPECT_EQ(prompts.AskedTexts().last(), "请选择要导入的行！");
    w.grdData->SetIsSelected(2, true);
    w.cmdImport_Click();
    ASSERT_EQ(receiver.calls, (QList<QStringList>{{"SN2"}}));

    w.cmbColumn->setCurrentIndex(0);
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdImport_Click();
    EXPECT_EQ(prompts.AskedTexts().last(), "请选择[BarCode]对应的列！");

    // An opener that takes no code lists gets nothing.
    QWidget plain;
    w.InitEx(&plain, &lines, 3531, {}, 0, QStringLiteral("BarCode"));
    prompts.ThenButton(Ui::Answer::Ok);
    w.cmdImport_Click();
    EXPECT_EQ(prompts.AskedTexts().last(), "导入的目标窗口已经关闭！");
    EXPECT_EQ(receiver.calls.size(), 1);

    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w.LoadFile(dir.filePath(QStringLiteral("missing.csv"))));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("无法读取文件"));
}

TEST_F(ImportWindowTest, TheDispatcherKeepsOneWindowForCodeLists) {
    DataImportWindows::Register();
    mdlNav::WindowRequest r{QStringLiteral("dlgImpData"), 0};
    r.Call(QStringLiteral("InitEx"), {QVariant::fromValue<QObject*>(&receiver), QVariant::fromValue<QObject*>(&lines), 3531,
                                      QStringLiteral("JXC_IOCKCJB"), 0, QStringLiteral("BarCode")});
    mdlNav::OpenWindow(r);
    dlgImpData* w = DataImportWindows::OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    mdlNav::OpenWindow(r);
    EXPECT_EQ(DataImportWindows::OpenWindow(), w);
    delete w;
    EXPECT_EQ(DataImportWindows::OpenWindow(), nullptr);
    // Without a field the lines of a file go into the grid: the file is asked for.
    r.calls.clear();
    r.Call(QStringLiteral("InitEx"), {QVariant::fromValue<QObject*>(&receiver), QVariant::fromValue<QObject*>(&lines), 3531,
                                      QStringLiteral("JXC_IOCKCJB"), 0, QString()});
    prompts.Then(Ui::Reply::Cancel());
    mdlNav::OpenWindow(r);
    EXPECT_EQ(prompts.Asked().back().kind, Ui::PromptKind::OpenFile);
    EXPECT_EQ(DataImportWindows::OpenWindow(), nullptr);
}

TEST_F(ImportWindowTest, PictureOfADemoCodeList) {
    QByteArray text = "序号,BarCode,商品,备注\r\n";
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("%1,WC2026%2,围城,%3\r\n").arg(i).arg(i, 4, 10, QLatin1Char('0')).arg(i % 4 == 0 ? "精装" : "").toUtf8();
    dlgImpData w;
    Open(w);
    w.resize(720, 420);
    w.show();
    ASSERT_TRUE(w.LoadFile(Csv(text)));
    EXPECT_EQ(w.grdData->Rows(), 13);
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgImpData.png"))));
}

}  // namespace

namespace {

// Crafted workbooks: each is refused with the reason, and the window, with
// the file it had loaded, stays usable.
TEST_F(ImportWindowTest, CraftedWorkbooksAreRefusedWithTheReason) {
    dlgImpData w;
    Open(w);
    ASSERT_TRUE(w.LoadFile(Csv("卡号\nK0001\n")));
    const QString fixtures = TestDb::SourceDir() + QStringLiteral("/tests/platform/office/fixtures/");
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"row_two_billion.xlsx", "超出了工作表的范围"},
                 {"five_letter_column.xlsx", "超出了工作表的范围"},
                 {"seven_letter_column.xlsx", "超出了工作表的范围"},
                 {"last_column_each_row.xlsx", "工作表太大：401 行 × 16384 列"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(w.LoadFile(fixtures + QString::fromLatin1(c.file)));
        const QString told = prompts.AskedTexts().last();
        EXPECT_TRUE(told.startsWith(QStringLiteral("无法读取文件：")) && told.contains(QString::fromUtf8(c.reason)))
            << told.toStdString();
        EXPECT_EQ(w.grdData->TextMatrix(1, 1), QStringLiteral("K0001"));
    }
}

}  // namespace
