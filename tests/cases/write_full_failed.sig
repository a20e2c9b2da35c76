%% Standard output on a full device: the "FAILED: " line cannot be written either; the report
%% names standard output instead of the failure.
nat : type.
c : foo.
