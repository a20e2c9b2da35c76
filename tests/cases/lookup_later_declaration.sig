%% A declared type may not name a later declaration: c is no implicit variable, so it is unknown.
a : type.
b : c.
c : type.
