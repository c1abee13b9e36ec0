# Lays the page's files out in BUILD/site as `cmake --install` gives them to a host, and checks
# that they are exactly the page's: its HTML, script, module, the page's script and icons.
file(REMOVE_RECURSE "${BUILD}/site")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${BUILD}/site"
    OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(GLOB_RECURSE laid RELATIVE "${BUILD}/site" "${BUILD}/site/*")
list(SORT laid)
set(expected Quorvane.js Quorvane.png Quorvane.svg Quorvane.wasm index.html vcl-page.js)
if(NOT laid STREQUAL expected)
    message(FATAL_ERROR "the site holds ${laid}, not ${expected}")
endif()
