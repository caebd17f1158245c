#pragma once
// The two statements a bill's report template is filled from: the header
// row (with the type texts and, for the hotel edition's room bills, the
// room's money figures) and the lines (with SumHK, QMAmount and GroupName).
#include "core/Money.h"
#include "platform/db/Recordset.h"

#include <QString>

class clsOrder;

namespace Flex {
class FlexGrid;
}

namespace mdlJxc {

// A room, table or booth of the hotel edition with its current bill, as its
// printing reads it; the hotel module fills it from its own room object.
struct PrintRoom {
    QString Code;
    QString BillCode;
    int FlagF = 0;  // 3: a joint checkout of several room bills
    QString BeginDate;
    QString ChildCodeList;  // the codes of its child rooms, joined with ","
    Money GZMoney, YJMoney, BKZFMoney, DJQMoney, TotalSumHK, TotalPrice;
    Money ZLMoney;  // change to give back
    Money SSMoney;  // amount due
    Money YHMoney;  // discount
};

// What the bill window prints from.
struct BillPrint {
    int MsgID = 0;  // the window's command; room bills: 1164 bill, 1165 deposit, 1166 checkout
    const Flex::FlexGrid* GoodsGrid = nullptr;  // grdPage: its "Code" column lists a room bill's codes
    const Flex::FlexGrid* LeftGrid = nullptr;   // grdLeft: the bills of a joint checkout ("BillCode")
    bool Saved = false;
    bool RoomBill = false;
    PrintRoom Room;         // the window's working copy
    PrintRoom OpeningRoom;  // the room that opened the window
    const clsOrder* Order = nullptr;
    QString HeaderTable;
    int OrderType = 0;
    QString LinesTable;
    bool MergeSameGoods = false;  // one row per goods and prices
    bool NewLinesOnly = false;    // room bills: lines not printed yet
    bool ByGroup = false;         // room bills: by goods group
};

// The header statement, and its rows on the account set (nullptr when the
// statement fails). Every value enters the statement through the quoting
// helpers.
QString PrintOrderSql(const BillPrint& print);
RecordsetPtr GetPrintOrderSql(const BillPrint& print);

// The lines statement; it reads no database. A bill type without a lines
// table gives a statement that fails, so the caller prints the header rows
// as lines.
QString GetPrintLinesSql(const BillPrint& print);

// " LEFT JOIN Pub_CJB AS C ... LEFT JOIN Pub_CJGroup AS G ...": the goods of
// each line of the alias and their group (G.Name), joined by key.
QString GoodsGroupJoin(const QString& linesAlias);

}  // namespace mdlJxc
