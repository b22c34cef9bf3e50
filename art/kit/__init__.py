"""Everything a model script needs: `from kit import *`. Lengths are metres and axes are the engine's."""
import random
from math import atan2, cos, degrees, hypot, pi, radians, sin, sqrt, tau
from random import choice, uniform

from .assets import RESOURCES, ROOT, asset
from .gltf import Node, load, save
from .mesh import V, Mesh, aim, euler, join, lerp, smoothstep
from .palette import *
from .render import icon, picture, render
from .rig import Clip, Pose, Rig
from .shapes import *
