#pragma once
// Renumbering the records of a list grid by one of three rules: 0 a prefix
// and a running number of fixed width into Code (or BarCode), 1 Code from
// CodeEx, 2 CodeEx from Code, the last two optionally followed by "_" and
// the record id. The renumbering needs the edit right of the command.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlDoc {

struct ReCodeOptions {
    QString prefix = QStringLiteral("A");
    int width = 6;
    int field = 0;  // rule 0: 0 Code, otherwise BarCode
    int rule = 0;
    bool addIdRule1 = false, addIdRule2 = false;
    bool useStart = false;
    int startNo = 1;
    bool onlyEmpty = false;
    int range = 0;  // 0 all rows, 1 the selected rows
};

// The number of rule 0: the prefix and the counter padded with zeros to the width.
QString NumberedCode(const QString& prefix, int width, int counter);
// Renumbers with the options; false when the right is missing or a record
// could not be written (then nothing is changed: one transaction).
bool ReCodeRows(Flex::FlexGrid& grid, const QString& table, const ReCodeOptions& options, int lMsgID);
// Asks the options in the renumbering dialog, then renumbers.
void ObjectReCode(Flex::FlexGrid& grid, const QString& table, int lMsgID);

}  // namespace mdlDoc
