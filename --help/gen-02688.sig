%% random signature, 9 declarations
peano : type.
o : peano.   %% comment
succ : peano -> peano.
str : cotype.

cons : peano -> str -> str.
odds : str = st.
st : str = cons (succ (succ o)) (cons (succ o) zeros). zeros : str = odds.
st2 : str = cons (succ o) st2.
