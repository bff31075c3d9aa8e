# How a feature library joins the client: it declares itself once, beside its
# own target, and the client's registration list and link list are written
# from the declarations.

# vx_feature(TARGET lib REGISTER qualified::function [COMMAND qualified.command.Name])
#   REGISTER names the library's registration function,
#   `void function(vx::platform::mvc::ClientContext& context)`, which puts the
#   feature into the client whose context it is handed. COMMAND is the
#   qualified name of the feature command that function declares to the
#   init-all order, if the feature has one.
function(vx_feature)
  cmake_parse_arguments(ARG "" "TARGET;REGISTER;COMMAND" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_TARGET OR NOT ARG_REGISTER)
    message(FATAL_ERROR "vx_feature: TARGET and REGISTER are required, nothing else: ${ARGN}")
  endif()
  if(NOT TARGET ${ARG_TARGET})
    message(FATAL_ERROR "vx_feature: ${ARG_TARGET} is not a target")
  endif()
  if(NOT ARG_REGISTER MATCHES "^([A-Za-z_][A-Za-z0-9_]*::)+[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "vx_feature: ${ARG_REGISTER} is not a qualified function name")
  endif()
  if(ARG_COMMAND AND NOT ARG_COMMAND MATCHES "^[A-Za-z0-9_.]+$")
    message(FATAL_ERROR "vx_feature: ${ARG_COMMAND} is not a qualified command name")
  endif()
  get_property(features GLOBAL PROPERTY VX_FEATURES)
  if(ARG_TARGET IN_LIST features)
    message(FATAL_ERROR "vx_feature: ${ARG_TARGET} is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY VX_FEATURES ${ARG_TARGET})
  set_target_properties(${ARG_TARGET} PROPERTIES VX_FEATURE_REGISTER "${ARG_REGISTER}"
                                                 VX_FEATURE_COMMAND "${ARG_COMMAND}")
endfunction()

# vx_link_features(TARGET FILE)
#   Once every directory is read, writes FILE, a source of TARGET that defines
#   vx::app::registerBuiltFeatures(context), calling each declared function
#   in declaration order with that context, and
#   vx::app::builtFeatureCommands(), naming the declared commands
#   (app/BuiltFeatures.h); and links TARGET privately to every declared
#   library (only the written source calls them).
function(vx_link_features target file)
  cmake_language(EVAL CODE "
    cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _vx_write_features [[${target}]] [[${file}]])")
endfunction()

function(_vx_write_features target file)
  get_property(features GLOBAL PROPERTY VX_FEATURES)
  set(declarations "")
  set(calls "")
  set(commands "")
  foreach(library ${features})
    get_target_property(function ${library} VX_FEATURE_REGISTER)
    get_target_property(command ${library} VX_FEATURE_COMMAND)
    string(REGEX MATCH "^(.*)::([^:]+)$" unused "${function}")
    string(APPEND declarations "namespace ${CMAKE_MATCH_1} {\nvoid ${CMAKE_MATCH_2}(::vx::platform::mvc::ClientContext& context);\n}\n")
    string(APPEND calls "    ${function}(context); // ${library}\n")
    if(command)
      string(APPEND commands "        QStringLiteral(\"${command}\"),\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "// Written by vx_link_features from the vx_feature declarations.
#include \"app/BuiltFeatures.h\"

${declarations}
namespace vx::app {

void registerBuiltFeatures(platform::mvc::ClientContext& context)
{
${calls}}

QStringList builtFeatureCommands()
{
    return {
${commands}    };
}

} // namespace vx::app
")
  target_sources(${target} PRIVATE ${file})
  target_link_libraries(${target} PRIVATE ${features})
endfunction()
