#pragma once
// Command ids of the main window's menu bar and toolbar, under the symbols
// the rest of the system uses for them. Ids 1651 to 1655, 1902 and 1905 are
// added to the tools menu at load.

// File
constexpr int ID_FILE_CONVERTUSER = 1078;
constexpr int ID_FILE_USERSET = 1073;
constexpr int ID_FILE_SAFESET = 1074;
constexpr int ID_FILE_IMPORT = 1076;
constexpr int ID_FILE_EXPORT = 1075;
constexpr int ID_FILE_BACKUP = 1186;
constexpr int ID_FILE_RESTORE = 1187;
constexpr int ID_FILE_COMPACT = 1188;
constexpr int ID_FILE_DBUPDATE = 1193;
constexpr int ID_FILE_CLEAR = 1184;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_EXPORTEXCEL = 1094;
constexpr int ID_FILE_PREVIEW = 1077;

// The bill window's own commands, for the bill in use, named in the file
// menu with the keys the bill window binds to them.
constexpr int ID_BILL_ADD = 1961;      // Ctrl+N
constexpr int ID_BILL_SAVE = 1962;     // Ctrl+S
constexpr int ID_BILL_AUDIT = 1963;    // F12
constexpr int ID_BILL_PREVIEW = 1964;  // F10

// Edit
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_SELECTALL = 1064;
constexpr int ID_BOOKMARK = 1065;
constexpr int ID_BOOKMARK_SET = 1069;
constexpr int ID_BOOKMARK_PRE = 1066;
constexpr int ID_BOOKMARK_NEXT = 1067;
constexpr int ID_BOOKMARK_CLEARALL = 1068;

// View
constexpr int XTP_ID_TOOLBARLIST = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_OBJECT_SHOWHIDECOL = 1142;
constexpr int ID_OBJECT_SHOWDETAIL = 1158;
constexpr int ID_VIEW_TOOLBARICON = 1099;
constexpr int ID_VIEW_SHOWBIGICON = 1097;
constexpr int ID_VIEW_SHOWICONMIDDLE = 1100;
constexpr int ID_VIEW_SHOWICONSMALLL = 1103;
constexpr int ID_VIEW_SKIN = 1093;

// Groups (a popup removed at load)
constexpr int ID_ADDRESS = 1079;
constexpr int ID_GROUP_ADD = 1035;
constexpr int ID_GROUP_ADDCHILD = 1036;
constexpr int ID_GROUP_DEL = 1037;
constexpr int ID_GROUP_RENAME = 1038;
constexpr int ID_GROUP_MOVEUP = 1041;
constexpr int ID_GROUP_MOVEDOWN = 1042;

// Tools
constexpr int ID_TOOL = 1025;
constexpr int ID_TOOL_CALC = 1026;
constexpr int ID_TOOL_NOTEPAD = 1185;
constexpr int ID_TOOL_QUERYIDCARD = 1160;
constexpr int ID_TOOL_QUERYMOBILE = 1027;
constexpr int ID_TOOL_QUERYPOSTCODE = 1104;
constexpr int ID_TOOL_QUERYTIME = 1030;
constexpr int ID_TOOL_QUERYIP = 1028;
constexpr int ID_TOOL_CORPSET = 1191;
constexpr int ID_TOOL_SETTING = 1029;
constexpr int ID_TOOL_EXTERN_FIRST = 1651;  // external programs 1651 to 1655
constexpr int ID_TOOL_LANEDIT = 1902;
constexpr int ID_TOOL_LANSWITCH = 1905;

// Window
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int XTP_ID_WINDOWLIST = 35000;  // the open child windows, 35000 on

// Help
constexpr int ID_HELP_MANUAL = 1022;
constexpr int ID_HELP_SENDEMAIL = 1020;
constexpr int ID_HELP_SHOWWEB = 1021;
constexpr int ID_HELP_UPDATEONLINE = 1023;
constexpr int ID_HELP_ADVERTISE = 1118;
constexpr int ID_APP_ABOUT = 57664;

// Sales: the till, on the 销售 workbench page
constexpr int ID_SALE_POS = 1626;

// Bars
constexpr int IDR_MENUBAR = 1;
constexpr int IDR_STANDARD = 143;
