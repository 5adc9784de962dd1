# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the teacher's guide into OUT afresh: the page from TEMPLATE by GUIDE
# (with GUIDE_ARGS) and the key card KEYCARD beside it, then each picture
# GUIDE lists, made by REPLAY as the screen stands when its keys run out (its
# last picture). Touches STAMP.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
get_filename_component(work ${STAMP} DIRECTORY)
set(list ${work}/guide-pictures.txt)
execute_process(COMMAND ${GUIDE} ${TEMPLATE} ${OUT}/index.html ${list} ${GUIDE_ARGS} COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${KEYCARD} ${OUT}/keycard.html)
file(STRINGS ${list} pictures)
set(shots ${work}/guide-shots)
foreach(line ${pictures})
  string(REPLACE " " ";" words "${line}")
  list(POP_FRONT words file program)
  list(JOIN words " " keys)
  file(REMOVE_RECURSE ${shots})
  execute_process(COMMAND ${REPLAY} ${program} --seed 1 --keys "${keys}" --png ${shots}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB shot_files ${shots}/*.png)
  list(SORT shot_files)
  list(POP_BACK shot_files last)
  file(COPY_FILE ${last} ${OUT}/${file})
endforeach()
file(REMOVE_RECURSE ${shots})
file(TOUCH ${STAMP})
