// What a template or its data names cannot hold the workstation: a sum over
// a range far past the sheet, a picture that is a pipe, a link out of the
// picture folders or a huge file, a template of many megabytes.
#include "platform/report/ReportPictures.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportSheet.h"
#include "platform/report/ReportTemplate.h"
#include "support/TestDb.h"

#include <QDirIterator>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Report;

namespace {

Template Priced(const QString& summaryText) {
    Template tpl;
    tpl.columns = {30, 30};
    tpl.bands.push_back({BandKind::Detail, {RowDef{6, {CellDef{0, 1, "[Amount]"}}}}});
    tpl.bands.push_back({BandKind::Summary, {RowDef{6, {CellDef{1, 1, summaryText}}}}});
    return tpl;
}

ReportData Lines(std::initializer_list<int> amounts) {
    ReportData data;
    for (int a : amounts) data.AddLine({{"Amount", a}});
    return data;
}

QString SummaryText(const std::vector<Page>& pages) {
    for (const PlacedCell& cell : pages.back().cells)
        if (cell.style.col == 1) return cell.text;
    return {};
}

TEST(TemplateBounds, ARangeIsClippedToTheUsedArea) {
    const struct {
        const char* formula;
        const char* sum;
    } cases[] = {
        {"=Sum(A1:A1)", "9"},                    // the detail row, one value per line
        {"=Sum(A1:ZZ999999999)", "9"},           // far past the sheet: the same cells
        {"=Sum(ZZ999999999:A1)", "9"},           // corners the other way round
        {"=Sum(A1:ZZ99999999999999999999)", "9"},  // a row number no integer holds
        {"=Sum(C5:ZZ999999999)", "0"},           // wholly outside
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryText(Layout(Priced(c.formula), Lines({2, 3, 4}))), c.sum) << c.formula;
}

// A template's sizes, each far past any page or sheet (a width the fuzzer
// found made the sheet's whole-twip widths undefined), refuse the template
// by name; the shipped templates all read.
TEST(TemplateBounds, ASizeBeyondAnyPageRefusesTheTemplate) {
    const auto withCell = [](const char* cell) {
        return QByteArray(R"({"columns":[30],"bands":[{"kind":"detail","rows":[{"cells":[{)") + cell + "}]}]}]}";
    };
    const struct {
        QByteArray json;
        const char* why;
    } cases[] = {
        {R"({"columns":[30,1.05e36]})", "报表模板的列宽超出范围：1.05e+36"},
        {R"({"columns":[-4]})", "报表模板的列宽超出范围：-4"},
        {R"({"page":{"width":1e9},"columns":[30]})", "报表模板的纸张宽度超出范围：1e+09"},
        {R"({"page":{"margins":[10,10,10,-1e300]},"columns":[30]})", "报表模板的页边距超出范围：-1e+300"},
        {R"({"columns":[30],"bands":[{"kind":"detail","rows":[{"height":20000}]}]})", "报表模板的行高超出范围：20000"},
        {withCell(R"("col":-3)"), "报表模板的单元格的列超出范围：-3"},
        {withCell(R"("span":2000000000)"), "报表模板的合并的列数超出范围：2e+09"},
        {withCell(R"("size":1e30)"), "报表模板的字号超出范围：1e+30"},
        {withCell(R"("decimals":400)"), "报表模板的小数位数超出范围：400"},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(ParseTemplate(c.json, &why)) << c.json.constData();
        EXPECT_EQ(why, QString::fromUtf8(c.why)) << c.json.constData();
    }
    int shipped = 0;
    for (QDirIterator it(TestDb::SourceDir() + "/Report", {"*.tab"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); ++shipped) {
        const QString file = it.next();
        QString why;
        EXPECT_TRUE(LoadTemplate(file, &why)) << file.toStdString() << ": " << why.toStdString();
    }
    EXPECT_GT(shipped, 0);
}

class PictureFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
        QImage blue(40, 20, QImage::Format_RGB32);
        blue.fill(Qt::darkBlue);
        ASSERT_TRUE(blue.save(folder.filePath("logo.png")));
        ASSERT_TRUE(blue.save(elsewhere.filePath("outside.png")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe.png")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.png"), folder.filePath("link.png")));
        QFile huge(folder.filePath("huge.png"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxPictureBytes + 1));
    }

    // A page of one picture cell, laid out by a sheet that shows the folder's pictures.
    const PageSet& PagesOf(Sheet& sheet, const QString& picture) {
        Template tpl;
        tpl.columns = {60};
        CellDef cell{0, 1, ""};
        cell.picture = picture;
        tpl.bands.push_back({BandKind::Header, {RowDef{30, {cell}}}});
        sheet.Load(tpl);
        sheet.SetPictureFolders({folder.path()});
        sheet.Bind({});
        sheet.ReCalculate();
        return sheet.Pages();
    }

    QTemporaryDir folder, elsewhere;
};

TEST_F(PictureFiles, OnlyRegularFilesInsideThePictureFoldersWithinTheBound) {
    const struct {
        const char* name;
        QString path;
        bool shown;
    } cases[] = {
        {"a picture of the folder", folder.filePath("logo.png"), true},
        {"a pipe, which must not block", folder.filePath("pipe.png"), false},
        {"a link out of the folder", folder.filePath("link.png"), false},
        {"a file elsewhere", elsewhere.filePath("outside.png"), false},
        {"a file over the bound", folder.filePath("huge.png"), false},
        {"a device", "/dev/zero", false},
    };
    for (const auto& c : cases) {
        Sheet sheet;
        const PageSet& pages = PagesOf(sheet, c.path);
        ASSERT_EQ(pages.front().cells.size(), 1u) << c.name;
        EXPECT_EQ(!pages.front().cells[0].image.isNull(), c.shown) << c.name;
        QString why;
        EXPECT_EQ(!ReadPicture(c.path, {folder.path()}, &why).isNull(), c.shown) << c.name;
        EXPECT_EQ(why.isEmpty(), c.shown) << c.name << ": " << why.toStdString();
    }
}

// A page is made each time it is shown; the picture read for it once is kept.
TEST_F(PictureFiles, APictureIsReadOnceForThePagesThatShowIt) {
    Sheet sheet;
    const PageSet& pages = PagesOf(sheet, folder.filePath("logo.png"));
    ASSERT_FALSE(pages.front().cells[0].image.isNull());
    ASSERT_TRUE(QFile::remove(folder.filePath("logo.png")));
    const QImage page = PageImage(pages.front(), sheet.PageSettings());
    int blue = 0;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) blue += page.pixelColor(x, y) == QColor(Qt::darkBlue) ? 1 : 0;
    EXPECT_GT(blue, 50) << "painted from the picture read before, not from the file";
}

TEST(TemplateBounds, AHugeTemplateOrAPipeIsRefusedUnread) {
    QTemporaryDir dir;
    QFile huge(dir.filePath("huge.tab"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxTemplateBytes + 1));
    huge.close();
    QString error;
    EXPECT_FALSE(LoadTemplate(huge.fileName(), &error));
    EXPECT_TRUE(error.contains("报表模板超过 8 MB")) << error.toStdString();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.tab")).constData(), 0600), 0);
    error.clear();
    EXPECT_FALSE(LoadTemplate(dir.filePath("pipe.tab"), &error));
    EXPECT_TRUE(error.contains("不是普通文件")) << error.toStdString();
    Sheet sheet;
    EXPECT_FALSE(sheet.OpenFile(huge.fileName(), &error));
}

}  // namespace
