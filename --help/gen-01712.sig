%% random signature, 10 declarations
nn : type.

z : nn.
succ : nn -> nn. stream : cotype.
sc : nn -> stream -> stream.
st : stream = sc z evens.
evens : stream = a.   %% comment
a : stream = st.
tl : stream -> stream = [v] sc z v.
h : stream = tl h.
