# SPDX-License-Identifier: GPL-3.0-or-later
# Run when a desktop entry is installed: points its guide action at the guide
# installed under the prefix installed to, in place of BUILT_INDEX (the
# configured prefix's). ENTRY is the entry's path under the prefix, DOC_DIR
# the package's documents' folder under it.
set(index "${CMAKE_INSTALL_PREFIX}/${DOC_DIR}/guide/index.html")
# Exec takes these within quotes only escaped; no install path needs them.
foreach(special "\"" "`" "$" "\\")
  string(FIND "${index}" "${special}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The guide's path ${index} holds ${special}, which a desktop entry's Exec would need escaped")
  endif()
endforeach()
set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ENTRY}")
file(READ "${file}" text)
set(built "Exec=xdg-open \"${BUILT_INDEX}\"")
string(FIND "${text}" "${built}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${file} has no line ${built}")
endif()
string(REPLACE "${built}" "Exec=xdg-open \"${index}\"" text "${text}")
file(WRITE "${file}" "${text}")
