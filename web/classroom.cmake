# SPDX-License-Identifier: GPL-3.0-or-later
# The site as a school puts it on its web server: the page's style sheets, the web app
# manifest with the program's icons, the service worker that keeps the site for offline
# use, and one archive that holds the whole static site and the single file.
set(ORBLINE_ICONS ${PROJECT_SOURCE_DIR}/packaging/icons)
configure_file(${ORBLINE_WEB_PAGE}/classroom.css ${CMAKE_BINARY_DIR}/classroom.css COPYONLY)
configure_file(${ORBLINE_ICONS}/org.orbline.Orbline.svg ${CMAKE_BINARY_DIR}/icons/orbline.svg
               COPYONLY)
foreach(size 64 128 256)
  configure_file(${ORBLINE_ICONS}/${size}x${size}/org.orbline.Orbline.png
                 ${CMAKE_BINARY_DIR}/icons/orbline-${size}.png COPYONLY)
endforeach()

# The manifests (one per language) are written in CMakeLists.txt.
set(ORBLINE_SITE_FILES index.html status.js orbline.js orbline.wasm orbline.css classroom.css
    ${ORBLINE_MANIFESTS} icons/orbline.svg icons/orbline-64.png icons/orbline-128.png
    icons/orbline-256.png lesson.html lesson.css lesson.js lesson-worker.js orbline-trace-worker.js
    orbline-trace-worker.wasm)
# The service worker lists the lesson page's files too.
add_dependencies(orbline orbline-lesson)
string(REPLACE ";" "," site_files "${ORBLINE_SITE_FILES}")
add_custom_command(TARGET orbline POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR} "-DFILES=${site_files}"
          -DTEMPLATE=${ORBLINE_WEB_PAGE}/sw.js.in
          -P ${CMAKE_CURRENT_SOURCE_DIR}/service-worker.cmake
  COMMENT "Writing the service worker sw.js"
  VERBATIM)
set_property(TARGET orbline APPEND PROPERTY LINK_DEPENDS ${ORBLINE_WEB_PAGE}/sw.js.in
             ${ORBLINE_WEB_PAGE}/classroom.css ${ORBLINE_WEB_PAGE}/manifest.webmanifest)

# orbline-site.zip: the files above and sw.js, for a web server, and orbline.html for a
# USB stick.
add_custom_target(site-archive ALL
  COMMAND ${CMAKE_COMMAND} -E tar cf orbline-site.zip --format=zip ${ORBLINE_SITE_FILES} sw.js
          orbline.html
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the static site into orbline-site.zip"
  VERBATIM)
add_dependencies(site-archive orbline orbline-single)
