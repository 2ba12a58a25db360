#!/usr/bin/python3
"""Validates reports of skoroschet-cli against the report's JSON Schema.

    validate_report.py SCHEMA REPORT...

Each report must be valid, every key it holds must be described by the
schema (a key the program writes but the schema does not name is an
undocumented key), and the report with any one required key taken out must
be refused. Prints each fault; exit status 1 when there is one.
"""
import copy
import json
import sys

import jsonschema

faults = 0


def fail(text):
    global faults
    faults += 1
    print("FAIL: " + text)


def resolve(schema, node):
    while "$ref" in node:
        node = schema["$defs"][node["$ref"].rsplit("/", 1)[1]]
    return node


def undescribed(schema, node, value, where):
    """The keys of value that the schema node does not name."""
    node = resolve(schema, node)
    found = []
    if isinstance(value, dict) and "properties" in node:
        for key, item in value.items():
            if key not in node["properties"]:
                found.append(where + "." + key)
            else:
                found += undescribed(schema, node["properties"][key], item, where + "." + key)
    elif isinstance(value, list) and isinstance(node.get("items"), dict):
        for index, item in enumerate(value):
            found += undescribed(schema, node["items"], item, "%s[%d]" % (where, index))
    return found


def required_paths(schema, node, value, path):
    """Every (path, key) of a required key that the report holds."""
    node = resolve(schema, node)
    paths = []
    if isinstance(value, dict):
        for key in node.get("required", []):
            if key in value:
                paths.append((path, key))
                paths += required_paths(schema, node["properties"][key], value[key], path + [key])
    elif isinstance(value, list) and value and isinstance(node.get("items"), dict):
        paths += required_paths(schema, node["items"], value[0], path + [0])
    return paths


def main():
    schema = json.load(open(sys.argv[1]))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    for name in sys.argv[2:]:
        try:
            report = json.load(open(name))
        except ValueError as error:
            fail("%s: not JSON: %s" % (name, error))
            continue
        for error in validator.iter_errors(report):
            fail("%s: %s at %s" % (name, error.message, "/".join(str(p) for p in error.absolute_path)))
        for key in undescribed(schema, schema, report, ""):
            fail("%s: the schema does not describe %s" % (name, key))
        for path, key in required_paths(schema, schema, report, []):
            spoiled = copy.deepcopy(report)
            target = spoiled
            for step in path:
                target = target[step]
            del target[key]
            if validator.is_valid(spoiled):
                fail("%s: still valid without %s" % (name, "/".join(str(p) for p in path + [key])))
        print("ok: %s" % name)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
