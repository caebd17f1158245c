/*
 * Composes the icons as SVG text and has SvgIcon render them. A key such as "1221K" is checked by
 * hasPicture, its number is mapped to a kind, the kind to a colour and a sign, and svgOf joins
 * both into one tile. Rendered icons are kept in statics, so each picture is drawn once. The order
 * of Keys is what gives a position its meaning.
 */
#include "shell/WorkbenchIcons.h"

#include "core/SvgIcon.h"

#include <QHash>

namespace WorkbenchIcons {
namespace {

// Many commands share a kind and so look alike; Bill also serves the ids that no other kind
// claims.
enum class Kind { Purchase, Sales, Stock, Money, People, Goods, Report, System, Search, Bill };

// Both pointers refer to string literals, so a Look can be copied and returned freely. Text built
// at run time would have to outlive each Look that points to it.
struct Look {
    const char* colour;
    const char* sign;  // SVG elements drawn in white on the tile
};

// The signs are drawn in the coordinates of the 48 by 48 view box that svgOf sets up. The page
// sign, for example, runs from x 16 to 34 and from y 11 to 37, well inside the tile. Purchase,
// Sales and Bill share it and differ in colour alone.
Look lookOf(Kind kind) {
    static const char* const page = "<path d='M16 11h12l6 6v20H16z' fill='none' stroke='#fff' stroke-width='2.5'/>"
                                    "<path d='M20 24h10M20 29h10' stroke='#fff' stroke-width='2.5'/>";
    switch (kind) {
        case Kind::Purchase: return {"#2f6fb5", page};
        case Kind::Sales: return {"#2e9a5a", page};
        case Kind::Bill: return {"#5b7089", page};
        case Kind::Stock:
            return {"#d9822b", "<path d='M12 18l12-6 12 6v14l-12 6-12-6z M12 18l12 6 12-6 M24 24v14' fill='none' "
                               "stroke='#fff' stroke-width='2.5' stroke-linejoin='round'/>"};
        case Kind::Money:
            return {"#c9a227", "<circle cx='24' cy='24' r='11' fill='none' stroke='#fff' stroke-width='2.5'/>"
                               "<path d='M19 19l5 6 5-6M24 25v8M20 27h8' stroke='#fff' stroke-width='2.2' fill='none'/>"};
        case Kind::People:
            return {"#1f8f94", "<circle cx='24' cy='18' r='6' fill='#fff'/>"
                               "<path d='M13 37c1-7 6-10 11-10s10 3 11 10z' fill='#fff'/>"};
        case Kind::Goods:
            return {"#7b4fa6", "<path d='M13 14c4-2 8-2 11 1v22c-3-3-7-3-11-1z M35 14c-4-2-8-2-11 1v22c3-3 7-3 11-1z' "
                               "fill='none' stroke='#fff' stroke-width='2.5' stroke-linejoin='round'/>"};
        case Kind::Report:
            return {"#c0463c", "<path d='M14 36V12M14 36h22' stroke='#fff' stroke-width='2.5' fill='none'/>"
                               "<rect x='18' y='25' width='4' height='9' fill='#fff'/><rect x='24' y='19' width='4' "
                               "height='15' fill='#fff'/><rect x='30' y='15' width='4' height='19' fill='#fff'/>"};
        case Kind::System:
            return {"#6b7280", "<circle cx='24' cy='24' r='6' fill='none' stroke='#fff' stroke-width='3'/>"
                               "<path d='M24 10v6M24 32v6M10 24h6M32 24h6M14 14l4 4M30 30l4 4M34 14l-4 4M18 30l-4 4' "
                               "stroke='#fff' stroke-width='3'/>"};
        case Kind::Search:
            return {"#44657f", "<circle cx='21' cy='21' r='8' fill='none' stroke='#fff' stroke-width='3'/>"
                               "<path d='M27 27l9 9' stroke='#fff' stroke-width='3.5' stroke-linecap='round'/>"};
    }
    // Each enumerator returns above, so this line only covers a value outside the enum; it repeats
    // the look of Bill.
    return {"#5b7089", page};
}

// An id may stand under one kind only, since a repeated case label does not compile. An id listed
// nowhere, such as 1703, falls to Bill, and so would the 0 of a key that is no number; callers
// therefore ask hasPicture first.
Kind kindOf(int id) {
    switch (id) {
        case 1221: case 1381: case 1080: case 1081: case 1079: case 1423: case 1056: case 1611: case 1613:
            return Kind::Purchase;
        case 1083: case 1084: case 1086: case 1087: case 1088: case 1089: case 1626: case 1601: case 1602: return Kind::Sales;
        case 1047: case 1049: case 1051: case 1090: case 1091: case 1092: case 1094: case 1382: case 1603: case 1604:
        case 1605: case 1474: case 1475: return Kind::Stock;
        case 1063: case 1064: case 1095: case 1067: case 1297: case 1298: case 1082: case 1085: case 1268: case 1612:
        case 1406: case 1071: return Kind::Money;
        case 1242: case 1243: case 1244: case 1310: case 1311: case 1312: case 1313: case 1314: case 1315:
        case 1303: case 1304: case 1305: case 1306: case 1307: case 1308: case 1704: case 1714: case 1199:
            return Kind::People;
        case 1245: case 1246: case 1295: case 1296: case 1206: case 1610: case 8111: case 1218: case 1409: case 1410:
        case 1416: case 1417: case 1500: case 1516: case 1517: case 1518: case 1220: return Kind::Goods;
        case 1237: case 1238: case 1239: case 1240: case 1309: case 1418: case 1054: case 1077: case 1656:
            return Kind::Report;
        case 1076: case 1404: case 1405: case 1606: case 1607: case 1608: case 1609: case 1473: case 1431: case 1432:
        case 1433: case 1434: case 1435: case 1711: return Kind::Search;
        case 1186: case 1187: case 1073: case 1266: case 1292: case 1293: case 1294: case 1357: case 1355:
        case 1317: case 1318: case 1319: case 1320: case 1022: case 1078: case 1247: case 1248: case 1249:
        case 1419: case 1906: return Kind::System;
        default: return Kind::Bill;
    }
}

// The tile starts at 3 and is 42 wide, so it ends at 45 and leaves a margin of 3 on each side.
// Colour and sign go in unescaped: the colour must fit a single-quoted attribute, and the sign
// must be complete SVG elements.
QByteArray svgOf(const Look& look) {
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 48 48'>") +
           QByteArrayLiteral("<rect x='3' y='3' width='42' height='42' rx='9' fill='") + look.colour +
           QByteArrayLiteral("'/>") + look.sign + QByteArrayLiteral("</svg>");
}

bool hasPicture(const QString& key);

}  // namespace

const QStringList& Keys() {
    static const QStringList keys = [] {
        // The order is a contract: AtPosition(1) is 1221, and the catalogues of the workbench
        // lists store such positions. A new id belongs at the end, as one put in the middle would
        // shift the picture of each position after it.
        const int ids[] = {1221, 1423, 1067, 1298, 1318, 1317, 1319, 1357, 1295, 1296, 1297, 1355, 1315, 1314,
                           1313, 1312, 1311, 1310, 1054, 1309, 1381, 1082, 1080, 1081, 1079, 1083, 1084, 1085,
                           1086, 1089, 1087, 1088, 1047, 1090, 1091, 1049, 1092, 1094, 1382, 1095, 1063, 1064,
                           1076, 1237, 1239, 1240, 1238, 1242, 1243, 1244, 1245, 1246, 1186, 1187, 1073, 1266,
                           1292, 1293, 1294, 1303, 1304, 1305, 1306, 1307, 1308, 1051, 1022, 1703, 1704, 1404,
                           1405, 1418, 1602, 1601, 1603, 1604, 1605, 1606, 1610, 1711, 1608, 1611, 1474, 1609,
                           1431, 1432, 1433, 1607, 1612, 1078, 1320, 1420, 1422, 1424, 1425, 1426, 1485, 1613};
        QStringList list;
        for (int id : ids) list << QString::number(id) + u'K';
        return list;
    }();
    return keys;
}

namespace {
// The list's keys, and any other command key ("1199K") with the picture of
// its kind, so that no stored icon is left without one.
bool hasPicture(const QString& key) {
    if (Keys().contains(key)) return true;
    bool number = false;
    // The conversion runs before the flag is read, which the left-to-right order of && guarantees.
    // "1199K" passes with 1199, while "K", "0K" and "-5K" do not.
    return key.endsWith(u'K') && key.chopped(1).toInt(&number) > 0 && number;
}
}  // namespace

QByteArray SvgFor(const QString& key) {
    if (!hasPicture(key)) return {};
    // The last character can be cut blindly because hasPicture has made sure that it is the K.
    return svgOf(lookOf(kindOf(key.chopped(1).toInt())));
}

QIcon ForKey(const QString& key) {
    static QHash<QString, QIcon> cache;
    // Tested before the cache is used, so unknown keys do not pile up in it as null icons. The
    // cache has no lock, so calls belong on the GUI thread.
    if (!hasPicture(key)) return {};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, SvgIcon::Render(SvgFor(key)));
    return *it;
}

QIcon AtPosition(int position) {
    // Positions count from 1 and the list from 0. The range test comes first because at() must not
    // be given an index outside the list.
    return position >= 1 && position <= Keys().size() ? ForKey(Keys().at(position - 1)) : QIcon();
}

QIcon Program() {
    // Borrows the look of Goods, so a change to that tile changes the program's picture too.
    static const QIcon icon = SvgIcon::Render(svgOf(lookOf(Kind::Goods)));
    return icon;
}

QIcon Report(int picture) {
    static const QIcon large = SvgIcon::Render(svgOf(lookOf(Kind::Report)));
    // The same sign on a grey tile: the two differ in colour, not in the drawing. A number other
    // than 1 gives this one.
    static const QIcon small = SvgIcon::Render(svgOf({"#9aa3ad", lookOf(Kind::Report).sign}));
    return picture == 1 ? large : small;
}

}  // namespace WorkbenchIcons
