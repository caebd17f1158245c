-- The business parameters of an account set, one row per code, with the
-- values a new account set starts with. Value holds text: numbers, paths,
-- server names, field lists and masks alike.
Create Table Pub_ParmSet (ParentID Long Default 0, ID Long Default 0, Code Text(50), Name Text(50), OrderNo Long Default 0, [Value] Memo, IsSys Long Default 0);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 1, 'Cess', '默认税率', 1, '9', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 2, 'NeedAudit', '单据须审核后生效', 2, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 3, 'AuditSame', '审核与反审核须同一人', 3, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 4, 'AllowSameMakeOrder', '制单人可审核本人单据', 4, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 5, 'OnlySeeMe', '只能查看本人单据', 5, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 6, 'YYCheck', '只能引用已审核的订单', 6, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 7, 'DelState', '单据作废而不删除', 7, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 8, 'PrintOne', '重复打印须管理员', 8, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 9, 'PrintFlagAuth', '审批完成前不能打印', 9, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 10, 'UseSysUGruopDept', '用户组作为部门', 10, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 11, 'MergeDeptGroup', '部门与分组合并', 11, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 12, 'UseDftDept', '默认使用用户所在部门', 12, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 13, 'OnlySeeDept', '只能查看本部门记录', 13, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 14, 'OnlyOperMe', '只能修改本人单据', 14, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 15, 'PrintExec', '打印后置为已执行', 15, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 16, 'AllowZeroKC', '允许负库存出库', 16, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 17, 'AllowFKCJZ', '负库存时允许结转', 17, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 18, 'THAutoCalcDD', '退货重算订单执行数量', 18, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 19, 'GoodsPriceCalcType', '成本计算方法', 19, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 20, 'AutoBuildLLD', '进货自动生成领料单', 20, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 21, 'StrBarCodeMode', '电子秤条码格式', 21, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 22, 'AmountLen', '数量小数位数', 22, '2', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 23, 'MoneyLen', '金额小数位数', 23, '2', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 24, 'ZDDays', '每月工作天数', 24, '22', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 25, 'WHDays', '每月完好天数', 25, '22', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 26, 'UseZRDaysLY', '使用天数按自然日', 26, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 27, 'UseZRDaysWH', '完好天数按自然日', 27, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 28, 'ImgSaveMode', '图片保存方式', 28, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 29, 'ServerFTP', 'FTP服务器', 29, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 30, 'ServerHTTP', '图片HTTP地址', 30, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 31, 'FtpUser', 'FTP用户', 31, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 32, 'FtpPwd', 'FTP密码', 32, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 33, 'ImgPath', '图片上传路径', 33, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 34, 'ServerSharePath', '共享文件夹', 34, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 35, 'SoftVerPath', '升级文件夹', 35, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 36, 'SoftVerDB', '数据库记录的程序版本', 36, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 37, 'SoftVerUser', '升级文件夹用户', 37, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 38, 'SoftVerPwd', '升级文件夹密码', 38, '', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 39, 'UseServerShare', '文件保存到共享文件夹', 39, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 40, 'FileSaveToDB', '文件保存到数据库', 40, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 41, 'UsePermGroup', '按角色组管理权限', 41, '1', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 42, 'UseGroup', '按用户组管理权限', 42, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 43, 'SysLock', '帐套锁定', 43, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 47, 'UsePayroll', '使用工资管理', 47, '0', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (-1, 44, 'fieldlistPub_Customer', '客户资料校验字段', 44, 'Code|Name|QQ|MobileTel|Phone|CorpWebUrl|', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (-1, 45, 'fieldlistPub_Vender', '供应商资料校验字段', 45, 'Code|Name|Phone|', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (-1, 46, 'fieldlistRS_Employee', '职员资料校验字段', 46, 'Code|Name|', 1);
-- The hotel family of editions that the account set runs as: 0 none (a book
-- shop), 21 hotel, 22 restaurant, 24 leisure. Read at login.
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 210, 'HotelEdition', '酒店版本', 210, '0', 1);
-- The hotel charging parameters JFParm0 … JFParm10 (times of day as HH:mm, spans in minutes or hours).
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 211, 'JFParm0', '开房后计全天时间(点)', 211, '06:00', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 212, 'JFParm1', '退房时间(超过加收半天)', 212, '12:00', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 213, 'JFParm2', '超过此时间加收全天', 213, '18:00', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 214, 'JFParm3', '宽限时间(分钟)', 214, '30', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 215, 'JFParm4', '钟点房起步时长(小时)', 215, '2', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 216, 'JFParm5', '钟点房计费单位(分钟)', 216, '60', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 217, 'JFParm6', '不足一单位按(分钟)计', 217, '15', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 218, 'JFParm7', '钟点房最长时长(小时)', 218, '6', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 219, 'JFParm8', '退房后清洁时间(分钟)', 219, '30', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 220, 'JFParm9', '预订保留时间(小时)', 220, '24', 1);
Insert Into Pub_ParmSet (ParentID, ID, Code, Name, OrderNo, [Value], IsSys) Values (1, 221, 'JFParm10', '押金默认天数', 221, '1', 1);
