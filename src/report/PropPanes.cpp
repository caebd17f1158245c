/*
 * Translates between a template's settings and numbered rows of text that a user can read and
 * edit. The entry builders fix the numbering by their order, and the editor and apply functions
 * switch on the same numbers, so an entry added or moved in one place must be moved in all of
 * them. No state is kept here: values are read from the sheet and edits go straight back into it.
 * Several entries are views of one stored value, so an edit of one can change what its neighbours
 * show.
 */
#include "report/PropPanes.h"

#include "core/VbConvert.h"
#include "platform/flexgrid/FlexGrid.h"
#include "report/RptPictures.h"
#include "report/TemplateFill.h"

#include <QRegularExpression>
#include <cmath>

namespace mdlRptProp {

namespace {

const QString kYesNo = QStringLiteral("是|否");
const QString kCodeKinds = QStringLiteral("二维码|一维码|无");

QString YesNo(bool yes) { return yes ? QStringLiteral("是") : QStringLiteral("否"); }

// The whole number nearest to the text's leading number (0 for none).
int LeadingWhole(const QString& text) {
    const double v = Vb::Val(text);
    // Out-of-range numbers become 0 instead of being clamped, which keeps the conversion to a
    // 32-bit whole number defined: "3000000000" gives 0.
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0) return 0;
    return Vb::RoundToLong(v);
}

// Clamps what LeadingWhole returns, so "40000" gives 32767, but "3000000000" has already become 0
// there and stays 0.
int16_t Leading16(const QString& text) { return int16_t(std::clamp(LeadingWhole(text), -32768, 32767)); }

// The fields the cell's text binds, in brackets ("[Code] [Name]" -> "Code,Name").
QString DataFields(const QString& text) {
    // The optional ":digits" part is matched but not captured: "[Price:2]" yields "Price". A name
    // with a space inside the brackets is not matched.
    static const QRegularExpression field(QStringLiteral("\\[(\\w+)(?::\\d+)?\\]"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = field.globalMatch(text); it.hasNext();) names << it.next().captured(1);
    return names.join(u',');
}

QString CodeKind(int userValue) {
    switch (userValue) {
    case mdlRpt::kCellCode128: return QStringLiteral("一维码");
    case mdlRpt::kCellQRCode: return QStringLiteral("二维码");
    case mdlRpt::kCellDynamicPicture: return QStringLiteral("动态图片");
    default: return QStringLiteral("无");
    }
}

}  // namespace

std::vector<Entry> OverviewEntries(const Report::Sheet& sheet) {
    // One number in cell (1, 1) feeds two entries, the yes/no of entry 3 and the plain number of
    // entry 10.
    const int kind = sheet.GetCellUserValue(1, 1);
    return {
        {QStringLiteral("总行数"), QString::number(sheet.GetMaxRow())},
        {QStringLiteral("总列数"), QString::number(sheet.GetMaxCol())},
        {QStringLiteral("是否是主从"), YesNo(kind == mdlRpt::kRoadMainSub)},
        {QStringLiteral("固定表头行"), QString::number(sheet.GetRowLabel())},
        {QStringLiteral("每页打印行数"), QString::number(sheet.GetOnePrintPageDetailZoneRows())},
        {QStringLiteral("每页最少打印行数"), QString::number(sheet.GetCellUserValue(1, 2))},
        {QStringLiteral("页脚行数"), QString::number(sheet.GetPageFooterRows())},
        {QStringLiteral("页前脚行数"), QString::number(sheet.GetPagePreFooterRows())},
        {QStringLiteral("打印子表内容"), sheet.GetCellUserString(2, 2)},
        {QStringLiteral("特殊报表"), QString::number(kind)},
    };
}

std::vector<Entry> CellEntries(const Report::Sheet& sheet, int row, int col, const Dictionary<QString>& sysInfo) {
    const int value = sheet.GetCellUserValue(row, col);
    const QString hidden = sheet.GetCellUserString(row, col);
    // The hidden string doubles as the key of a company variable. When it is no such key, entry 9
    // shows empty while entry 8 still shows the string.
    const QString* variable = sysInfo.Find(hidden);
    return {
        {QStringLiteral("所在行"), QString::number(row)},
        {QStringLiteral("所在列"), QString::number(col)},
        {QStringLiteral("数据字段"), DataFields(sheet.GetCellText(row, col))},
        {QStringLiteral("值"), sheet.GetCellText(row, col)},
        {QStringLiteral("动态打印图片"), YesNo(value == mdlRpt::kCellDynamicPicture)},
        {QStringLiteral("一二维码"), CodeKind(value)},
        {QStringLiteral("自定义值"), QString::number(value)},
        {QStringLiteral("隐藏字符串"), hidden},
        {QStringLiteral("公司变量"), variable ? *variable : QString()},
    };
}

std::optional<QString> OverviewEditor(int entry) {
    // Entries 1 and 2 are the sheet's size and take no edit. The empty string returned for 4 to 10
    // is a real value meaning free text, so callers must test the optional and not the string.
    if (entry < 3 || entry > 10) return std::nullopt;
    return entry == 3 ? kYesNo : QString();
}

std::optional<QString> CellEditor(int entry, const QString& sysInfoList) {
    switch (entry) {
    case 4:
    case 7: return QString();
    case 5: return kYesNo;
    case 6: return kCodeKinds;
    case 8: return QStringLiteral("...");
    case 9: return sysInfoList;
    // Entries 1 to 3 land here: the position is fixed, and the field list is derived from the text
    // that entry 4 edits.
    default: return std::nullopt;
    }
}

bool ApplyOverview(Report::Sheet& sheet, int entry, const QString& text) {
    const QString t = text.trimmed();
    switch (entry) {
    // Any text but "是" writes 0, which also wipes a special report number entered through entry
    // 10.
    case 3: sheet.SetCellUserValue(1, 1, 1, 1, t == QStringLiteral("是") ? mdlRpt::kRoadMainSub : 0); break;
    case 4: sheet.SetRowLabel(LeadingWhole(t)); break;  // refused over merged rows: the template keeps its rows
    case 5: sheet.SetOnePrintPageDetailZoneRows(Leading16(t)); break;
    case 6: sheet.SetCellUserValue(1, 2, 1, 2, LeadingWhole(t)); break;
    case 7: sheet.SetPageFooterRows(Leading16(t)); break;
    case 8: sheet.SetPagePreFooterRows(Leading16(t)); break;
    case 9: sheet.SetCellUserString(2, 2, 2, 2, t); break;
    case 10: sheet.SetCellUserValue(1, 1, 1, 1, LeadingWhole(t)); break;
    default: return false;
    }
    // True says that the entry takes edits, not that the sheet accepted the value.
    return true;
}

bool ApplyCell(Report::Sheet& sheet, int row, int col, int entry, const QString& text, const Dictionary<QString>& sysInfo) {
    switch (entry) {
    case 4:
        // The pane shows "@公式" for a formula it cannot show: it is no text to write.
        if (text != QStringLiteral("@公式")) sheet.SetCellFormula(row, col, text);
        break;
    // Entries 5, 6 and 7 write the same user value, so a cell has one kind at a time: "否" here
    // also turns a QR cell into a plain one, and "无" in entry 6 does the same to a dynamic
    // picture.
    case 5: sheet.SetCellUserValue(row, col, row, col, text == QStringLiteral("是") ? mdlRpt::kCellDynamicPicture : 0); break;
    case 6:
        sheet.SetCellUserValue(row, col, row, col,
                               text == QStringLiteral("二维码")   ? mdlRpt::kCellQRCode
                               : text == QStringLiteral("一维码") ? mdlRpt::kCellCode128
                                                                  : 0);
        break;
    case 7: sheet.SetCellUserValue(row, col, row, col, LeadingWhole(text)); break;
    case 8: sheet.SetCellUserString(row, col, row, col, text); break;
    case 9: {
        // The list offers names but the cell stores keys, so the name is looked up backwards. The
        // first key with that name wins, and a name not found leaves key empty, which clears the
        // hidden string.
        QString key;
        for (const auto& [k, name] : sysInfo)
            if (name == text) {
                key = k;
                break;
            }
        sheet.SetCellUserString(row, col, row, col, key);
        break;
    }
    default: return false;
    }
    return true;
}

void FillPane(Flex::FlexGrid& grid, const std::vector<Entry>& entries, const std::array<int, 3>& widthsTwips) {
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetRows(int(entries.size()) + 1);
    for (int c = 0; c < 3; ++c) grid.SetColWidth(c, widthsTwips[size_t(c)]);
    grid.SetTextMatrix(0, 0, QStringLiteral("序号"));
    grid.SetTextMatrix(0, 1, QStringLiteral("名称"));
    grid.SetTextMatrix(0, 2, QStringLiteral("值"));
    for (size_t i = 0; i < entries.size(); ++i) {
        // Row 0 is the header, so the grid row equals the entry number the editor and apply
        // functions expect: entries[3] lands on row 4.
        const int r = int(i) + 1;
        grid.SetTextMatrix(r, 0, QString::number(r));
        grid.SetTextMatrix(r, 1, entries[i].name);
        grid.SetTextMatrix(r, 2, entries[i].value);
    }
}

}  // namespace mdlRptProp
