/*
 * Answers whether a permission string grants a right, by character position for operations or by
 * id for lists. In "ABA" operations 1 and 3 are allowed, 2 is not, and 4 lies past the end and is
 * refused.
 */
#include "users/clsPerm.h"

#include "core/VbError.h"

namespace {

// The error of a character position below 1, as the callers' handlers see it.
VbError invalidPosition() { return VbError(5, QStringLiteral("Invalid procedure call or argument")); }

bool allowedAt(const QString& permString, int position) {
    if (position < 1) throw invalidPosition();
    return position <= permString.size() && permString.at(position - 1) == u'A';
}

}  // namespace

QString clsPerm::KeyOf(int userId, int msgId) { return QString::number(userId) + u'K' + QString::number(msgId); }

QString clsPerm::Key() const { return KeyOf(UserID, MsgID); }

bool clsPerm::IsValidOper(int lOper) const { return allowedAt(PermString, lOper); }

bool clsPerm::IsValidRpt(int id) const {
    // The bars on both sides keep 3 from matching inside "|13|".
    return PermString.contains(u'|' + QString::number(id) + u'|');
}

bool clsPerm::IsValidOperByKey(const QString& strOper) const {
    const QChar last = strOper.isEmpty() ? QChar() : strOper.back();
    // Any other ending gives 0, which allowedAt turns into the error.
    const int position = (last >= u'1' && last <= u'9') ? last.unicode() - u'0' : 0;
    return allowedAt(PermString, position);
}
