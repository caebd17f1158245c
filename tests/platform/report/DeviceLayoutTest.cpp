// A page lays out alike on every device: the screen's preview at 96 dpi, a
// PDF at 300 and a printer at 600 or 1200 dpi draw each text as wide, break
// it at the same words and clip the same texts. A device that records what
// is drawn stands for each resolution.
#include "platform/report/ReportRender.h"
#include "platform/report/ReportSheet.h"
#include "support/TestDb.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <gtest/gtest.h>

using namespace Report;

namespace {

// One text item as the painter delivered it. A text broken over two lines arrives as more than one
// item, so the number of items tells where lines were broken.
struct DrawnText {
    QString text;
    QRectF rect;   // device pixels
    bool clipped;  // partly outside the clip the painter set for it
};

// Takes the place of a real output engine and keeps just the text items. It claims all features,
// so that QPainter passes text on with its transform and clip and does not emulate them by other
// drawing calls.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Lines, fills and pictures are not recorded.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // QPainter passes the left end of the baseline, so the box starts one ascent above p.y() and
    // is ascent plus descent high. With a baseline at 20, an ascent of 8 and a descent of 2 it
    // runs from 18 - 6 = 12 to 22.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF rect = toDevice.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        bool clipped = false;
        if (painter()->hasClipping()) {
            // The clip comes back in the painter's own coordinates and must go through the same
            // transform before the two are compared. Only the left and right edges count, and half
            // a pixel over is tolerated as rounding.
            const QRectF clip = toDevice.mapRect(painter()->clipBoundingRect());
            clipped = rect.left() < clip.left() - 0.5 || rect.right() > clip.right() + 0.5;
        }
        drawn.push_back({item.text(), rect, clipped});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<DrawnText> drawn;
};

// A page of the given size at a chosen resolution. Fonts and layout ask the device for its
// metrics, so changing dpi_ is enough to stand for a screen or a printer.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(const PageSetup& setup, int dpi) : setup_(setup), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Drawn() const { return engine_.drawn; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        // Millimetres to pixels, with the fraction cut off: a page 148 mm wide at 300 dpi gives
        // 148 / 25.4 * 300 = 1748.03, so 1748.
        case PdmWidth: return int(setup_.width / 25.4 * dpi_);
        case PdmHeight: return int(setup_.height / 25.4 * dpi_);
        case PdmWidthMM: return int(setup_.width);
        case PdmHeightMM: return int(setup_.height);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        // Qt asks for the pixel ratio a second time as a scaled whole number; this is the scaled
        // form of the ratio 1 given above.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    PageSetup setup_;
    int dpi_;
    // paintEngine() is const in Qt but has to hand out an engine that can be written to, hence
    // mutable.
    mutable TextRecorder engine_;
};

// Paints one page on a recording device and returns a copy of its texts. PaintPage takes pixels
// per millimetre, so 96 dpi becomes about 3.78 and 1200 dpi about 47.2.
std::vector<DrawnText> Drawn(const Page& page, const PageSetup& setup, int dpi) {
    RecordingDevice device(setup, dpi);
    QPainter painter(&device);
    PaintPage(painter, page, dpi / 25.4);
    painter.end();
    return device.Drawn();
}

// The shipped sale bill filled as the demo shop's XS20261205001 prints.
Sheet SaleBill() {
    Sheet sheet;
    // ASSERT cannot be used here, because it returns without a value and this function returns a
    // Sheet. If the file does not open, the test is marked failed and the helper goes on.
    EXPECT_TRUE(sheet.OpenFile(TestDb::SourceDir() + "/Report/单据/销售出库单.tab"));
    ReportData data;
    data.SetVariable("l_CorpName", "晨光图书有限公司");
    data.SetVariable("l_Address", "浙江省杭州市西湖区文三路 259 号");
    data.SetVariable("l_Phone", "0571-88886666");
    data.SetHead({{"Code", "XS20261205001"}, {"BillDate", "2026-12-05"}, {"Customer", "文三路小学"},
                  {"OutCK", "总店仓库"}, {"BillMan", "系统管理员"}, {"Remark", "日文小金西页"}});
    // The sums are worked out from these numbers: 45 * 20 = 900 and 10 * 59.7 = 597. The last line
    // has amount 0, so its sums are 0 as well.
    const struct {
        const char *code, *name;
        int amount;
        double price;
    } lines[] = {{"9787533258788", "小猪唏哩呼噜", 45, 20}, {"9787020002207", "红楼梦（全二册）", 10, 59.7},
                 {"9787544253994", "百年孤独", 0, 39.5}};
    for (const auto& l : lines)
        data.AddLine({{"CLCode", l.code}, {"CLName", l.name}, {"Unit", "本"}, {"Amount", l.amount}, {"OriginPrice", l.price},
                      {"Agio", 1}, {"Price", l.price}, {"SumP", l.amount * l.price}, {"TotalPrice", l.amount * l.price}});
    sheet.Bind(data);
    return sheet;
}

// The shipped landscape sales report with the columns the report window
// gives it for report 21 (销售明细表).
Sheet LandscapeReport() {
    Sheet sheet;
    EXPECT_TRUE(sheet.OpenFile(TestDb::SourceDir() + "/Report/销售报表/销售明细表.tab"));
    // The columns and bands are changed on a copy of the template, which takes effect only when it
    // is loaded back into the sheet below.
    Template tpl = sheet.ToTemplate();
    // Eight widths, one for each entry of names and fields below; the three lists have to stay
    // equally long, as the loop runs over a fixed eight.
    tpl.columns = {24, 34, 40, 34, 60, 18, 22, 26};
    RowDef heading{6, {}}, line{6, {}};
    const char* names[] = {"日期", "单号", "客户", "商品编码", "商品名称", "数量", "单价", "金额"};
    const char* fields[] = {"[BillDate]", "[Code]", "[Customer]", "[CLCode]", "[CLName]", "[Amount]", "[Price:2]", "[SumP:2]"};
    for (int c = 0; c < 8; ++c) {
        heading.cells.push_back(CellDef{c, 1, names[c]});
        line.cells.push_back(CellDef{c, 1, fields[c]});
        line.cells.back().size = 9;
    }
    tpl.bands.push_back({BandKind::DetailHeader, {heading}});
    tpl.bands.push_back({BandKind::Detail, {line}});
    sheet.Load(tpl);
    ReportData data;
    data.SetVariable("rpttitle", "销售明细表");
    data.SetVariable("period", "2026-01-01 至 2026-12-31");
    // i + 10 keeps the inserted number at two digits, so the bill numbers run from XS20261205010
    // to XS20261205029 and are all equally long.
    for (int i = 0; i < 20; ++i)
        data.AddLine({{"BillDate", "2026-12-05"}, {"Code", QString("XS202612050%1").arg(i + 10)}, {"Customer", "西湖区小学图书馆"},
                      {"CLCode", "9787533258788"}, {"CLName", "小猪唏哩呼噜·日文版 金色童年"}, {"Amount", 7},
                      {"Price", 20}, {"SumP", 140}});
    sheet.Bind(data);
    return sheet;
}

TEST(DeviceLayout, EveryTextIsAsWideAndClippedAlikeAtEveryResolution) {
    const struct {
        const char* name;
        // A function pointer, so each sheet is built only when its turn comes.
        Sheet (*make)();
    } sheets[] = {{"sale bill", SaleBill}, {"landscape report", LandscapeReport}};
    for (const auto& s : sheets) {
        Sheet sheet = s.make();
        // The page is a reference taken from the sheet, so the sheet has to live through all the
        // drawing below.
        const Page& page = sheet.Pages().front();
        const std::vector<DrawnText> screen = Drawn(page, sheet.PageSettings(), 96);
        // Without a lower limit, a page that recorded nothing would pass every comparison that
        // follows.
        ASSERT_GT(screen.size(), 20u) << s.name;
        for (const int dpi : {300, 600, 1200}) {
            const std::vector<DrawnText> device = Drawn(page, sheet.PageSettings(), dpi);
            // This has to hold before the loop, which reads both lists by the same index.
            ASSERT_EQ(device.size(), screen.size()) << s.name << " at " << dpi << " dpi breaks its lines elsewhere";
            for (size_t i = 0; i < screen.size(); ++i) {
                const DrawnText &a = screen[i], &b = device[i];
                ASSERT_EQ(a.text, b.text) << s.name << " at " << dpi << " dpi";
                // Pixels divided by the resolution give inches, which can be compared between
                // devices. The tolerance is 0.2 percent: a text 2 inches wide may differ by 0.004
                // inch, which is 4.8 pixels at 1200 dpi.
                const double inchesA = a.rect.width() / 96, inchesB = b.rect.width() / dpi;
                EXPECT_NEAR(inchesB, inchesA, inchesA * 0.002) << s.name << ": " << a.text.toStdString() << " at " << dpi;
                EXPECT_EQ(a.clipped, b.clipped) << s.name << ": " << a.text.toStdString() << " at " << dpi;
            }
        }
    }
}

// The ISBN and the bill number have room in their cells on every device.
TEST(DeviceLayout, TheBillsNumbersAreWholeOnThePrinter) {
    Sheet sheet = SaleBill();
    // 1200 dpi is the finest resolution used in these tests. The numbers are looked for inside the
    // items, as a cell may print a label in front of them.
    for (const DrawnText& t : Drawn(sheet.Pages().front(), sheet.PageSettings(), 1200))
        if (t.text.contains("9787533258788") || t.text.contains("XS20261205001"))
            EXPECT_FALSE(t.clipped) << t.text.toStdString();
}

}  // namespace
