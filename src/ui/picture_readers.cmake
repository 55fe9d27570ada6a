# The picture readers that need Qt (picture_readers_qt.cpp) as a library of their own, so that
# the fuzz build, which leaves the front end out, can build them too. They need Qt's GUI and SVG
# modules, libemf2svg and libwmf. libwmf has a pkg-config file on some versions and only
# libwmf-config on others.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
find_package(PkgConfig REQUIRED)
find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_library(EMF2SVG_LIBRARY emf2svg REQUIRED)
pkg_check_modules(LIBWMF IMPORTED_TARGET libwmf)
add_library(tolvira_picture_readers STATIC "${CMAKE_CURRENT_LIST_DIR}/picture_readers_qt.cpp")
target_include_directories(tolvira_picture_readers PUBLIC "${PROJECT_SOURCE_DIR}/src"
                                                          "${EMF2SVG_INCLUDE_DIR}")
target_link_libraries(tolvira_picture_readers PUBLIC tolvira_viewer Qt6::Gui Qt6::Svg
                                                     "${EMF2SVG_LIBRARY}")
if(LIBWMF_FOUND)
  target_link_libraries(tolvira_picture_readers PUBLIC PkgConfig::LIBWMF)
else()
  find_program(LIBWMF_CONFIG libwmf-config REQUIRED)
  execute_process(COMMAND "${LIBWMF_CONFIG}" --cflags OUTPUT_VARIABLE wmf_cflags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${LIBWMF_CONFIG}" --libs OUTPUT_VARIABLE wmf_libs
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(wmf_cflags UNIX_COMMAND "${wmf_cflags}")
  separate_arguments(wmf_libs UNIX_COMMAND "${wmf_libs}")
  target_compile_options(tolvira_picture_readers PUBLIC ${wmf_cflags})
  target_link_libraries(tolvira_picture_readers PUBLIC ${wmf_libs})
endif()
