# Fails when a GUI-free library includes a window header: a header of the
# windows' folders or one of QtWidgets. Run with -DROOT=<source tree>
# -DWIDGETS_INCLUDE=<QtWidgets' header folder>.
# The platform layer's qt/ folders hold its dialogs, except scankit's image/qt
# (QtGui only, used by GUI-free code).
cmake_minimum_required(VERSION 3.25)
set(gui_free_qt_folder "^platform/scankit/image/qt/")

set(gui_free_globs
  OCR/*.h OCR/*.hpp OCR/*.cpp OCR/*.cc
  platform/*.h platform/*.cpp
  cloud/*.h cloud/*.cpp
  cloud/share/*.h cloud/share/*.cpp
  recognition/src/*.h recognition/src/*.cpp
  recognition/include/*.h
  app/core/*.h app/core/*.cpp)
file(GLOB_RECURSE window_headers RELATIVE ${ROOT} LIST_DIRECTORIES false
  ${ROOT}/app/*.h ${ROOT}/recognition/ui/*.h ${ROOT}/recognition/window/*.h ${ROOT}/cloud/ui/*.h)
list(FILTER window_headers EXCLUDE REGEX "^app/core/")
file(GLOB_RECURSE platform_dialogs RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/platform/*.h)
list(FILTER platform_dialogs INCLUDE REGEX "/qt/")
list(FILTER platform_dialogs EXCLUDE REGEX ${gui_free_qt_folder})
list(APPEND window_headers ${platform_dialogs})

file(GLOB widget_headers RELATIVE ${WIDGETS_INCLUDE} LIST_DIRECTORIES false ${WIDGETS_INCLUDE}/Q*)

set(scanned "")
foreach(pattern IN LISTS gui_free_globs)
  # cloud/ui holds windows: only the library's own folder and share/ are GUI-free.
  if(pattern MATCHES "^cloud/")
    file(GLOB files RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/${pattern})
  else()
    file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false ${ROOT}/${pattern})
  endif()
  list(APPEND scanned ${files})
endforeach()
list(REMOVE_DUPLICATES scanned)
set(dialog_files ${scanned})
list(FILTER dialog_files INCLUDE REGEX "^platform/(.*/)?qt/")
list(FILTER dialog_files EXCLUDE REGEX ${gui_free_qt_folder})
list(REMOVE_ITEM scanned ${dialog_files})
list(LENGTH scanned count)
list(LENGTH window_headers windows)
if(count LESS 100 OR windows LESS 20)
  message(FATAL_ERROR "Only ${count} GUI-free files and ${windows} window headers found under ${ROOT}")
endif()

set(faults "")
foreach(file IN LISTS scanned)
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  get_filename_component(dir ${file} DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${line}")
    set(why "")
    if(name MATCHES "^QtWidgets(/|$)")
      set(why "QtWidgets")
    elseif(NOT name MATCHES "/" AND name IN_LIST widget_headers AND line MATCHES "<")
      set(why "QtWidgets")
    elseif(NOT EXISTS ${ROOT}/${dir}/${name} OR "${dir}/${name}" IN_LIST window_headers)
      foreach(header IN LISTS window_headers)
        if(header STREQUAL name OR header MATCHES "/${name}$")
          set(why "window header ${header}")
          break()
        endif()
      endforeach()
    endif()
    if(why)
      list(APPEND faults "${file}: #include ${name} (${why})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "GUI-free code includes window headers:\n  ${text}")
endif()
message(STATUS "${count} GUI-free files include none of ${windows} window headers")
