# One test program per source folder: ostrel_tests(<folder> DEPS <libs...>)
ostrel_tests(platform/ui DEPS platform_ui)
ostrel_tests(platform/db DEPS platform_db)
ostrel_tests(app)
