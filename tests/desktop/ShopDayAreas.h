// The areas of the shop day, in the day's order: one line per file
// ShopDay<Area>Steps.cpp, which defines std::vector<Step> <Area>Steps().
// A new area is a new file (the build globs the folder) and one line here.
// Included where SHOP_DAY_AREA(Area) is defined: the declarations in
// ShopDaySteps.h, the day's list in ShopDaySteps.cpp.
SHOP_DAY_AREA(FirstTenMinutes)  // The README's first sale word for word: the customer typed, a scan into the empty lines, Ctrl+S, the preview's PDF.
SHOP_DAY_AREA(List)  // The customer list: a school added, numbered, found, edited and moved.
SHOP_DAY_AREA(Menu)  // The supplier list's pop-up menu.
SHOP_DAY_AREA(Query)  // The supplier list's query bar.
SHOP_DAY_AREA(Tab)  // A customer's property tabs: its bills and its remark.
SHOP_DAY_AREA(MemberPayment)  // A member's payment in 会员缴费 raises her balance in the member list; deleted, it takes it back.
SHOP_DAY_AREA(Field)  // A customer edited with the keyboard in the record entry dialog.
SHOP_DAY_AREA(Contact)  // The contacts of a customer in the customer form.
SHOP_DAY_AREA(Region)  // A customer's province and city chosen in its form give its post code.
SHOP_DAY_AREA(Pick)  // The customer of a new sales issue chosen from the customer list.
SHOP_DAY_AREA(Audit)  // A new supplier submitted into the approval flow.
SHOP_DAY_AREA(KeepBill)  // A saved sale changed beyond the stock kept after a refused save.
SHOP_DAY_AREA(TwoWindows)  // One stored sale in two bill windows, audited in one, saved from the other.
SHOP_DAY_AREA(GroupRights)  // The counter clerk kept to her customer group.
SHOP_DAY_AREA(ReportRights)  // The counter clerk's reports keep to her customer group.
SHOP_DAY_AREA(CostRights)  // The counter clerk without the cost right: the stock summary without its amounts, the till's 会员设置 refused.
SHOP_DAY_AREA(Print)  // A discounted sale chosen, scanned and printed.
SHOP_DAY_AREA(Preview)  // The day's sale on its printed form: previewed, exported, its design left alone.
SHOP_DAY_AREA(Queue)  // The day's sale through the print dialog onto a private print queue.
SHOP_DAY_AREA(Word)  // The day's sale as a Word document from its template.
SHOP_DAY_AREA(Attachment)  // A bill's attachment and a customer's picture opened, a class photo added.
SHOP_DAY_AREA(Report)  // The sales list set up in the report window 报表统计.
SHOP_DAY_AREA(ReportBill)  // A line of the sales list double-clicked opens its bill.
SHOP_DAY_AREA(Paging)  // The sales list of the year paged forward and back, its total row from the stored lines.
SHOP_DAY_AREA(Analysis)  // The stock ledger summary and detail of the year.
SHOP_DAY_AREA(Money)  // The money reports: receivables, their ageing, the bank accounts.
SHOP_DAY_AREA(Timing)  // A stock count's book stock taken with 自动盘点, timed.
SHOP_DAY_AREA(StoredFigures)  // A discounted sale opened from 应收管理 as stored, and a count saved after the day's sales.
SHOP_DAY_AREA(Newcomer)  // A first look around: 应收管理 listing on opening with its totals under their columns, untouched bills closing unasked, 西山 told, the customer list's 确定, 用户设置 without a second login.
SHOP_DAY_AREA(Placement)  // The day's windows inside the main window's work area.
SHOP_DAY_AREA(Barcode)  // The equipment's barcodes and the shop's QR Code in 二维码生成.
SHOP_DAY_AREA(Export)  // The customer list through the export wizard.
SHOP_DAY_AREA(Pos)  // The till: scans, a member, hold and recall, payment with change.
SHOP_DAY_AREA(Year)  // The monthly and yearly sales of this year.
SHOP_DAY_AREA(Import)  // A workbook of customers read and a delivery note taken as receipt lines in the import window.
SHOP_DAY_AREA(Design)  // The sales issue's form changed in the designer, saved, and the bill's preview and PDF showing the change.
SHOP_DAY_AREA(TabSetting)  // The customer list's tabs renamed and hidden, and a column added.
SHOP_DAY_AREA(Designer)  // 业务员 of the sales issue moved in the layout designer.
SHOP_DAY_AREA(DefaultTemplate)  // A print template added to the customer layout in the layout designer and printed from the customer's form.
SHOP_DAY_AREA(GroupLayout)  // A school in its group's own form, and 图书馆 given that form.
SHOP_DAY_AREA(AutoLayout)  // 自动填充 of the supplier form and its formulas.
SHOP_DAY_AREA(Workbook)  // The books exported to a workbook with their dates as dates.
SHOP_DAY_AREA(Help)  // F1 in the sales bill and the report window opens the page about each in the help window.
SHOP_DAY_AREA(OfficeSheet)  // A customer list and a goods list an office suite saved, a title above their headings, imported with their figures as the sheet shows them.
SHOP_DAY_AREA(FieldChoices)  // A member given a stored-value card, and a book's unit chosen from the list its field's button opens.
SHOP_DAY_AREA(Payroll)  // 工资表 adds 2026年12月 from 2026年10月's values; 月度处理 closes it, and 删除 is then refused.
SHOP_DAY_AREA(AfterSales)  // 提醒 marks 售后服务到期 and lists 文三路小学's projector due on 2027-01-05.
SHOP_DAY_AREA(Staff)  // 郑海燕 moved from 门市部 to 仓储部 in 员工调动 is listed under 仓储部.
SHOP_DAY_AREA(Equipment)  // 设备档案 lists the demo's equipment by group and a repair of the register gives its next maintenance.
SHOP_DAY_AREA(EquipmentReports)  // 维修计划 shows the air conditioning's plan with its state; 重新计算完好利用天数 fills the month's good days.
SHOP_DAY_AREA(Assets)  // 设备出库单's two approved lines printed on one form under a serial code, reprinted with it; 固定资产登记 runs their balances.
SHOP_DAY_AREA(RelOrder)  // A receipt takes part of a purchase order through 引用采购订单; a sale from its sales order priced again still counts on it.
SHOP_DAY_AREA(ApprovalFlow)  // 审批流程 gains a two-step flow for 销售订单; the clerk's order sent with 送审 waits in 审批中心 for Admin, whose 通过 hands it to 周明.
SHOP_DAY_AREA(Hotel)  // The demo hotel opened after the day: room 101 opened and checked out from the room board.
SHOP_DAY_AREA(HotelMove)  // On the demo hotel: 103 booked, a deposit and a night more for the suite, 206's guest moved to 203, 客房资料 listing the rooms.
SHOP_DAY_AREA(HotelMoney)  // On the demo hotel: 105 opened with a deposit, a night more, paid by card for the nights less the deposits; 106 checked out 挂账 and paid from the list of 结账单.
SHOP_DAY_AREA(HotelBoard)  // On the demo hotel: 101 set 可供 from 清洁 on the board, and 宾客统计 of today taking in the day's receipts.
SHOP_DAY_AREA(HotelReport)  // The demo hotel's reports: November's guests by source with the printed counts, and this year beside last year.
