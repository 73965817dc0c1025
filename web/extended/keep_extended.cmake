# The compiler plugin of keep_extended_pass.cpp, built for the machine that
# compiles (with the LLVM of Emscripten's clang) when the web build is
# configured, and handed to every compilation of the web build.
find_program(GLOBE_LLVM_CONFIG NAMES llvm-config-14 PATHS /usr/lib/llvm-14/bin REQUIRED)
find_program(GLOBE_HOST_CXX NAMES c++ g++ REQUIRED)
set(pass_source ${CMAKE_CURRENT_LIST_DIR}/keep_extended_pass.cpp)
set(GLOBE_KEEP_EXTENDED_PLUGIN ${CMAKE_BINARY_DIR}/keep_extended_pass.so)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pass_source})
if(NOT EXISTS ${GLOBE_KEEP_EXTENDED_PLUGIN} OR ${pass_source} IS_NEWER_THAN ${GLOBE_KEEP_EXTENDED_PLUGIN})
  execute_process(COMMAND ${GLOBE_LLVM_CONFIG} --cxxflags OUTPUT_VARIABLE llvm_flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(llvm_flags UNIX_COMMAND "${llvm_flags}")
  execute_process(
    COMMAND ${GLOBE_HOST_CXX} ${llvm_flags} -std=c++17 -O2 -fPIC -shared ${pass_source} -o ${GLOBE_KEEP_EXTENDED_PLUGIN}
    RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "The compiler plugin ${pass_source} did not build")
  endif()
endif()
add_compile_options(-fpass-plugin=${GLOBE_KEEP_EXTENDED_PLUGIN})
