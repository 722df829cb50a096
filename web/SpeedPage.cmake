# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the speed page from the simulator's page: the same body, its own title and script
# and the output line for the result.  cmake -DINDEX=... -DOUT=... -P SpeedPage.cmake
file(READ ${INDEX} page)
string(REPLACE "<title>68HC11 CPU</title>" "<title>68HC11 CPU: speed</title>" page "${page}")
string(REPLACE "js/main.js" "js/speed.js" page "${page}")
string(REPLACE "<div id=\"print-area\"></div>"
               "<div id=\"print-area\"></div>\n<output id=\"speed\">Running the counting loop&hellip;</output>"
               page "${page}")
file(WRITE ${OUT} "${page}")
