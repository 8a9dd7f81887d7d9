# The tools that write the engine's built-in face tables, which engine/zor runs at build time: the
# face detector's model folder made from a cascade in OpenCV's XML form, a model folder written as
# source-code tables, and the shape search's trained model file written as source-code tables.
# Included by tools/ and by the fuzz build, whose engine needs the tables too.
find_package(LibXml2 REQUIRED)
set(BV_TABLE_TOOLS ${CMAKE_SOURCE_DIR}/tools)
add_executable(make_face_cascade_model ${BV_TABLE_TOOLS}/make_face_cascade_model.cpp ${BV_TABLE_TOOLS}/FaceCascadeXml.cpp)
target_include_directories(make_face_cascade_model PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(make_face_cascade_model PRIVATE bv_zor_core LibXml2::LibXml2)
add_executable(cascade_to_code ${BV_TABLE_TOOLS}/cascade_to_code.cpp)
target_link_libraries(cascade_to_code PRIVATE bv_zor_core)
add_executable(face_shape_model_to_code ${BV_TABLE_TOOLS}/face_shape_model_to_code.cpp)
target_link_libraries(face_shape_model_to_code PRIVATE bv_zor_core)
foreach(tool make_face_cascade_model cascade_to_code face_shape_model_to_code)
  set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  bv_warnings(${tool})
endforeach()
