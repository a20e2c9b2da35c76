%% Every fresh name passes over the input's "z_N" and "u_N" texts, of its own prefix only:
%% d's implicit parameter is u_5 (the metavariable of cons's N passes over u_2, the next draw
%% over z_4); a definition body that binds z_6 checks as before.
nat : type. z : nat. s : nat -> nat.
u_2 : nat.
vec : nat -> type.
nil : vec z.
cons : vec N -> vec (s N).
z_4 : vec (s u_2) -> type.
d : z_4 (cons _).
stream : cotype. sc : nat -> stream -> stream.
f : (nat -> nat) -> stream = [g] sc (g z) (f ([z_6] g z_6)).
