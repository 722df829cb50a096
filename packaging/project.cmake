# SPDX-License-Identifier: GPL-3.0-or-later
# The project's identity, in one place: the programs' --version, the Debian package, the
# menu entry's metainfo, the package's copyright and changelog and the release artefacts all
# read it from here. Included by the top CMakeLists.txt before project().

set(HC11_NAME hc11sim)
set(HC11_TITLE "68HC11 CPU")
# The newest version in CHANGELOG.md; a test holds the two together.
set(HC11_VERSION 1.0.0)
set(HC11_SUMMARY "Teaching simulator for the Motorola 68HC11 microcontroller CPU")
set(HC11_APP_ID org.hc11sim.hc11sim)
set(HC11_LICENSE GPL-3.0-or-later)
set(HC11_COPYRIGHT "2026-2027 The hc11sim authors")

# The project has no web address of its own yet: with none, the package and the metainfo
# leave the homepage (and the metainfo its screenshot, which must be a web address) out.
set(HC11_HOMEPAGE "" CACHE STRING
    "The project's web address; the metainfo's screenshot is HOMEPAGE/screenshot.png")

# The maintainer, "Name <address>", named by the package, its changelog and the Bugs note.
# Unless set here, it is whoever builds: DEBFULLNAME and DEBEMAIL as Debian's own tools read
# them, or else the source tree's git identity, or else the building user at this host.
set(HC11_MAINTAINER "" CACHE STRING "The package's maintainer, as \"Name <address>\"")

function(hc11_builder_identity out_name out_email)
  if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(${out_name} "$ENV{DEBFULLNAME}" PARENT_SCOPE)
    set(${out_email} "$ENV{DEBEMAIL}" PARENT_SCOPE)
    return()
  endif()
  foreach(key name email)
    execute_process(COMMAND git -C ${CMAKE_CURRENT_LIST_DIR} config user.${key}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      set(value "")
    endif()
    set(${key} "${value}")
  endforeach()
  set(${out_name} "${name}" PARENT_SCOPE)
  set(${out_email} "${email}" PARENT_SCOPE)
endfunction()

if(HC11_MAINTAINER)
  set(HC11_PACKAGE_MAINTAINER "${HC11_MAINTAINER}")
else()
  hc11_builder_identity(builder_name builder_email)
  # As Debian's changelog tools do when nobody is configured: the building user at this host,
  # so a build on a fresh machine never stops for want of a name.
  if(builder_name STREQUAL "" OR builder_email STREQUAL "")
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(user "$ENV{USER}")
    if(user STREQUAL "")
      set(user "$ENV{LOGNAME}")
    endif()
    if(user STREQUAL "")
      set(user root)
    endif()
    if(host STREQUAL "")
      set(host localhost)
    endif()
    set(builder_name "${user}")
    set(builder_email "${user}@${host}")
    message(STATUS "No maintainer set (DEBFULLNAME and DEBEMAIL, git's user.name and user.email, "
                   "or -DHC11_MAINTAINER): the package names ${builder_email}")
  endif()
  set(HC11_PACKAGE_MAINTAINER "${builder_name} <${builder_email}>")
endif()
if(NOT HC11_PACKAGE_MAINTAINER MATCHES "^[^<>]*[^ <>] <([^<> ]+@[^<> ]+)>$")
  message(FATAL_ERROR "The maintainer '${HC11_PACKAGE_MAINTAINER}' is not \"Name <address>\"")
endif()
set(HC11_MAINTAINER_EMAIL "${CMAKE_MATCH_1}")
