#pragma once
// The goods lines of bill grids as the grid toolkit sees them. The goods
// subsystem installs its implementation; without one no goods code is known
// and new lines carry no goods line object.
#include <QHash>
#include <QString>
#include <QVariant>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

class GoodsLinePort {
public:
    virtual ~GoodsLinePort() = default;
    // A goods record with this code exists.
    virtual bool CodeExists(const QString& code) = 0;
    // An empty goods line, kept as a new line's row data.
    virtual QVariant NewLine() = 0;
    // Loads the goods line of the code (cost price as the price before
    // discount), applies the source cells by key (Amount, Price, Remark,
    // Memos, XQDate, CusText1, CusText2, in that order, those present),
    // writes it into the row with the bill's total row, and keeps it as the
    // row data.
    virtual void FillFromGoods(Flex::FlexGrid& grid, int row, const QString& code,
                               const QHash<QString, QString>& sourceCells) = 0;
    // A new line with the id (and owner, 0 for none) read back from the row,
    // kept as the row data.
    virtual void LineFromRow(Flex::FlexGrid& grid, int row, int id, int ownerId) = 0;
    // Reads the row back into the goods line of its row data.
    virtual void RowToLine(Flex::FlexGrid& grid, int row) = 0;
};

// The previous port is returned; nullptr removes it.
GoodsLinePort* SetGoodsLinePort(GoodsLinePort* port);
GoodsLinePort* CurrentGoodsLinePort();

}  // namespace mdlGridEx
