%% random signature, 28 declarations
peano : type.   %% comment
z : peano.
suc : peano -> peano.
sum : peano -> peano -> peano -> type.
sum/z : sum z N' N'.
sum_s : sum M N P -> sum (suc M) N (suc P).
der : sum z z z = sum/z.
der2 : sum (suc z) z (suc z) = sum_s sum/z.   %% comment
double : peano -> peano -> type.
double/i : sum N1 N1 M -> double N1 M. dd : double (suc (suc z)) (suc (suc (suc (suc z)))) = double/i (sum_s (sum_s sum/z)).
term : type.
abs : (term -> term) -> term. apply : term -> term -> term. size : term -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
size/lam : ({x : term} size x (suc z) -> size (F x) N) -> size (abs F) (suc N).   %% comment
sz1 : size (abs ([v] v)) (suc z) = size/lam ([v] [k] k).
d : size (abs ([v] v)) (suc (suc z)) = size/lam ([v] [k] k).
d2 : size (abs ([y] apply y y)) (suc (suc (suc z))) = size/lam ([y] [k] size/ap k k).

bool : type.
mk : peano -> bool.
node : bool.
bool2 : type.
mk2 : bool2.
node2 : bool -> peano -> bool2.
h : peano -> bool = [b] node.
def : bool -> bool = [y] h z.   %% comment
