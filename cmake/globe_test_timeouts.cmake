# Every test has a timeout, so that a test that hangs ends the run with its
# name instead of holding it: GLOBE_TEST_TIMEOUT seconds unless the test sets
# its own TIMEOUT. Tests that GoogleTest discovers at build time take it with
# gtest_discover_tests(... PROPERTIES TIMEOUT ${GLOBE_TEST_TIMEOUT}); a folder
# that adds tests with add_test calls globe_give_tests_timeouts() after them.
set(GLOBE_TEST_TIMEOUT 300 CACHE STRING "Seconds a test may take unless it sets its own TIMEOUT")

# The default timeout for every test of the current folder that has none.
function(globe_give_tests_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${GLOBE_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
