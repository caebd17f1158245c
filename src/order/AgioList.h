#pragma once
// The per-group discount list of a bill: entries "group:ratio;" one after
// another, as a discount type or member grade of the header brings it.
#include "core/Money.h"

#include <QString>

namespace AgioList {

// The ratio the list gives a goods group: the first entry whose group is the
// whole name (so 文具 never takes the entry of 办公文具). Without such an
// entry, or when its ratio is empty or no number, the header rate stands.
// The last entry may go without its ";".
Money RatioFor(const QString& groupName, Money headerRate, const QString& list);

}  // namespace AgioList
