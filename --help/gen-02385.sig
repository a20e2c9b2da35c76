%% random signature, 11 declarations
nn : type.   %% comment
zero : nn.
succ : nn -> nn.
stream : cotype.
sc : nn -> stream -> stream.
evens : stream = evens2. evens2 : stream = sc (succ zero) evens.
st : stream = sc zero (sc (succ zero) odds).
odds : stream = st.
count : nn -> stream = [m] sc m (count (succ m)).

from0 : stream = count zero.
