# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker for the site in SITE: its list of files FILES (comma-separated,
# relative to SITE) and a version made of their contents.
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(quoted "")
foreach(f ${FILES})
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f}:${digest}\n")
  if(quoted)
    string(APPEND quoted ", ")
  endif()
  string(APPEND quoted "'${f}'")
endforeach()
string(SHA256 ORBLINE_SITE_VERSION "${digests}")
string(SUBSTRING ${ORBLINE_SITE_VERSION} 0 16 ORBLINE_SITE_VERSION)
set(ORBLINE_SITE_FILES "'./', ${quoted}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
