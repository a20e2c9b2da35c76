%% A name declared twice is reported before anything is checked.
nat : type.
nat : type.
