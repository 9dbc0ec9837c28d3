# Narrations: one text table per language, assets/narration/<code>.json
# (clip name -> spoken text). The check runs first and fails the build when a
# clip is missing from a language; then each table is spoken by espeak-ng with
# its language's voice, cleaned up and encoded into
# ${SUNVALE_ASSET_DIR}/Narrations/<code>/<clip>.ogg. One command per language,
# so editing one table re-renders only that language, and the languages render
# in parallel. See docs/narration.md.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool espeak-ng oggenc oggdec)
  find_program(SUNVALE_NARRATION_${tool} ${tool})
  if(NOT SUNVALE_NARRATION_${tool})
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps")
  endif()
endforeach()

# Main.Languages, in the game's order.
set(SUNVALE_LANGUAGES es en de fr pt la ru it ko fa)
string(REPLACE ";" "," SUNVALE_LANGUAGE_LIST "${SUNVALE_LANGUAGES}")

set(SUNVALE_NARRATION_TOOL ${CMAKE_SOURCE_DIR}/tools/narration)
set(SUNVALE_NARRATION_TABLES_DIR ${CMAKE_SOURCE_DIR}/assets/narration)
set(SUNVALE_NARRATION_STATE_DIR ${CMAKE_BINARY_DIR}/narration)
set(SUNVALE_NARRATION_OUT_DIR ${SUNVALE_ASSET_DIR}/Narrations)
file(GLOB SUNVALE_NARRATION_TOOL_SOURCES CONFIGURE_DEPENDS ${SUNVALE_NARRATION_TOOL}/*.py)
file(GLOB SUNVALE_NARRATION_TABLES CONFIGURE_DEPENDS ${SUNVALE_NARRATION_TABLES_DIR}/*.json)

set(SUNVALE_NARRATION_CHECK_STAMP ${SUNVALE_NARRATION_STATE_DIR}/check.stamp)
add_custom_command(
  OUTPUT ${SUNVALE_NARRATION_CHECK_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${SUNVALE_NARRATION_TOOL}/check_narrations.py
          --languages ${SUNVALE_LANGUAGE_LIST} --stamp ${SUNVALE_NARRATION_CHECK_STAMP}
          ${SUNVALE_NARRATION_TABLES_DIR}
  DEPENDS ${SUNVALE_NARRATION_TABLES} ${SUNVALE_NARRATION_TOOL_SOURCES}
  COMMENT "Checking the narration tables"
  VERBATIM)
add_custom_target(sunvale_narration_check DEPENDS ${SUNVALE_NARRATION_CHECK_STAMP})

# The renders wait for the check as a whole target, not on its stamp file, so
# that a change to one table doesn't make every language out of date.
set(SUNVALE_NARRATION_STAMPS)
foreach(code ${SUNVALE_LANGUAGES})
  set(stamp ${SUNVALE_NARRATION_STATE_DIR}/${code}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${SUNVALE_NARRATION_TOOL}/render_narrations.py
            --table ${SUNVALE_NARRATION_TABLES_DIR}/${code}.json
            --voices ${SUNVALE_NARRATION_TOOL}/voices.json
            --out ${SUNVALE_NARRATION_OUT_DIR}/${code}
            --state ${SUNVALE_NARRATION_STATE_DIR} --stamp ${stamp}
    DEPENDS ${SUNVALE_NARRATION_TABLES_DIR}/${code}.json ${SUNVALE_NARRATION_TOOL}/voices.json
            ${SUNVALE_NARRATION_TOOL_SOURCES}
    COMMENT "Rendering narrations (${code})"
    VERBATIM)
  list(APPEND SUNVALE_NARRATION_STAMPS ${stamp})
endforeach()
add_custom_target(sunvale_narrations ALL DEPENDS ${SUNVALE_NARRATION_STAMPS})
add_dependencies(sunvale_narrations sunvale_narration_check)
add_dependencies(sunvale_assets sunvale_narrations)
