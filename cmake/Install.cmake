# Installing the desktop program: the two programs, the reference data (with a complete
# working directory built from it at install time, which a user's first start copies), the
# desktop entry, icon, AppStream metainfo, the MIME types of the program's files, the man
# pages, the bash completion, the copyright and changelog; and a Debian package of it all.
include(GNUInstallDirs)

set(NUTRIVAL_MAINTAINER "NUTRIVAL Team <team@nutrival.se>"
    CACHE STRING "Maintainer of the Debian package: name <e-mail>")

install(TARGETS nutrival nutrival-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nutrival/data
        PATTERN "*.xlsx" EXCLUDE)

# The reference working directory, built by the program's own init from the installed data.
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/nutrival\")
  file(REMOVE_RECURSE \"\${share}/reference\")
  execute_process(COMMAND \"$<TARGET_FILE:nutrival-cli>\" init --data \"\${share}/data\" \"\${share}/reference\"
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"building the reference working directory failed\")
  endif()
  file(GLOB companions \"\${share}/reference/*-wal\" \"\${share}/reference/*-shm\"
       \"\${share}/reference/.nutrival.lock\")
  if(companions)
    file(REMOVE \${companions})
  endif()
")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/se.nutrival.Nutrival.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/se.nutrival.Nutrival.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/se.nutrival.Nutrival.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian's shared-mime-info rebuilds the MIME database by a trigger on this directory.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/se.nutrival.Nutrival.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME se.nutrival.Nutrival.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/nutrival-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME nutrival-cli)

# The changelog's newest entry is the version being built.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^nutrival \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# Man pages and changelog compressed, the copyright with the maintainer filled in.
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright
               @ONLY)
set(compressed)
foreach(source doc/nutrival.1 doc/nutrival-cli.1 packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/${source} -DOUT=${gz}
            -P ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(nutrival_packaging_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/nutrival.1.gz ${CMAKE_BINARY_DIR}/packaging/nutrival-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/copyright
              ${CMAKE_SOURCE_DIR}/doc/nutrival-totals.schema.json
              ${CMAKE_SOURCE_DIR}/doc/nutrival-plan.schema.json
              ${CMAKE_SOURCE_DIR}/doc/nutrival-guidelines.schema.json
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME "nutrival")
set(CPACK_PACKAGE_VENDOR "NUTRIVAL")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kost- och näringsberäkning (diet and nutrition calculation)")
# The lines of the long description as the control file shows them (at most 80 columns).
set(CPACK_PACKAGE_DESCRIPTION
    "NUTRIVAL plans up to seven days of meals from the Swedish food composition\n"
    "table and compares 51 nutrients per meal, day and period with the daily\n"
    "requirement. The command line tool nutrival-cli gives the same sums, reports\n"
    "and advice for scripts.\n"
    "Contains data from Livsmedelsverkets livsmedelsdatabas version 2022-05-24.\n"
    "Reference norms from the Nordic Nutrition Recommendations 2023 (Nordic\n"
    "Council of Ministers, Nord 2023:003).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${NUTRIVAL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUTRIVAL_MAINTAINER}")
# Stripped programs; build the package from the release preset, which optimises.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's plugins are loaded at run time, so shlibdeps cannot see them. Qt's own catalogues are
# not needed: the Swedish of Qt's dialogs is compiled into the program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)
