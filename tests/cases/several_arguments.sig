%% Only the first argument names the file; the others are not looked at.
nat : type.
