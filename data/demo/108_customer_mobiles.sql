-- The mobiles and web sites the shop keeps for some of its customers.
Update Pub_Customer Set MobileTel='13805718801', CorpWebUrl='www.xjzx.hz.cn' Where Code='C004';
Update Pub_Customer Set MobileTel='13905712202' Where Code='C005';
Update Pub_Customer Set MobileTel='13605713303', QQ='28816633' Where Code='C014';
