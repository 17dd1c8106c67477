# Run by cpack after it packs: the .deb's own members (debian-binary,
# control.tar.gz, data.tar.gz) carry the mode their files had, which the
# umask of the build chose; each is set to 0644 in its ar header, in place.
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/ar_mode" "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  set(at 8)  # after "!<arch>\n"
  while(at LESS size)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${length}" length)
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND dd of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE "${CPACK_TOPLEVEL_DIRECTORY}/ar_mode" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${deb}: the mode of a member could not be set")
    endif()
    # Each member's data is padded to an even length.
    math(EXPR at "${at} + 60 + ${length} + (${length} % 2)")
  endwhile()
endforeach()
