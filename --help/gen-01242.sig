nat : type.
nz : nat.
ns : nat -> nat.
m : nat = ns (ns nz).
dbl : nat -> nat = [w] ns (ns w).
color : type.
ff : nat -> nat -> color.
ff2 : color.
h : color = ns (ns nz).
h2 : color -> nat -> color = [b] [x] ff x (ns (ns x)).
k : nat = nz.   %% comment
