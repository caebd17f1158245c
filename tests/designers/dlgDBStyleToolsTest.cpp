// The layout designer's tools on the demo shop: the default print templates
// of a layout (their files placed in the layout's report folder, their rows
// added, moved and deleted), the preview of the entry form and the list
// tools.
#include "DesignerFixture.h"
#include "designers/TemplateFiles.h"
#include "designers/dlgStyle.h"
#include "grid/dlgGridSet.h"
#include "records/dlgInputEx.h"
#include "forms/ControlItems.h"
#include "support/TestModals.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

const QString kCustomerFolder = QStringLiteral("往来单位");

class dlgDBStyleToolsTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        if (HasFatalFailure()) return;
        savedReportFolder = gDftPathRpt;
        gDftPathRpt = reports.path();
        ASSERT_TRUE(QDir(reports.path()).mkpath(kCustomerFolder));
        ASSERT_TRUE(QDir(elsewhere.path()).mkpath("."));
    }
    void TearDown() override {
        gDftPathRpt = savedReportFolder;
        DesignerTest::TearDown();
    }
    // The designer on the customer layout (its folder 往来单位), loaded.
    std::unique_ptr<dlgDBStyle> Customer() { return RecordDesigner(2101); }
    static QString Write(const QString& path, const QByteArray& content) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString InFolder(const QString& file) const { return reports.filePath(kCustomerFolder + "/" + file); }
    static QStringList Column(Flex::FlexGrid& grid, const char* key) {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, grid.ColIndex(QLatin1String(key)));
        return texts;
    }
    QString Sys(const QString& sql) { return gDbSys->Scalar(sql).toString(); }
    QStringList Stored(int layout) {
        QStringList rows;
        const RecordsetPtr rs = gDbSys->OpenRecordset(
            "Select FileName, OrderNo From DBTblDftRpt Where ObjID=" + QString::number(layout) + " Order By OrderNo");
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            rows << rs->ValueOr("FileName").toString() + "@" + rs->ValueOr("OrderNo").toString();
        return rows;
    }
    // The row's file button, the file dialog answered with the path.
    static void ClickFile(dlgDBStyle& w, int row) { w.grdProp_CellButtonClick(row, w.grdProp->ColIndex("FileName")); }
    void Choose(dlgDBStyle& w, int row, const QString& path) {
        prompts.ThenText(path);
        ClickFile(w, row);
    }

    QTemporaryDir reports, elsewhere;
    QString savedReportFolder;
};

TEST_P(dlgDBStyleToolsTest, TheLayoutsTemplatesAreListedAndAChosenFileIsPlacedInItsFolder) {
    auto w = Customer();
    Flex::FlexGrid& list = *w->grdProp;
    EXPECT_EQ(Column(list, "FileName"), QStringList({"客户资料卡.tab"}));
    // A template from elsewhere: copied into 往来单位 and stored by its name.
    const QString a = Write(elsewhere.filePath("客户名单.tab"), "A");
    Choose(*w, 1, a);
    EXPECT_EQ(Read(InFolder("客户名单.tab")), "A");
    EXPECT_EQ(list.TextMatrix(1, list.ColIndex("FileName")), "客户名单");
    EXPECT_EQ(Stored(2101), QStringList({"客户名单@1"}));
    // The placed file itself: nothing copied, its name stored.
    Choose(*w, 1, InFolder("客户名单.tab"));
    EXPECT_EQ(Read(InFolder("客户名单.tab")), "A");
    EXPECT_FALSE(QFile::exists(InFolder("客户名单.tab.part")));
    // Another file of that name: replaced only when the user agrees.
    Write(elsewhere.filePath("客户名单.tab"), "B");
    prompts.ThenText(a).ThenButton(Ui::Answer::Cancel);
    ClickFile(*w, 1);
    EXPECT_EQ(prompts.AskedTexts().back(), "[" + QDir::cleanPath(reports.filePath(kCustomerFolder)) +
                                               "]路径下已经存在文件[客户名单],新的文件将会替换原来的文件");
    EXPECT_EQ(Read(InFolder("客户名单.tab")), "A");
    prompts.ThenText(a).ThenButton(Ui::Answer::Ok);
    ClickFile(*w, 1);
    EXPECT_EQ(Read(InFolder("客户名单.tab")), "B");
    // An apostrophe in the name is stored as typed.
    Choose(*w, 1, Write(elsewhere.filePath("O'Neil.tab"), "C"));
    EXPECT_EQ(Stored(2101), QStringList({"O'Neil@1"}));
    // Cancelling the file dialog leaves everything.
    prompts.Then(Ui::Reply::Cancel());
    ClickFile(*w, 1);
    EXPECT_EQ(Stored(2101), QStringList({"O'Neil@1"}));
    // Only the template is edited here.
    list.Select(1, list.ColIndex("OrderNo"));
    list.EditCell();
    EXPECT_FALSE(list.IsEditing());
}

TEST_P(dlgDBStyleToolsTest, OlderTemplatesNamesLeavingTheFolderAndFailedCopiesAreRefused) {
    struct Case {
        const char* file;
        const char* parentPath;
        const char* told;
    };
    const Case cases[] = {
        {"旧卡片.rpt", "往来单位", "[旧卡片.rpt]是旧格式的报表文件(.rpt)，本系统的报表模板是 .tab 文件，请选择 .tab 文件！"},
        {"a..b.tab", "往来单位", "报表名称[a..b]不能含有“/”、“\\”或“..”！"},
        {"卡片.tab", "../外面", "报表路径[../外面]不在报表文件夹内！"},
        // A layout folder that is a link out of the report folder, and one below it not made yet.
        {"卡片.tab", "链接", "报表路径[链接]不在报表文件夹内！"},
        {"卡片.tab", "链接/下层", "报表路径[链接/下层]不在报表文件夹内！"},
    };
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), reports.filePath("链接")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Write(elsewhere.filePath(c.file), "X");
        prompts.ThenButton(Ui::Answer::Ok);
        const TemplateFiles::Placed placed = TemplateFiles::PlaceTemplate(path, reports.path(), c.parentPath);
        EXPECT_FALSE(placed.ok);
        EXPECT_EQ(prompts.AskedTexts().back(), QString::fromUtf8(c.told));
    }
    EXPECT_EQ(QDir(reports.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(reports.path() + "/../外面").absoluteFilePath()));
    EXPECT_TRUE(QDir(outside.path()).isEmpty()) << "nothing placed or made through the link";
    // A file that cannot be read is not copied, and the old one stays.
    Write(InFolder("卡片.tab"), "old");
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(TemplateFiles::PlaceTemplate(elsewhere.filePath("没有.tab"), reports.path(), kCustomerFolder).ok);
    EXPECT_TRUE(prompts.AskedTexts().back().startsWith("复制报表文件["));
    EXPECT_EQ(Read(InFolder("卡片.tab")), "old");
    // A layout folder not made yet is made.
    EXPECT_TRUE(TemplateFiles::PlaceTemplate(Write(elsewhere.filePath("新.tab"), "N"), reports.path(), "新目录").ok);
    EXPECT_EQ(Read(reports.filePath("新目录/新.tab")), "N");
}

TEST_P(dlgDBStyleToolsTest, RowsAreAddedMovedAndDeletedInTheirOrderAndSystemRowsStay) {
    auto w = Customer();
    Flex::FlexGrid& list = *w->grdProp;
    list.Select(1, 1);
    w->tbrTop_ButtonClick("Add");
    w->tbrTop_ButtonClick("Add");
    ASSERT_EQ(list.Rows() - list.FixedRows(), 3);
    EXPECT_EQ(Column(list, "OrderNo"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Sys("Select Count(*) From DBTblDftRpt Where ObjID=2101"), "3");
    // Each new row comes right after the current one, which stays current.
    EXPECT_EQ(list.Row(), 1);
    list.Select(2, 1);
    Choose(*w, 2, Write(elsewhere.filePath("名单.tab"), "L"));
    EXPECT_EQ(Stored(2101), QStringList({"客户资料卡.tab@1", "名单@2", "@3"}));
    // 名单 to the top, then down one.
    w->tbrTop_ButtonClick("Top");
    EXPECT_EQ(Stored(2101), QStringList({"名单@1", "客户资料卡.tab@2", "@3"}));
    w->tbrTop_ButtonClick("Down");
    EXPECT_EQ(Stored(2101), QStringList({"客户资料卡.tab@1", "名单@2", "@3"}));
    w->tbrTop_ButtonClick("Last");
    EXPECT_EQ(Stored(2101), QStringList({"客户资料卡.tab@1", "@2", "名单@3"}));
    // The shipped card as a system row is refused; the empty row goes.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblDftRpt Set IsSys=1 Where ObjID=2101 And FileName='客户资料卡.tab'"));
    list.Select(1, 1);
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonClick("Delete");
    EXPECT_EQ(prompts.AskedTexts().back(), "不能删除系统初始化数据！");
    EXPECT_EQ(Sys("Select Count(*) From DBTblDftRpt Where ObjID=2101"), "3");
    list.Select(2, 1);
    prompts.ThenButton(Ui::Answer::Yes);
    w->tbrTop_ButtonClick("Delete");
    EXPECT_EQ(Stored(2101), QStringList({"客户资料卡.tab@1", "名单@2"}));
    // The keys with nothing to do here change nothing.
    for (const char* key : {"Edit", "Save", "PrintPreview", "Cancel", "Set", "Undo", "UnAudit"}) w->tbrTop_ButtonClick(key);
    EXPECT_EQ(Stored(2101), QStringList({"客户资料卡.tab@1", "名单@2"}));
    // Another layout made current shows its own rows; an empty list takes its first row.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From DBTblDftRpt Where ObjID=1101"));
    w->grdPage->SetRow(w->grdPage->FindRow("1101", w->grdPage->FixedRows(), w->grdPage->ColIndex("ID")));
    EXPECT_EQ(w->GetSelObj(), 1101);
    EXPECT_EQ(list.Rows(), list.FixedRows());
    w->tbrTop_ButtonClick("Add");
    EXPECT_EQ(Stored(1101), QStringList({"@1"}));
    EXPECT_EQ(Column(list, "OrderNo"), QStringList({"1"}));
}

TEST_P(dlgDBStyleToolsTest, ThePageShowsTwoTemplatesOfTheCustomerLayout) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (990, 2101, '客户名单', 2)"));
    auto w = Customer();
    EXPECT_EQ(Column(*w->grdProp, "FileName"), QStringList({"客户资料卡.tab", "客户名单"}));
    w->TabPropEx->setCurrentIndex(1);
    EXPECT_EQ(w->TabPropEx->tabText(1), "缺省报表");
    EXPECT_TRUE(Picture(*w, "designer-default-templates"));
}

// 预览: a fresh entry form of the customer layout in add mode, its fields
// those of the layout; nothing is asked of the designer afterwards.
TEST_P(dlgDBStyleToolsTest, ThePreviewOpensTheCustomerFormInAddMode) {
    auto w = Customer();
    QAction* preview = w->tbrToolBar->findChild<QAction*>("PrintPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    QStringList placed;
    for (int r = 1; r < w->grdField->Rows(); ++r)
        for (int c = 2; c < w->grdField->Cols(); c += 2)
            if (!w->grdField->TextMatrix(r, c).isEmpty()) placed << w->grdField->TextMatrix(r, c - 1);
    ASSERT_FALSE(placed.isEmpty());
    TestModals modals;
    modals.On<dlgInputEx>([&placed](dlgInputEx& form) {
        EXPECT_EQ(form.mlngOperType, 2);
        EXPECT_EQ(form.mlngGridType, 2101);
        EXPECT_EQ(form.Layout().TableName, "Pub_Customer");
        QStringList shown;
        for (ControlItem* label : form.Fields().Labels()) shown << label->mCtrl->property("text").toString().remove(u'*');
        for (const QString& title : placed) EXPECT_TRUE(shown.contains(title)) << title.toStdString();
        EXPECT_TRUE(Picture(form, "designer-preview-customer"));
        form.cmdCancel->trigger();
    });
    const QString customers = Sys("Select Count(*) From Pub_Customer");
    w->ButtonClick("PrintPreview");
    EXPECT_EQ(Sys("Select Count(*) From Pub_Customer"), customers);
    // The hint; 保存 stores nothing and asks nothing.
    prompts.ThenButton(Ui::Answer::Ok);
    w->ButtonClick("Help");
    EXPECT_EQ(prompts.AskedTexts().back(), "注意 对于分组ID( GroupID )在设计字段时注意，注意不要随便删除！");
    w->ButtonClick("Save");
    // A bill kind has no entry form to preview.
    dlgDBStyle bill;
    bill.Init(41, 2, "OrderDftRpt");
    ASSERT_TRUE(bill.Form_Load());
    EXPECT_FALSE(bill.tbrToolBar->findChild<QAction*>("PrintPreview")->isVisible());
    bill.ButtonClick("PrintPreview");
}

TEST_P(dlgDBStyleToolsTest, GridSettingsNeedALayoutRowAndOpenItsListColumns) {
    auto w = Customer();
    TestModals modals;
    modals.On<dlgGridSet>([](dlgGridSet& settings) {
        EXPECT_EQ(settings.GridType(), 2101);
        EXPECT_EQ(gDbSys->Scalar("Select tblName From GridList Where GridType=2101").toString(), "Pub_Customer")
            << "the customers' columns, not the publishers'";
        settings.reject();
    });
    w->tbrTop2_ButtonClick("GridSet");
    w->grdPage->SetRows(w->grdPage->FixedRows());
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop2_ButtonClick("GridSet");
    EXPECT_EQ(prompts.AskedTexts().back(), "请选定要设置的表格！");
    EXPECT_FALSE(w->tbrTop2->findChild<QAction*>("BillStyle")->isVisible());
}

TEST_P(dlgDBStyleToolsTest, TheBillStyleWindowOpensOnTheBillKind) {
    dlgDBStyle w;
    w.Init(41, 2, "OrderDftRpt");
    ASSERT_TRUE(w.Form_Load());
    EXPECT_TRUE(w.tbrTop2->findChild<QAction*>("BillStyle")->isVisible());
    TestModals modals;
    modals.On<dlgStyle>([](dlgStyle& style) {
        EXPECT_EQ(style.OrderType(), 41);
        style.ButtonClick("Close");
    });
    w.tbrTop2_ButtonClick("BillStyle");
}

OSTREL_ON_EVERY_ENGINE(dlgDBStyleToolsTest);

}  // namespace
