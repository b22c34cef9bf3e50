"""The islands. They are furnished with finished models, whose scripts are imported here so as to be built first."""
from nature import boats, camps, monuments, pickups, plants, rocks, trees
