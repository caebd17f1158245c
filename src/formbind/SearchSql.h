#pragma once
// The condition of a filled search panel: clauses each beginning with
// " and ", for the caller's Where clause, in the Access form (dates between
// "#"). Every typed value reaches the text through the quoting helpers.
#include <QString>

class ControlItems;
class Recordset;

namespace mdlControl {

// rs (may be null) tells the kinds of the list fields' columns. Match mode 1
// compares text columns with Like, any other value with "=". A field whose
// value cannot make a clause (an empty or broken date, a check box on a
// numeric column) gives no clause; the others stay.
QString GetSearchSql(const ControlItems& items, const Recordset* rs, int matchMode);

}  // namespace mdlControl
