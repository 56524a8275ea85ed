# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page with its style sheets and its scripts (wasm included) inlined, so that the
# one file works when opened from disk.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${STATUS_SCRIPT} status_script)
file(READ ${CLASSROOM_STYLE} classroom_style)
# From disk there is no site around the file: no policy header to repeat, no manifest,
# no icon file, and the script and styles are inline.
string(REGEX REPLACE "<meta http-equiv=\"Content-Security-Policy\"[^>]*>\n" "" page "${page}")
string(REGEX REPLACE "<link rel=\"(manifest|icon)\"[^>]*>\n" "" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"classroom.css\">"
       "<style>\n${classroom_style}</style>" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"orbline.css\">" "<style>\n${style}</style>"
       page "${page}")
# "</script" inside the script would end the element early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "</script" "<\\/script" status_script "${status_script}")
string(REPLACE "<script src=\"status.js\"></script>" "<script>\n${status_script}</script>"
       page "${page}")
string(REPLACE "<script src=\"orbline.js\"></script>" "<script>\n${script}</script>"
       page "${page}")
file(WRITE ${OUTPUT} "${page}")
