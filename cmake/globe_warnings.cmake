# The warnings every target of the program is built with, as one INTERFACE
# target that each target links PRIVATE (so they do not reach other projects).
add_library(globe_warnings INTERFACE)
target_compile_options(globe_warnings INTERFACE -Wall -Wextra -Wshadow)
