%% Standard output on a full device and no argument: "Expect filename" cannot be written.
