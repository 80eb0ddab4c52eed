find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What all our code is compiled with.
add_library(soma_common INTERFACE)
target_include_directories(soma_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(soma_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(soma_common INTERFACE fmt::fmt glm::glm)

if(SOMA_SANITIZE)
    add_library(soma_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerDefaults.cpp)
    target_link_libraries(soma_common INTERFACE soma_sanitizer_defaults $<TARGET_OBJECTS:soma_sanitizer_defaults>)
endif()

# The precompiled header holds nothing of ours, so no edit rebuilds it.
set(SOMA_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <expected> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(soma_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(soma_precompiled PRIVATE soma_common)
target_precompile_headers(soma_precompiled PRIVATE ${SOMA_PRECOMPILED})

# Everything that ./run needs: the programs and their assets.
add_custom_target(programs ALL)

# Gives `target` every source below the folders that follow it.
function(soma_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

function(soma_library target)
    add_library(${target} STATIC ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    soma_sources(${target} ${ARGN})
    target_link_libraries(${target} PUBLIC soma_common)
    target_precompile_headers(${target} REUSE_FROM soma_precompiled)
endfunction()

# The library of one folder in src/, standing on the layers that follow its name.
function(soma_layer name)
    soma_library(soma_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    list(TRANSFORM ARGN PREPEND soma_ OUTPUT_VARIABLE below)
    target_link_libraries(soma_${name} PUBLIC ${below})
endfunction()

# soma_program(soma-pack pack LIBRARIES soma_import): a program made of the sources in one folder.
function(soma_program target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" LIBRARIES)
    add_executable(${target})
    soma_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${target} REUSE_FROM soma_precompiled)
endfunction()

# A part of the engine whose libraries take long to load: build/lib/soma-NAME.so, opened on first need (see Module.h).
function(soma_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
    add_library(soma-${name} MODULE)
    soma_sources(soma-${name} ${PROJECT_SOURCE_DIR}/src/engine/modules/${name})
    target_link_libraries(soma-${name} PRIVATE soma_common ${arg_LIBRARIES})
    set_target_properties(soma-${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                          LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    add_dependencies(programs soma-${name})
endfunction()
