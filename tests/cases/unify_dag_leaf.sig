%% Two definitions that share their predecessors, compared where they differ in one leaf: the
%% failure comes after a whole shared comparison was solved, and its message carries the line of
%% every call that drained the queue before it, innermost first.
s : cotype. z : s. y : s. c : s -> s -> s.
d0 : s = z. d1 : s = c d0 d0. d2 : s = c d1 d1. d3 : s = c d2 d2.
f0 : s = y. f1 : s = c d0 f0. f2 : s = c f1 d1. f3 : s = c d2 f2.
e : s -> s -> type. r : {x : s} e x x. k : e d3 d3 -> type. m : k (r f3).
