; Programs menu: one program path per line, without .exe (at most 10).
