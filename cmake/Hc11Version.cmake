# SPDX-License-Identifier: GPL-3.0-or-later
# hc11_version: the project's version (project(... VERSION ...)) as a generated header,
# "version/Version.h", for every program that reports it.

set(HC11_VERSION_INCLUDE ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${HC11_VERSION_INCLUDE}/version/Version.h @ONLY)
add_library(hc11_version INTERFACE)
target_include_directories(hc11_version INTERFACE ${HC11_VERSION_INCLUDE})
