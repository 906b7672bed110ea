#!/usr/bin/env python3
# Writes the tutorial guide windows (assets/ui/VeltranePackage/UIGuide*.xml) from one table: per page the
# control it points at (its rectangle at 720 x 1280 on the screen the guide covers), the mentor's words and
# how that control is anchored (the rel of the control, so the spotlight follows it in wider or taller
# windows). When a page's layout moves a guided control, change its rectangle or anchor here and run
#   python3 tools/guides/make_guides.py
# then look at the guide over its page with veltrane-ui-preview.
# A page may say where its finger goes, ('down', x) above the control or ('up', x) below it with its tip at
# x, so that the finger stands beside the control and covers none of the words around it; without one
# the finger points at the control's middle from above (from below near the top of the screen).
import os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'ui', 'VeltranePackage') + os.sep
W, H = 720, 1280
NONE = None

guides = {
 'UIGuideShop': dict(comment='The trading guide, the first of the game. Its pages are passed by doing what they point at (the\n     taps go through to the screen below), the last page by a tap anywhere (n14 catches it).', shop=True, pages=[
   ((398,660,132,50), '欢迎回到1997年！先选个出生地。华中地处中原，南来北往的货都经过这里，点一下地图上的「华中」。', ('down', 398)),
   ((480,1030,200,80), '就在华中出生吧，点「就在这里」。'),
   ((376,196,80,60), '日子现在是停着的。点播放键，让时间走起来。'),
   ((0,1148,144,132), '该去做买卖了！点下面的「事业」。'),
   ((62,888,184,224), '先去交易市场进货，点第一个按钮。'),
   ((18,714,684,136), '这些是本地市场的货。点一件，看看价钱。', ('down', 515)),
   ((380,876,240,80), '拖动滑块挑好数量，点「购买」。', ('up', 500)),
   ((244,634,200,64), '买来的货都放在仓库里，点「我的仓库」。'),
   ((18,714,684,136), '点一下仓库里的货，准备把它摆上摊位。', ('down', 515)),
   ((240,890,240,80), '点「上架售卖」。摊位每天会按当地的热度自动卖出。', ('up', 420)),
   ((144,1148,144,132), '同一件货，各地的价钱大不一样。点「地图」去别处看看。', ('down', 186)),
   ((170,386,136,76), '点「西北」，出一趟远门试试。路上要花几天时间。', ('down', 240)),
   ((480,1020,212,84), '点「出发」上路，到了以后点「好的」。', ('up', 586)),
   (NONE, '低买高卖，就是做生意的诀窍。往后的五年，看你能闯出多大的名堂！'),
 ]),
 'UIGuideProject': dict(comment='The projects guide: a tap anywhere passes a page.', extra='UIGuideProject2', pages=[
   (NONE, '手里有了闲钱，就可以投资项目：投一笔钱，等上一段日子，连本带利收回来。'),
   ((468,362,218,72), '点「寻找项目」，花一点体力打听新的项目。', ('up', 500)),
   ((18,462,684,324), '投资前看清收益率、完成天数和风险。风险事件会吃掉一部分收益。', ('down', 420)),
   (NONE, '同时能做的项目有数，先挑回报高、风险低的。项目完成后记得回来领钱。'),
 ]),
 'UIGuideCompany': dict(comment='The companies guide: a tap anywhere passes a page (and the guided actions).', extra='UIGuideCompany2', pages=[
   (NONE, '做大了，就该学着买股票：买下公司的股份，每个月都能分红。'),
   ((28,274,210,60), '这里是本地的上市公司，股价每个月都在变。', ('up', 60)),
   ((18,350,684,150), '点一家公司，看看它的股价和分红，买入一些股份。', ('up', 560)),
   ((254,274,210,60), '买下的股份在「我的持股」里，股价涨了随时可以卖出。', ('up', 440)),
 ]),
 'UIGuideInvite': dict(comment='The recruitment guide: a tap anywhere passes a page.', extra='UIGuideInvite2', pages=[
   (NONE, '一个人忙不过来，就招几个帮手。员工能帮你管摊位、项目和公司。'),
   ((18,844,450,276), '这里有两种招聘：发广告便宜、快，网络招聘贵一些，招来的人更能干。'),
   (NONE, '招聘结束后再回来，从应聘的人里挑一位。员工每个月都要发工资。'),
 ]),
 'UIGuideDistrubute': dict(comment='The staff assignment guide: a tap anywhere passes a page (and the guided actions).', extra='UIGuideDistrubute2', pages=[
   (NONE, '招来的员工要派上用场：让他们负责摊位、项目和公司，各有加成。'),
   ((18,326,684,180), '这里是你的员工，上面写着他们的本事。', ('down', 400)),
   ((28,522,664,60), '选一类差事：摊位看心智，项目看毅力，公司看管理。'),
   (NONE, '工资每月初自动发放。钱不够的话，员工会停工，记得补发。'),
 ]),
 'UIGuideFriend': dict(comment='The contacts guide: a tap anywhere passes a page (and the guided actions).', extra='UIGuideFriend2', pages=[
   (NONE, '生意场上靠朋友。结识的贵人都在这里，关系越好，能做的事越多。'),
   ((532,426,160,52), '不知道怎么结交？点「结交秘诀」看看。'),
   ((16,580,688,156), '点一位朋友，打开他的窗口。', ('down', 490)),
   (NONE, '先和他聊聊天吧。每次互动都要消耗1点体力。'),
 ]),
 'UIGuideResearch': dict(comment='The research guide of the start screen: a tap anywhere passes a page.', extra='UIGuideResearch2', pages=[
   (NONE, '每一世结束，挣下的一切都会化作时之砂。时之砂能让下一世走得更远。'),
   ((268,840,184,190), '研究装置：用时之砂解锁新本领，以后每一世都有效。', ('up', 360)),
   ((60,840,184,190), '培养中心：用时之砂培养结识过的传奇人物，让他们更能干。', ('up', 152)),
   ((84,652,552,104), '准备好了，就开始新的人生吧。', ('up', 560)),
 ]),
}

ANCHORS = {'UIGuideShop': ['center', 'right', 'right', 'center bottom', 'center bottom', 'center', 'center middle', 'center', 'center', 'center middle', 'center bottom', 'center middle', 'right bottom', None], 'UIGuideProject': [None, 'center', 'center', None], 'UIGuideCompany': [None, 'center', 'center', 'center'], 'UIGuideInvite': [None, 'center', None], 'UIGuideDistrubute': [None, 'center', 'center', None], 'UIGuideFriend': [None, 'right', '', None], 'UIGuideResearch': [None, 'center middle', 'center middle', 'center middle']}


def split(rel):
    parts = rel.split() if rel else []
    h = next((p for p in parts if p in ('left','right','center','width')), '')
    v = next((p for p in parts if p in ('top','bottom','middle','height')), '')
    return h, v

def join(*p): return ' '.join(x for x in p if x)

def rels(rel):
    """Relations of the parts that follow a hole anchored by rel."""
    h, v = split(rel)
    def hr(kind):  # kind: 'span' (top/bottom rects), 'lead' (left rect), 'trail' (right rect), 'mid' (finger)
        if h == 'width': return {'span':'width','lead':'','trail':'right','mid':'center','ring':'width'}[kind]
        return h if h != 'left' else ''
    def vr(kind):  # kind: 'lead' (top rect), 'trail' (bottom rect), 'span' (left/right rects), 'above', 'below'
        if v == 'height': return {'lead':'','trail':'bottom','span':'height','above':'','below':'bottom','ring':'height'}[kind]
        return v if v != 'top' else ''
    return {
        'top': join(hr('span'), vr('lead')), 'bottom': join(hr('span'), vr('trail')),
        'left': join(hr('lead'), vr('span')), 'right': join(hr('trail'), vr('span')),
        'ring': join(hr('ring'), vr('ring')), 'down': join(hr('mid'), vr('above')), 'up': join(hr('mid'), vr('below')),
    }

DIM = '#10141CB3'
BIG = 3000

def hole_of(h):
    m = 8
    return (h[0]-m, h[1]-m, h[2]+2*m, h[3]+2*m)

def finger(page):
    x, y, w, hh = page[0]
    kind, cx = page[2] if len(page) > 2 else ('down' if y > 420 else 'up', x + w // 2)
    if kind == 'down': return 'down', (min(max(cx-58, 0), W-100), max(y-102, 0))
    return 'up', (min(max(cx-38, 0), W-100), min(y+hh-20, H-130))

for name, g in guides.items():
    pages = g['pages']; n = len(pages); shop = g.get('shop', False); anc = ANCHORS[name]
    out = []; k = [0]
    def nm():
        k[0] += 1; return f'n{k[0]-1}'
    def pl(ps): return 'c1:' + ','.join(map(str, ps))
    def el(line, ons):
        out.append(line + ('>' if ons else '/>'))
        out.extend(ons)
        if ons: out.append('  </' + line.split()[0][1:] + '>')
    out.append(f'<!-- {g["comment"]}\n     c1 is the page (1 to {n}; page 0 is never shown). Each page dims the screen around the control it\n     points at (four veils and a ring per way the control is anchored, so the hole follows it in a wider or\n     taller window), a finger, and the mentor\'s card with the page\'s words. -->')
    out.append(f'<component size="{W},{H}" overflow="hidden"' + (' opaque="false"' if shop else '') + '>')
    out.append(f'  <controller name="c1" pages="{n+1}" selected="1"/>')
    t = ' touchable="false"'
    # pages without a hole: one veil over everything
    plain = [i+1 for i in range(n) if pages[i][0] is None]
    if plain:
        out.append(f'  <graph name="{nm()}" shape="rect" fill="{DIM}" size="{W},{H}"{t} rel="size" pages="{pl(plain)}"/>')
    groups = {}
    for i in range(n):
        if pages[i][0] is not None: groups.setdefault(anc[i], []).append(i+1)
    for rel, ps in groups.items():
        R = rels(rel)
        holes = {p: hole_of(pages[p-1][0]) for p in ps}
        def rects(h):
            x, y, w, hh = h
            return {'top': (x-BIG, y-BIG, w+2*BIG, BIG), 'bottom': (x-BIG, y+hh, w+2*BIG, BIG),
                    'left': (x-BIG, y, BIG, hh), 'right': (x+w, y, BIG, hh)}
        for part in ['top', 'bottom', 'left', 'right']:
            r0 = rects(holes[ps[0]])[part]
            ons = []
            for p in ps[1:]:
                r = rects(holes[p])[part]
                if r != r0: ons.append(f'    <on c="c1" page="{p}" xy="{r[0]},{r[1]}" size="{r[2]},{r[3]}"/>')
            relattr = f' rel="{R[part]}"' if R[part] else ''
            el(f'  <graph name="{nm()}" shape="rect" fill="{DIM}" xy="{r0[0]},{r0[1]}" size="{r0[2]},{r0[3]}"{t}{relattr} pages="{pl(ps)}"', ons)
        h0 = holes[ps[0]]
        ons = [f'    <on c="c1" page="{p}" xy="{holes[p][0]},{holes[p][1]}" size="{holes[p][2]},{holes[p][3]}"/>' for p in ps[1:] if holes[p] != h0]
        relattr = f' rel="{R["ring"]}"' if R['ring'] else ''
        el(f'  <graph name="{nm()}" shape="round" radius="20" fill="#00000000" line="@gold" lineSize="5" xy="{h0[0]},{h0[1]}" size="{h0[2]},{h0[3]}"{t}{relattr} pages="{pl(ps)}"', ons)
        for kind, src in [('down', 'FingerDown'), ('up', 'FingerUP')]:
            fp = [p for p in ps if finger(pages[p-1])[0] == kind]
            if not fp: continue
            x0 = finger(pages[fp[0]-1])[1]
            ons = [f'    <on c="c1" page="{p}" xy="{finger(pages[p-1])[1][0]},{finger(pages[p-1])[1][1]}"/>' for p in fp[1:] if finger(pages[p-1])[1] != x0]
            relattr = f' rel="{R[kind]}"' if R[kind] else ''
            el(f'  <component name="{nm()}" src="{src}" xy="{x0[0]},{x0[1]}"{t}{relattr} pages="{pl(fp)}"', ons)
    if 'extra' in g:
        out.append(f'  <component name="{nm()}" src="{g["extra"]}" xy="60,330"{t} rel="center middle" pages="c1:1"/>')
    # the mentor's card: at the top, at the bottom, or in the middle of a page without a hole
    def place(i):
        h = pages[i][0]
        if h is None: return ('mid', 860)
        return ('top', 128) if (h[1] + h[3] / 2) > 620 else ('bot', 900)
    cards = {}
    for i in range(n): cards.setdefault(place(i)[0], []).append(i+1)
    hint = (lambda i: '点击任意处开始' if i == n-1 else '照着提示做一做') if shop else (lambda i: '点击任意处继续')
    for where, ps in cards.items():
        y = {'top': 128, 'bot': 900, 'mid': 860}[where]
        rel = {'top': 'center', 'bot': 'center bottom', 'mid': 'center middle'}[where]
        def part(tag, dx, dy, rest, per=None):
            ons = []
            if per:
                base = per(ps[0]-1)
                ons = [f'    <on c="c1" page="{p}" {per(p-1)}/>' for p in ps[1:] if per(p-1) != base]
                rest = rest + ' ' + base
            el(f'  <{tag} name="{nm()}" xy="{32+dx},{y+dy}" {rest}{t} rel="{rel}" pages="{pl(ps)}"', ons)
        part('graph', 0, 0, 'look="panel" radius="24" size="656,224"')
        part('graph', 24, 24, 'shape="round" radius="20" fill="@goldSoft" size="100,100"')
        part('image', 26, 26, 'src="images/ui/mentor.svg" size="96,96"')
        part('text', 24, 132, 'look="small" bold="true" color="@goldDark" size="100,34" align="center" valign="middle" text="老周"')
        part('text', 144, 20, 'look="body" size="488,140" autoSize="shrink" lineGap="6"', lambda i: f'text="{pages[i][1]}"')
        part('text', 144, 176, 'look="tiny" color="@tealDark" bold="true" size="320,32" valign="middle"', lambda i: f'text="{hint(i)}"')
        part('text', 476, 176, 'look="tiny" size="156,32" align="right" valign="middle"', lambda i: f'text="{i+1}/{n}"')
    if shop:
        out.append(f'  <graph name="{nm()}" shape="rect" fill="#00000001" size="{W},{H}" rel="size" pages="c1:{n}"/>')
    ring_names = [l.split('"')[1] for l in out if 'line="@gold" lineSize="5"' in l]
    out.append('  <transition name="t0" autoPlay="true" times="-1">')
    for r in ring_names:
        out.append(f'    <key target="{r}" prop="alpha" at="0" dur="0.6" from="1" to="0.35" ease="sineInOut"/>')
        out.append(f'    <key target="{r}" prop="alpha" at="0.6" dur="0.6" from="0.35" to="1" ease="sineInOut"/>')
    out.append('  </transition>')
    out.append('</component>')
    open(OUT + name + '.xml', 'w').write('\n'.join(out) + '\n')
print('ok')
