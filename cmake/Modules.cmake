# The libraries, in build order: a library depends only on the ones above it.
# Each helper line: ostrel_library(<target> <folder under src/> DEPS ...)
ostrel_library(platform_ui platform/ui DEPS Qt6::Widgets)
ostrel_library(platform_db platform/db DEPS Qt6::Sql SQLite::SQLite3)
