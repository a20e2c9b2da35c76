%% A file that does not exist: no standard output, the report names the path.
