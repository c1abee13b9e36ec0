# How many times slower than usual this machine runs the tests: under a processor's emulation,
# many. QUORVANE_SLOWNESS in the environment says so, a whole number, 1 when unset; every
# fixed wait of the tests, here and in their scripts, is that many times as long.
set(QUORVANE_SLOWNESS "$ENV{QUORVANE_SLOWNESS}")
if(QUORVANE_SLOWNESS STREQUAL "")
    set(QUORVANE_SLOWNESS 1)
elseif(NOT QUORVANE_SLOWNESS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "QUORVANE_SLOWNESS is '${QUORVANE_SLOWNESS}', not a whole number from 1")
endif()

# quorvane_test_timeout(SECONDS TEST...): the time limit of those tests on a usual machine.
function(quorvane_test_timeout seconds)
    math(EXPR limit "${seconds} * ${QUORVANE_SLOWNESS}")
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limit})
endfunction()
