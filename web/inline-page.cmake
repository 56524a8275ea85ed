# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page with its style sheets and its scripts (wasm included) inlined, so that
# the one file works when opened from disk, under a Content Security Policy that allows
# exactly these inline scripts and styles by their SHA-256 hashes.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${CLASSROOM_STYLE} classroom_style)
file(READ ${STATUS_SCRIPT} status_script)
file(READ ${SCRIPT} script)

# 'sha256-...' of a text: the base64 form of its SHA-256 digest.
function(csp_hash text out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(SHA256 hex "${text}")
  # 64 hex digits: 32 bytes, taken three at a time (6 digits, 24 bits) and the last two
  # bytes with one "=" of padding.
  set(encoded "")
  foreach(at RANGE 0 59 6)
    string(SUBSTRING ${hex} ${at} 6 group)
    math(EXPR bits "0x${group}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${bits} >> ${shift}) & 63")
      string(SUBSTRING ${alphabet} ${index} 1 c)
      string(APPEND encoded ${c})
    endforeach()
  endforeach()
  string(SUBSTRING ${hex} 60 4 group)
  math(EXPR bits "0x${group} << 2")
  foreach(shift 12 6 0)
    math(EXPR index "(${bits} >> ${shift}) & 63")
    string(SUBSTRING ${alphabet} ${index} 1 c)
    string(APPEND encoded ${c})
  endforeach()
  set(${out} "'sha256-${encoded}='" PARENT_SCOPE)
endfunction()

# "</script" inside a script would end the element early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "</script" "<\\/script" status_script "${status_script}")
set(style "\n${style}")
set(classroom_style "\n${classroom_style}")
set(script "\n${script}")
set(status_script "\n${status_script}")
csp_hash("${style}" style_hash)
csp_hash("${classroom_style}" classroom_style_hash)
csp_hash("${script}" script_hash)
csp_hash("${status_script}" status_hash)

# From disk there is no site around the file: no manifest and no icon file, and the
# scripts and styles are inline. Nothing else may run or style the page. The runtime
# reads its inlined module with a fetch of a data: address, where the site fetches
# orbline.wasm.
set(policy "default-src 'self'; script-src ${status_hash} ${script_hash} 'wasm-unsafe-eval'; style-src ${style_hash} ${classroom_style_hash}; connect-src data:")
string(REGEX REPLACE "<meta http-equiv=\"Content-Security-Policy\" content=\"[^\"]*\">"
       "<meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\">" page "${page}")
string(REGEX REPLACE "<link rel=\"(manifest|icon)\"[^>]*>\n" "" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"classroom.css\">"
       "<style>${classroom_style}</style>" page "${page}")
string(REPLACE "<link rel=\"stylesheet\" href=\"orbline.css\">" "<style>${style}</style>"
       page "${page}")
string(REPLACE "<script src=\"status.js\"></script>" "<script>${status_script}</script>"
       page "${page}")
string(REPLACE "<script src=\"orbline.js\"></script>" "<script>${script}</script>"
       page "${page}")
file(WRITE ${OUTPUT} "${page}")
