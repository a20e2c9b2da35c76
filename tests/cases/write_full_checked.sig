%% Standard output on a full device: the signature checks, but its lines cannot be written,
%% so the run ends with status 2 and a report that names standard output.
nat : type.
z : nat.
