nn : type.
nz : nn. s : nn -> nn.
two : nn = s (s (s (s nz))).

colist : cotype.
sc : nn -> colist -> colist.

evens : colist = sc (s nz) evens.
evens2 : colist = sc (s nz) (sc nz evens3).
evens3 : colist = sc nz st.
st : colist = sc (s (s nz)) zeros.
zeros : colist = sc (s nz) evens2.
up : nn -> colist = [x] up (s x).
