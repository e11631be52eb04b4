# Builds the asset package beside the binary: sources from assets/, art rasterised from SVG,
# synthesised sounds and the font copied from its Debian package.
add_executable(brimly_synth tools/build/synth/synth.cpp)
add_executable(brimly_pack tools/build/pack_assets.cpp)
target_link_libraries(brimly_pack PRIVATE brimly_platform)

set(GEN_DIR ${CMAKE_BINARY_DIR}/generated_assets)
set(FONT_SRC /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(GLOB ART_SVG CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/levels/* ${CMAKE_SOURCE_DIR}/assets/hints/* ${CMAKE_SOURCE_DIR}/assets/previews/*
     ${CMAKE_SOURCE_DIR}/assets/*.json
     ${CMAKE_SOURCE_DIR}/assets/shop/*)

add_custom_command(
  OUTPUT ${GEN_DIR}/art.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GEN_DIR}/art
  COMMAND sh ${CMAKE_SOURCE_DIR}/tools/build/build_art.sh ${CMAKE_SOURCE_DIR}/assets/art ${GEN_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${GEN_DIR}/art.stamp
  DEPENDS ${ART_SVG} ${CMAKE_SOURCE_DIR}/assets/art/manifest.txt ${CMAKE_SOURCE_DIR}/tools/build/build_art.sh
  COMMENT "Rasterising art")
add_custom_command(
  OUTPUT ${GEN_DIR}/sounds.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GEN_DIR}/sounds
  COMMAND brimly_synth ${GEN_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${GEN_DIR}/sounds.stamp
  DEPENDS brimly_synth
  COMMENT "Synthesising sounds")
add_custom_command(
  OUTPUT ${GEN_DIR}/fonts/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_SRC} ${GEN_DIR}/fonts/DejaVuSans-Bold.ttf
  DEPENDS ${FONT_SRC})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/brimly.assets
  COMMAND brimly_pack ${CMAKE_BINARY_DIR}/brimly.assets ${CMAKE_SOURCE_DIR}/assets ${GEN_DIR}
  DEPENDS brimly_pack ${GEN_DIR}/art.stamp ${GEN_DIR}/sounds.stamp ${GEN_DIR}/fonts/DejaVuSans-Bold.ttf ${ASSET_FILES}
  COMMENT "Packing brimly.assets")
add_custom_target(brimly_assets ALL DEPENDS ${CMAKE_BINARY_DIR}/brimly.assets)
add_dependencies(brimly brimly_assets)
