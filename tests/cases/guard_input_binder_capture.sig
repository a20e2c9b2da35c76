%% Each guardedness walk of g's body renames x to a fresh name; the third walk would draw z_6,
%% the text of an input binder, so the draw passes over it, and e's binder shows the count.
nat : type. z : nat. pl : nat -> nat -> nat.
g : nat -> nat -> nat = [x] [z_6] pl x z_6.
a : nat = h.
h : nat = g z z.
b : nat = g z z.
e : nat -> nat = pl z.
