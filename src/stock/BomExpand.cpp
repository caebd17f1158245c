/*
 * Expands goods into the components of their saved bill of material and writes these as lines in a
 * goods grid. Both entry points read through componentLines, which returns nothing on failure and
 * an empty list for goods without a bill; failed then logs, tells the user and yields the false
 * they return. All reading comes before the first change to the grid, so a failure leaves it
 * untouched. One level is expanded per call: a component with its own bill stays a single line.
 */
#include "stock/BomExpand.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"

#include <optional>
#include <vector>

namespace mdlMtl {
namespace {

// The inner join drops a component whose code has no record in Pub_CJB. The quantity per unit
// travels as BomAmount and is read separately in componentLines.
QString componentSql(const QString& parentCode) {
    return QStringLiteral(
               " SELECT B.Remark As BRowLevel , B.Amount As BomAmount,B.CusText1,B.CusText2,"
               " C.Code,C.CodeEx,C.BarCode, C.Name,C.XHType,C.Unit,C.FZUnit,C.SName,C.SizeEx,C.Color,C.MtlType,"
               "C.GroupID,C.GG,C.PinPai, "
               " C.CostPrice,C.UpAmount,C.DownAmount,C.BuyPrice,C.SalePrice,C.UseDate,C.ProductArea,C.BookInDate,"
               " C.ColorGroupID , c.SizeGroupID, c.IsZZCX "
               " FROM SC_BOM AS B INNER JOIN Pub_CJB AS C ON B.Code = C.Code  Where B.ParentCode=") +
           Sql::Text(parentCode) + QStringLiteral("  Order By B.OrderNo");
}

// The component lines of the goods, for parentAmount units of it; nothing
// (the reason in error) when the query fails or a record cannot be read.
std::optional<std::vector<MtlPtr>> componentLines(const QString& parentCode, Money parentAmount, QString& error) {
    if (!gDbAdo) {
        error = QStringLiteral("帐套未打开");
        return std::nullopt;
    }
    const RecordsetPtr rs = gDbAdo->OpenRecordset(componentSql(parentCode));
    if (!rs) {
        error = gDbAdo->LastErrorText();
        return std::nullopt;
    }
    std::vector<MtlPtr> lines;
    try {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            auto line = std::make_shared<clsMtl>();
            const QStringList refused = line->Serial(true, *rs);
            if (!refused.isEmpty()) {
                error = QStringLiteral("以下字段无法读取：") + refused.join(u',');
                return std::nullopt;
            }
            line->SetOriginPrice(line->CostPrice);
            // Per-unit quantity times the parent's: 2.5 per unit for 4 parents gives a line of 10.
            // Vb::Val turns an empty text into 0.
            const Money perUnit = Money::FromDouble(Vb::Val(rs->Value(QStringLiteral("BomAmount")).toString()));
            line->SetAmount(perUnit.Times(parentAmount));
            lines.push_back(std::move(line));
        }
    } catch (const std::exception& e) {
        error = ErrorInfo::Of(e).Description;
        return std::nullopt;
    }
    return lines;
}

bool failed(const char* proc, const QString& code, const QString& error) {
    mdlFile::WriteErrLog("mdlMtl", QString::fromLatin1(proc), code, error);
    Ui::MsgBox(QStringLiteral("物料清单读取失败（") + code + QStringLiteral("）：") + error, Ui::Buttons::Ok,
               Ui::Icon::Warning);
    return false;
}

void appendLines(Flex::FlexGrid& grd, const std::vector<MtlPtr>& lines) {
    for (const MtlPtr& line : lines) {
        grd.SetRows(grd.Rows() + 1);
        UpdateMtlToGrid(grd, line, grd.Rows() - 1, true);
    }
}

}  // namespace

bool ProcBacthEdit(Flex::FlexGrid& grd) {
    std::vector<int> parents;
    std::vector<MtlPtr> components;
    for (int r = grd.FixedRows(); r < grd.Rows(); ++r) {
        const MtlPtr parent = RowMtl(grd, r);
        if (!parent) continue;
        QString error;
        const std::optional<std::vector<MtlPtr>> lines = componentLines(parent->Code, parent->Amount(), error);
        // Nothing has been removed or added yet, so leaving here keeps the grid whole even after
        // earlier parents were read.
        if (!lines) return failed("ProcBacthEdit", parent->Code, error);
        if (lines->empty()) continue;
        parents.push_back(r);
        components.insert(components.end(), lines->begin(), lines->end());
    }
    if (parents.empty()) return true;
    grd.RemoveRows(parents);
    // Removal leaves gaps in column 0: with rows 1, 2, 3 and the second gone, the others become 1
    // and 2. The appended lines number themselves in UpdateMtlToGrid.
    for (int r = grd.FixedRows(); r < grd.Rows(); ++r) grd.SetTextMatrix(r, 0, QString::number(r - grd.FixedRows() + 1));
    appendLines(grd, components);
    return true;
}

bool AddBomMtlToGrid(Flex::FlexGrid& grd, const clsMtl& mtl) {
    QString error;
    const std::optional<std::vector<MtlPtr>> lines = componentLines(mtl.Code, mtl.Amount(), error);
    if (!lines) return failed("AddBomMtlToGrid", mtl.Code, error);
    if (lines->empty()) return true;
    // Reached only once components are known to exist, since this discards the present data rows.
    grd.SetRows(grd.FixedRows());
    int id = 0;
    for (const MtlPtr& line : *lines) line->ID = --id;
    appendLines(grd, *lines);
    return true;
}

}  // namespace mdlMtl
