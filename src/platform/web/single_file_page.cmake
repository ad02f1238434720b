# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# cmake -DPAGE=index.html -DSTYLE=page.css -DSCRIPT=page.js -DGAME=game.js -DOUT=file.html
#       [-DEXTRA=more.js;...] -P single_file_page.cmake
# The page as one file, to open from a disk (file://), where the browser fetches nothing: the
# style, the page's script and the game (built with its WebAssembly inside) written into the
# page; the manifest, icons and service worker, which need a server, left out.
foreach(part PAGE STYLE SCRIPT GAME)
  file(READ "${${part}}" ${part}_TEXT)
endforeach()
foreach(part SCRIPT GAME)
  string(FIND "${${part}_TEXT}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${${part}} holds </script, which would end its script in the page")
  endif()
endforeach()

# Left out, as what a server gives: every line of the page that names the manifest, an icon, the
# module to preload or the offline script.
string(REGEX REPLACE "[^\n]*(rel=\"manifest\"|rel=\"icon\"|rel=\"apple-touch-icon\"|rel=\"preload\"|src=\"offline.js\")[^\n]*\n"
       "" html "${PAGE_TEXT}")
# Left out too, the script that starts compiling the served module: here the game holds its own.
string(REGEX REPLACE "<script id=\"module-start\">[^<]*</script>\n" "" html "${html}")
function(replace_once from to)
  string(FIND "${html}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${from}")
  endif()
  string(REPLACE "${from}" "${to}" html "${html}")
  set(html "${html}" PARENT_SCOPE)
endfunction()
replace_once("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${STYLE_TEXT}</style>")
# The served page defers its scripts from the head; written in, a script runs where it stands,
# so each goes to the end of the body, in the same order: the page's, those between (the page's
# words, the test site's probes), the game's.
set(inline "")
foreach(script "${SCRIPT}" ${EXTRA} "${GAME}")
  file(READ "${script}" text)
  get_filename_component(name "${script}" NAME)
  if(script STREQUAL GAME)
    set(name quintaro.js)
  endif()
  replace_once("<script defer src=\"${name}\"></script>\n" "")
  string(APPEND inline "<script>\n${text}</script>\n")
endforeach()
replace_once("</body>" "${inline}</body>")
file(WRITE "${OUT}" "${html}")
