# The libraries, in build order: a library depends only on the ones above it.
# Each helper line: ostrel_library(<target> <folder under src/> DEPS ...)
ostrel_library(platform_ui platform/ui DEPS Qt6::Widgets)
ostrel_library(platform_db platform/db DEPS Qt6::Sql SQLite::SQLite3)
ostrel_library(platform_flexgrid platform/flexgrid DEPS Qt6::Widgets platform_ui)
ostrel_library(platform_os platform/os DEPS Qt6::Widgets Qt6::Network Qt6::PrintSupport platform_ui)
ostrel_library(platform_commandbars platform/commandbars DEPS Qt6::Widgets platform_ui)
ostrel_library(core core DEPS platform_db platform_ui platform_os)
ostrel_library(grid grid DEPS core platform_flexgrid platform_db platform_ui)
