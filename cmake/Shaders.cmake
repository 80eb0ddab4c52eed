# Puts every file of assets/shaders into `target`, as a table of names and texts in "ShaderSources.inc". Drawing then
# needs no file, and the first picture waits for none.
function(soma_embed_shaders target)
    file(GLOB shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shaders/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
    set(table "")
    foreach(shader IN LISTS shaders)
        get_filename_component(name ${shader} NAME)
        file(READ ${shader} text)
        string(APPEND table "{\"${name}\", R\"glsl(${text})glsl\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/ShaderSources.inc CONTENT "@table@" @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
