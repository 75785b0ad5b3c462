# Puts the reader into the files page: the reader's module (READER) and its worker script
# (WORKER), the module first, in place of the page's (PAGE) reader placeholder, written to
# OUT. The page starts each worker from a Blob of that text, so it needs no file beside it.
#   cmake -DPAGE=IN.html -DREADER=webreader.js -DWORKER=readerworker.js -DOUT=OUT.html -P inlinereader.cmake
set(PLACEHOLDER "{{{ READER }}}")
file(READ ${PAGE} page)
file(READ ${READER} reader)
file(READ ${WORKER} worker)
string(FIND "${page}" "${PLACEHOLDER}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no ${PLACEHOLDER}")
endif()
# The text sits in a script element the browser does not run: these would end it early.
foreach(script reader worker)
  string(TOLOWER "${${script}}" lower)
  foreach(ending "</script" "<!--")
    string(FIND "${lower}" "${ending}" found)
    if(found GREATER_EQUAL 0)
      message(FATAL_ERROR "the ${script} script holds ${ending}, which would end the page's element")
    endif()
  endforeach()
endforeach()
# The worker script in a function of its own, where its 'use strict' holds as in a file.
string(REPLACE "${PLACEHOLDER}" "${reader}\n(function () {\n${worker}\n})();\n" page "${page}")
file(WRITE ${OUT} "${page}")
