%% random signature, 31 declarations
num : type.
nz : num.
succ : num -> num.
one : num = succ nz.
c : num = succ (succ (succ nz)). str : cotype.
scons : num -> str -> str.
odds : str = scons nz st.
st : str = scons nz zeros.
zeros : str = zeros2.
zeros2 : str = odds.
evens : str = odds2.
odds2 : str = scons (succ nz) evens.
odds3 : str = scons nz (scons nz odds4).
odds4 : str = scons (succ nz) zeros3.   %% comment
zeros3 : str = evens2.
evens2 : str = odds3.
iter : num -> str = [n] scons n (iter (succ n)).
all : str = iter one.
term : type.
abs : (term -> term) -> term.

ap : term -> term -> term.   %% comment
sz : term -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (succ N1).
sz/lam : ({y : term} sz y (succ nz) -> sz (F y) N) -> sz (abs F) (succ N).
ex_t : term = abs ([y] y).
ex : sz ex_t (succ (succ nz)) = sz/lam ([y] [k] k).
sz1 : sz (abs ([y] y)) (succ one) = sz/lam ([y] [k] k).
ex2 : sz (abs ([y] ap y y)) (succ (succ nz)) = sz/lam ([y] [k] sa k k).

h : num = nz.
h2 : num = succ (succ h) nz.   %% comment
