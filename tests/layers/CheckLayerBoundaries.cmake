# Fails when a folder includes a layer it must not see, or GUI-free code
# includes a window header. Run with -DROOT=<source tree>
# -DWIDGETS_INCLUDE=<QtWidgets' header folder>; -DPLANT_FILE=<file below ROOT>
# -DPLANT_INCLUDE=<name> checks the tree as if that file also included the name.
#
# The layers, top down: app/ (the windows and the program) may include
# everything; recognition/ and cloud/ include core/, OCR/ and platform/;
# core/ includes only platform/; OCR/ and platform/ include nothing of the
# program above them.
#
# An include is resolved to the tree's headers by its path: beside the
# including file first, else every header whose path ends in the included name.
#
# The platform layer's qt/ folders hold its dialogs, except scankit's image/qt
# (QtGui only, used by GUI-free code).
cmake_minimum_required(VERSION 3.25)
set(layers app recognition cloud core OCR platform)
set(app_sees app recognition cloud core OCR platform)
set(recognition_sees recognition core OCR platform)
set(cloud_sees cloud core OCR platform)
set(core_sees core platform)
set(OCR_sees OCR)
set(platform_sees platform)

set(gui_free_qt_folder "^platform/scankit/image/qt/")
set(gui_free_globs
  OCR/*.h OCR/*.hpp OCR/*.cpp OCR/*.cc
  platform/*.h platform/*.cpp
  cloud/*.h cloud/*.cpp
  cloud/share/*.h cloud/share/*.cpp
  recognition/src/*.h recognition/src/*.cpp
  recognition/include/*.h
  core/*.h core/*.cpp)
file(GLOB_RECURSE window_headers RELATIVE ${ROOT} LIST_DIRECTORIES false
  ${ROOT}/app/*.h ${ROOT}/recognition/ui/*.h ${ROOT}/recognition/window/*.h ${ROOT}/cloud/ui/*.h)
file(GLOB_RECURSE platform_dialogs RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/platform/*.h)
list(FILTER platform_dialogs INCLUDE REGEX "/qt/")
list(FILTER platform_dialogs EXCLUDE REGEX ${gui_free_qt_folder})
list(APPEND window_headers ${platform_dialogs})

file(GLOB widget_headers RELATIVE ${WIDGETS_INCLUDE} LIST_DIRECTORIES false ${WIDGETS_INCLUDE}/Q*)

set(gui_free "")
foreach(pattern IN LISTS gui_free_globs)
  # cloud/ui holds windows: only the library's own folder and share/ are GUI-free.
  if(pattern MATCHES "^cloud/")
    file(GLOB files RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/${pattern})
  else()
    file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/${pattern})
  endif()
  list(APPEND gui_free ${files})
endforeach()
list(REMOVE_DUPLICATES gui_free)
set(dialog_files ${gui_free})
list(FILTER dialog_files INCLUDE REGEX "^platform/(.*/)?qt/")
list(FILTER dialog_files EXCLUDE REGEX ${gui_free_qt_folder})
list(REMOVE_ITEM gui_free ${dialog_files})

# Every layer's sources, and its headers by file name (header_<name>).
set(layered "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false
    ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.cc)
  list(APPEND layered ${files})
endforeach()
set(header_count 0)
foreach(file IN LISTS layered)
  if(file MATCHES "\\.(h|hpp)$")
    get_filename_component(name ${file} NAME)
    list(APPEND header_${name} ${file})
    math(EXPR header_count "${header_count} + 1")
  endif()
endforeach()

list(LENGTH gui_free count)
list(LENGTH window_headers windows)
list(LENGTH layered sources)
if(count LESS 100 OR windows LESS 20 OR header_count LESS 150)
  message(FATAL_ERROR "Only ${count} GUI-free files, ${windows} window headers and ${header_count} headers found under ${ROOT}")
endif()

set(faults "")
foreach(file IN LISTS layered)
  string(REGEX MATCH "^[^/]+" layer ${file})
  list(FIND gui_free ${file} gui_free_index)
  if(layer STREQUAL "app" AND gui_free_index EQUAL -1)
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  if(DEFINED PLANT_FILE AND file STREQUAL PLANT_FILE)
    list(APPEND lines "#include <${PLANT_INCLUDE}>")
  endif()
  get_filename_component(dir ${file} DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${line}")
    get_filename_component(base ${name} NAME)
    if(EXISTS ${ROOT}/${dir}/${name})
      file(RELATIVE_PATH found ${ROOT} ${ROOT}/${dir}/${name})
      set(candidates ${found})
    else()
      set(candidates "")
      foreach(header IN LISTS header_${base})
        if(header STREQUAL name OR header MATCHES "/${name}$")
          list(APPEND candidates ${header})
        endif()
      endforeach()
    endif()

    set(why "")
    if(NOT gui_free_index EQUAL -1)
      if(name MATCHES "^QtWidgets(/|$)" OR (NOT name MATCHES "/" AND name IN_LIST widget_headers AND line MATCHES "<"))
        set(why "QtWidgets in GUI-free code")
      endif()
      foreach(header IN LISTS candidates)
        if(header IN_LIST window_headers)
          set(why "window header ${header} in GUI-free code")
        endif()
      endforeach()
    endif()
    # A name the layer itself or a layer it sees provides is theirs.
    set(unseen "")
    foreach(header IN LISTS candidates)
      string(REGEX MATCH "^[^/]+" target ${header})
      if(target IN_LIST ${layer}_sees)
        set(unseen "")
        break()
      endif()
      set(unseen ${header})
    endforeach()
    if(unseen)
      string(REGEX MATCH "^[^/]+" target ${unseen})
      list(APPEND why "${layer}/ must not include ${target}/: ${unseen}")
    endif()
    if(why)
      list(JOIN why ", and " why)
      list(APPEND faults "${file}: #include ${name} (${why})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "${sources} sources keep to the layers; ${count} GUI-free files include none of ${windows} window headers")
