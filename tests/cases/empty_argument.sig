%% An empty argument is a file name that cannot be opened.
