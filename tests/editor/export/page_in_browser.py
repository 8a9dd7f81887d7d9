#!/usr/bin/env python3
# Opens a web page in headless Chromium through the DevTools protocol (over a pipe) and, once its
# video plays, takes a screenshot of the video's box at each of the given play times. Prints one JSON
# line per shot: the video's state then (currentTime, paused, muted, size, box, the sound decoded)
# and the PNG written.
# Usage: page_in_browser.py URL PROFILE_DIR OUT_PREFIX SECONDS...
import base64
import json
import os
import subprocess
import sys
import time

url, profile, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
times = [float(t) for t in sys.argv[4:]]

to_browser_r, to_browser_w = os.pipe()
from_browser_r, from_browser_w = os.pipe()


def child_pipes():
    # The protocol pipe is the browser's descriptors 3 (commands in) and 4 (answers out).
    a, b = os.dup(to_browser_r), os.dup(from_browser_w)
    os.dup2(a, 3)
    os.dup2(b, 4)


browser = subprocess.Popen(
    ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check", "--mute-audio",
     "--hide-scrollbars", "--disable-background-networking", "--remote-debugging-pipe",
     "--user-data-dir=" + profile, "about:blank"],
    preexec_fn=child_pipes, close_fds=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(to_browser_r)
os.close(from_browser_w)
pending = b""
last_id = 0


def call(method, params=None, session=None):
    global pending, last_id
    last_id += 1
    message = {"id": last_id, "method": method, "params": params or {}}
    if session:
        message["sessionId"] = session
    os.write(to_browser_w, json.dumps(message).encode() + b"\0")
    while True:
        while b"\0" not in pending:
            chunk = os.read(from_browser_r, 1 << 20)
            if not chunk:
                raise SystemExit("the browser went away")
            pending += chunk
        text, pending = pending.split(b"\0", 1)
        answer = json.loads(text)
        if answer.get("id") == last_id:
            if "error" in answer:
                raise SystemExit(method + ": " + json.dumps(answer["error"]))
            return answer["result"]


def evaluate(session, expression):
    result = call("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)["result"]
    return result.get("value")


STATE = """(() => {
  const v = document.querySelector('video');
  if (!v) return null;
  const r = v.getBoundingClientRect();
  return {currentTime: v.currentTime, paused: v.paused, muted: v.muted, readyState: v.readyState,
          videoWidth: v.videoWidth, videoHeight: v.videoHeight, error: v.error ? v.error.code : 0,
          audioBytes: v.webkitAudioDecodedByteCount || 0,
          x: r.x, y: r.y, width: r.width, height: r.height, lang: document.documentElement.lang,
          charset: document.characterSet, compat: document.compatMode, controls: v.controls,
          link: v.closest('a') ? v.closest('a').href : ''};
})()"""

try:
    target = call("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    call("Emulation.setDeviceMetricsOverride", {"width": 480, "height": 360, "deviceScaleFactor": 1, "mobile": False},
         session)
    call("Page.navigate", {"url": url}, session)
    # The video has started when its time moves; the shots are timed from then.
    deadline = time.monotonic() + 15
    state = None
    while time.monotonic() < deadline:
        state = evaluate(session, STATE)
        if state and state["currentTime"] > 0:
            break
        time.sleep(0.02)
    started = time.monotonic() - (state["currentTime"] if state else 0)
    for n, at in enumerate(times):
        time.sleep(max(0.0, started + at - time.monotonic()))
        state = evaluate(session, STATE)
        if not state or state["width"] < 1:
            print(json.dumps({"state": state}))
            continue
        clip = {"x": state["x"], "y": state["y"], "width": state["width"], "height": state["height"], "scale": 1}
        shot = call("Page.captureScreenshot", {"format": "png", "clip": clip, "captureBeyondViewport": False}, session)
        # The time the picture was taken at lies between the two readings.
        after = evaluate(session, STATE)
        path = "%s%d.png" % (prefix, n)
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
        state["timeAfter"] = after["currentTime"] if after else state["currentTime"]
        state["png"] = path
        print(json.dumps(state), flush=True)
finally:
    try:
        call("Browser.close")
    except BaseException:
        pass
    try:
        browser.wait(timeout=10)
    except subprocess.TimeoutExpired:
        browser.kill()
