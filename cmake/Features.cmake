# Reward features declare themselves in their own folder; the build writes the lists.
#
# A folder under sdk/rewards/ or sdk/extends/ with a CMakeLists.txt holding one line
#
#   bp_feature(<target> DEPS <libraries...> [FEATURE <Class>...] [SERVER <RegisterFn>...])
#
# is a library of the reward layer (every .cpp of the folder). FEATURE names the classes, under
# Zorvik::Marlo (QzSDK::AdsFeature), whose Describe() the build's feature list registers; each is
# declared in <folder>/<Class>.h. SERVER names the route-module functions of the folder's server/
# sources (reward_server::RegisterXRoutes(RouteTable&)), which the local reward server runs.
# bp_features_write() then writes, under the build folder, the feature list (sdk/Features.cpp)
# and the route-module list (server/RouteModules.cpp), and links sdk_rewards and sdk_extends from
# the folders found. Lists are plain calls written at configure time: a static library drops
# self-registering objects, so nothing registers itself.

set(BP_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

function(bp_feature target)
  cmake_parse_arguments(ARG "" "" "DEPS;FEATURE;SERVER" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^sdk/rewards/")
    set(layer REWARDS)
  elseif(folder MATCHES "^sdk/extends/")
    set(layer EXTENDS)
  else()
    message(FATAL_ERROR "bp_feature(${target}) in ${folder}: a feature folder sits under sdk/rewards/ or sdk/extends/")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "bp_feature(${target}) in ${folder} has no sources")
  endif()
  # Folders are read in name order, so a dependency may be defined later: checked at the end.
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${BP_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY BP_FEATURE_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY BP_${layer}_TARGETS ${target})
  set_property(GLOBAL PROPERTY BP_DEPS_OF_${target} ${ARG_DEPS})
  set_property(GLOBAL PROPERTY BP_FOLDER_OF_${target} ${folder})
  foreach(class ${ARG_FEATURE})
    string(REGEX REPLACE ".*::" "" header ${class})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header}.h)
      message(FATAL_ERROR "bp_feature(${target}): FEATURE ${class} needs ${folder}/${header}.h")
    endif()
    set_property(GLOBAL APPEND PROPERTY BP_FEATURE_CLASSES "${class}|${folder}/${header}.h")
  endforeach()
  if(ARG_SERVER)
    file(GLOB server_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/server/*.cpp)
    if(NOT server_sources)
      message(FATAL_ERROR "bp_feature(${target}): SERVER given, but ${folder}/server/ has no sources")
    endif()
    set_property(GLOBAL APPEND PROPERTY BP_SERVER_SOURCES ${server_sources})
    set_property(GLOBAL APPEND PROPERTY BP_SERVER_MODULES ${ARG_SERVER})
  endif()
endfunction()

# Every feature folder below `parent` that declares itself, in name order.
function(bp_add_feature_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# The library of the build's feature list, and the two link lists.
function(bp_features_write)
  get_property(targets GLOBAL PROPERTY BP_FEATURE_TARGETS)
  foreach(target ${targets})
    get_property(deps GLOBAL PROPERTY BP_DEPS_OF_${target})
    bp_check_deps(${target} ${deps})
  endforeach()

  get_property(rewards GLOBAL PROPERTY BP_REWARDS_TARGETS)
  get_property(extends GLOBAL PROPERTY BP_EXTENDS_TARGETS)
  add_library(sdk_rewards INTERFACE)
  target_link_libraries(sdk_rewards INTERFACE ${rewards})
  add_library(sdk_extends INTERFACE)
  target_link_libraries(sdk_extends INTERFACE ${extends})

  get_property(classes GLOBAL PROPERTY BP_FEATURE_CLASSES)
  set(includes "")
  set(calls "")
  foreach(entry ${classes})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 class)
    list(GET parts 1 header)
    string(APPEND includes "#include \"${header}\"\n")
    string(APPEND calls "    FeatureRegistry::Register(::Zorvik::Marlo::${class}::Describe());\n")
  endforeach()
  file(CONFIGURE OUTPUT ${BP_GENERATED_DIR}/sdk/Features.cpp CONTENT
"// Written by the build from the feature folders' bp_feature lines (cmake/Features.cmake).
#include \"sdk/Features.h\"

#include \"sdk/core/features/FeatureRegistry.h\"
${includes}
namespace Zorvik::Marlo::QzSDK {

void RegisterFeatures() {
${calls}}

}  // namespace Zorvik::Marlo::QzSDK
")
  add_library(sdk_features STATIC ${BP_GENERATED_DIR}/sdk/Features.cpp)
  target_include_directories(sdk_features PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(sdk_features PRIVATE ${BP_WARNINGS})
  target_link_libraries(sdk_features PUBLIC sdk_rewards sdk_extends)
endfunction()

# The local reward server's list of route modules: its own (`core`, in server/) first, then the
# feature folders'. Adds the folders' server sources to `target`.
function(bp_route_modules_write target)
  cmake_parse_arguments(ARG "" "" "CORE" ${ARGN})
  get_property(modules GLOBAL PROPERTY BP_SERVER_MODULES)
  get_property(sources GLOBAL PROPERTY BP_SERVER_SOURCES)
  set(declarations "")
  set(calls "")
  foreach(module ${ARG_CORE} ${modules})
    string(APPEND declarations "void ${module}(RouteTable& routes);\n")
    string(APPEND calls "    ${module}(routes);\n")
  endforeach()
  file(CONFIGURE OUTPUT ${BP_GENERATED_DIR}/server/RouteModules.cpp CONTENT
"// Written by the build: the server's modules and the feature folders' (cmake/Features.cmake).
#include \"server/RouteModules.h\"

namespace reward_server {

${declarations}
void RegisterAllRoutes(RouteTable& routes) {
${calls}}

}  // namespace reward_server
")
  target_sources(${target} PRIVATE ${sources} ${BP_GENERATED_DIR}/server/RouteModules.cpp)
endfunction()
