%% A Pi type where none may stand.
a {