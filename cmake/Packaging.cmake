# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` installs.
# The shared libraries the programs need become dependencies by themselves (dpkg-shlibdeps); the
# desktop, MIME and icon caches are refreshed by dpkg's triggers, so the package needs no
# maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${OTV_GENERATOR_PROGRAM})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${OTV_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "Opiekun pakietu <opiekun@ostrogar.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "character generator for the Ostrogar: Tarvenia role-playing game")
# Debian shows the description as it is: lines of at most 79 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program that builds a player character by the point-buy rules of the\n\
Polish pen-and-paper role-playing game Ostrogar: Tarvenia: races, attributes,\n\
skills, combat maneuvers, spells, prayers and signs, with every derived value\n\
following each change. It saves characters as .otv files and prints or exports\n\
the character sheet. A line editor for character files and a command-line sheet\n\
printer come with it. The user interface is in Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageGames.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OTV_PRODUCT_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Computed from the libraries the programs link, and three more that Qt loads at run time, so
# that no library names them: the platform plugins (Qt only recommends them, and without them no
# window can open) and Qt's translations, which put the texts of its own dialogs and menus in
# Polish; and the sheet's fonts, which the programs load from the fonts' package. The programs
# draw no SVG: their icons are PNGs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")

include(CPack)
