"""Ordinary persons (staff candidates), legend persons, their interactions, relationship levels, training
options, portraits and the random player names. Every name here is made up."""

# ---- ordinary persons -------------------------------------------------------------------------------------

# (position, monthly salary, (mind lo, hi), (will power lo, hi), (management lo, hi))
POSITIONS = [
    ("售货员", 1800, (12, 30), (4, 12), (3, 10)),
    ("推销员", 2600, (18, 40), (6, 16), (4, 12)),
    ("会计", 2400, (8, 20), (6, 14), (14, 30)),
    ("仓库管理员", 1600, (4, 12), (8, 18), (8, 20)),
    ("货车司机", 2000, (4, 14), (12, 26), (4, 12)),
    ("厨师", 2200, (10, 24), (10, 22), (4, 12)),
    ("技术员", 3000, (8, 20), (16, 30), (6, 16)),
    ("工程师", 4800, (14, 30), (22, 40), (10, 22)),
    ("策划", 4200, (24, 46), (10, 22), (10, 24)),
    ("程序员", 5200, (16, 34), (24, 42), (6, 16)),
    ("经理", 6800, (20, 40), (16, 32), (26, 48)),
    ("律师", 7500, (22, 42), (14, 26), (20, 40)),
    ("销售总监", 9000, (36, 60), (16, 30), (22, 40)),
    ("财务总监", 9500, (16, 30), (18, 32), (38, 60)),
    ("项目总监", 11000, (20, 36), (36, 60), (24, 42)),
]

# Each person has a face of their own, drawn by tools/art from these: the gender (its picture's name
# starts with it) and the generation their name belongs to (y: born in the seventies, m: the fifties and
# sixties, o: before).
GENDERS = ["man", "woman"]
PERSON_GENDER = [0, 1] * 30
PERSON_AGE = "oyommymomy" "mmymooommy" "ooyymomyym" "yymmommomo" "yymyomymmm" "ymyymoomyy"

# Ids 1 to 60; the first candidate every new player is offered has id 53.
PERSON_NAMES = [
    "赵立根", "钱小莉", "孙德旺", "李秀兰", "周建国", "吴晓燕", "郑大勇", "王桂芬", "冯志刚", "陈美玲",
    "褚国庆", "卫红梅", "蒋文斌", "沈丽娟", "韩春生", "杨翠花", "朱永福", "秦雅琴", "尤金宝", "许海燕",
    "何长青", "吕凤英", "施家豪", "张晓梅", "孔繁荣", "曹玉珍", "严卫东", "华雪芳", "金大力", "魏淑贤",
    "陶志远", "姜春燕", "戚明亮", "谢巧云", "邹铁柱", "喻秋菊", "柏振华", "水莲花", "窦国栋", "章月娥",
    "云鹏飞", "苏婉清", "潘建军", "葛晓红", "奚德胜", "范丽萍", "彭海波", "郎美娟", "鲁大山", "韦春华",
    "昌明远", "马兰芳", "苗青山", "凤小娥", "花志强", "方玉兰", "俞长河", "任彩霞", "袁宏伟", "柳絮儿",
]


def person_configs():
    rows = []
    for i, name in enumerate(PERSON_NAMES):
        # senior posts are rarer: the position cycles with a bias towards the first, cheaper ones
        pos, salary, mind, will, mgmt = POSITIONS[(i * 7) % len(POSITIONS)]
        assert pos == person_position(i)
        rows.append({"Id": i + 1, "Name": name, "SpritePath": person_picture(i),
                     "MinMind": mind[0], "MaxMind": mind[1], "MinWillPower": will[0], "MaxWillPower": will[1],
                     "MinManagement": mgmt[0], "MaxManagement": mgmt[1], "Position": pos,
                     "Salary": salary + (i % 5) * 100})
    return rows


def person_picture(i):
    return f"images/people/{GENDERS[PERSON_GENDER[i]]}{i + 1:02d}.svg"


def person_position(i):
    return POSITIONS[(i * 7) % len(POSITIONS)][0]


def person_gender_configs():
    return [{"Id": i + 1, "Gender": PERSON_GENDER[i]} for i in range(len(PERSON_NAMES))]


def normal_person_icons():
    return [person_picture(i) for i in range(len(PERSON_NAMES))]


# ---- legend persons ---------------------------------------------------------------------------------------

# id, name, picture, mind, will power, management, position, salary, raise %, trigger event, favourite
# item, project type, biography; then what they can give: special project, research, dinner item, and a
# talking point used in their chat lines.
# A legend's wage is what a stall it runs earns back: Mind / 4 percent on the stall's sales, so a wage of
# a tenth of a good month's stall takings (Mind 80: +20 %) pays for itself, and their projects and shares on top.
LEGENDS = [
    dict(id=201, name="钟岳川", pic="zhongyuechuan", mind=72, will=55, mgmt=80, pos="家电大王", salary=12000,
         inc=10, trig=101, fav=415, ptype=5, special=2008, research=7021, item=405,
         topic="家电价格战",
         bio="早年在华南的电子厂当学徒，九十年代初带着三台旧机器起家，把一间小作坊做成了全国闻名的家电厂。为人豪爽，最爱在饭桌上谈生意。"),
    dict(id=202, name="林晚秋", pic="linwanqiu", mind=80, will=50, mgmt=62, pos="服装女王", salary=10500,
         inc=10, trig=102, fav=406, ptype=1, special=2007, research=7027, item=416,
         topic="今年流行的款式",
         bio="华东布厂的女工出身，下岗后在夜市摆地摊卖衣服，凭着一双识货的眼睛，摊子前总是围满了人。她想开一百家自己的服装店。"),
    dict(id=203, name="韩铁衣", pic="hantieyi", mind=45, will=85, mgmt=70, pos="老厂长", salary=9000,
         inc=8, trig=103, fav=423, ptype=2, special=2004, research=7011, item=430,
         topic="老厂里的机床",
         bio="东北老工业基地的厂长，在车间里干了三十年，工人们都叫他韩师傅。厂子要改制了，他四处奔走，一心想让三千工人保住饭碗。"),
    dict(id=204, name="苏砚白", pic="suyanbai", mind=88, will=40, mgmt=45, pos="收藏家", salary=7000,
         inc=6, trig=104, fav=452, ptype=3, special=2010, research=7034, item=417,
         topic="一件古瓷的来历",
         bio="西北古城里的老教书先生，一辈子与古玩为伍，一眼能辨真伪。据说他家里的藏品能开一座博物馆。"),
    dict(id=205, name="程一帆", pic="chengyifan", mind=85, will=70, mgmt=50, pos="网络创业者", salary=14000,
         inc=15, trig=105, fav=425, ptype=4, special=2003, research=7025, item=438,
         topic="互联网的未来",
         bio="名校计算机系毕业，放弃了出国的机会，在华东一间民房里写下了第一行网站代码。他相信有一天每个人都会上网。"),
    dict(id=206, name="闻笛", pic="wendi", mind=78, will=62, mgmt=58, pos="金牌制片人", salary=11000,
         inc=10, trig=106, fav=437, ptype=3, special=2005, research=7013, item=424,
         topic="新戏的剧本",
         bio="北方剧团的舞台监督出身，后来转做影视制片，接连拍出几部万人空巷的电视剧。她的片场从不拖期。"),
    dict(id=207, name="叶知味", pic="yezhiwei", mind=60, will=58, mgmt=75, pos="餐饮大亨", salary=8000,
         inc=8, trig=107, fav=421, ptype=0, special=2012, research=7036, item=420,
         topic="一道家乡菜的做法",
         bio="西南山城的厨子，从一口麻辣火锅起步，开出了一家又一家分店。他说做生意和做菜一样，火候最要紧。"),
    dict(id=208, name="贺长庚", pic="hechanggeng", mind=50, will=78, mgmt=72, pos="运输大王", salary=8500,
         inc=8, trig=108, fav=408, ptype=1, special=2013, research=7015, item=444,
         topic="跑长途的见闻",
         bio="华中码头上扛过包，后来攒钱买了第一辆货车，如今车队跑遍大半个中国。哪条路好走，哪里有货，他都门儿清。"),
    dict(id=209, name="秦望舒", pic="qinwangshu", mind=90, will=45, mgmt=55, pos="股市操盘手", salary=13000,
         inc=12, trig=109, fav=441, ptype=1, special=2001, research=7019, item=442,
         topic="最近的股市行情",
         bio="华东证券营业部里的传奇人物，大户室里人人都想听她一句话。她从不预测行情，只说“看准了再下手”。"),
    dict(id=210, name="方寸心", pic="fangcunxin", mind=86, will=80, mgmt=40, pos="芯片工程师", salary=15000,
         inc=15, trig=110, fav=433, ptype=5, special=2014, research=7031, item=439,
         topic="芯片的设计",
         bio="留学归来的工程师，带着一个小团队在华北的实验室里日夜攻关，梦想是做出中国人自己的芯片。"),
    dict(id=211, name="唐小满", pic="tangxiaoman", mind=66, will=60, mgmt=82, pos="超市连锁创始人", salary=10000,
         inc=10, trig=111, fav=422, ptype=1, special=2002, research=7029, item=411,
         topic="开超市的门道",
         bio="华中小县城里开杂货铺的姑娘，第一个把自选超市开进了县城。她记得每一样货的进价，想把超市开遍全省。"),
    dict(id=212, name="欧阳雪樵", pic="ouyangxueqiao", mind=75, will=65, mgmt=78, pos="地产商", salary=16000,
         inc=12, trig=112, fav=410, ptype=2, special=2011, research=7023, item=419,
         topic="城里哪块地要涨",
         bio="华南最早一批做房地产的人，九十年代初在一片滩涂上盖起了第一栋商品楼。他说买房子就是买未来。"),
    dict(id=213, name="陶清远", pic="taoqingyuan", mind=70, will=52, mgmt=60, pos="茶商", salary=6500,
         inc=6, trig=113, fav=448, ptype=0, special=2006, research=7037, item=412,
         topic="今年的新茶",
         bio="西南茶山上长大的茶农之子，挑着担子走出大山卖茶，后来开起了茶庄。喝过他泡的茶，谈什么都顺利。"),
    dict(id=214, name="陆听涛", pic="lutingtao", mind=74, will=68, mgmt=76, pos="外贸商人", salary=13500,
         inc=12, trig=114, fav=452, ptype=1, special=2009, research=7033, item=451,
         topic="海外的生意经",
         bio="华东港口城市的老海员，跑遍了南洋的港口，后来做起进出口生意。他的货船把国货送到了世界各地。"),
]


def legend_person_configs():
    return [{"Id": p["id"], "Name": p["name"], "SpritePath": f"images/legends/{p['pic']}.svg",
             "Mind": p["mind"], "WillPower": p["will"], "Management": p["mgmt"], "Position": p["pos"],
             "Salary": p["salary"], "SalaryIncrease": p["inc"], "TiggerEventId": p["trig"],
             "FavouriteItemId": p["fav"], "IncreaseType": p["ptype"], "Describe": p["bio"]}
            for p in LEGENDS]


# ---- interactions -----------------------------------------------------------------------------------------

CHAT, GIFT, DINNER, PROJECT, INVITE = 1, 2, 3, 4, 5
GOODWILL, RESEARCH, ITEM, SPECIAL, NORMAL, NOREWARD = 0, 1, 2, 3, 4, 6

# The refusal lines read "xx" for whoever is asked: the first refusal row of an action type stands in for
# every person when nothing else qualifies.
# A refused talk gains only what the talk bonus adds, 0 without one, so its line shows no points.
CHAT_REFUSE = "xx今天心事重重，没说几句就走了。"
GIFT_REFUSE = "xx婉拒了你送的yy：“心意我领了，东西你拿回去吧。”关系增加z。"
DINNER_FAIL = "饭吃到一半，xx接了个电话匆匆离席，关系几乎没有进展（+z）。"
PROJECT_REFUSE = "xx摆摆手：“最近没什么好项目，改天再说吧。”"
INVITE_REFUSE = "xx笑着摇头：“我还有自己的事业要忙，谢谢你的好意。”"


def _rows_for(p):
    """(action, limit, has reward, reward type, reward, probability, text) for one legend person."""
    t = p["topic"]
    r = []
    # chat: from the first meeting
    r += [(CHAT, 0, True, GOODWILL, 3, 55, "你和xx寒暄了几句，聊起最近的天气和生意，关系提升z。"),
          (CHAT, 0, True, GOODWILL, 5, 35, f"你和xx聊起了{t}，xx来了兴致，关系提升z。"),
          (CHAT, 0, False, NOREWARD, 0, 10, CHAT_REFUSE),
          (CHAT, 30, True, GOODWILL, 5, 55, f"xx跟你聊{t}，你听得频频点头，关系提升z。"),
          (CHAT, 30, True, GOODWILL, 8, 35, "xx给你讲了自己当年闯荡的故事，你们越聊越投机，关系提升z。"),
          (CHAT, 30, False, NOREWARD, 0, 10, CHAT_REFUSE),
          (CHAT, 60, True, GOODWILL, 6, 60, "你们从生意聊到家常，不知不觉天就黑了，关系提升z。"),
          (CHAT, 60, True, GOODWILL, 10, 40, "xx把你当成了自己人，说了几句掏心窝子的话，关系提升z。"),
          (CHAT, 90, True, GOODWILL, 5, 75, "老朋友见面，一杯茶一下午，关系提升z。"),
          (CHAT, 90, True, RESEARCH, p["research"], 25, "xx把压箱底的经营心得倾囊相授，你找到了新的研究方向。")]
    # gifts: the button opens at the second level
    r += [(GIFT, 0, True, GOODWILL, 5, 70, "xx收下了你送的yy，客气地道了谢，关系提升z。"),
          (GIFT, 0, False, GOODWILL, 1, 30, GIFT_REFUSE),
          (GIFT, 30, True, GOODWILL, 8, 85, "xx收下了yy，脸上笑开了花，关系提升z。"),
          (GIFT, 30, False, GOODWILL, 1, 15, GIFT_REFUSE),
          (GIFT, 70, True, GOODWILL, 10, 95, "xx捧着yy爱不释手：“你太懂我了！”关系提升z。"),
          (GIFT, 70, False, GOODWILL, 1, 5, GIFT_REFUSE)]
    # dinner: from the third level; a failed dinner yields 2 points
    r += [(DINNER, 0, True, GOODWILL, 6, 70, "你在酒楼订了一桌好菜请xx，席间宾主尽欢，关系提升z。"),
          (DINNER, 0, False, GOODWILL, 2, 30, DINNER_FAIL),
          (DINNER, 30, True, GOODWILL, 8, 60, "你在城里最好的馆子宴请xx，觥筹交错，关系提升z。"),
          (DINNER, 30, True, GOODWILL, 12, 25, f"饭桌上xx说起了{t}，越说越高兴，关系提升z。"),
          (DINNER, 30, False, GOODWILL, 2, 15, DINNER_FAIL),
          (DINNER, 70, True, GOODWILL, 10, 85, "xx喝得尽兴，举杯说你是难得的知己，关系提升z。"),
          (DINNER, 70, False, GOODWILL, 2, 15, DINNER_FAIL),
          (DINNER, 90, True, GOODWILL, 8, 60, "老朋友的饭局，无话不谈，关系提升z。"),
          (DINNER, 90, True, ITEM, p["item"], 30, "酒过三巡，xx说有样东西你准用得上，第二天就差人送到了你手里。"),
          (DINNER, 90, False, GOODWILL, 2, 10, DINNER_FAIL)]
    # projects: from the fifth level
    r += [(PROJECT, 0, False, NOREWARD, 0, 100, PROJECT_REFUSE),
          (PROJECT, 70, True, SPECIAL, p["special"], 40, "xx很欣赏你的眼光，愿意带你一起做一个大项目。"),
          (PROJECT, 70, True, NORMAL, p["ptype"], 40, "xx给你介绍了一个自己看好的项目。"),
          (PROJECT, 70, False, NOREWARD, 0, 20, PROJECT_REFUSE),
          (PROJECT, 90, True, SPECIAL, p["special"], 50, "xx拍板：“这个项目，我只想和你一起做。”"),
          (PROJECT, 90, True, NORMAL, p["ptype"], 40, "xx把手里一个稳赚的项目让给了你。"),
          (PROJECT, 90, False, NOREWARD, 0, 10, PROJECT_REFUSE)]
    # invitation: at relationship 100 on the fifth level, and from the sixth level on
    r += [(INVITE, 0, False, NOREWARD, 0, 100, INVITE_REFUSE),
          (INVITE, 90, True, STAFF_REWARD, 0, 40, "xx沉吟良久，终于答应加入你的公司！"),
          (INVITE, 90, False, NOREWARD, 0, 60, INVITE_REFUSE),
          (INVITE, 100, True, STAFF_REWARD, 0, 85, "xx被你的诚意打动，当场答应加入你的公司！"),
          (INVITE, 100, False, NOREWARD, 0, 15, INVITE_REFUSE)]
    return r


STAFF_REWARD = 5
INTERACTION_FIRST_ID = 5001


def interaction_configs():
    rows = []
    iid = INTERACTION_FIRST_ID
    for p in LEGENDS:
        for action, limit, has, rtype, reward, prob, text in _rows_for(p):
            rows.append({"Id": iid, "LengendPersonId": p["id"], "ActionType": action,
                         "MinRelationShipLimit": limit, "Text": text, "Probability": prob,
                         "HasReward": has, "RewardType": rtype, "Reward": reward})
            iid += 1
    return rows


# Levels: 1 talk; 2 gifts; 3 and 4 dinners; 5 project talks (and the invitation at 100); 6 everything.
RELATIONS = [(1, 0, "萍水相逢"), (2, 15, "点头之交"), (3, 30, "相谈甚欢"), (4, 50, "交情不浅"),
             (5, 70, "莫逆之交"), (6, 90, "肝胆相照")]


def relationship_configs():
    return [{"Describe": d, "Level": lv, "RelationShipMin": m, "Chat": True, "Gift": lv >= 2,
             "Dinner": lv >= 3, "Project": lv >= 5, "Invite": lv >= 6} for lv, m, d in RELATIONS]


# Exactly seven training options, stepped through in a circle by the training window.
GROW_UPS = [
    ("商业课程", "请商学院的老师上课，思维更敏捷。", 20, (1, 3), (3, 8), (1, 3)),
    ("野外拉练", "翻山越岭吃苦头，意志更坚定。", 20, (3, 9), (0, 2), (0, 2)),
    ("管理培训", "学习带队伍的门道，管理更得法。", 20, (0, 2), (0, 2), (3, 8)),
    ("读书会", "每周读一本好书，见识慢慢增长。", 10, (1, 3), (1, 4), (1, 3)),
    ("海外考察", "出国看看别人怎么做生意，各方面都有长进。", 40, (2, 6), (2, 6), (2, 6)),
    ("闭关修炼", "闭门苦修一个月，结果难以预料。", 50, (0, 13), (0, 12), (0, 12)),
    ("名师指点", "请来业界泰斗一对一指导，进步立竿见影。", 80, (6, 11), (6, 10), (6, 10)),
]


def grow_up_configs():
    rows = []
    for i, (name, desc, cost, will, mind, mgmt) in enumerate(GROW_UPS):
        rows.append({"Id": i + 1, "GrowUpName": name, "Describe": desc, "TimeSandCost": cost,
                     "MinWillPowerGrow": will[0], "MaxWillPowerGrow": will[1],
                     "MaxManagementGrow": mgmt[1], "MinManagementGrow": mgmt[0],
                     "MinMindGrow": mind[0], "MaxMindGrow": mind[1]})
    return rows


PLAYER_PORTRAITS = 10


def head_portrait_configs():
    return [{"Id": k, "Path": f"images/portraits/player{k:02d}.svg"} for k in range(1, PLAYER_PORTRAITS + 1)]


# ---- random player names ----------------------------------------------------------------------------------

SURNAMES = ["李", "王", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴", "徐", "孙", "胡", "朱", "高", "林", "何",
            "郭", "罗", "梁", "宋", "郑", "谢", "韩", "唐", "冯", "于", "董", "萧", "程", "曹", "袁", "邓", "许",
            "傅", "沈", "曾", "彭", "吕", "苏", "卢", "蒋", "蔡", "贾", "丁", "魏", "薛", "叶", "阎", "余"]
# given names of people born around 1970, as a young trader of 1997 would be called
GIVEN = ["建华", "海燕", "志强", "丽娟", "卫东", "红梅", "晓军", "秀英", "建军", "春燕", "立新", "晓燕",
         "永刚", "丽华", "建平", "慧敏", "小勇", "爱华", "伟民", "玉梅", "文斌", "晓红", "海涛", "素芳",
         "振兴", "雪梅", "新民", "桂兰", "国庆", "桂香", "志明", "晓丽", "卫国", "美华", "建新", "淑芬",
         "红军", "凤霞", "宏伟", "晓静", "学军", "玉兰", "德明", "春梅", "永红", "志勇", "晓梅", "建民"]


# Pairs the walk below would make that are the names of well-known living people.
KNOWN_PEOPLE = {"周建平", "邓建军", "孙卫东"}


def name_list():
    # 50 surnames and 48 given names walked with coprime steps: every surname meets many given names and
    # no pair repeats in the first 2400 draws
    names = []
    for k in range(240):
        names.append(SURNAMES[(k * 7) % len(SURNAMES)] + GIVEN[(k * 5 + k // len(GIVEN)) % len(GIVEN)])
    seen, out = set(), []
    for n in names:
        if n not in seen and n not in KNOWN_PEOPLE:
            seen.add(n)
            out.append(n)
    return out
