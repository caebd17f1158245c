-- Indexes that keep the program's queries off whole-table scans as a set
-- grows. A new record takes the greatest ID plus one: every table's ID has
-- an index, so that the greatest one is read from its end.
Create Index ix_Sys_Info_ID On Sys_Info (ID);
Create Index ix_Pub_ParmSet_ID On Pub_ParmSet (ID);
Create Index ix_Sys_Users_ID On Sys_Users (ID);
Create Index ix_Sys_UGroup_ID On Sys_UGroup (ID);
Create Index ix_Sys_PermGroup_ID On Sys_PermGroup (ID);
Create Index ix_Sys_Roles_ID On Sys_Roles (ID);
Create Index ix_Pub_TypeList_ID On Pub_TypeList (ID);
Create Index ix_Pub_TypeDetail_ID On Pub_TypeDetail (ID);
Create Index ix_GZ_GZSZ_ID On GZ_GZSZ (ID);
Create Index ix_Pub_CJGroup_ID On Pub_CJGroup (ID);
Create Index ix_Pub_CusGroup_ID On Pub_CusGroup (ID);
Create Index ix_Sys_UnitTran_ID On Sys_UnitTran (ID);
Create Index ix_Sys_MoneyTran_ID On Sys_MoneyTran (ID);
Create Index ix_FZ_ColorGroup_ID On FZ_ColorGroup (ID);
Create Index ix_FZ_Color_ID On FZ_Color (ID);
Create Index ix_FZ_ColorRel_ID On FZ_ColorRel (ID);
Create Index ix_FZ_SizeGroup_ID On FZ_SizeGroup (ID);
Create Index ix_FZ_Size_ID On FZ_Size (ID);
Create Index ix_FZ_SizeRel_ID On FZ_SizeRel (ID);
Create Index ix_Mem_YHType_ID On Mem_YHType (ID);
Create Index ix_Mem_Grade_ID On Mem_Grade (ID);
Create Index ix_JXC_CK_ID On JXC_CK (ID);
Create Index ix_Pub_Bank_ID On Pub_Bank (ID);
Create Index ix_Pub_Customer_ID On Pub_Customer (ID);
Create Index ix_Pub_Vender_ID On Pub_Vender (ID);
Create Index ix_RS_Employee_ID On RS_Employee (ID);
Create Index ix_Pub_ShelfArea_ID On Pub_ShelfArea (ID);
Create Index ix_Pub_Shelf_ID On Pub_Shelf (ID);
Create Index ix_Pub_BindingGroup_ID On Pub_BindingGroup (ID);
Create Index ix_Pub_Binding_ID On Pub_Binding (ID);
Create Index ix_GZ_ZTB_ID On GZ_ZTB (ID);
-- A payroll month is stored once: one row per id, one per scheme and month.
Create Unique Index ux_GZ_GZZT_ID On GZ_GZZT (ID);
Create Unique Index ux_GZ_GZZT_Month On GZ_GZZT (ZTID, GZYear, GZMonth);
Create Index ix_GZ_ZTRYB_ID On GZ_ZTRYB (ID);
Create Index ix_GZ_ZTRYB_ZTID On GZ_ZTRYB (ZTID);
Create Index ix_GZ_GZDetail_ID On GZ_GZDetail (ID);
Create Index ix_GZ_GZDetail_ObjID On GZ_GZDetail (ObjID, EmpID);
Create Index ix_GZ_ZTDetail_ID On GZ_ZTDetail (ID);
Create Index ix_OA_FlowList_ID On OA_FlowList (ID);
Create Index ix_OA_FlowStep_ID On OA_FlowStep (ID);
Create Index ix_OA_FlowAuthList_ID On OA_FlowAuthList (ID);
Create Index ix_HT_Auth_ID On HT_Auth (ID);
Create Index ix_JXC_Order_ID On JXC_Order (ID);
Create Index ix_JXC_IOCK_ID On JXC_IOCK (ID);
Create Index ix_JXC_SFB_ID On JXC_SFB (ID);
Create Index ix_JXC_SQD_ID On JXC_SQD (ID);
Create Index ix_SC_JHD_ID On SC_JHD (ID);
Create Index ix_SC_JGD_ID On SC_JGD (ID);
Create Index ix_SC_FYD_ID On SC_FYD (ID);
Create Index ix_SC_YSD_ID On SC_YSD (ID);
Create Index ix_CW_Cert_ID On CW_Cert (ID);
Create Index ix_JXC_OrderCJB_ID On JXC_OrderCJB (ID);
Create Index ix_JXC_IOCKCJB_ID On JXC_IOCKCJB (ID);
Create Index ix_SC_JGDetail_ID On SC_JGDetail (ID);
Create Index ix_SC_FYDetail_ID On SC_FYDetail (ID);
Create Index ix_SC_YSDetail_ID On SC_YSDetail (ID);
Create Index ix_JXC_SFDetail_ID On JXC_SFDetail (ID);
Create Index ix_JXC_SQDetail_ID On JXC_SQDetail (ID);
Create Index ix_CW_CertDetail_ID On CW_CertDetail (ID);
Create Index ix_JXC_IOCKCJBEx_ID On JXC_IOCKCJBEx (ID);
Create Index ix_Pub_VenGroup_ID On Pub_VenGroup (ID);
Create Index ix_Mem_Group_ID On Mem_Group (ID);
Create Index ix_Member_ID On Member (ID);
Create Index ix_Equip_Group_ID On Equip_Group (ID);
Create Index ix_EquipMent_ID On EquipMent (ID);
Create Index ix_Equip_BF_ID On Equip_BF (ID);
Create Index ix_Equip_IO_ID On Equip_IO (ID);
Create Index ix_Equip_IOM_ID On Equip_IOM (ID);
Create Index ix_Equip_IOD_ID On Equip_IOD (ID);
Create Index ix_Equip_ZCBG_ID On Equip_ZCBG (ID);
Create Index ix_Equip_ZCCZ_ID On Equip_ZCCZ (ID);
Create Index ix_Equip_FS_ID On Equip_FS (ID);
Create Index ix_Equip_WX_ID On Equip_WX (ID);
Create Index ix_Equip_DJJH_ID On Equip_DJJH (ID);
Create Index ix_Equip_DJJHD_ID On Equip_DJJHD (ID);
Create Index ix_Equip_JYJLM_ID On Equip_JYJLM (ID);
Create Index ix_Equip_JYJLD_ID On Equip_JYJLD (ID);
Create Index ix_Equip_BYJH_ID On Equip_BYJH (ID);
Create Index ix_Equip_BYJHD_ID On Equip_BYJHD (ID);
Create Index ix_Equip_BYM_ID On Equip_BYM (ID);
Create Index ix_Equip_BYD_ID On Equip_BYD (ID);
Create Index ix_Pub_CJB_ID On Pub_CJB (ID);
Create Index ix_JXC_CKCJB_ID On JXC_CKCJB (ID);
Create Index ix_JXC_CKCJBPH_ID On JXC_CKCJBPH (ID);
Create Index ix_JXC_IOCKCJBAnti_ID On JXC_IOCKCJBAnti (ID);
Create Index ix_Pub_SFType_ID On Pub_SFType (ID);
Create Index ix_SC_BOM_ID On SC_BOM (ID);
Create Index ix_Pub_CJPrice_ID On Pub_CJPrice (ID);
Create Index ix_JXC_OrderFJ_ID On JXC_OrderFJ (ID);
Create Index ix_JXC_IOCKFJ_ID On JXC_IOCKFJ (ID);
Create Index ix_JXC_SFBFJ_ID On JXC_SFBFJ (ID);
Create Index ix_Pub_CJImg_ID On Pub_CJImg (ID);

-- The stock of every goods per warehouse, and one goods' balance in one
-- warehouse, read from the index alone.
Create Index ix_JXC_IOCKCJB_Stock On JXC_IOCKCJB (CKName, CLCode, EditFlag, IOType, Amount);
-- A new bill's log rows take its number as the save draws it, under the
-- lock of its series: found by the number, not by reading the whole log.
Create Index ix_Sys_Log_BillCode On Sys_Log (BillCode);
-- The duplicate checks of a new or edited record look each listed field up
-- by value (Pub_ParmSet fieldlist<table>).
Create Index ix_Pub_Customer_QQ On Pub_Customer (QQ);
Create Index ix_Pub_Customer_MobileTel On Pub_Customer (MobileTel);
Create Index ix_Pub_Customer_Phone On Pub_Customer (Phone);
Create Index ix_Pub_Customer_CorpWebUrl On Pub_Customer (CorpWebUrl);
Create Index ix_Pub_Vender_Code On Pub_Vender (Code);
Create Index ix_RS_Employee_Code On RS_Employee (Code);
Create Index ix_RS_Employee_Name On RS_Employee (Name);
Create Index ix_Mem_CardType_ID On Mem_CardType (ID);
Create Index ix_Equip_TypeX_ID On Equip_TypeX (ID);
Create Index ix_HT_YZB_ID On HT_YZB (ID);
Create Index ix_HT_FileGroup_ID On HT_FileGroup (ID);
