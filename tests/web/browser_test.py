#!/usr/bin/python3
"""The browser build played in headless Chromium, driven through its DevTools protocol.

    browser_test.py WEB_DIR SHOTS_DIR

Serves WEB_DIR (build/web) on a loopback port, opens it at a phone's size (390 x 844, touch) and taps
through a first launch as a player would: the logo, the age notice, the story, the opening story skipped by
holding it, through time, the birth map, an area chosen and confirmed, a few days played. Then it reloads
the page and finds the run where it was (the save lives in IndexedDB), exports it from the options window
(a download), starts a new game on emptied storage and imports the downloaded file through the page's file
picker (the run comes back), opens a second tab that the game refuses, and looks at the page at a desktop size (letter-boxed).
The browser speaks Chinese; a second browser that speaks English gets the game in English on its first
launch, switches it back to Chinese in the options, and ?lang=en asks for English for one visit. Screenshots go to SHOTS_DIR; the timings
(first frame after the page load, frame times) are printed and written to SHOTS_DIR/timings.json.

Uses the system's chromium (or $CHROMIUM) and Debian's python3-websocket; prints 'N passed, N failed'.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import base64
import urllib.request

import websocket  # python3-websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "web"))
import serve as serve_page  # noqa: E402  the page's own server, compressed files and all

PHONE = (390, 844)
SCALE = float(os.environ.get("VELTRANE_TEST_SCALE", "1"))
CALENDAR = "m_UI_UIMain/m_UI_PersonalEvent_9/PersonalEvent_UICalendar"
PLAY = CALENDAR + "/m_n16"
DATE = CALENDAR + "/m_n21"
DESKTOP = (1280, 800)
OPTIONS = "m_UI_UIMain/m_UI_PersonalEvent_9/m_n247"


class Failed(Exception):
    pass


def serve(folder):
    server = serve_page.make_server(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def chromium_path():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise Failed("no chromium on PATH (apt-get install chromium, or set CHROMIUM)")


class Browser:
    # lang: the browser's language (navigator.language), whatever the machine's
    def __init__(self, lang="zh-CN"):
        self.lang = lang
        self.profile = tempfile.mkdtemp(prefix="veltrane-chromium-")
        args = [chromium_path(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + self.profile, "--remote-debugging-port=0", "--lang=" + lang,
                "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root otherwise
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.process.poll() is not None:
                raise Failed("chromium did not start")
            time.sleep(0.1)
        self.port = int(open(port_file).read().split()[0])

    def new_tab(self, url="about:blank"):
        req = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?{url}", method="PUT")
        info = json.load(urllib.request.urlopen(req, timeout=10))
        tab = Tab(info["webSocketDebuggerUrl"])
        # the page's navigator.language, also where --lang alone does not reach it
        user_agent = tab.eval("navigator.userAgent")
        tab.call("Emulation.setUserAgentOverride", userAgent=user_agent, acceptLanguage=self.lang)
        return tab

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Tab:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.logs = []
        self.events = []  # other protocol events, for wait_event
        self.call("Runtime.enable")
        self.call("Page.enable")

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.consoleAPICalled":
                self.logs.append(" ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"]))
            elif "method" in msg:
                self.events.append(msg)
                del self.events[:-200]
            if msg.get("id") == my_id:
                if "error" in msg:
                    raise Failed(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def eval(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failed(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def size(self, width, height, mobile):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=SCALE, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    def wait_for(self, expression, seconds=20, what=None):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                if self.eval(expression):
                    return
            except Failed:
                pass  # the page is still loading
            time.sleep(0.05)
        raise Failed(f"waited {seconds} s for {what or expression}")

    # The first protocol event of this kind since the last wait (reading the socket until it comes).
    def wait_event(self, method, seconds=15):
        deadline = time.time() + seconds
        while time.time() < deadline:
            for i, msg in enumerate(self.events):
                if msg["method"] == method:
                    del self.events[: i + 1]
                    return msg["params"]
            self.eval("1")  # reads what the browser sent meanwhile
            time.sleep(0.05)
        raise Failed(f"waited {seconds} s for {method}")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    # A control's place on the page, in CSS pixels, from the game itself (null when it is not there to tap).
    def locate(self, path):
        return self.eval(f"""(() => {{
            const xy = Module._malloc(8), s = Module._malloc(512);
            Module.stringToUTF8({json.dumps(path)}, s, 512);
            const ok = Module._veltrane_locate(s, xy);
            const x = Module.HEAPF32[xy >> 2], y = Module.HEAPF32[(xy >> 2) + 1];
            Module._free(xy); Module._free(s);
            if (!ok) return null;
            const r = document.getElementById("canvas").getBoundingClientRect();
            return [r.left + x, r.top + y];
        }})()""")

    def text(self, path):
        return self.eval(f"""(() => {{
            const s = Module._malloc(512);
            Module.stringToUTF8({json.dumps(path)}, s, 512);
            const p = Module._veltrane_read_text(s);
            Module._free(s);
            if (!p) return null;
            const t = Module.UTF8ToString(p);
            Module._free(p);
            return t;
        }})()""")

    def wait_located(self, path, seconds=15):
        deadline = time.time() + seconds
        while time.time() < deadline:
            xy = self.locate(path)
            if xy:
                return xy
            time.sleep(0.05)
        raise Failed(f"{path} never came up to tap")

    def touch(self, x, y, hold=0.0):
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(max(hold, 0.05))
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, path, hold=0.0):
        x, y = self.wait_located(path)
        self.touch(x, y, hold)
        time.sleep(0.15)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def next_day(date):
    """'1997年1月7日' -> '1997年1月8日' (within a month: the test plays a few days of January)."""
    if not date:
        return None
    head, day = date[:-1].rsplit("月", 1)
    return f"{head}月{int(day) + 1}日"


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))] if values else None


def main():
    web_dir, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    server = serve(web_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = Browser()
    results = []
    timings = {}
    played = {}

    def check(name, fn):
        try:
            fn()
            results.append((name, None))
            print(f"ok   {name}", flush=True)
        except Exception as e:  # one failed check must not hide the next
            results.append((name, e))
            print(f"FAIL {name}: {e}", flush=True)

    tab = browser.new_tab()
    tab.size(*PHONE, True)

    # the game's own time for each frame (the page keeps the last 600), over some seconds of play
    def frame_times(seconds):
        tab.eval("Module.veltraneFrameTimes = []")
        time.sleep(seconds)
        return tab.eval("Module.veltraneFrameTimes")

    def note_frames(what, times):
        timings[f"{what}_frames"] = len(times)
        timings[f"{what}_frame_ms_p50"] = round(percentile(times, 50), 3)
        timings[f"{what}_frame_ms_p95"] = round(percentile(times, 95), 3)

    def first_launch(shot=""):
        # shot: a prefix for the screenshots of a later first launch (which keeps the first one's timings)
        start = time.time()
        tab.call("Page.navigate", url=url)
        tab.wait_for("typeof Module !== 'undefined' && Module.veltraneFirstFrame !== undefined", 30, "the first frame")
        if shot:
            return after_first_frame(shot)
        timings["first_frame_ms_after_navigation_start"] = round(tab.eval("Module.veltraneFirstFrame"), 1)
        timings["first_frame_wall_s"] = round(time.time() - start, 2)
        sizes = tab.eval("""Object.fromEntries(performance.getEntriesByType('resource')
            .filter(e => /veltrane\\.(wasm|data|js)$/.test(e.name))
            .map(e => [e.name.split('/').pop(), e.encodedBodySize]))""")
        timings["first_load_bytes"] = sizes
        timings["first_load_total_mb"] = round(sum(sizes.values()) / 1e6, 2)
        after_first_frame("")

    def after_first_frame(shot):
        tab.wait_located("m_UI_UILogo/m_btnCADPA")
        tab.screenshot(f"{shots}/{shot}01-logo.png")
        tab.tap("m_UI_UILogo/m_btnCADPA")
        tab.wait_located("m_UI_UIAgeFit/m_n52")
        tab.screenshot(f"{shots}/{shot}02-age-notice.png")
        tab.tap("m_UI_UIAgeFit/m_n52")
        tab.wait_located("m_UI_UIStory01")
        time.sleep(0.8)
        tab.screenshot(f"{shots}/{shot}03-story.png")
        x, y = tab.wait_located("m_UI_UIOpeningStory")
        time.sleep(0.5)
        tab.screenshot(f"{shots}/{shot}04-opening-story.png")
        tab.touch(x, y, hold=1.6)  # held down, the opening story is skipped
        tab.wait_located("m_UI_UIThroughTime", 10)
        tab.screenshot(f"{shots}/{shot}05-through-time.png")
        tab.wait_located("m_UI_UIMain/m_UI_BornMap_0/m_n188", 15)
        time.sleep(0.5)
        tab.screenshot(f"{shots}/{shot}06-birth-map.png")

    def choose_area(shot=""):
        tab.tap("m_UI_UIMain/m_UI_BornMap_0/BornMap_0_UI_UIMap/Middle")
        time.sleep(0.3)
        tab.screenshot(f"{shots}/{shot}07-area-chosen.png")
        tab.tap("m_UI_UIMain/m_UI_BornMap_0/m_n188")
        time.sleep(1.0)
        tab.screenshot(f"{shots}/{shot}08-home.png")

    def play_days():
        # the play button starts the clock: a few game days pass in real time; frame times are read meanwhile
        start_date = tab.text(DATE)
        tab.tap(PLAY)
        note_frames("main_screen", frame_times(6))
        tab.screenshot(f"{shots}/09-days-later.png")
        # the browser lets sound start only after a tap: the taps so far must have started it
        timings["audio"] = tab.eval("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'not opened'")
        if timings["audio"] != "running":
            raise Failed(f"the sound is {timings['audio']} after the player's taps")
        played["date"] = tab.text(DATE)
        if played["date"] == start_date:
            raise Failed(f"the date stayed at {start_date}")
        # paused again, so the reload finds the very same day
        tab.call("Input.dispatchKeyEvent", type="keyDown", key=" ", code="Space", windowsVirtualKeyCode=32)
        tab.call("Input.dispatchKeyEvent", type="keyUp", key=" ", code="Space", windowsVirtualKeyCode=32)
        time.sleep(0.3)
        played["date"] = tab.text(DATE)
        # let the write-back to IndexedDB land
        time.sleep(1.0)
        tab.wait_for("!Module.veltraneSyncing", 10, "the save to reach IndexedDB")

    def reload_finds_run():
        tab.call("Page.reload", ignoreCache=False)
        time.sleep(0.5)
        tab.wait_for("typeof Module !== 'undefined' && Module.veltraneFirstFrame !== undefined", 30, "the first frame after reload")
        # a run in progress comes back on the main screen, on its day: no opening story, no birth map
        deadline = time.time() + 20
        while time.time() < deadline:
            if tab.locate("m_UI_UIOpeningStory"):
                raise Failed("the reloaded page shows the opening story again: the save was lost")
            if tab.locate("m_UI_UIMain/m_UI_BornMap_0/m_n188"):
                raise Failed("the reloaded page shows the birth map again: the run was lost")
            if tab.locate(PLAY):
                date = tab.text(DATE)
                break
            time.sleep(0.1)
        else:
            raise Failed("the reloaded page never reached the main screen")
        tab.screenshot(f"{shots}/10-after-reload.png")
        # the clock goes on at a launch, so the first frame may already be a day on
        if date not in (played.get("date"), next_day(played.get("date"))):
            raise Failed(f"the reloaded run is on {date}, the run was on {played.get('date')}")

    def export_import():
        # the run goes out as a downloaded file, a new game takes its place, and the file brings it back
        downloads = os.path.join(shots, "downloads")
        shutil.rmtree(downloads, ignore_errors=True)
        os.makedirs(downloads)
        tab.call("Page.setDownloadBehavior", behavior="allow", downloadPath=os.path.abspath(downloads))
        tab.tap(OPTIONS)
        exported_date = tab.text(DATE)  # the options hold the clock: the day the file keeps
        tab.tap("m_UI_UISystemOptions/m_n130")
        tab.wait_located("m_UI_UINotice/m_n87")
        notice = tab.text("m_UI_UINotice/m_n88")
        tab.screenshot(f"{shots}/14-exported.png")
        deadline = time.time() + 15
        while time.time() < deadline:
            saved = [n for n in os.listdir(downloads) if n.endswith(".sav")]
            if saved:
                break
            time.sleep(0.1)
        else:
            raise Failed(f"no file was downloaded (the notice says {notice!r})")
        if notice != "存档已下载：" + saved[0]:
            raise Failed(f"the notice says {notice!r} for the download {saved[0]}")
        file = os.path.join(downloads, saved[0])
        with open(file, "rb") as f:
            if not f.read(16).startswith(b"SQLite format 3"):
                raise Failed(f"{saved[0]} is not a saved game's database")
        timings["export_bytes"] = os.path.getsize(file)
        tab.tap("m_UI_UINotice/m_n87")
        tab.tap("m_UI_UISystemOptions/m_n95")

        # a new game: the browser's storage for the page emptied, the page opened afresh
        tab.call("Page.navigate", url="about:blank")
        time.sleep(0.5)
        origin = url.rsplit("/", 1)[0]
        tab.call("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
        first_launch("new-game-")
        choose_area("new-game-")
        if tab.text(DATE) == exported_date:
            raise Failed(f"the new game is on the exported run's day {exported_date}")

        # the import: the page's file picker, given first a file that is no saved game (refused, the new
        # game stays), then the downloaded file, as a player would pick them
        garbage = os.path.join(downloads, "not-a-save.sav")
        with open(garbage, "wb") as f:
            f.write(b"not a saved game")
        tab.call("Page.setInterceptFileChooserDialog", enabled=True)
        tab.events.clear()
        tab.tap(OPTIONS)
        new_game_date = tab.text(DATE)
        tab.tap("m_UI_UISystemOptions/m_n131")
        chooser = tab.wait_event("Page.fileChooserOpened")
        tab.call("DOM.setFileInputFiles", files=[os.path.abspath(garbage)], backendNodeId=chooser["backendNodeId"])
        tab.wait_located("m_UI_UINotice/m_n87")
        refused = tab.text("m_UI_UINotice/m_n88")
        tab.screenshot(f"{shots}/14b-import-refused.png")
        if refused != "无法导入“not-a-save.sav”：它不是存档文件。当前存档未改动。":
            raise Failed(f"a file that is no saved game was answered with {refused!r}")
        tab.tap("m_UI_UINotice/m_n87")
        if tab.text(DATE) != new_game_date or tab.locate("m_UI_UILogo/m_btnCADPA"):
            raise Failed("the refused file changed the game")
        tab.tap("m_UI_UISystemOptions/m_n131")
        chooser = tab.wait_event("Page.fileChooserOpened")
        tab.call("DOM.setFileInputFiles", files=[os.path.abspath(file)], backendNodeId=chooser["backendNodeId"])
        tab.call("Page.setInterceptFileChooserDialog", enabled=False)
        # the game launches again onto the imported run: the logo, then the main screen on its day
        tab.wait_located("m_UI_UILogo/m_btnCADPA", 15)
        tab.wait_located(PLAY, 20)
        date = tab.text(DATE)
        tab.screenshot(f"{shots}/15-imported.png")
        if date not in (exported_date, next_day(exported_date)):
            raise Failed(f"the imported run is on {date}, the exported one was on {exported_date}")
        tab.wait_for("!Module.veltraneSyncing", 10, "the imported save to reach IndexedDB")

    def market_page():
        tab.tap("m_UI_UIMain/m_n57/m_n3")  # 事业
        tab.tap("m_UI_UIBusinesses/m_n48/m_n16")  # the market
        tab.wait_located("m_UI_UIMain/m_UI_UsedItemMarket_2/m_n94/0", 10)
        if tab.locate(PLAY):
            tab.tap(PLAY)
        note_frames("market", frame_times(3))
        tab.screenshot(f"{shots}/10b-market.png")

    def second_tab_refused():
        other = browser.new_tab()
        other.size(*PHONE, True)
        other.call("Page.navigate", url=url)
        other.wait_for("getComputedStyle(document.getElementById('message')).display === 'flex'", 30,
                       "the second tab's refusal")
        text = other.eval("document.getElementById('message').textContent")
        other.screenshot(f"{shots}/11-second-tab.png")
        if "另一个游戏正在使用这份存档" not in text:
            raise Failed(f"the second tab says {text!r}")
        other.call("Page.close")

    def desktop_letterboxed():
        tab.size(*DESKTOP, False)
        time.sleep(1.0)
        tab.screenshot(f"{shots}/12-desktop.png")
        # idle: the game paused with Space, the page's share of a core over two seconds
        tab.call("Input.dispatchKeyEvent", type="keyDown", key=" ", code="Space", windowsVirtualKeyCode=32)
        tab.call("Input.dispatchKeyEvent", type="keyUp", key=" ", code="Space", windowsVirtualKeyCode=32)
        times = frame_times(2)
        timings["paused_frames_in_2s"] = len(times)
        timings["paused_frame_ms_p50"] = round(percentile(times, 50), 3) if times else 0
        timings["paused_cpu_share_of_2s"] = round(sum(times) / 2000.0, 4)

    check("first launch to the birth map", first_launch)
    check("an area chosen and confirmed", choose_area)
    check("a few days played", play_days)
    check("the run is there after a reload", reload_finds_run)
    check("the run exported as a download and imported from the file picker", export_import)
    check("the market page", market_page)
    check("a second tab is refused", second_tab_refused)
    check("letter-boxed on a desktop, quiet when paused", desktop_letterboxed)

    # ---- the language: a browser that speaks English, with storage of its own -------------------------
    chinese_tab = tab
    english = Browser("en-GB")
    tab = english.new_tab()  # the checks' tab, for the two checks below
    tab.size(*PHONE, True)

    def options_language(expected):
        tab.tap(OPTIONS)
        tab.wait_located("m_UI_UISystemOptions/m_n119", 10)
        time.sleep(0.3)
        label = tab.text("m_UI_UISystemOptions/m_n117")
        if label != expected:
            raise Failed(f"the options' language choice is labelled {label!r}, not {expected!r}")

    def english_browser():
        tab.logs.clear()
        tab.call("Page.navigate", url=url)
        tab.wait_for("typeof Module !== 'undefined' && Module.veltraneFirstFrame !== undefined", 30, "the first frame")
        if not tab.eval("navigator.language").lower().startswith("en"):
            raise Failed(f"the browser speaks {tab.eval('navigator.language')!r}, not English")
        tab.wait_for("document.documentElement.lang === 'en'", 10, "the game to speak English")
        # the page's own words follow: its title and the home-screen name of its manifest
        tab.wait_for("document.title === 'Veltrane 1997' && "
                     "document.getElementById('manifest').getAttribute('href') === 'manifest.en.webmanifest'", 10,
                     "the page's title and manifest in English")
        said = [line for line in tab.logs if "the interface in" in line]
        if not said or "the interface in en" not in said[0] or "system's: \"en" not in said[0]:
            raise Failed(f"the game did not follow the browser's English: {said}")
        after_first_frame("en-")
        choose_area("en-")
        options_language("Language")
        tab.screenshot(f"{shots}/en-09-options.png")
        # Chinese chosen: at once, the options still open, and kept for the next visit
        tab.tap("m_UI_UISystemOptions/m_n118")
        tab.wait_for("document.documentElement.lang === 'zh-CN'", 10, "the game to speak Chinese")
        tab.wait_for("document.title === '商海沉浮 1997' && "
                     "document.getElementById('manifest').getAttribute('href') === 'manifest.webmanifest'", 10,
                     "the page's title and manifest in Chinese")
        time.sleep(0.5)
        label = tab.text("m_UI_UISystemOptions/m_n117")
        if label != "语言":
            raise Failed(f"after Chinese was chosen the label reads {label!r}")
        tab.screenshot(f"{shots}/en-10-options-chinese.png")
        tab.tap("m_UI_UISystemOptions/m_n95")
        time.sleep(1.0)
        tab.wait_for("!Module.veltraneSyncing", 10, "the save to reach IndexedDB")

    def asked_in_page():
        # the choice kept (Chinese) wins over the browser's English; ?lang=en wins over both, for the visit only
        # (the run itself is not looked at: left inside the shop guide on its first day, it starts again)
        for n, (query, lang, said) in enumerate((("", "zh-CN", "the interface in zh (chosen"),
                                                 ("?lang=en", "en", "the interface in en (--lang)"),
                                                 ("", "zh-CN", "the interface in zh (chosen"))):
            tab.logs.clear()
            tab.call("Page.navigate", url=url + query)
            time.sleep(0.5)
            tab.wait_for("typeof Module !== 'undefined' && Module.veltraneFirstFrame !== undefined", 30, "the first frame")
            tab.wait_for(f"document.documentElement.lang === '{lang}'", 10, f"the game to speak {lang} with {query or 'no query'}")
            tab.wait_located("m_UI_UILogo", 10)
            if not any(said in line for line in tab.logs):
                raise Failed(f"with {query or 'no query'} the game did not say {said!r}")
            tab.screenshot(f"{shots}/en-11-logo-{n}{query.replace('?', '-').replace('=', '-')}.png")

    check("a browser that speaks English gets the game in English; Chinese chosen in the options", english_browser)
    check("?lang=en asks for English for one visit; the choice kept otherwise", asked_in_page)
    english.close()
    tab = chinese_tab

    def offline():
        # once the service worker keeps the files, the page opens with no server at all
        tab.eval("navigator.serviceWorker.ready.then(() => true)")
        tab.wait_for("caches.open('veltrane-1').then(c => c.keys()).then(k => k.length >= 8)", 30,
                     "the service worker to keep the game's files")
        server.shutdown()
        server.server_close()
        tab.size(*PHONE, True)
        tab.call("Page.reload", ignoreCache=False)
        time.sleep(0.5)
        tab.wait_for("typeof Module !== 'undefined' && Module.veltraneFirstFrame !== undefined", 30,
                     "the first frame with no server")
        tab.wait_located(PLAY, 20)
        tab.screenshot(f"{shots}/13-offline.png")

    check("plays offline once opened", offline)

    with open(f"{shots}/timings.json", "w") as f:
        json.dump(timings, f, indent=2)
    print(json.dumps(timings, indent=2))
    failed = [r for r in results if r[1]]
    if failed:
        print("page log:\n  " + "\n  ".join(tab.logs[-40:]))
    browser.close()
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
