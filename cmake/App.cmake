# What the program links: the top of the library stack. The shop day driver
# (src/app/ShopDay*) presses keys and clicks with Qt's test events.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(ostrel PRIVATE pos rptwindow billlist goods order designers approval settings admin usermgr recordlist records masterdata stock accounts report barcodes grid shell core platform_office platform_os platform_ui platform_db Qt6::Test)
