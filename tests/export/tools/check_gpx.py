#!/usr/bin/env python3
"""Checks a GPX 1.1 document with Python's XML parser: the root and namespace, and that
the children of every element of the GPX 1.1 schema come in the schema's order (each
complex type is one xsd:sequence). Prints the number of track points; exit status 1
with the reason on standard error when the document breaks a rule."""
import sys
import xml.etree.ElementTree as ElementTree

NS = "{http://www.topografix.com/GPX/1/1}"

# The sequences of the GPX 1.1 schema's complex types, by element name.
SEQUENCES = {
    "gpx": ["metadata", "wpt", "rte", "trk", "extensions"],
    "metadata": ["name", "desc", "author", "copyright", "link", "time", "keywords", "bounds",
                 "extensions"],
    "trk": ["name", "cmt", "desc", "src", "link", "number", "type", "extensions", "trkseg"],
    "trkseg": ["trkpt", "extensions"],
    "trkpt": ["ele", "time", "magvar", "geoidheight", "name", "cmt", "desc", "src", "link",
              "sym", "type", "fix", "sat", "hdop", "vdop", "pdop", "ageofdgpsdata", "dgpsid",
              "extensions"],
}
REPEATABLE = {"wpt", "rte", "trk", "link", "trkseg", "trkpt"}


def fail(reason):
    print(reason, file=sys.stderr)
    sys.exit(1)


def local(tag):
    if not tag.startswith(NS):
        fail(f"element {tag} is not in the GPX 1.1 namespace")
    return tag[len(NS):]


def check_order(element):
    name = local(element.tag)
    sequence = SEQUENCES.get(name)
    if sequence is None:
        return
    position = -1
    previous = None
    for child in element:
        child_name = local(child.tag)
        if child_name not in sequence:
            fail(f"<{child_name}> is not allowed in <{name}>")
        index = sequence.index(child_name)
        if index < position or (index == position and child_name not in REPEATABLE):
            fail(f"<{child_name}> after <{previous}> in <{name}>")
        position, previous = index, child_name
        check_order(child)


def check_point(point):
    for attribute, low, high in (("lat", -90.0, 90.0), ("lon", -180.0, 180.0)):
        value = float(point.get(attribute))
        if not low <= value <= high:
            fail(f"{attribute}={value} out of range")


def main():
    root = ElementTree.parse(sys.argv[1]).getroot()
    if root.tag != NS + "gpx" or root.get("version") != "1.1" or not root.get("creator"):
        fail("the root is not <gpx version=\"1.1\" creator=...>")
    check_order(root)
    points = root.findall(f"{NS}trk/{NS}trkseg/{NS}trkpt")
    for point in points:
        check_point(point)
    print(len(points))


main()
