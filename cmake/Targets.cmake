# One library per source folder, one GoogleTest executable per library.

set(BP_WARNINGS -Wall -Wextra)
# g++ 12 at -O3 reports std::string's own concatenation ("x" + std::string) as an overlapping
# memcpy (GCC bug 105651, fixed in 13): a false positive, so that one check is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BP_WARNINGS -Wno-restrict)
endif()
if(BP_WERROR)
  list(APPEND BP_WARNINGS -Werror)
endif()

# A dependency that is not there stops the configuration, naming what to install (a library
# of ours that is missing is a mistake in the CMake files, never something to skip).
function(bp_check_deps target)
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      continue()
    endif()
    get_property(package GLOBAL PROPERTY BP_PACKAGE_OF_${dep})
    if(package)
      message(FATAL_ERROR "${target} needs ${dep}: install the Debian package ${package} (bash scripts/setup)")
    elseif(dep MATCHES "::")
      message(FATAL_ERROR "${target} needs ${dep}, which no find_package provided")
    else()
      message(FATAL_ERROR "${target} needs ${dep}, which is not defined before it")
    endif()
  endforeach()
endfunction()

# bp_library(<target> <folder> [DEPS ...] [EXCLUDE files...]) — every .cpp in the folder (not
# below it), less the excluded file names.
function(bp_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(NOT sources)
    return()
  endif()
  bp_check_deps(${target} ${ARG_DEPS})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${BP_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# bp_test(<target> <folder> [DEPS ...]) — a test executable from every .cpp in tests/<folder>
# and below it (a feature's tests and fixtures sit in a folder of their own).
function(bp_test target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  bp_check_deps(${target} ${ARG_DEPS})
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/identity/TestAppIdentity.cpp)
  target_compile_options(${target} PRIVATE ${BP_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE BALLPOP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

include(GoogleTest)
