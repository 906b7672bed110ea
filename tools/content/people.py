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


# Each legend person's own lines, by interaction and relationship stage: c0a/c0b a first talk, c30a/c30b
# talks once acquainted, c60a/c60b among friends, c90 an old friend's talk, c90r the talk that gives a
# research; g0/g30/g70 gifts; d0/d30/d70/d90 dinners and d90i the dinner that gives their item; p70 the
# big project they offer, p90 the project they hand over; i90/i100 their yes to joining the player.
VOICES = {
    201: dict(
        c0a="xx的大哥大响个不停，他抽空冲你摆摆手：“小兄弟，做生意先学会接电话！”关系提升z。",
        c0b="xx听说你也倒腾过电器，哈哈一笑：“价格战打得再凶，留住客人的还是售后。”关系提升z。",
        c30a="xx带你参观了组装车间，一台台彩电从流水线上下来，他挨个拍了拍，关系提升z。",
        c30b="xx讲起当年三台旧机器起家的日子：“那会儿厂房是借的，工人是亲戚。”关系提升z。",
        c60a="xx拍着你的肩膀说：“降价不算本事，降了价还能赚钱才是本事。”关系提升z。",
        c60b="xx把下一季新款空调的图纸推到你面前，叮嘱你千万别往外说，关系提升z。",
        c90="xx跟你聊经销商、聊返点，连谈下来的底价都不瞒你，关系提升z。",
        c90r="xx把打价格战那几年的账本摊开，一笔一笔给你讲透了，你找到了新的研究方向。",
        g0="xx接过yy看了看：“有心了，下回来厂里喝茶。”关系提升z。",
        g30="xx把yy摆在办公室最显眼的地方，逢人就说是朋友送的，关系提升z。",
        g70="xx捧着yy哈哈大笑：“知我者，老弟也！”关系提升z。",
        d0="你请xx喝早茶，他一边夹虾饺一边跟你算一台电风扇的成本，关系提升z。",
        d30="饭桌上xx连敬三杯，讲起跟港商砍价的趣事，满桌人笑个不停，关系提升z。",
        d70="xx喝到兴头上，拍着桌子说将来要跟你合伙开一家家电商场，关系提升z。",
        d90="还是那家老酒楼，还是那几道菜，xx的话却一次比一次多，关系提升z。",
        d90i="酒过三巡，xx从公文包里掏出一本厚厚的推销员名片册：“全国的销路都在这里，拿去用。”",
        p70="xx敲着桌子：“我手上有条渠道的大买卖，就缺一个信得过的人，你来不来？”",
        p90="xx把一个电子配套的项目让给了你：“肥水不流外人田。”",
        i90="xx把烟掐了，沉默半天：“行，老哥就陪你再闯一回！”",
        i100="xx一拍大腿：“厂子交给儿子去管，我跟你干！”"),
    202: dict(
        c0a="xx一边叠衣服一边打量你身上的夹克：“料子还行，就是版型老了。”关系提升z。",
        c0b="xx说夜市收摊以后她还要去批发市场进货，一天只睡四个钟头，关系提升z。",
        c30a="xx翻开本子给你看她画的新款，裙摆、领口都标着尺寸，关系提升z。",
        c30b="xx说起下岗那天哭了一路，第二天就推着三轮车去摆摊了，关系提升z。",
        c60a="xx笑着说：“衣服好不好卖，看的不是布，是穿上以后的精气神。”关系提升z。",
        c60b="xx带你去布料市场转了一圈，哪家的货实在、哪家爱掺假，她全告诉了你，关系提升z。",
        c90="xx把你当自家人，连她开第一家专卖店的选址都跟你商量，关系提升z。",
        c90r="xx把她挑款、定价、压货的门道一条条讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，点点头：“谢谢，我先替摊子收着。”关系提升z。",
        g30="xx拿着yy对着灯看了半天，嘴角一直带着笑，关系提升z。",
        g70="xx把yy贴在胸口：“你比我那些老主顾还懂我。”关系提升z。",
        d0="你请xx在夜市吃了碗馄饨，她边吃边数今晚卖了几条裤子，关系提升z。",
        d30="饭桌上xx说起今年流行的款式，筷子都忘了动，关系提升z。",
        d70="xx喝了两杯黄酒，说等她的店开满一百家，第一个请你剪彩，关系提升z。",
        d90="老地方，老菜色，xx一坐下就跟你抱怨起布价又涨了，关系提升z。",
        d90i="吃完饭，xx塞给你一本布料样本册：“各家布厂的底细都在里面，进货用得着。”",
        p70="xx压低声音：“我想开连锁服装店，缺个合伙人，你敢不敢一起干？”",
        p90="xx把一个门面的转租生意让给了你：“这个铺子旺，你接着做。”",
        i90="xx想了很久，终于点头：“摊子交给徒弟，我来帮你管店。”",
        i100="xx利落地把围裙一解：“行，往后你的店就是我的店！”"),
    203: dict(
        c0a="xx握手的力气很大，手掌上全是老茧：“年轻人，来厂里看看？”关系提升z。",
        c0b="xx指着窗外的烟囱说，那是他二十岁时亲手砌的，关系提升z。",
        c30a="xx领你走过车间，每台机床的年头和毛病他都说得出来，关系提升z。",
        c30b="xx说起厂里的三千工人，哪家孩子考上了大学他都记得，关系提升z。",
        c60a="xx叹了口气：“改制不怕，怕的是人心散了。”你陪他坐了很久，关系提升z。",
        c60b="xx把一份技改方案递给你看，上面的数字都是他一笔一画算出来的，关系提升z。",
        c90="xx泡上一缸子浓茶，跟你聊起八级钳工的手艺，一聊就是半天，关系提升z。",
        c90r="xx把老厂几十年的管理规矩讲给你听，哪条该留、哪条该改，你找到了新的研究方向。",
        g0="xx接过yy，憨厚地笑了：“这怎么好意思。”关系提升z。",
        g30="xx把yy揣进工作服口袋，说回家给老伴看看，关系提升z。",
        g70="xx把yy端详了又端详，眼圈有点红：“好些年没人记挂我了。”关系提升z。",
        d0="你请xx在厂门口的小馆子吃了碗刀削面，他坚持要自己付钱，关系提升z。",
        d30="饭桌上xx喝着二锅头，讲起当年大会战的事，嗓门越来越大，关系提升z。",
        d70="xx端起酒杯：“你这个年轻人，实在！”一口干了，关系提升z。",
        d90="还是那家小馆子，xx点了他最爱的锅包肉，说话比从前舒坦多了，关系提升z。",
        d90i="吃完饭，xx从车间里拿来一顶红色安全帽递给你：“工地上戴着，讨个平安。”",
        p70="xx摊开厂区图纸：“老厂房闲着可惜，你要是有胆子，咱们一起盘活它。”",
        p90="xx把一个配件加工的项目交给了你：“活儿细，给别人我不放心。”",
        i90="xx想了一夜，第二天一早来找你：“工人都安顿好了，我这把老骨头归你了。”",
        i100="xx把厂长的胸牌摘下来放在桌上：“往后，我给你当个技术顾问。”"),
    204: dict(
        c0a="xx推了推眼镜：“这只碗是清中期的，你看这底足。”关系提升z。",
        c0b="xx说古玩这一行，七分眼力，三分定力，关系提升z。",
        c30a="xx拿出一方砚台让你摸：“好东西，是会说话的。”关系提升z。",
        c30b="xx讲起他年轻时在旧货摊上捡漏的故事，说得眉飞色舞，关系提升z。",
        c60a="xx教你看青花的发色，说仿品的蓝总是浮在釉面上，关系提升z。",
        c60b="xx打开书房的柜子，让你看了几件从不示人的藏品，关系提升z。",
        c90="xx泡了一壶老茶，跟你一件件讲他藏品背后的人和事，关系提升z。",
        c90r="xx把他鉴定古玩的笔记借给你抄了一遍，你找到了新的研究方向。",
        g0="xx把yy拿在手里掂了掂，客气地收下了，关系提升z。",
        g30="xx用放大镜把yy看了个遍，微微点头，关系提升z。",
        g70="xx摩挲着yy，半晌才说：“这东西，跟对了人。”关系提升z。",
        d0="你请xx吃了一碗羊肉泡馍，他掰馍掰得极细，说这也是功夫，关系提升z。",
        d30="饭桌上xx讲起古城墙下的旧货集市，连哪个摊主爱说大话都记得，关系提升z。",
        d70="xx喝了一点稠酒，给你背了一段《长物志》，关系提升z。",
        d90="还是那家老字号，xx一坐下就问你最近又收了什么好东西，关系提升z。",
        d90i="饭后，xx把一枚旧货市场的老印章交到你手里：“有它在，摊主不敢跟你漫天要价。”",
        p70="xx说：“我想办一个民间收藏展，缺人张罗，你有没有兴趣？”",
        p90="xx把一个文物修复的项目托付给你：“这活儿急不得，你沉得住气。”",
        i90="xx放下茶杯：“我这把年纪，就给你当个掌眼的吧。”",
        i100="xx笑着答应了：“藏了一辈子东西，也该帮年轻人做点事了。”"),
    205: dict(
        c0a="xx正盯着屏幕等网页一点点显示出来：“拨号上网，慢是慢了点，可这是未来。”关系提升z。",
        c0b="xx给你看他做的主页，说以后人人都会有个电子邮箱，关系提升z。",
        c30a="xx通宵写完程序，顶着黑眼圈跟你讲什么叫门户网站，关系提升z。",
        c30b="xx说起放弃出国那天，父亲三天没跟他说话，关系提升z。",
        c60a="xx在白板上画了一张网，说每个点都是一个人，关系提升z。",
        c60b="xx把网站的访问量曲线打印出来给你看，每天都在往上走，关系提升z。",
        c90="xx拉你去机房，服务器嗡嗡作响，他说这是世界上最好听的声音，关系提升z。",
        c90r="xx把他对网络生意的设想全写在一张纸上给了你，你找到了新的研究方向。",
        g0="xx收下yy，推了推眼镜：“谢谢，我回头研究研究。”关系提升z。",
        g30="xx把yy摆在显示器旁边，说写程序的时候看着提神，关系提升z。",
        g70="xx抱着yy在机房里转了一圈：“这个我想要好久了！”关系提升z。",
        d0="你请xx吃了顿牛肉面，他边吃边在餐巾纸上画网站的结构，关系提升z。",
        d30="饭桌上xx说起互联网的未来，一盘菜凉了都没发觉，关系提升z。",
        d70="xx喝了半瓶啤酒，脸红红地说，等网站赚了钱要请全公司去看海，关系提升z。",
        d90="还是那家面馆，xx一坐下就给你讲他新想出来的点子，关系提升z。",
        d90i="第二天，xx差人给你送来一台调制解调器：“插上电话线就能上网，先用起来。”",
        p70="xx两眼发亮：“第一笔投资还差一点，你要是信我，咱们一起把网站做起来！”",
        p90="xx把一个建网站的项目让给了你：“这单你来做，我给你技术支持。”",
        i90="xx犹豫了很久，终于答应：“只要还能写代码，去哪都一样。”",
        i100="xx把机房钥匙交给合伙人，背着电脑包就来了：“老板，从今天起我跟你！”"),
    206: dict(
        c0a="xx看了看表：“我只有十分钟，你说吧。”可你们一聊就是一个钟头，关系提升z。",
        c0b="xx说好的戏要让人哭，也要让人第二天还想接着看，关系提升z。",
        c30a="xx带你去片场探班，场记板一响，整个剧组都安静了，关系提升z。",
        c30b="xx讲起她在剧团当舞台监督的日子，一场戏换十几次布景，关系提升z。",
        c60a="xx把新戏的分镜图拿给你看，问你觉得哪场最打动人，关系提升z。",
        c60b="xx说她的片场从不拖期，靠的是每天早上五点开的碰头会，关系提升z。",
        c90="xx约你去看了她新戏的首映，散场后问你的第一句话是：“哪儿不好？”关系提升z。",
        c90r="xx把她拍戏管钱、管人的法子讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，礼貌地说：“谢谢，剧组里正好用得上。”关系提升z。",
        g30="xx把yy放进随身的包里：“下回开机带着，图个吉利。”关系提升z。",
        g70="xx拿着yy笑了：“你比我的副导演还懂我要什么。”关系提升z。",
        d0="你请xx在剧组附近吃了顿盒饭，她说片场的盒饭比什么都香，关系提升z。",
        d30="饭桌上xx说起新戏的剧本，讲到动情处，自己先红了眼眶，关系提升z。",
        d70="xx举起杯子：“以后我的戏，片尾字幕上要有你的名字。”关系提升z。",
        d90="还是那家小馆子，xx点完菜就开始跟你讲下一部戏的故事，关系提升z。",
        d90i="几天后，xx托人给你送来一份剧本手稿：“这是老编剧的心血，你先看看。”",
        p70="xx把剧本推到你面前：“这部古装戏一定火，就差一个出品人。”",
        p90="xx把一个拍广告片的项目交给了你：“周期短，回钱快，你来做。”",
        i90="xx沉吟片刻：“好，我给你当文化这一块的顾问。”",
        i100="xx把导演椅一收：“拍了半辈子戏，也该换个舞台了。”"),
    207: dict(
        c0a="xx一边擦汗一边招呼你：“来来来，先尝一口我的红油！”关系提升z。",
        c0b="xx说火锅的底料要炒够三个钟头，少一分钟都不香，关系提升z。",
        c30a="xx带你进后厨，辣椒、花椒、牛油，样样都是他亲自挑的，关系提升z。",
        c30b="xx讲起他刚开店时只有四张桌子，下雨天客人都挤在屋檐下吃，关系提升z。",
        c60a="xx说做生意和做菜一样，火候最要紧，急不得也慢不得，关系提升z。",
        c60b="xx把新开分店的账本给你看，哪道菜最赚钱一目了然，关系提升z。",
        c90="xx给你留了后厨的一张小桌，说老朋友来了不用排队，关系提升z。",
        c90r="xx把他开分店的规矩一条条讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，乐呵呵地说：“改天来吃饭，不收钱！”关系提升z。",
        g30="xx把yy挂在收银台后面，说是镇店之宝，关系提升z。",
        g70="xx捧着yy笑得合不拢嘴：“好东西！今天的菜我请！”关系提升z。",
        d0="你请xx吃了一顿别人家的火锅，他尝了一口就说出了底料里少了什么，关系提升z。",
        d30="饭桌上xx说起一道家乡菜的做法，讲得你口水直流，关系提升z。",
        d70="xx喝了两杯白酒，非要下厨给你炒一盘回锅肉，关系提升z。",
        d90="还是那张小桌，xx端上来的菜不在菜单上，关系提升z。",
        d90i="临走时，xx把店里一块老字号招牌送给了你：“挂出去，食品卖得快！”",
        p70="xx把围裙一摘：“我想把火锅开到全国去，你跟不跟？”",
        p90="xx把一家快餐店的加盟生意让给了你：“我教你配方。”",
        i90="xx想了想：“后厨交给徒弟，我去你那儿管吃的。”",
        i100="xx哈哈大笑：“你这人实在，我这勺子以后就归你了！”"),
    208: dict(
        c0a="xx冲着货车司机吼完一嗓子，回头冲你咧嘴一笑：“有事？”关系提升z。",
        c0b="xx说哪条国道坑多、哪个收费站爱查超载，他闭着眼都知道，关系提升z。",
        c30a="xx带你坐他的头车跑了一趟短途，路上讲了一路跑车的规矩，关系提升z。",
        c30b="xx讲起当年在码头上扛包，一天扛两百包才挣五块钱，关系提升z。",
        c60a="xx说跑运输靠的不是车，是信用，货丢了一包，名声就没了，关系提升z。",
        c60b="xx给你看他的车队调度图，哪辆车在哪条路上清清楚楚，关系提升z。",
        c90="xx把你介绍给他的老伙计们，说你是自己人，关系提升z。",
        c90r="xx把他调度车队、压低运费的门道讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，大手一挥：“够意思！”关系提升z。",
        g30="xx把yy挂在驾驶室里，说跑长途有个念想，关系提升z。",
        g70="xx拍着yy大笑：“你小子，懂我！”关系提升z。",
        d0="你请xx在路边的大排档吃了一顿，他一口气吃了三碗米饭，关系提升z。",
        d30="饭桌上xx讲起跑长途的见闻，说得一桌人都不敢出门了，关系提升z。",
        d70="xx喝了半斤白酒，搂着你的肩膀说以后你的货他包了，关系提升z。",
        d90="还是那家大排档，老板一见你和xx就端上了两瓶啤酒，关系提升z。",
        d90i="第二天，xx差人给你送来一顶旧草帽：“环卫专线车的老师傅都认得它，跑长途用得上。”",
        p70="xx把地图往桌上一拍：“我要开一条新线路，缺个合伙人，你干不干？”",
        p90="xx把一个物流配货的项目交给了你：“货源我给你找。”",
        i90="xx挠挠头：“车队交给儿子，我给你跑运输！”",
        i100="xx一口答应：“跟着你干，比跑车痛快！”"),
    209: dict(
        c0a="xx盯着行情板，头也不回：“看准了再下手，这是我唯一的忠告。”关系提升z。",
        c0b="xx说大户室里的人都想听她一句话，可她从不预测行情，关系提升z。",
        c30a="xx给你讲怎么看成交量，说价格会骗人，量不会，关系提升z。",
        c30b="xx讲起她第一次买股票，全部积蓄只够买一百股，关系提升z。",
        c60a="xx说炒股最难的不是买，是卖，关系提升z。",
        c60b="xx把她的交易笔记给你看，每一笔都写着买的理由，关系提升z。",
        c90="xx约你收盘后喝咖啡，说起这些年看过的大起大落，关系提升z。",
        c90r="xx把她选股的几条铁律抄给了你，你找到了新的研究方向。",
        g0="xx收下了yy，淡淡一笑：“谢谢。”关系提升z。",
        g30="xx把yy放在交易台上，说看着它心里静，关系提升z。",
        g70="xx难得笑出了声：“你倒是比行情好猜。”关系提升z。",
        d0="你请xx吃了顿西餐，她只点了一份沙拉，眼睛一直看着手表，关系提升z。",
        d30="饭桌上xx说起最近的股市行情，难得地多说了几句，关系提升z。",
        d70="xx端着红酒说：“在这一行，能说真话的朋友不多。”关系提升z。",
        d90="还是那家西餐厅，xx这回把手表摘了下来，关系提升z。",
        d90i="第二天，xx托人给你送来一张大户室的证券账户卡：“以后可以多买些股份了。”",
        p70="xx把一份研究报告递给你：“这家公司被低估了，我们一起做。”",
        p90="xx把一个投资顾问的项目交给了你：“客户我帮你介绍。”",
        i90="xx合上笔记本：“好，我给你管钱。”",
        i100="xx难得地痛快：“这一回，我押你。”"),
    210: dict(
        c0a="xx从一堆电路板后面探出头来：“你懂芯片吗？不懂也没关系，我讲给你听。”关系提升z。",
        c0b="xx说中国人自己的芯片，总有一天要做出来，关系提升z。",
        c30a="xx带你参观实验室，示波器上的波形跳个不停，他看得入了迷，关系提升z。",
        c30b="xx讲起留学回国那天，行李箱里装的全是专业书，关系提升z。",
        c60a="xx在草稿纸上给你画了一个电路，说设计芯片就像在米粒上盖城市，关系提升z。",
        c60b="xx把他们刚流片成功的芯片放在你手心：“就这么一小块。”关系提升z。",
        c90="xx跟你聊到半夜，从晶体管聊到他小时候拆收音机，关系提升z。",
        c90r="xx把研发管理的经验写成了几页纸送给你，你找到了新的研究方向。",
        g0="xx收下了yy，认真地说了声谢谢，关系提升z。",
        g30="xx把yy放在实验台上：“正好用得上。”关系提升z。",
        g70="xx眼睛一亮：“这东西我找了好久！”关系提升z。",
        d0="你请xx吃了顿饺子，他吃得很快，说实验室还有数据要看，关系提升z。",
        d30="饭桌上xx说起芯片的设计，拿筷子在桌上画起了电路，关系提升z。",
        d70="xx喝了一杯啤酒就脸红了，说等芯片做出来要第一个告诉你，关系提升z。",
        d90="还是那家饺子馆，xx这回没看表，跟你聊了一整晚，关系提升z。",
        d90i="第二天，xx把一只用了多年的万用表送给你：“检修电器，一量便知。”",
        p70="xx说：“我们的芯片缺一笔钱量产，你愿不愿意一起赌一把？”",
        p90="xx把一个电子元件的项目让给了你：“技术上有问题随时找我。”",
        i90="xx想了很久：“只要让我接着做研发，我就来。”",
        i100="xx把实验室交给了学生，抱着一箱资料来了：“给你打工，也是为了芯片。”"),
    211: dict(
        c0a="xx一边理货一边跟你聊：“顾客自己挑货，店里反倒丢得少。”关系提升z。",
        c0b="xx说她记得店里每一样货的进价，连一包火柴都不例外，关系提升z。",
        c30a="xx带你看她的超市，货架怎么摆、价签怎么贴，都有讲究，关系提升z。",
        c30b="xx讲起她在县城开第一家自选超市时，大家都以为她疯了，关系提升z。",
        c60a="xx说开超市赚的是薄利，靠的是一天几千个客人，关系提升z。",
        c60b="xx把她的进货单给你看，哪家批发商靠得住她都圈了出来，关系提升z。",
        c90="xx跟你算了一晚上账，算完说要在省城再开三家店，关系提升z。",
        c90r="xx把她开超市的门道全讲给了你，你找到了新的研究方向。",
        g0="xx收下了yy，麻利地道了声谢，关系提升z。",
        g30="xx把yy摆在收银台上：“讨个好彩头。”关系提升z。",
        g70="xx捧着yy笑了：“你这个朋友，我交定了。”关系提升z。",
        d0="你请xx吃了一碗热干面，她吃完就赶回店里盘货了，关系提升z。",
        d30="饭桌上xx说起开超市的门道，讲得头头是道，关系提升z。",
        d70="xx喝了点米酒，说将来要把超市开遍全省，关系提升z。",
        d90="还是那家早点铺，xx这回坐了整整一个上午，关系提升z。",
        d90i="临走时，xx塞给你一张批发市场的通行证：“凭这个进场，拿的都是一手货。”",
        p70="xx说：“我想开一家连锁超市，钱还差一点，你入不入股？”",
        p90="xx把一家便利店的生意让给了你：“位置好，稳赚。”",
        i90="xx想了想：“店交给表妹，我去帮你管货。”",
        i100="xx爽快地答应了：“跟着你，我能把超市开得更大！”"),
    212: dict(
        c0a="xx站在窗前指着远处的滩涂：“五年以后，那里全是楼。”关系提升z。",
        c0b="xx说买房子就是买未来，关系提升z。",
        c30a="xx带你看他的新楼盘沙盘，哪栋朝南、哪栋临街，一清二楚，关系提升z。",
        c30b="xx讲起他盖第一栋商品楼时，银行没有一家肯借钱给他，关系提升z。",
        c60a="xx说地段、地段，还是地段，关系提升z。",
        c60b="xx给你讲城里哪块地要涨，讲完又叮嘱你别说出去，关系提升z。",
        c90="xx带你去打高尔夫，一边挥杆一边跟你聊城市规划，关系提升z。",
        c90r="xx把他拿地、融资的经验讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，矜持地点了点头，关系提升z。",
        g30="xx把yy放进了售楼处的展柜，关系提升z。",
        g70="xx难得地开怀大笑：“你比我的销售经理会来事！”关系提升z。",
        d0="你请xx吃了一顿海鲜，他一边剥虾一边跟你讲房价，关系提升z。",
        d30="饭桌上xx说起城里哪块地要涨，说得你心痒痒的，关系提升z。",
        d70="xx举杯说：“下一个楼盘，给你留一套最好的。”关系提升z。",
        d90="还是那家海鲜酒楼，xx点的菜越来越家常了，关系提升z。",
        d90i="第二天，xx差人给你送来一叠房产中介的名片：“城里最灵通的几个，找他们准没错。”",
        p70="xx摊开一张地图：“这块地我看中很久了，一起拿下来！”",
        p90="xx把一个旧楼改造的项目交给了你：“小项目，练练手。”",
        i90="xx想了一会儿：“好，我给你当个顾问。”",
        i100="xx把公司交给了副总：“这一回，我想陪你从头再来。”"),
    213: dict(
        c0a="xx给你泡了一杯新茶：“先喝，喝完再说事。”关系提升z。",
        c0b="xx说好茶要等，急不得，就像做生意，关系提升z。",
        c30a="xx教你看茶叶的条索，说一芽一叶的才是好茶，关系提升z。",
        c30b="xx讲起他小时候挑着茶担子走出大山，一走就是三天，关系提升z。",
        c60a="xx说茶喝的是人情，生意做的也是人情，关系提升z。",
        c60b="xx带你上了一趟茶山，云雾里的茶园像一幅画，关系提升z。",
        c90="xx留你在茶庄吃饭，说家里人都知道你这个朋友，关系提升z。",
        c90r="xx把他管茶庄账目的法子讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，笑着说：“礼多人不怪。”关系提升z。",
        g30="xx把yy摆在茶台上，说客人来了都要看一看，关系提升z。",
        g70="xx把yy捧在手里：“茶逢知己千杯少啊！”关系提升z。",
        d0="你请xx吃了一顿腊肉，他说这腊肉熏得不够，明年给你带他家的，关系提升z。",
        d30="饭桌上xx说起今年的新茶，讲到雨前茶时眼睛都亮了，关系提升z。",
        d70="xx喝了一杯米酒，给你唱了一段山歌，关系提升z。",
        d90="还是那家小馆子，xx带来了一包自家的新茶，关系提升z。",
        d90i="第二天，xx差人给你送来一个菜市场的老秤砣：“认得它的摊主都会给你让价。”",
        p70="xx说：“我想在城里开一家茶楼，你来不来入股？”",
        p90="xx把一个茶叶加工的项目让给了你：“茶园我给你联系。”",
        i90="xx想了想：“茶庄交给弟弟，我去帮你。”",
        i100="xx放下茶杯：“这杯茶喝完，我就跟你走。”"),
    214: dict(
        c0a="xx眯着眼看了看你：“年轻人，出过海没有？”关系提升z。",
        c0b="xx说南洋的每一个港口，他都至少去过三回，关系提升z。",
        c30a="xx给你讲信用证怎么开、报关单怎么填，关系提升z。",
        c30b="xx讲起当海员时遇上台风，船在海上漂了七天，关系提升z。",
        c60a="xx说做外贸，最要紧的是守时，货晚一天，客户就没了，关系提升z。",
        c60b="xx带你上了他的货船，船舱里装满了准备出口的国货，关系提升z。",
        c90="xx跟你聊起他去过的那些港口，一杯茶凉了又添，关系提升z。",
        c90r="xx把他跟外商打交道的经验讲给你听，你找到了新的研究方向。",
        g0="xx收下了yy，客气地道了谢，关系提升z。",
        g30="xx把yy摆在船长室里，说这是远行的好兆头，关系提升z。",
        g70="xx摸着yy笑了：“老了，就喜欢这些有念想的东西。”关系提升z。",
        d0="你请xx吃了一顿海鲜，他说这鱼是早上刚打上来的，关系提升z。",
        d30="饭桌上xx说起海外的生意经，讲得你心驰神往，关系提升z。",
        d70="xx喝了一杯老酒，说等你有了船，他给你当领航，关系提升z。",
        d90="还是那家海边的小馆，xx指着窗外的货轮给你讲它去过哪里，关系提升z。",
        d90i="第二天，xx把一只跟了他多年的铜指南针送给你：“出门不走冤枉路。”",
        p70="xx说：“有一批出口订单，我一个人吃不下，你来不来？”",
        p90="xx把一个进出口代理的项目交给了你：“客户都是老朋友。”",
        i90="xx把烟斗磕了磕：“好，我这条老船就跟你了。”",
        i100="xx站起身来：“跑了一辈子海，最后一程陪你走。”"),
}


def _rows_for(p):
    """(action, limit, has reward, reward type, reward, probability, text) for one legend person."""
    t = p["topic"]
    v = VOICES[p["id"]]
    r = []
    # chat: from the first meeting
    r += [(CHAT, 0, True, GOODWILL, 3, 55, v["c0a"]),
          (CHAT, 0, True, GOODWILL, 5, 35, v["c0b"]),
          (CHAT, 0, False, NOREWARD, 0, 10, CHAT_REFUSE),
          (CHAT, 30, True, GOODWILL, 5, 55, v["c30a"]),
          (CHAT, 30, True, GOODWILL, 8, 35, v["c30b"]),
          (CHAT, 30, False, NOREWARD, 0, 10, CHAT_REFUSE),
          (CHAT, 60, True, GOODWILL, 6, 40, v["c60a"]),
          (CHAT, 60, True, GOODWILL, 8, 30, f"xx跟你聊起了{t}，你听得频频点头，关系提升z。"),
          (CHAT, 60, True, GOODWILL, 10, 30, v["c60b"]),
          (CHAT, 90, True, GOODWILL, 5, 75, v["c90"]),
          (CHAT, 90, True, RESEARCH, p["research"], 25, v["c90r"])]
    # gifts: the button opens at the second level
    r += [(GIFT, 0, True, GOODWILL, 5, 70, v["g0"]),
          (GIFT, 0, False, GOODWILL, 1, 30, GIFT_REFUSE),
          (GIFT, 30, True, GOODWILL, 8, 85, v["g30"]),
          (GIFT, 30, False, GOODWILL, 1, 15, GIFT_REFUSE),
          (GIFT, 70, True, GOODWILL, 10, 95, v["g70"]),
          (GIFT, 70, False, GOODWILL, 1, 5, GIFT_REFUSE)]
    # dinner: from the third level; a failed dinner yields 2 points
    r += [(DINNER, 0, True, GOODWILL, 6, 70, v["d0"]),
          (DINNER, 0, False, GOODWILL, 2, 30, DINNER_FAIL),
          (DINNER, 30, True, GOODWILL, 8, 60, v["d30"]),
          (DINNER, 30, True, GOODWILL, 12, 25, f"你在城里最好的馆子宴请xx，席间说起了{t}，xx越说越高兴，关系提升z。"),
          (DINNER, 30, False, GOODWILL, 2, 15, DINNER_FAIL),
          (DINNER, 70, True, GOODWILL, 10, 85, v["d70"]),
          (DINNER, 70, False, GOODWILL, 2, 15, DINNER_FAIL),
          (DINNER, 90, True, GOODWILL, 8, 60, v["d90"]),
          (DINNER, 90, True, ITEM, p["item"], 30, v["d90i"]),
          (DINNER, 90, False, GOODWILL, 2, 10, DINNER_FAIL)]
    # projects: from the fifth level
    r += [(PROJECT, 0, False, NOREWARD, 0, 100, PROJECT_REFUSE),
          (PROJECT, 70, True, SPECIAL, p["special"], 40, v["p70"]),
          (PROJECT, 70, True, NORMAL, p["ptype"], 40, "xx给你介绍了一个自己看好的项目。"),
          (PROJECT, 70, False, NOREWARD, 0, 20, PROJECT_REFUSE),
          (PROJECT, 90, True, SPECIAL, p["special"], 50, "xx拍板：“这个项目，我只想和你一起做。”"),
          (PROJECT, 90, True, NORMAL, p["ptype"], 40, v["p90"]),
          (PROJECT, 90, False, NOREWARD, 0, 10, PROJECT_REFUSE)]
    # invitation: at relationship 100 on the fifth level, and from the sixth level on
    r += [(INVITE, 0, False, NOREWARD, 0, 100, INVITE_REFUSE),
          (INVITE, 90, True, STAFF_REWARD, 0, 40, v["i90"]),
          (INVITE, 90, False, NOREWARD, 0, 60, INVITE_REFUSE),
          (INVITE, 100, True, STAFF_REWARD, 0, 85, v["i100"]),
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
