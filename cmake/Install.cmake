# Installing the desktop program: the two programs, the reference data (with a complete
# working directory built from it at install time, which a user's first start copies), the
# desktop entry, icon and AppStream metainfo; and a Debian package of it all.
include(GNUInstallDirs)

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

set(CPACK_PACKAGE_NAME "nutrival")
set(CPACK_PACKAGE_VENDOR "NUTRIVAL")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kost- och näringsberäkning (diet and nutrition calculation)")
set(CPACK_PACKAGE_DESCRIPTION
    "NUTRIVAL plans up to seven days of meals from the Swedish food composition table and compares 51 nutrients with the daily requirement. Contains data from Livsmedelsverkets livsmedelsdatabas version 2022-05-24.")
set(CPACK_PACKAGE_CONTACT "NUTRIVAL <nutrival@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's plugins are loaded at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, qt6-qpa-plugins")
include(CPack)
