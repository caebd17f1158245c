# What the program links: the top of the library stack.
target_link_libraries(ostrel PRIVATE billlist goods order approval settings admin usermgr records masterdata stock accounts grid shell core platform_os platform_ui platform_db)
