// Picture and code cells on laid-out pages: QR data filled from each line
// and named after its record, bars named after their text, names from data
// kept inside the picture folder, and code cells without lines left as text.
#include "report/RptPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// Builds one detail row of three code cells, so a record puts three cells on the page: the bar,
// the QR cell with its own data text, the plain QR cell. The expected picture list follows that
// order.
Report::Template Labels() {
    Report::Template tpl;
    tpl.columns = {40, 30, 30};
    Report::CellDef bar{0, 1, "[BarCode]"};
    bar.userValue = mdlRpt::kCellCode128;
    // The cell's own text stays empty because the data comes from the hidden string, where [Code]
    // is replaced per record. Its picture is named after the record's ID (100.jpg), while the
    // plain cell below is named after its text (围城.jpg).
    Report::CellDef qr{1, 1, ""};
    qr.userValue = mdlRpt::kCellQRCode;
    qr.userString = "书号[Code]";
    Report::CellDef plain{2, 1, "[Name]"};
    plain.userValue = mdlRpt::kCellQRCode;  // no data text: the cell's own
    tpl.bands.push_back({Report::BandKind::Detail, {Report::RowDef{20, {bar, qr, plain}}}});
    return tpl;
}

Report::ReportData Books(const QStringList& names) {
    Report::ReportData data;
    data.SetLineColumns({"ID", "Code", "BarCode", "Name"});
    for (int i = 0; i < names.size(); ++i)
        data.AddLineValues({100 + i, QString("G%1").arg(i), QString("97870200%1").arg(i, 5, 10, QChar('0')), names[i]});
    return data;
}

TEST(RptPicturesTest, EachLinesCodesBecomePicturesNamedAfterTheirData) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Image/BarQRCode");
    // The second name holds path separators: they must turn into underscores in the file name,
    // giving .._.._逃出去.jpg inside the folder instead of a path that climbs out of it.
    const Report::ReportData data = Books({"围城", "../../逃出去"});
    std::vector<Report::Page> pages = Report::Layout(Labels(), data);
    ASSERT_TRUE(mdlRpt::CalcRptQRCode(pages.front(), pages, 0, data, folder));
    QStringList pictures;
    for (const Report::PlacedCell& cell : pages.front().cells) {
        EXPECT_TRUE(cell.text.isEmpty()) << cell.text.toStdString();
        pictures << QFileInfo(cell.style.picture).fileName();
        EXPECT_EQ(QFileInfo(cell.style.picture).absolutePath(), QDir(folder).absolutePath()) << "never outside the folder";
        EXPECT_TRUE(QFileInfo::exists(cell.style.picture));
    }
    EXPECT_EQ(pictures, (QStringList{"Bar9787020000000.jpg", "100.jpg", "围城.jpg", "Bar9787020000001.jpg", "101.jpg",
                                     ".._.._逃出去.jpg"}));
}

// A code cell outside the lines takes the next record for each time it is
// placed, page after page, even when a later page is made first.
TEST(RptPicturesTest, ACodeOnEveryPageTakesThePagesRecordInWhateverOrderThePagesAreMade) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Image/BarQRCode");
    Report::Template tpl;
    tpl.columns = {40, 60};
    tpl.rowLabel = 1;  // the header row repeats on every page
    Report::CellDef qr{0, 1, ""};
    qr.userValue = mdlRpt::kCellQRCode;
    qr.userString = "书号[Code]";
    tpl.bands.push_back({Report::BandKind::Header, {Report::RowDef{20, {qr}}}});
    tpl.bands.push_back({Report::BandKind::Detail, {Report::RowDef{100, {Report::CellDef{1, 1, "[Name]"}}}}});
    const Report::ReportData data = Books({"围城", "边城", "呐喊", "彷徨", "朝花夕拾", "野草"});
    const Report::PageSet pages(tpl, data, [&](Report::Page& page, const Report::PageSet& whole, int index) {
        mdlRpt::LoadRptPictures(page, whole, index, data, 0, folder);
    });
    ASSERT_EQ(pages.size(), 3u);  // two lines a page
    // Page index 2 is asked for first and must still show record 102. A counter that ran on from
    // call to call would give it 100, so the record has to follow from the page's place in the
    // set.
    for (int p : {2, 0, 1}) {
        const Report::Page page = pages[size_t(p)];
        ASSERT_FALSE(page.cells.empty());
        EXPECT_EQ(QFileInfo(page.cells.front().style.picture).fileName(), QString("%1.jpg").arg(100 + p)) << "page " << p + 1;
    }
}

TEST(RptPicturesTest, WithoutLinesTheCodeCellsKeepTheirTextsAndAPictureCellShowsItsFile) {
    QTemporaryDir dir;
    Report::Template tpl = Labels();
    // As a header band the same cells are placed once without any line. The picture row added next
    // makes its cell the fourth, cells[3].
    tpl.bands.front().kind = Report::BandKind::Header;
    Report::CellDef picture{0, 1, "[Photo]"};
    picture.userValue = mdlRpt::kCellDynamicPicture;
    tpl.bands.front().rows.push_back({20, {picture}});
    QImage cover(4, 4, QImage::Format_RGB32);
    cover.fill(Qt::red);
    ASSERT_TRUE(cover.save(dir.filePath("cover.png")));
    Report::ReportData data;
    data.SetHead({{"BarCode", "978"}, {"Name", "围城"}, {"Photo", dir.filePath("cover.png")}});
    std::vector<Report::Page> pages = Report::Layout(tpl, data);
    mdlRpt::LoadRptPictures(pages.front(), pages, 0, data, 0, dir.path());
    const auto& cells = pages.front().cells;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, "978");
    EXPECT_TRUE(cells[0].style.picture.isEmpty());
    EXPECT_EQ(cells[3].style.picture, dir.filePath("cover.png"));
    EXPECT_TRUE(cells[3].text.isEmpty());
}

// A record names any path: only a regular file inside the picture folders
// is shown, whether the name is absolute, relative or reached by a link.
TEST(RptPicturesTest, ADynamicPictureStaysInsideThePictureFolders) {
    // Two separate folders, each with a readable picture, so a refusal comes from where the file
    // lies and not from a file that is missing or broken.
    QTemporaryDir folder, elsewhere;
    QImage cover(4, 4, QImage::Format_RGB32);
    cover.fill(Qt::red);
    ASSERT_TRUE(cover.save(elsewhere.filePath("outside.png")));
    ASSERT_TRUE(cover.save(folder.filePath("inside.png")));
    // The pipe has a picture's name and lies in the right folder, yet opening a pipe for reading
    // normally blocks until a writer comes, so the file type has to be checked before the file is
    // opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.png"), folder.filePath("link.png")));
    // The third path begins with the folder's own path and leaves it through .., as both temporary
    // folders share a parent. Comparing the start of the text would let it pass, so the path must
    // be resolved first, and so must the link.
    const struct {
        QString photo;
        bool shown;
    } cases[] = {
        {folder.filePath("inside.png"), true},
        {elsewhere.filePath("outside.png"), false},
        {folder.filePath("../") + QFileInfo(elsewhere.path()).fileName() + "/outside.png", false},
        {folder.filePath("link.png"), false},
        {folder.filePath("pipe.png"), false},
        {"/etc/passwd", false},
    };
    for (const auto& c : cases) {
        Report::Template tpl;
        tpl.columns = {40};
        Report::CellDef picture{0, 1, "[Photo]"};
        picture.userValue = mdlRpt::kCellDynamicPicture;
        tpl.bands.push_back({Report::BandKind::Header, {Report::RowDef{20, {picture}}}});
        Report::ReportData data;
        data.SetHead({{"Photo", c.photo}});
        std::vector<Report::Page> pages = Report::Layout(tpl, data);
        mdlRpt::LoadRptPictures(pages.front(), pages, 0, data, 0, folder.path());
        ASSERT_EQ(pages.front().cells.size(), 1u);
        EXPECT_EQ(!pages.front().cells[0].style.picture.isEmpty(), c.shown) << c.photo.toStdString();
    }
}

}  // namespace
