# The build's asset folder: the source assets, the fonts taken from Debian's
# font packages, and the sounds and narrations rendered at build time.
set(SUNVALE_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
include(${CMAKE_CURRENT_LIST_DIR}/Sound.cmake)

set(SUNVALE_FONTS
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font ${SUNVALE_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Font ${font} is missing: run scripts/install-deps")
  endif()
endforeach()

file(GLOB_RECURSE SUNVALE_SOURCE_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(SUNVALE_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
  OUTPUT ${SUNVALE_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${SUNVALE_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUNVALE_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SUNVALE_FONTS} ${SUNVALE_ASSET_DIR}/fonts/
  COMMAND ${CMAKE_COMMAND} -E touch ${SUNVALE_ASSET_STAMP}
  DEPENDS ${SUNVALE_SOURCE_ASSETS} ${SUNVALE_FONTS}
  COMMENT "Copying assets and fonts"
  VERBATIM)
add_custom_target(sunvale_assets ALL DEPENDS ${SUNVALE_ASSET_STAMP})
add_dependencies(sunvale_assets sunvale_sounds)
include(${CMAKE_CURRENT_LIST_DIR}/Narration.cmake)
