10 REM An untrapped error that closes the open files: the note about them must not replace the
20 REM error, so REPORT$, ERR and ERL typed afterwards (report_after_close.in) still describe it
30 REM options: -chain
40 F%=OPENOUT "out.txt":BPUT#F%,"text"
50 X=1/0
60 REM expect: Division by zero at line 50
70 REM expect: Note: one open file has been closed at line 50
80 REM expect: Division by zero 18 50
90 REM expect: text
