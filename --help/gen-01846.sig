nat : type.
zero : nat.
s : nat -> nat.
three : nat = s (s zero).
c : nat = three.

inc : nat -> nat = [b] s (s b).
stream : cotype.   %% comment
scons : nat -> stream -> stream.
st : stream = scons zero st.
evens : stream = scons zero evens.
bad : nat = s bad.
