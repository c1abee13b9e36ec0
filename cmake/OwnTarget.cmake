# Settings for Quorvane's own targets; third-party code keeps its own.

set(QUORVANE_SANITIZED OFF)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(QUORVANE_SANITIZED ON)
endif()

# Native Linux programs are hardened as Debian builds its own; the Windows program has its
# platform's own protections (ASLR, DEP) from the backend, and WebAssembly runs sandboxed.
set(QUORVANE_HARDENED OFF)
if(NOT WIN32 AND NOT EMSCRIPTEN)
    set(QUORVANE_HARDENED ON)
endif()

# Position-independent executables, so that the loader can place them anywhere.
if(QUORVANE_HARDENED)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# Guarded indirect branches and returns, each processor by its own means: Intel's CET on x86,
# BTI and pointer authentication on AArch64.
set(QUORVANE_BRANCH_PROTECTION "")
if(QUORVANE_HARDENED)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
        set(QUORVANE_BRANCH_PROTECTION -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
        set(QUORVANE_BRANCH_PROTECTION -mbranch-protection=standard)
    endif()
endif()

# Stack clash protection where the compiler has it for this processor: Debian 12's clang 14
# has none on AArch64, and says so by a warning, which -Werror makes an error; CMake's own
# check lets that warning pass.
set(QUORVANE_STACK_CLASH_PROTECTION "")
if(QUORVANE_HARDENED)
    include(CheckCXXCompilerFlag)
    set(CMAKE_REQUIRED_FLAGS -Werror)
    check_cxx_compiler_flag(-fstack-clash-protection QUORVANE_HAS_STACK_CLASH_PROTECTION)
    unset(CMAKE_REQUIRED_FLAGS)
    if(QUORVANE_HAS_STACK_CLASH_PROTECTION)
        set(QUORVANE_STACK_CLASH_PROTECTION -fstack-clash-protection)
    endif()
endif()

function(quorvane_own_target target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
    if(QUORVANE_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(QUORVANE_HARDENED)
        target_compile_options(${target} PRIVATE
            -fstack-protector-strong ${QUORVANE_STACK_CLASH_PROTECTION} ${QUORVANE_BRANCH_PROTECTION})
        target_link_options(${target} PRIVATE -Wl,-z,relro -Wl,-z,now)
        # Fortified functions need the optimiser, and get in the way of the sanitizers.
        if(NOT QUORVANE_SANITIZED)
            target_compile_options(${target} PRIVATE
                $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
        endif()
    endif()
endfunction()
