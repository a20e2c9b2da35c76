nat : type.
nz : nat.

ns : nat -> nat.

k : nat = ns nz.
k2 : nat = ns (ns (ns (ns nz))).
inc : nat -> nat = [w] ns (ns w).
plus : nat -> nat -> nat -> type.
pz : plus nz N N.
plus_s : plus M N Px -> plus (ns M) N (ns Px).   %% comment
pf : plus (ns (ns (ns nz))) (ns nz) k2 = plus_s (plus_s (plus_s pz)). twice : nat -> nat -> type.
di : plus N N M -> twice N M.
d2 : twice (ns (ns nz)) (ns (ns (ns k))) = di (plus_s (plus_s pz)).
k3 : nat -> nat = [a] a.
h : nat -> nat = [b] k3 nz.
h2 : nat = h nz.
