# The target `assets`: packs assets/ into share/soma whenever a file in it has been changed, added or removed.
set(SOMA_SHARE ${PROJECT_BINARY_DIR}/share/soma)

set(patterns theme.xml widgets/* builtin/* Bundles/* downloads/* streaming/*)
list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/assets/)
file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/assets.list CONTENT "@files@" @ONLY)

add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
    COMMAND soma-assets ${PROJECT_SOURCE_DIR}/assets ${SOMA_SHARE}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
    DEPENDS soma-assets ${PROJECT_BINARY_DIR}/assets.list ${files}
    COMMENT "Packing assets"
    VERBATIM)
add_custom_target(assets DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
add_dependencies(programs assets)
