# The DOM, through Emscripten, for the library's web backend: the page, its script and its
# module. Asyncify lets a message box wait for OK as on the desktop.

include(${CMAKE_CURRENT_LIST_DIR}/../Resources.cmake)

# A module that waits for its boxes (-sASYNCIFY) is linked by tools/web/WaitingLink.mjs, which
# makes only the functions that may be on the stack while a box waits able to wait, as it finds
# them in the module, which Binaryen's wasm-dis reads; any other link runs as it is.
find_program(NODE node REQUIRED)
find_program(WASM_DIS wasm-dis REQUIRED)
set(CMAKE_CXX_LINKER_LAUNCHER ${NODE} ${PROJECT_SOURCE_DIR}/tools/web/WaitingLink.mjs ${WASM_DIS})

# vcl_add_resources(target NAME file [NAME file ...]): builds each file into the module as
# the resource NAME, where LoadResourceText finds it; a NAME without a file is passed over.
# They are bytes of a source made for the target, so the module needs no file system.
function(vcl_add_resources target)
    vcl_resource_pairs(names files ${ARGN})
    set(resources)
    foreach(name file IN ZIP_LISTS names files)
        list(APPEND resources "${name}=${file}")
    endforeach()
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
    add_custom_command(OUTPUT "${source}"
        COMMAND ${CMAKE_COMMAND} "-DRESOURCES=${resources}" "-DOUTPUT=${source}"
                -P "${PROJECT_SOURCE_DIR}/vcl/web/EmbedResources.cmake"
        DEPENDS ${files} "${PROJECT_SOURCE_DIR}/vcl/web/EmbedResources.cmake"
        COMMENT "Building the resources of ${target} into it"
        VERBATIM)
    target_sources(${target} PRIVATE "${source}")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/vcl")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${PROJECT_SOURCE_DIR}/vcl/web/Prelude.js" "${PROJECT_SOURCE_DIR}/vcl/web/VclLibrary.js"
        "${PROJECT_SOURCE_DIR}/vcl/web/StackSwitching.js"
        "${PROJECT_SOURCE_DIR}/tools/web/WaitingLink.mjs"
        "${PROJECT_SOURCE_DIR}/tools/web/WaitingFunctions.mjs"
        "${PROJECT_SOURCE_DIR}/tools/web/WasmCallGraph.mjs")
endfunction()

# vcl_icon_resource(pictures out_var): nothing; a page has no window icon of its own.
function(vcl_icon_resource pictures out_var)
    set(${out_var} "" PARENT_SCOPE)
endfunction()

# The files of Liberation Sans, Arial's metric twin, that a page's first frame is laid out with:
# regular, bold, italic and bold italic; their metrics, read through Debian's fontTools, which
# Debian's own Python has (another on the PATH may lack it).
set(VCL_FIRST_FRAME_FONTS)
foreach(style Regular Bold Italic BoldItalic)
    find_file(VCL_LIBERATION_SANS_${style} LiberationSans-${style}.ttf
        PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND VCL_FIRST_FRAME_FONTS "${VCL_LIBERATION_SANS_${style}}")
endforeach()
find_program(VCL_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(VCL_FIRST_FRAME_METRICS "${CMAKE_BINARY_DIR}/first-frame-fonts.json")
add_custom_command(OUTPUT "${VCL_FIRST_FRAME_METRICS}"
    COMMAND ${VCL_DEBIAN_PYTHON} "${PROJECT_SOURCE_DIR}/tools/web/FontMetrics.py"
            "${VCL_FIRST_FRAME_METRICS}" ${VCL_FIRST_FRAME_FONTS}
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/web/FontMetrics.py" ${VCL_FIRST_FRAME_FONTS}
    COMMENT "Reading the metrics of the first frame's fonts"
    VERBATIM)
add_custom_target(vcl_first_frame_fonts DEPENDS "${VCL_FIRST_FRAME_METRICS}")

# vcl_add_first_frame(writer template output sheet): OUTPUT, the page TEMPLATE with the first
# frame of a window, and SHEET beside it, the frame's style sheet, which the page links to:
# written at build time by WRITER, an executable that lays its form out for each density
# (vcl_writer_next_density, then the form loaded) and then writes them (vcl_writer_write),
# built here to run in Node.js with tools/web/FrameWriterLibrary.js.
function(vcl_add_first_frame writer template output sheet)
    find_program(NODE node REQUIRED)
    set_target_properties(${writer} PROPERTIES VCL_FIRST_FRAME_WRITER ON)
    set_property(TARGET ${writer} APPEND PROPERTY LINK_DEPENDS
        "${PROJECT_SOURCE_DIR}/vcl/web/VclPage.js"
        "${PROJECT_SOURCE_DIR}/tools/web/FrameWriterLibrary.js")
    add_custom_command(OUTPUT "${output}" "${sheet}"
        COMMAND ${NODE} "$<TARGET_FILE:${writer}>" "${template}" "${output}" "${sheet}" "${VCL_FIRST_FRAME_METRICS}"
        DEPENDS ${writer} "${template}" vcl_first_frame_fonts "${VCL_FIRST_FRAME_METRICS}"
        COMMENT "Drawing the window's first frame into ${output}"
        VERBATIM)
endfunction()

# No RTTI: the face asks its objects for their class itself (TObject::ClassType), and a
# module without C++'s type names and dynamic_cast is smaller. Exceptions still carry the
# type information they are caught by.
add_compile_options(-fno-rtti)

# The stack of 64 KiB that Emscripten gives a program since 3.1.27, in the older ones too, so
# that every build runs in the same memory. TOTAL_STACK is its name that all of them read.
add_link_options(-sTOTAL_STACK=65536)

# How a program of the page waits while one of its boxes is up. Where the engine suspends the
# program's stack itself (JavaScript Promise Integration, as Chromium and Firefox do), the
# module is as it is written, with WebAssembly's own exceptions: JSPI, this build. Elsewhere
# (WebKit), Asyncify unwinds and rewinds the stack, which it can do only through Emscripten's
# JavaScript exceptions: ASYNCIFY, a second build of the same sources in BUILD/asyncify, whose
# programs are laid beside this build's as NAME.asyncify.js and NAME.asyncify.wasm.
set(VCL_WEB_WAITING JSPI CACHE STRING "How the page's programs wait for their boxes: JSPI, or ASYNCIFY")
set_property(CACHE VCL_WEB_WAITING PROPERTY STRINGS JSPI ASYNCIFY)
if(VCL_WEB_WAITING STREQUAL "JSPI")
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
    include(ExternalProject)
    ExternalProject_Add(vcl_asyncify_build
        SOURCE_DIR "${PROJECT_SOURCE_DIR}"
        BINARY_DIR "${CMAKE_BINARY_DIR}/asyncify"
        CMAKE_ARGS "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}" "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
                   "-DCMAKE_CXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE}"
                   "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
                   "-DQUORVANE_WARNINGS_AS_ERRORS=${QUORVANE_WARNINGS_AS_ERRORS}"
                   "-DQUORVANE_BUILD_TESTS=${QUORVANE_BUILD_TESTS}" -DQUORVANE_BUILD_BENCHMARKS=OFF
                   -DVCL_WEB_WAITING=ASYNCIFY
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target vcl_asyncify_programs
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        USES_TERMINAL_BUILD ON)
elseif(VCL_WEB_WAITING STREQUAL "ASYNCIFY")
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
    add_custom_target(vcl_asyncify_programs)
else()
    message(FATAL_ERROR "VCL_WEB_WAITING is '${VCL_WEB_WAITING}', not JSPI or ASYNCIFY")
endif()

# vcl_web_program(target): TARGET is a program of a page, whose loader (res/web/loader.js) runs
# the build of it that waits as the engine can: beside TARGET.js and TARGET.wasm, the build in
# BUILD/asyncify lays TARGET.asyncify.js and TARGET.asyncify.wasm.
function(vcl_web_program target)
    if(VCL_WEB_WAITING STREQUAL "ASYNCIFY")
        add_dependencies(vcl_asyncify_programs ${target})
        return()
    endif()
    add_custom_target(${target}_asyncify ALL
        COMMAND ${CMAKE_COMMAND} "-DFROM=${CMAKE_BINARY_DIR}/asyncify" "-DTO=${CMAKE_BINARY_DIR}"
                "-DFOLDER=$<TARGET_FILE_DIR:${target}>" "-DNAME=$<TARGET_FILE_BASE_NAME:${target}>"
                -P "${PROJECT_SOURCE_DIR}/vcl/web/LayAsyncifyProgram.cmake"
        DEPENDS vcl_asyncify_build
        COMMENT "Laying the build of ${target} that waits by Asyncify beside it"
        VERBATIM)
endfunction()
