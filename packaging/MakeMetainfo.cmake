# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: writes the metainfo from its template, with the release notes made from the
# changelog. Run by the build, and by the package test with a homepage to check that form too.
#   -DTEMPLATE= -DOUTPUT= -DCHANGELOG= -DRELEASE_NOTES=(release-notes.sh)
#   -DAPP_ID= -DTITLE= -DSUMMARY= -DLICENSE= [-DHOMEPAGE=]
# AppStream takes a screenshot only as a web address, so it is named (as HOMEPAGE/screenshot.png,
# the file the package ships in /usr/share/hc11sim) only when there is a homepage.

foreach(input TEMPLATE OUTPUT CHANGELOG RELEASE_NOTES APP_ID TITLE SUMMARY LICENSE)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "MakeMetainfo.cmake needs -D${input}=")
  endif()
endforeach()

string(REGEX REPLACE "/+$" "" HOMEPAGE "${HOMEPAGE}")
set(HOMEPAGE_ELEMENTS "")
if(HOMEPAGE)
  string(CONCAT HOMEPAGE_ELEMENTS
    "  <url type=\"homepage\">${HOMEPAGE}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window with a program, the registers and the RAM</caption>\n"
    "      <image>${HOMEPAGE}/screenshot.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()

set(releases_file ${OUTPUT}.releases)
execute_process(COMMAND bash ${RELEASE_NOTES} metainfo ${CHANGELOG} ${releases_file}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The release notes could not be made from ${CHANGELOG}")
endif()
file(READ ${releases_file} RELEASES)
file(REMOVE ${releases_file})
string(REGEX REPLACE "\n$" "" RELEASES "${RELEASES}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
