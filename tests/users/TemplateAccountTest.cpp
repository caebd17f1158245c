#include "UsersFixture.h"

#include "users/PasswordHash.h"

#include <QSet>

namespace {

// The shipped blank account set.
class TemplateAccountTest : public UsersDbTest {
protected:
    void SetUp() override {
        UsersDbTest::SetUp();
        // One transaction: row by row the file engine would sync every insert.
        ASSERT_TRUE(db->BeginTrans());
        ASSERT_TRUE(TestDb::LoadData(db.Link(), "tmpqz"));
        ASSERT_TRUE(db->CommitTrans());
        gUsePermGroup = 1;
    }
};

// Command ids the dispatcher knows; every one can be granted.
const int DispatchedCommands[] = {
    2, 3, 1031, 1047, 1049, 1051, 1054, 1056, 1063, 1064, 1067, 1071, 1073, 1076, 1077, 1079, 1080, 1081,
    1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1094, 1095, 1175, 1186, 1187, 1195, 1196, 1206,
    1218, 1219, 1220, 1221, 1237, 1238, 1239, 1240, 1242, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1266,
    1268, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1303, 1305, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315,
    1316, 1317, 1355, 1357, 1381, 1382, 1400, 1401, 1402, 1403, 1404, 1405, 1406, 1409, 1410, 1416, 1417,
    1418, 1419, 1431, 1432, 1433, 1434, 1435, 1470, 1473, 1474, 1475, 1476, 1477, 1478, 1479, 1485, 1486,
    1487, 1488, 1491, 1492, 1493, 1494, 1495, 1497, 1498, 1499, 1500, 1501, 1502, 1503, 1504, 1505, 1506,
    1507, 1508, 1509, 1510, 1511, 1512, 1513, 1514, 1516, 1517, 1518, 1540, 1541, 1542, 1543, 1544, 1545,
    1546, 1547, 1548, 1549, 1550, 1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612,
    1613, 1619, 1623, 1625, 1656, 1704, 1711, 1712, 1713, 1714, 1804, 1805, 1806, 1811, 1812, 1813, 1814,
    1815, 1816, 1817, 1818, 1819, 1820, 1821, 1822, 1823, 1824, 1825, 1826, 1827, 1828, 1830, 1831, 1832,
    1833, 1841, 1842, 1851, 1852, 1853, 1854, 1855, 1906, 8111,
};

TEST_P(TemplateAccountTest, EveryDispatchedCommandHasANodeInTheEditionsTree) {
    ASSERT_EQ(std::size(DispatchedCommands), 201u);
    gUserID = 2;
    mdlSystem::ReloadUserPermissions(0);
    for (int id : DispatchedCommands)
        EXPECT_TRUE(gPermDict.Exists(clsPerm::KeyOf(gPermUserID, id))) << id;
    // Folder captions are Chinese and every command string has 15 positions.
    RecordsetPtr rs = db->OpenRecordset("Select * From Sys_Roles Where Code<>'0' And Code<>'100059'");
    ASSERT_TRUE(rs);
    for (; !rs->IsEOF(); rs->MoveNext()) EXPECT_EQ(rs->Value("PermString").toString().size(), 15);
    // Rows shipped by separate scripts keep ids of their own: the grid of
    // rights is keyed by them, and a shared id hides one of the two.
    RecordsetPtr shared = db->OpenRecordset("Select ID From Sys_Roles Group By ID Having Count(*) > 1");
    ASSERT_TRUE(shared);
    for (; !shared->IsEOF(); shared->MoveNext()) ADD_FAILURE() << "Sys_Roles.ID " << shared->Value("ID").toInt();
}

TEST_P(TemplateAccountTest, TheAdministratorAndANewUser) {
    gUserID = 2;
    mdlSystem::ReloadUserPermissions(0);
    EXPECT_EQ(gPermUserID, 102);  // the administrators' permission group
    EXPECT_TRUE(mdlSystem::IsAdministrator());
    EXPECT_FALSE(mdlSystem::IsOperDenied(1073, 4));
    EXPECT_FALSE(mdlSystem::IsOperDenied(1266, 1));
    EXPECT_TRUE(gPermDict.Exists("102K100059"));
    EXPECT_EQ(gUserCKList, "");

    Exec("Insert Into Sys_Users (ID, Name, Pwd, ParentID, PermID) Values (3, '王五', '', 1, 0)");
    gUserID = 3;
    mdlSystem::ReloadUserPermissions(0);
    EXPECT_EQ(gPermUserID, 3);
    EXPECT_FALSE(mdlSystem::IsAdministrator());
    EXPECT_FALSE(mdlSystem::IsOperDenied(1084, 1));
    EXPECT_TRUE(mdlSystem::IsOperDenied(1247, 1));
    EXPECT_FALSE(mdlSystem::IsOperDenied(1292, 1));  // may change his own password

    Exec("Update Sys_Users Set PermID=104 Where ID=3");  // a sales clerk
    mdlSystem::ReloadUserPermissions(0);
    EXPECT_FALSE(mdlSystem::IsOperDenied(1084, 1));
    EXPECT_TRUE(mdlSystem::IsOperDenied(1084, 5));
    EXPECT_TRUE(mdlSystem::IsOperDenied(1221, 1));
}

TEST_P(TemplateAccountTest, AdministratorPasswordIsAnEmptyTextsHash) {
    const QString stored = db->Scalar("Select Pwd From Sys_Users Where Name='Admin'").toString();
    EXPECT_TRUE(stored.startsWith("pbkdf2$sha256$"));
    EXPECT_TRUE(PasswordHash::Verify(QString(), stored));
    EXPECT_FALSE(PasswordHash::Verify("admin", stored));
}

OSTREL_ON_EVERY_ENGINE(TemplateAccountTest);

}  // namespace
