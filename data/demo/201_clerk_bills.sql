-- The counter clerk 吴佳琪 rang up the retail sales of July and August.
Update JXC_IOCK Set BillMan = '吴佳琪' Where Code In ('LS20260720Y01', 'LS20260812Y01');
