nn : type.
zero : nn. s : nn -> nn.
stream : cotype.
scons : nn -> stream -> stream.
st : stream = evens.

evens : stream = scons zero (scons (s (s zero)) odds).
odds : stream = st.   %% comment
evens2 : stream = odds2.
odds2 : stream = scons (s (s zero)) evens2. 