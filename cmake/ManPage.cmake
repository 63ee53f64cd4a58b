# Writes OUT, a man page holding what EXE --help prints.
execute_process(COMMAND ${EXE} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --help failed (${rc})")
endif()
# roff: a leading dot or quote starts a request, a backslash an escape.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUT} ".TH MOKIRI 6 \"\" \"mokiri ${VERSION}\" \"Games\"\n"
     ".SH NAME\nmokiri \\- Mokiri Plane, a vertical-scrolling shoot-'em-up\n"
     ".SH SYNOPSIS\n.B mokiri\n[\\fIOPTIONS\\fR]\n"
     ".SH DESCRIPTION\nThe mouse, the keyboard (arrows, Space, Esc) or a game controller steer the plane; "
     "F1 shows the controls, F3 the diagnostics, F4 the log, F11 switches full screen.\n"
     ".SH OPTIONS\n.nf\n${help}.fi\n"
     ".SH FILES\n.TP\n\\fI$XDG_DATA_HOME/mokiri\\fR\nthe preferences and settings.json (default ~/.local/share/mokiri)\n")
