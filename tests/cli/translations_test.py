#!/usr/bin/python3
"""The command-line program's messages: the Russian file and the English
plurals are in step with the sources (lupdate finds no text a file lacks,
and none it no longer needs), every message is translated (lrelease counts
no unfinished one), every plural has its language's forms (Russian three,
English two), and every place holder of the source is kept. Every text
the sources write as words("Context", "text") is in the Russian file:
lupdate passes over a call it cannot parse without a word.

    translations_test.py <tree> <lrelease>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

tree, lrelease = sys.argv[1], sys.argv[2]
languages = {"ru": 3, "en": 2}
faults = []
place_holder = re.compile(r"%(?:n|\d+)")

for language, plural_forms in languages.items():
    name = f"skoroschet-cli_{language}.ts"
    ts = os.path.join(tree, "resources/translations", name)
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, name)
        shutil.copy(ts, copy)
        subprocess.run(["sh", os.path.join(tree, "scripts/update_translations.sh"), copy], check=True)
        if open(copy, encoding="utf-8").read() != open(ts, encoding="utf-8").read():
            diff = subprocess.run(["diff", ts, copy], capture_output=True, text=True).stdout
            faults.append(f"{name} is not in step with the sources (run scripts/update_translations.sh):\n" + diff[:3000])
        made = subprocess.run([lrelease, ts, "-qm", os.path.join(work, language + ".qm")], capture_output=True, text=True)
        counted = re.search(r"\((\d+) finished and (\d+) unfinished\)", made.stdout)
        if made.returncode != 0 or not counted:
            faults.append(f"lrelease failed on {name}: " + made.stdout + made.stderr)
        elif counted.group(2) != "0":
            faults.append(f"lrelease counts {counted.group(2)} unfinished messages in {name}")

    for context in ElementTree.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{name}: {context.findtext('name')}: {source!r}"
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{where} is {translation.get('type')}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") == "yes":
                if len(forms) != plural_forms or not all(forms):
                    faults.append(f"{where} has {len(forms)} plural forms, not {plural_forms}")
            else:
                forms = [translation.text or ""]
                if not forms[0]:
                    faults.append(f"{where} is empty")
            wanted = sorted(set(place_holder.findall(source)))
            for form in forms:
                if sorted(set(place_holder.findall(form))) != wanted:
                    faults.append(f"{where}: {form!r} does not keep the place holders {wanted}")

# The texts as the sources write them, each literal joined with its neighbours
# as the compiler joins them, against the texts the Russian file holds.
call = re.compile(r'\b(?:words|SKOROSCHET_WORDS)\(\s*"(\w+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
literal = re.compile(r'"((?:[^"\\]|\\.)*)"')
ts = os.path.join(tree, "resources/translations/skoroschet-cli_ru.ts")
held = {(context.findtext("name"), message.findtext("source"))
        for context in ElementTree.parse(ts).getroot().iter("context") for message in context.iter("message")}
for folder, _, files in os.walk(os.path.join(tree, "cli")):
    for file in files:
        if not file.endswith((".cpp", ".h")):
            continue
        path = os.path.join(folder, file)
        for found in call.finditer(open(path, encoding="utf-8").read()):
            text = "".join(literal.findall(found.group(2)))
            text = text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
            if (found.group(1), text) not in held and path != os.path.join(tree, "cli/words/words.h"):
                faults.append(f"{os.path.relpath(path, tree)}: {found.group(1)}: {text!r} is not in the Russian "
                              "file: lupdate did not read its call (a count passed as a cast or a call?)")

for fault in faults:
    print("FAIL: " + fault)
if faults:
    sys.exit(1)
print("the Russian messages and the English plurals are in step with the sources and all translated")
