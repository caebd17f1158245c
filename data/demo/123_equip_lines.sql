-- The shop's equipment came in as receipts; the scanner issued to the
-- reading corner is held there now.
Update EquipMent Set ZCIOType='入库', NewDepartMent='门市部';
Update EquipMent Set NewDepartMent='阅读角' Where ID=2;
