#pragma once
// The header totals of a record figured from its child grid: the money and
// quantity totals of its lines, the money split by funding source and kind
// of supply, and for the cost grid 6051 the costs split by the lines'
// MtlType. The caller writes each value into the header field of that name
// when the form has one.
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace Flex { class FlexGrid; }

namespace SubTotals {

// The header's answers the split needs: the funding source shown by JFFrom
// (none when the form lacks that field) and the kind of supply of LYType
// (empty without it).
struct Header {
    std::optional<QString> fundingSource;
    QString supplyKind;
};

struct Result {
    // Field name and its text, in writing order; an empty text empties the field.
    QList<std::pair<QString, QString>> fields;
    // Why the cost split was left out (a 6051 grid without MtlType), else empty.
    QString problem;
};

Result Compute(const Flex::FlexGrid& grid, int childGridType, const Header& header);

}  // namespace SubTotals
