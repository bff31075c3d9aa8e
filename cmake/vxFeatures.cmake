# How a feature library joins the client: it declares itself once, beside its
# own target, and the client's registration list and link list are written
# from the declarations.

# vx_feature(TARGET lib REGISTER qualified::function)
#   REGISTER names the library's registration function,
#   `void function(vx::platform::mvc::ClientContext& context)`, which puts the
#   feature into the client whose context it is handed, its commands with
#   their place in the init-all order among them.
function(vx_feature)
  cmake_parse_arguments(ARG "" "TARGET;REGISTER" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_TARGET OR NOT ARG_REGISTER)
    message(FATAL_ERROR "vx_feature: TARGET and REGISTER are required, nothing else: ${ARGN}")
  endif()
  if(NOT TARGET ${ARG_TARGET})
    message(FATAL_ERROR "vx_feature: ${ARG_TARGET} is not a target")
  endif()
  if(NOT ARG_REGISTER MATCHES "^([A-Za-z_][A-Za-z0-9_]*::)+[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "vx_feature: ${ARG_REGISTER} is not a qualified function name")
  endif()
  get_property(features GLOBAL PROPERTY VX_FEATURES)
  if(ARG_TARGET IN_LIST features)
    message(FATAL_ERROR "vx_feature: ${ARG_TARGET} is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY VX_FEATURES ${ARG_TARGET})
  set_target_properties(${ARG_TARGET} PROPERTIES VX_FEATURE_REGISTER "${ARG_REGISTER}")
endfunction()

# vx_link_features(TARGET FILE)
#   Once every directory is read, writes FILE, a source of TARGET that defines
#   vx::app::registerBuiltFeatures(context), calling each declared function
#   in declaration order with that context (app/BuiltFeatures.h); and links
#   TARGET privately to every declared library (only the written source calls
#   them).
function(vx_link_features target file)
  cmake_language(EVAL CODE "
    cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _vx_write_features [[${target}]] [[${file}]])")
endfunction()

function(_vx_write_features target file)
  get_property(features GLOBAL PROPERTY VX_FEATURES)
  set(declarations "")
  set(calls "")
  foreach(library ${features})
    get_target_property(function ${library} VX_FEATURE_REGISTER)
    string(REGEX MATCH "^(.*)::([^:]+)$" unused "${function}")
    string(APPEND declarations "namespace ${CMAKE_MATCH_1} {\nvoid ${CMAKE_MATCH_2}(::vx::platform::mvc::ClientContext& context);\n}\n")
    string(APPEND calls "    ${function}(context); // ${library}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "// Written by vx_link_features from the vx_feature declarations.
#include \"app/BuiltFeatures.h\"

${declarations}
namespace vx::app {

void registerBuiltFeatures(platform::mvc::ClientContext& context)
{
${calls}}

} // namespace vx::app
")
  target_sources(${target} PRIVATE ${file})
  target_link_libraries(${target} PRIVATE ${features})
endfunction()
