# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson page: a family of launch speeds run by orbline-trace in a Web Worker, its
# table, the family's picture and Kepler's third law. The worker loads orbline-trace built
# for workers: a factory (createOrblineTrace) that makes one run of the command line per
# call, its output handed to the worker byte for byte.
set(ORBLINE_LESSON ${CMAKE_CURRENT_SOURCE_DIR}/lesson)
set(ORBLINE_TRACE_SOURCES ${PROJECT_SOURCE_DIR}/trace)
add_executable(orbline-trace-worker ${ORBLINE_TRACE_SOURCES}/main.cpp)
target_link_libraries(orbline-trace-worker PRIVATE orbline_trace_lib orbline_warnings)
# The page's half of champ's backend, of which only the message channel works in a worker.
set(lesson_page_scripts)
foreach(script IN LISTS CHAMP_WEB_PAGE_SCRIPTS)
  list(APPEND lesson_page_scripts "SHELL:--pre-js ${script}")
endforeach()
target_link_options(orbline-trace-worker PRIVATE
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=worker
  -sEXIT_RUNTIME=1
  -sMODULARIZE=1
  -sEXPORT_NAME=createOrblineTrace
  -sEXPORTED_RUNTIME_METHODS=FS
  ${lesson_page_scripts}
  "SHELL:--pre-js ${ORBLINE_TRACE_SOURCES}/worker_environment.js"
  "SHELL:--js-library ${ORBLINE_TRACE_SOURCES}/worker_descriptors.js")
set_property(TARGET orbline-trace-worker APPEND PROPERTY LINK_DEPENDS ${CHAMP_WEB_PAGE_SCRIPTS}
  ${ORBLINE_TRACE_SOURCES}/worker_environment.js ${ORBLINE_TRACE_SOURCES}/worker_descriptors.js)
set_target_properties(orbline-trace-worker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The page's script with the translations of its texts, the page, its style sheet and the
# worker, beside the program's site.
set(ORBLINE_LESSON_SCRIPT ${CMAKE_BINARY_DIR}/lesson.js)
add_custom_command(OUTPUT ${ORBLINE_LESSON_SCRIPT}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/status-texts.py
          --script ${ORBLINE_LESSON}/lesson.js --output ${ORBLINE_LESSON_SCRIPT} ${ORBLINE_WEB_TS}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/status-texts.py ${ORBLINE_LESSON}/lesson.js ${ORBLINE_WEB_TS}
          ${PROJECT_SOURCE_DIR}/i18n/gather_texts.py ${PROJECT_SOURCE_DIR}/i18n/ts_catalog.py
  COMMENT "Writing the lesson page's script lesson.js"
  VERBATIM)
add_custom_target(orbline-lesson ALL DEPENDS ${ORBLINE_LESSON_SCRIPT})
foreach(file lesson.html lesson.css lesson-worker.js)
  configure_file(${ORBLINE_LESSON}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
add_dependencies(orbline-lesson orbline-trace-worker)
