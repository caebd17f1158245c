/*
 * Builds the SQL text for a bill's printed header and lines; only GetPrintOrderSql goes on to open
 * a recordset. RoomBill parts the work first: room bills take their figures from the PrintRoom
 * copies in BillPrint and write them into the statement as constants, while other bills are read
 * by the order's code. Header figures stand before the table's own columns, because a template
 * reads the first column of a name.
 */
#include "billfollow/PrintData.h"

#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QStringList>

namespace mdlJxc {
namespace {

// The amount as a number in the statement text, so that the column it makes is numeric.
QString money(Money value) { return Sql::Num(value.ToDouble()); }

// The data-row cells of a grid's column; nothing when the grid lacks it or
// it is the grid's first column (the row numbers).
QStringList columnCells(const Flex::FlexGrid* grid, const char* key) {
    // A missing grid, a missing column and a grid without data rows give the same empty list,
    // which callers take as "nothing listed".
    QStringList cells;
    if (!grid) return cells;
    const int c = grid->ColIndex(QString::fromLatin1(key));
    if (c <= 0) return cells;
    // Starts after the fixed rows, so that headings do not get into the statement as codes.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) cells << grid->TextMatrix(r, c);
    return cells;
}

// The bills of a joint checkout as one condition in parentheses, so that the
// room's own condition holds for every listed bill; empty without rows.
QString jointBills(const BillPrint& print) {
    // Rows B1 and B2 give (BillCode = B1 OR BillCode = B2), each code quoted. AND binds tighter
    // than OR, so without the parentheses the room's condition would apply to B1 alone.
    QStringList terms;
    for (const QString& code : columnCells(print.LeftGrid, "BillCode"))
        terms << QStringLiteral("BillCode = ") + Sql::Text(code);
    return terms.isEmpty() ? QString() : u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// The bill of the room that opened the window comes first; the working copy's bill serves only
// when that one is empty.
QString openingBill(const BillPrint& print) {
    return print.OpeningRoom.BillCode.isEmpty() ? print.Room.BillCode : print.OpeningRoom.BillCode;
}

// The end shared by most room headers: all columns of the table for one room and one bill. The
// caller puts its SELECT and computed columns, with a trailing comma, in front.
QString roomTail(const QString& table, const PrintRoom& room, const QString& billCode) {
    return table + QStringLiteral(".*  FROM ") + table + QStringLiteral(" WHERE ") + table + QStringLiteral(".Code=") +
           Sql::Text(room.Code) + QStringLiteral(" And BillCode =") + Sql::Text(billCode);
}

// Chooses the header by MsgID. Columns computed here must stay before the table's ".*", or a
// stored column of the same name would be printed instead of the window's figure.
QString roomHeaderSql(const BillPrint& print) {
    const PrintRoom& room = print.Room;
    const QString header = Sql::Name(print.HeaderTable);
    const QString bkkd = QStringLiteral("Hotel_BKKD");
    switch (print.MsgID) {
    case 1164:
        return QStringLiteral("SELECT  ") + Sql::Text(room.ChildCodeList) + QStringLiteral(" As CodeList, ") +
               roomTail(bkkd, room, room.BillCode);
    case 1165:
        return QStringLiteral("SELECT  ") + Sql::Text(room.ChildCodeList) +
               QStringLiteral(" As CodeList,TotalPrice As YJMoney, ") +
               roomTail(QStringLiteral("Hotel_YJGL"), room, room.BillCode);
    case 1166:
        // A joint checkout reads the room's row under any of the bills in LeftGrid, and falls back
        // to the opening bill when the grid lists none, so the condition after And is not left
        // empty.
        if (room.FlagF == 3) {
            QString bills = jointBills(print);
            if (bills.isEmpty()) bills = QStringLiteral("BillCode =") + Sql::Text(openingBill(print));
            return QStringLiteral("SELECT ") + money(room.GZMoney) + QStringLiteral(" As GZMoney , ") +
                   money(room.ZLMoney) + QStringLiteral(" As ZLMoney ,") + money(room.YHMoney) +
                   QStringLiteral(" As YHMoney ,") + money(room.YJMoney) + QStringLiteral(" As YJMoney , ") +
                   money(room.BKZFMoney) + QStringLiteral(" As BKZFMoney,") + bkkd + QStringLiteral(".*  FROM ") +
                   bkkd + QStringLiteral(" WHERE ") + bkkd + QStringLiteral(".Code=") + Sql::Text(room.Code) +
                   QStringLiteral(" And ") + bills;
        }
        // A saved checkout prints its group's figures, not those of the room's own bill.
        if (print.Saved)
            return QStringLiteral("SELECT ") + money(room.TotalPrice) + QStringLiteral(" As TotalPrice, ") +
                   money(room.TotalSumHK) + QStringLiteral(" As TotalSumHK, ") + money(room.SSMoney) +
                   QStringLiteral(" As SSMoney, ") + money(room.YHMoney) + QStringLiteral(" As YHMoney, ") +
                   money(room.GZMoney) + QStringLiteral(" As GZMoney , ") +
                   Sql::Text(room.BeginDate) + QStringLiteral("  As BeginDate, ") + money(room.ZLMoney) +
                   QStringLiteral(" As ZLMoney ,") + money(room.YJMoney) + QStringLiteral(" As YJMoney , ") +
                   money(room.BKZFMoney) + QStringLiteral(" As BKZFMoney ,") + roomTail(header, room, room.BillCode);
        // A checkout not yet saved reads Hotel_BKKD, not HeaderTable, under the opening room's
        // bill, with the money figures from the window's working copy.
        return QStringLiteral("SELECT ") + money(room.DJQMoney) + QStringLiteral(" As DJQMoney ,") + money(room.SSMoney) +
               QStringLiteral(" As SSMoney , ") + money(room.TotalSumHK) + QStringLiteral(" As TotalSumHK ,") +
               money(room.TotalPrice) + QStringLiteral(" As TotalPrice ,") + money(room.ZLMoney) +
               QStringLiteral(" As ZLMoney ,") + money(room.YHMoney) + QStringLiteral(" As YHMoney , ") +
               money(room.YJMoney) + QStringLiteral(" As YJMoney ,") + money(room.BKZFMoney) +
               QStringLiteral(" As BKZFMoney,") + roomTail(bkkd, room, print.OpeningRoom.BillCode);
    // Any other room command lists the codes of GoodsGrid as one text: rows 101 and 102 give the
    // CodeList "101,102".
    default:
        return QStringLiteral("SELECT ") + money(room.YJMoney) + QStringLiteral(" As YJMoney ,  ") +
               Sql::Text(columnCells(print.GoodsGrid, "Code").join(u',')) + QStringLiteral(" As CodeList, ") +
               roomTail(header, room, room.BillCode);
    }
}

QString billHeaderSql(const BillPrint& print, const QString& number) {
    const QString h = Sql::Name(print.HeaderTable);
    // Type 56 and header tables whose names begin with SC or CW are read plain, without the three
    // type texts.
    if (print.OrderType == 56 || h.startsWith(QLatin1String("SC"), Qt::CaseInsensitive) ||
        h.startsWith(QLatin1String("CW"), Qt::CaseInsensitive))
        return QStringLiteral("SELECT ") + h + QStringLiteral(".*  FROM ") + h + QStringLiteral(" WHERE ") + h +
               QStringLiteral(".Code=") + number;
    // Pub_SFType is joined three times, once for each type column. These are inner joins: a bill
    // whose SKType, FKType or TKType has no row there gives no header row.
    return QStringLiteral("SELECT ") + h + QStringLiteral(".*, S.SKTypeEx,  F.FKTypeEx,T.TKTypeEx  FROM ((") + h +
           QStringLiteral(" INNER JOIN Pub_SFType AS S ON ") + h +
           QStringLiteral(".SKType = S.SKType) INNER JOIN Pub_SFType AS F ON ") + h +
           QStringLiteral(".FKType = F.FKType) INNER JOIN Pub_SFType AS T ON ") + h +
           QStringLiteral(".TKType = T.TKType  WHERE (((") + h + QStringLiteral(".Code)=") + number +
           QStringLiteral(")) ");
}

QString roomLinesSql(const BillPrint& print, const QString& lines) {
    QString where = QStringLiteral("BillCode =") + Sql::Text(openingBill(print)) + u' ';
    if (print.MsgID == 1166) {
        // For a checkout the bills listed in LeftGrid replace the single opening bill. They come
        // in parentheses, so the conditions added below hold for every one of them.
        if (const QString bills = jointBills(print); !bills.isEmpty()) where = bills + u' ';
    }
    // SumHK is the value before discount and SumYH the discount: 2 at OriginPrice 100 and Price 80
    // give 200 and 40.
    QString sql = QStringLiteral("SELECT *,OriginPrice*Amount As SumHK,Amount * (OriginPrice - Price) As SumYH FROM  ") +
                  lines + QStringLiteral(" Where ") + where;
    if (print.NewLinesOnly) sql += QStringLiteral(" And PrintFlag=0 And MtlType<>2 ");
    return sql + (print.ByGroup ? QStringLiteral("  Order By GroupName,OrderNo ") : QStringLiteral("  Order By OrderNo "));
}

// Assembly bills print their components, transfers their issuing lines.
QString keptLines(int orderType, const QString& alias) {
    // The lines left out here, those with IsZZCX=1, reach the template through BuildRptParm's
    // "zz_" values.
    if (orderType == 58) return QStringLiteral(" And ") + alias + QStringLiteral("IsZZCX=0");
    if (orderType == 57) return QStringLiteral(" And IOType<0 ");
    return {};
}

QString goodsLinesSql(const BillPrint& print, const QString& lines, const QString& number) {
    // Prices and discount are part of the group, so only lines that agree in them merge: 3 and 2
    // pieces at 10 become one row of 5 with SumHK 50, while a piece of the same goods at 9 keeps
    // its own row. This form has no GroupName column.
    if (print.MergeSameGoods)
        return QStringLiteral(
                   "Select CLCode,CodeEx,CLName,XHType,Unit,OriginPrice,Agio,Price,CJPrice,Sum(Amount) As Amount,"
                   "Sum(OriginPrice*Amount) As SumHK,Sum(Price*Amount) As SumP,Sum(Amount*CJPrice*Cess/100) As SumCess"
                   "  From  ") +
               lines + QStringLiteral(" Where BillCode =") + number + QStringLiteral("   ") +
               keptLines(print.OrderType, {}) +
               QStringLiteral(" Group By CLCode,CodeEx,CLName,XHType,Unit,OriginPrice,Agio,Price,CJPrice Order By CLCode");
    // Type 56 prints the difference between PDAmount and Amount: 12 against 10 gives QMAmount 2,
    // and a shortage comes out negative. Its SumHK is SumP less SumCess, not price times amount.
    const QString columns = print.OrderType == 56
                                ? QStringLiteral("J.*,J.PDAmount-J.Amount As QMAmount, SumP-SumCess As SumHK")
                                : QStringLiteral("J.*,OriginPrice*J.Amount As SumHK");
    // The goods' group first: a line row has a GroupName column of its own,
    // and a template reads the first column of a name. The goods and their
    // group are joined by key: a view over the whole catalogue would be
    // read in full at every print.
    return QStringLiteral("SELECT G.Name As GroupName, ") + columns + QStringLiteral(" FROM ") + lines +
           QStringLiteral(" AS J") + mdlJxc::GoodsGroupJoin(QStringLiteral("J")) + QStringLiteral(" Where BillCode =") + number +
           QStringLiteral("   ") + keptLines(print.OrderType, QStringLiteral("J.")) + QStringLiteral("  Order By J.OrderNo");
}

}  // namespace

// Left joins keep a line whose goods or group has no row; it prints with an empty group. The
// aliases C and G are taken here, so the caller's alias must be another.
QString GoodsGroupJoin(const QString& linesAlias) {
    return QStringLiteral(" LEFT JOIN Pub_CJB AS C ON ") + linesAlias +
           QStringLiteral(".CLCode = C.Code LEFT JOIN Pub_CJGroup AS G ON C.GroupID = G.ID");
}

QString PrintOrderSql(const BillPrint& print) {
    if (print.RoomBill) return roomHeaderSql(print);
    // Without an Order the statement is still built, with an empty code, so no null pointer is
    // read.
    return billHeaderSql(print, Sql::Text(print.Order ? print.Order->Code : QString()));
}

RecordsetPtr GetPrintOrderSql(const BillPrint& print) {
    // Without an open account set the result is nullptr as well, so the caller has one case to
    // test.
    return gDbAdo ? gDbAdo->OpenRecordset(PrintOrderSql(print)) : nullptr;
}

QString GetPrintLinesSql(const BillPrint& print) {
    const QString lines = Sql::Name(print.LinesTable);
    if (print.RoomBill) return roomLinesSql(print, lines);
    const QString number = Sql::Text(print.Order ? print.Order->Code : QString());
    const QString lower = lines.toLower();
    // Only these two tables get the goods' group, the computed sums and the merging;
    // MergeSameGoods has no effect on other lines. The name is compared in lower case because
    // callers may write it in any case.
    if (lower == QLatin1String("jxc_ordercjb") || lower == QLatin1String("jxc_iockcjb"))
        return goodsLinesSql(print, lines, number);
    // Lines of this table are read through its view; all other tables are read directly.
    const QString source = lower == QLatin1String("jxc_sqdetail") ? QStringLiteral("v_JXC_SQDetail") : lines;
    return QStringLiteral("SELECT * FROM  ") + source + QStringLiteral(" Where BillCode =") + number +
           QStringLiteral(" Order By OrderNo  ");
}

}  // namespace mdlJxc
