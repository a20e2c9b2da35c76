peano : type.   %% comment
zero : peano.
succ : peano -> peano.
stream : cotype.
scons : peano -> stream -> stream.
odds : stream = scons (succ (succ zero)) odds.
iter : peano -> stream = [x] scons x (iter (succ x)).
bool : type.
ff : bool -> peano -> bool.
unit : type.
node : bool -> unit.
mk : peano -> peano -> unit. red : unit. h : bool -> bool = [y] y.
