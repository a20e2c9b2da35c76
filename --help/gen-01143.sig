nat : type.
o : nat.
suc : nat -> nat.
c : nat = suc (suc (suc o)).

three : nat = suc (suc (suc (suc o))).
three2 : nat = three.
add : nat -> nat = [x] suc (suc (suc x)).
inc : nat -> nat = [x] suc (suc x).

stream : cotype.
scons : nat -> stream -> stream.
st : stream = scons (suc o) st.
st2 : stream = scons o st2.
st3 : stream = a. a : stream = scons (suc o) st4.
st4 : stream = st3.
count : nat -> stream = [m] scons m (count (suc m)).

all : stream = count three. pre : stream -> stream = [b] scons o b.
loop : stream = pre loop.
bool : type.
node : nat -> nat -> bool.
node2 : bool. tree : type.
mk : nat -> tree -> tree.
mk2 : nat -> tree -> tree.
mk3 : bool -> tree -> tree.
k : bool -> tree -> bool = [b] [b] node o o.
