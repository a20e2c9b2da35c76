%% By design (README): types whose family has implicit parameters are not compared, even when
%% they are the same (unif169).
nat : type. z : nat. vec : nat -> type. nil : vec z.
isnil : vec N -> type.
yes : isnil nil.
f : isnil nil -> type.
g : f yes.
