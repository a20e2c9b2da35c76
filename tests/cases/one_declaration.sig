%% One declaration: its line has no period.
nat : type.