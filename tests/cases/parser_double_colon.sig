%% A double colon is a token the grammar has no place for.
c :: A.
