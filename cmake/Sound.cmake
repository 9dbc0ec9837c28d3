# Sound effects and music: each recipe assets/sound/NAME.json is rendered by
# our synthesiser (tools/sound) to a WAV in the build tree, then encoded with
# oggenc into ${SUNVALE_ASSET_DIR}/sound/NAME.ogg. One command per recipe, so
# only changed recipes render again. A fixed stream serial keeps the output
# byte-for-byte repeatable.
find_package(nlohmann_json 3 REQUIRED)
find_program(SUNVALE_OGGENC oggenc REQUIRED)

file(GLOB SUNVALE_SOUND_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.cpp)
add_executable(sunvale_sound ${SUNVALE_SOUND_TOOL_SOURCES})
target_include_directories(sunvale_sound PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(sunvale_sound PRIVATE nlohmann_json::nlohmann_json sunvale_warnings)

set(SUNVALE_SOUND_WAV_DIR ${CMAKE_BINARY_DIR}/sound)
set(SUNVALE_SOUND_OUT_DIR ${SUNVALE_ASSET_DIR}/sound)
file(GLOB SUNVALE_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.json)
set(SUNVALE_SOUND_OUTPUTS)
foreach(recipe ${SUNVALE_SOUND_RECIPES})
  get_filename_component(name ${recipe} NAME_WE)
  set(wav ${SUNVALE_SOUND_WAV_DIR}/${name}.wav)
  set(ogg ${SUNVALE_SOUND_OUT_DIR}/${name}.ogg)
  add_custom_command(
    OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUNVALE_SOUND_WAV_DIR} ${SUNVALE_SOUND_OUT_DIR}
    COMMAND sunvale_sound ${recipe} ${wav}
    COMMAND ${SUNVALE_OGGENC} --quiet --serial 1 --quality 4 --output ${ogg} ${wav}
    DEPENDS ${recipe} sunvale_sound
    COMMENT "Rendering sound ${name}"
    VERBATIM)
  list(APPEND SUNVALE_SOUND_OUTPUTS ${ogg})
endforeach()
add_custom_target(sunvale_sounds ALL DEPENDS ${SUNVALE_SOUND_OUTPUTS})
