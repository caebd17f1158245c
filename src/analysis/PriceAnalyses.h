#pragma once
// What titles were bought and sold at: the highest, lowest and average unit
// price per goods key with the partners at the extremes, and the purchases
// of a period set against its sales.
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The user's three work views of the price analysis ("t_cjP", "t_cjIO",
// "t_cjSum" with his number as 000).
QStringList PriceViewNames();

// The price analysis of the purchase lines (sense 1) or the sales lines
// (-1) whose stock sense is the sense, dated startDate to endDate (whole
// days): one row per goods key (ties at a price give one row, its partner
// the first name). With rows, rs holds them and the grid one row per goods
// code; without, both stay as they were. The work views are gone after
// every run. The report window's condition keeps the lines it names
// (LinesMeeting). False, logged, when a date or the key list is bad or a
// statement fails.
bool AnlyIOPrice(int sense, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                 const QString& keyList, const QString& condition = {});

// Purchases against sales per goods key (the whole key: type, colour and
// size, batch) in the user's Anly_CKCJB: bought (QCAmount, QCSumPrice at
// cost), sold (QMAmount, QMSumPrice, returns netted, shown positive), their
// differences (BQAmount, BQSumPrice) and ratios (BQCusVal1 sold/bought,
// BQCusVal2 margin of the sales value). Both sides count from the start
// moment to the end of the last day; the window's condition keeps the
// lines of both sides it names. False, logged, with nothing kept, when a
// date or the key list is bad or a statement fails.
bool AnlyIOStockBalance(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                        bool colourSize, bool total, const QString& keyList, const QString& condition = {});

}  // namespace mdlRpt
