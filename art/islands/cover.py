"""Ground cover that several islands have in common."""


def tropical_cover(island, amount=1.0, keep=1.0):
    """Undergrowth of the green islands. `keep` is a field of where anything taller than grass may grow."""
    many = lambda count: round(count * amount)
    island.plant("bush_green", many(70), (island.grove + island.screes * island.green + island.green * 0.12) * keep, size=1.2, scale=(0.7, 1.5))
    island.plant("bush_bloom", many(30), (island.fringe * island.green + island.meadow * 0.15) * keep, size=1.2, scale=(0.6, 1.15))
    island.plant("banana", many(40), (island.grove + island.fringe * island.green * 0.6) * keep, size=0.9, scale=(0.8, 1.45))
    island.plant("fern", many(130), (island.grove + island.screes * island.green * 0.5 + island.green * 0.05) * keep, size=0.45)
    island.plant("grass_green", many(2000), island.green * (0.25 + 0.75 * keep), clump=5)
    island.plant("grass_dry", many(220), island.fringe * island.beach, clump=5)
    island.plant("flowers_white", many(150), island.meadow * keep, clump=7)
    island.plant("flowers_pink", many(90), island.meadow * keep, clump=7)
    strand(island, amount)


def strand(island, amount=1.0):
    island.plant("pebbles", round(170 * amount), island.beach + island.land.trodden * 2 + island.screes * 0.6, clump=6, scale=(0.7, 1.6))
    island.plant("shells", round(60 * amount), island.beach * (island.land.height < 0.55), clump=0)


def stock(island, **kinds):
    """Scatters each kind: `name=(count, where)`. Trees and ore grow in clumps."""
    for name, (count, where) in kinds.items():
        island.scatter(name, count, where, clump=13 if name.startswith(("tree", "vein")) else 0)
