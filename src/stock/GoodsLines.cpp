/*
 * Supplies the grid toolkit's goods-line port from the stock lookups and the row conversions of
 * mdlMtl. Codes are looked up through mdlGridEx, and cells and lines are turned into each other by
 * UpdateMtlToGrid and UpdateGridRowToMtl. Register must have run before the toolkit can reach
 * these methods.
 */
#include "stock/GoodsLines.h"

#include "bills/RowValues.h"
#include "grid/GoodsLinePort.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"

namespace GoodsLines {

namespace {

class Port : public mdlGridEx::GoodsLinePort {
public:
    bool CodeExists(const QString& code) override { return mdlGridEx::GetMtlName(code); }

    QVariant NewLine() override { return QVariant::fromValue(std::make_shared<clsMtl>()); }

    void FillFromGoods(Flex::FlexGrid& grid, int row, const QString& code,
                       const QHash<QString, QString>& sourceCells) override {
        // Taken in at the cost price, the source's quantity and tax-inclusive price over it.
        const MtlPtr mtl = mdlGridEx::LoadMtlByField(code, 1, {}, QStringLiteral("Code"));
        // Gives an iterator, so a missing key differs from an empty cell: a missing key keeps the
        // goods' own value, while an empty cell overwrites it.
        const auto cell = [&sourceCells](const char* key) { return sourceCells.constFind(QLatin1String(key)); };
        if (auto c = cell("Amount"); c != sourceCells.cend()) mtl->SetAmount(RowValues::Number(*c));
        if (auto c = cell("Price"); c != sourceCells.cend()) mtl->UpdatePrice(RowValues::Number(*c));
        const std::pair<const char*, QString clsMtl::*> texts[] = {
            {"Remark", &clsMtl::Remark},     {"Memos", &clsMtl::Memos},       {"XQDate", &clsMtl::XQDate},
            {"CusText1", &clsMtl::CusText1}, {"CusText2", &clsMtl::CusText2},
        };
        for (const auto& [key, field] : texts)
            if (auto c = cell(key); c != sourceCells.cend()) (*mtl).*field = *c;
        mdlMtl::UpdateMtlToGrid(grid, mtl, row, true);
    }

    void LineFromRow(Flex::FlexGrid& grid, int row, int id, int ownerId) override {
        auto mtl = std::make_shared<clsMtl>();
        mtl->ID = id;
        mtl->ObjID = ownerId;
        mdlMtl::UpdateGridRowToMtl(grid, row, *mtl);
        // Puts a fresh line on the row; holders of the row's former line no longer share it.
        mdlMtl::SetRowMtl(grid, row, mtl);
    }

    void RowToLine(Flex::FlexGrid& grid, int row) override {
        // Updates the held line in place, so its other holders see the new values; a row without a
        // line is left alone.
        if (const MtlPtr mtl = mdlMtl::RowMtl(grid, row)) mdlMtl::UpdateGridRowToMtl(grid, row, *mtl);
    }
};

}  // namespace

void Register() {
    // Static because the toolkit is given its address; a second Register hands over the same
    // object.
    static Port port;
    mdlGridEx::SetGoodsLinePort(&port);
}

}  // namespace GoodsLines
