#pragma once
// Stateless text helpers: pinyin initials, line-break removal, amounts in
// Chinese capitals, the reversible scrambler for stored secrets, the next
// code of a numbered code, and percent-encoding of addresses.
#include <QString>

namespace mdlString {

// One character per UTF-16 unit: the capital pinyin initial of a GB2312
// Chinese character, a Latin letter as it is, "*" for anything else.
QString GetPinyinInitials(const QString& text);

QString StripCrLf(const QString& text);

// "壹仟零壹拾元整" and so on; "零元整" for an amount that rounds to zero; the
// empty text beyond 16 integer digits.
QString AmountToChineseCapitals(double amount);

// Reversible scrambling of a secret that must be read back (the database
// password of "SysInfo.ini"): two characters per GB18030 byte, different at
// every call. It hides a text from a casual look; it is no protection.
QString EncodePwd(const QString& clear);
// The clear text, or the empty text for a stored form that is not one.
QString DecodePwd(const QString& stored);

// The text with its number advanced by one, keeping the number's width:
// "A009" gives "A010"; a text without digits gives "1".
QString IncCodeNumber(const QString& code);

// Every non-ASCII character as its UTF-8 bytes in "%XX" form.
QString UrlEncodeUtf8(const QString& text);

}  // namespace mdlString
