# SPDX-License-Identifier: GPL-3.0-or-later
# hc11_add_window_icon(TARGET): renders the desktop icon (hc11sim.svg) to the 32 x 32 PNG
# the windows show and adds it to TARGET as the Qt resource ":/icons/hc11sim.png". The PNG's
# path is kept in the global property HC11_WINDOW_ICON for the install rules.

find_program(HC11_RSVG_CONVERT rsvg-convert)
if(NOT HC11_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the window icon: run tools/install-deps.sh")
endif()

function(hc11_add_window_icon target)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/hc11sim.svg)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(png ${dir}/hc11sim.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${HC11_RSVG_CONVERT} --width=32 --height=32 --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering the 32 x 32 window icon"
    VERBATIM)
  qt_add_resources(${target} hc11_window_icon PREFIX /icons BASE ${dir} FILES ${png})
  set_property(GLOBAL PROPERTY HC11_WINDOW_ICON ${png})
endfunction()
