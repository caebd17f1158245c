#pragma once
// Changes to goods records that reach beyond the goods table: a changed
// code, name or description carried into bill lines, bills of material and
// the stock cache; deleting goods that nothing refers to; writing a goods
// record back from its line object. Each runs in one transaction of the
// open account set.
#include <QString>
#include <vector>

class clsMtl;
class DbLink;

namespace GoodsChanges {

// Lines of stock bills or of orders refer to the code.
bool IsUsedInBills(DbLink& db, const QString& code);
// A bill of material holds the code as assembly or component.
bool IsUsedInBom(DbLink& db, const QString& code);

// The goods as saved now, formerly under oldCode: every bill line and bill
// of material of the goods takes the new code and texts, the stock cache
// rows of the old code pass to the new one (with their limits) and the
// balances of the new code are recounted. A log row notes the code change.
bool CarryGoodsChange(DbLink& db, const QString& oldCode, const clsMtl& goods, QString* error = nullptr);

enum class DeleteResult { Deleted, NoId, Used, Failed };
// The goods of the ID and its pictures; refused for goods that bill lines
// or a bill of material use, and for a row without ID.
DeleteResult DeleteGoods(DbLink& db, int id);

// The goods of the IDs move to the group in one statement: all of them or,
// on failure (its reason in error), none.
bool MoveToGroup(DbLink& db, const QString& table, const std::vector<int>& ids, int group, QString* error = nullptr);

// The record of the goods' ID takes every field of the line object.
bool UpdateMtl(DbLink& db, const clsMtl& goods);

}  // namespace GoodsChanges
