%% A missing final period: the parser state breaks over three lines.
c : a