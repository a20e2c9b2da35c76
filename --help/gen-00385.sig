num : type.
o : num.   %% comment
succ : num -> num.   %% comment
colist : cotype.
sc : num -> colist -> colist.
a : colist = sc (succ o) (sc o evens).
evens : colist = a2.
a2 : colist = sc (succ o) (sc o a).
zeros : colist = sc (succ (succ o)) (sc (succ o) odds).
odds : colist = sc (succ (succ o)) (sc (succ o) zeros).
st : colist = sc o st2.
st2 : colist = st.
tag : num -> type.
tagged : {n : num} tag n.
use : {m} tag m -> type. hd : use _ (tagged (succ (succ (succ o)))).   %% comment
