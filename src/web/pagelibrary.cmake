# The page's build through emscripten: the graphics library from Debian's source built for
# WebAssembly (web/allegro.sh, into MOLSPIN_PAGE_ALLEGRO), and makepage, which links a program
# into one HTML file holding its WebAssembly, its script and the start-up picture.
set(MOLSPIN_PAGE_ALLEGRO "" CACHE PATH "the graphics library built by web/allegro.sh")
if(NOT EXISTS "${MOLSPIN_PAGE_ALLEGRO}/lib/liballeg.a")
  message(FATAL_ERROR "no ${MOLSPIN_PAGE_ALLEGRO}/lib/liballeg.a: build it with web/allegro.sh")
endif()
add_library(molspin_pageallegro STATIC IMPORTED)
set_target_properties(molspin_pageallegro PROPERTIES
  IMPORTED_LOCATION ${MOLSPIN_PAGE_ALLEGRO}/lib/liballeg.a
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${MOLSPIN_PAGE_ALLEGRO}/include
  INTERFACE_INCLUDE_DIRECTORIES ${MOLSPIN_PAGE_ALLEGRO}/include)
set(MOLSPIN_ALLEGRO molspin_pageallegro)
set(MOLSPIN_PAGEDATADIR /molspin)  # the page's own file system

set(PAGESHELL ${CMAKE_SOURCE_DIR}/web/shell.html)
set(PAGESCRIPT ${CMAKE_SOURCE_DIR}/web/page.js)
set(PAGEMODULESCRIPT ${CMAKE_SOURCE_DIR}/web/pagemodule.js)  # what both pages' scripts share

# A program linked into one HTML file of the shell, the script after the module and the
# start-up picture, its module made by a function named exportname; further options after.
function(linkpage target shell script exportname)
  # The start-up picture, compressed (a fifth of the page's size as it is), in a script of its
  # own that the page unpacks into its file system.
  set(keycard ${CMAKE_BINARY_DIR}/keycard.js)
  if(NOT TARGET pagekeycard)
    add_custom_command(OUTPUT ${keycard}
      COMMAND sh -c "{ printf 'var MOLSPINKEYCARD = \"'; gzip -9 -n -c '${CMAKE_SOURCE_DIR}/data/keyb.bmp' | base64 -w 0; printf '\";\\n'; } > '${keycard}'"
      DEPENDS ${CMAKE_SOURCE_DIR}/data/keyb.bmp VERBATIM)
    add_custom_target(pagekeycard DEPENDS ${keycard})
  endif()
  add_dependencies(${target} pagekeycard)
  set_target_properties(${target} PROPERTIES SUFFIX .html
    LINK_DEPENDS "${shell};${script};${keycard};${PAGEMODULESCRIPT}")
  target_link_options(${target} PRIVATE
    -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=${exportname} -sENVIRONMENT=web
    -sMINIFY_HTML=0 -sASYNCIFY=1 -sALLOW_MEMORY_GROWTH=1 ${ARGN}
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','lengthBytesUTF8','stringToUTF8']"
    --shell-file ${shell} "SHELL:--extern-pre-js ${keycard}"
    "SHELL:--extern-pre-js ${PAGEMODULESCRIPT}" --extern-post-js ${script})
endfunction()

# The viewer's page. The loop sleeps in the page's clock (asyncify) from main down a chain of
# direct calls only; scenes' callbacks never sleep, so indirect calls are left as they are.
function(makepage target)
  linkpage(${target} ${PAGESHELL} ${PAGESCRIPT} createMolspin -sASYNCIFY_IGNORE_INDIRECT=1
    "-sEXPORTED_FUNCTIONS=['_main','_pagekeydown','_malloc','_free']")
endfunction()

# molspin-open's page: its key card and reloads wait inside the scene source's callbacks, so
# every call may sleep. The script starts it with the page's inputs as its arguments, and
# hears its exit.
set(OPENPAGESHELL ${CMAKE_SOURCE_DIR}/web/openshell.html)
set(OPENPAGESCRIPT ${CMAKE_SOURCE_DIR}/web/openpage.js)
function(makeopenpage target)
  linkpage(${target} ${OPENPAGESHELL} ${OPENPAGESCRIPT} createMolspinOpen -sEXIT_RUNTIME=1
    "-sEXPORTED_FUNCTIONS=['_main','_pagekeydown','_pagemousemove','_pagemousebutton','_pagemousewheel','_pageclose','_pageresize','_malloc','_free']")
endfunction()

# A program that prints its figures and ends, as one HTML file whose script prints to the
# browser's console (for the benchmarks).
function(makebenchpage target)
  set_target_properties(${target} PROPERTIES SUFFIX .html)
  target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=web -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1)
endfunction()
