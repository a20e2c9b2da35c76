%% A file of comments only has no declaration: the parser fails.
%% nothing else
