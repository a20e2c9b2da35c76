%% A second period in a row: a six-line parser state.
a : b..